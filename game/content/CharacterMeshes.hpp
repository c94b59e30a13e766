#pragma once

#include <glm/vec4.hpp>
#include <memory>

#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"

namespace glumo::game::content {

// The look of each hat of the shop.
enum class HatStyle { Halo, Flower, Wizard, Santa, Straw, Cowboy, StrawWithBand };
// The look of each skin of the shop.
enum class SkinStyle { Pumpkin, Orange, Baseball };

// The colours a hat or skin is made of, for pictures of it beside its mesh: its main colour, and
// its trim (a band, a flower's heart, a star, a seam, a rib), and the leaf or stem it may have.
struct ItemColours {
    glm::vec4 main;
    glm::vec4 trim;
    glm::vec4 leaf;
};
[[nodiscard]] ItemColours HatColours(HatStyle style);
[[nodiscard]] ItemColours SkinColours(SkinStyle style);

// The ball, centred on its origin: light and dark wedges about its axle (x), so its roll
// shows; the shop's colour tints it through its material.
[[nodiscard]] std::shared_ptr<const Mesh> BallMesh(float radius);
// What the ball is drawn with: glossy, its wedges drawn in its colour and a tone of it that
// always shows (a darker one for a light colour, a lighter one for a dark colour). Tint it with
// the main colour.
[[nodiscard]] std::shared_ptr<Material> BallMaterial();
// What the skins are drawn with: glossy, in their own colours.
[[nodiscard]] std::shared_ptr<Material> SkinMaterial();
// A hat for a head of that radius, standing on its origin (put the origin on top of the head).
[[nodiscard]] std::shared_ptr<const Mesh> HatMesh(HatStyle style, float headRadius);
// A skin that covers a ball of that radius, centred on its origin.
[[nodiscard]] std::shared_ptr<const Mesh> SkinMesh(SkinStyle style, float radius);
// The jetpack the ball wears during a flight, centred on its origin, tanks pointing up.
[[nodiscard]] std::shared_ptr<const Mesh> WornJetpackMesh(float size);
// A soft dark disc lying flat on its origin, fading out past `radius`: the ball's shadow on the road.
[[nodiscard]] std::shared_ptr<const Mesh> ShadowMesh(float radius);
// What the shadow is drawn with: see-through, so its rim fades, and unlit.
[[nodiscard]] std::shared_ptr<Material> ShadowMaterial();

}  // namespace glumo::game::content
