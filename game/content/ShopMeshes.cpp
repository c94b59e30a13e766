/*
 * Builds the shop's podium as two stacked cylinders with a ring at the top edge of each step, all
 * measured as fractions of `radius`.
 */
#include "game/content/ShopMeshes.hpp"

#include "game/content/MeshBuilder.hpp"
#include "game/content/Palette.hpp"

namespace glumo::game::content {

namespace {

constexpr glm::vec4 kStone{0.93f, 0.94f, 0.98f, 1.0f};
constexpr glm::vec4 kStoneShade{0.78f, 0.80f, 0.88f, 1.0f};

}  // namespace

std::shared_ptr<const Mesh> PedestalMesh(float radius) {
    MeshBuilder b("pedestal");
    const float foot = radius * 0.22f;
    const float top = radius * 0.14f;
    b.Cylinder({0.0f, 0.0f, 0.0f}, radius, foot, kStoneShade, 32);
    b.Torus({0.0f, foot, 0.0f}, radius * 0.97f, radius * 0.04f, palette::kTrimGold, 32, 8);
    // The upper step starts where the foot ends: for radius 1 it rises from 0.22 to 0.36.
    b.Cylinder({0.0f, foot, 0.0f}, radius * 0.8f, top, kStone, 32);
    b.Torus({0.0f, foot + top, 0.0f}, radius * 0.78f, radius * 0.03f, palette::kTrimGold, 32, 8);
    return b.Build();
}

}  // namespace glumo::game::content
