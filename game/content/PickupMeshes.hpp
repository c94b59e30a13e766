#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"

namespace glumo::game::content {

// Obstacles stand on their origin (it is their foot on the road) and fill `size` (full widths);
// pickups are centred on their origin unless said otherwise.

// A lane barrier: two posts and two red and white planks.
[[nodiscard]] std::shared_ptr<const Mesh> BarrierMesh(const glm::vec3& size);
// A low barrier across the whole road, yellow and black.
[[nodiscard]] std::shared_ptr<const Mesh> WideBarrierMesh(const glm::vec3& size);
// A rock; `variant` gives each rock its own lumps.
[[nodiscard]] std::shared_ptr<const Mesh> RockMesh(const glm::vec3& size, int variant);
// One gem: a cut stone `size` high.
[[nodiscard]] std::shared_ptr<const Mesh> GemMesh(float size);
// A row of `count` gems along z, `spacing` apart, centred on the origin.
[[nodiscard]] std::shared_ptr<const Mesh> GemRowMesh(int count, float spacing, float size);
// The spring: a plate, a coil and a top pad, standing on its origin.
[[nodiscard]] std::shared_ptr<const Mesh> SpringMesh(const glm::vec3& size);
// The jetpack lying on the road to be picked up.
[[nodiscard]] std::shared_ptr<const Mesh> JetpackPickupMesh(float size);
// The carrot, point down, leaves up.
[[nodiscard]] std::shared_ptr<const Mesh> CarrotMesh(float size);

// What gems are drawn with: glossy, so their facets flash in the light as they spin.
[[nodiscard]] std::shared_ptr<Material> GemMaterial();
// What the other pickups are drawn with: plain and lit, like the world.
[[nodiscard]] std::shared_ptr<Material> PickupMaterial();
// Asks the renderer for a soft shadow under each mesh drawn with `material`, on the ground at
// height groundY: `halfWidth` across and `halfLength` along the road, in the mesh's own units.
void CastShadow(Material& material, float halfWidth, float halfLength, float groundY);

}  // namespace glumo::game::content
