#include "platform/gles/DropShadows.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/render/Material.hpp"
#include "engine/render/SurfaceLook.hpp"

namespace glumo {

namespace {

// As dark as the ball's own shadow on the ground, fainter and wider the higher its mesh is.
constexpr float kStrength = 0.45f;
constexpr float kFadePerUnit = 0.35f;
constexpr float kGrowthPerUnit = 0.12f;
// Above the ground, so the ground never shows through it.
constexpr float kLift = 0.02f;
// A mesh this far below the ground casts nothing; one that small neither.
constexpr float kBelowGround = 0.05f;
constexpr float kSmallest = 0.01f;

}  // namespace

void DropShadows::Clear() {
    shadows_.clear();
    vertices_.clear();
}

void DropShadows::Add(const glm::mat4& model, const Material& material) {
    if (!material.HasFloat(SurfaceLook::kShadowRadius)) return;
    const glm::vec3 at(model[3]);
    const float ground = material.GetFloat(SurfaceLook::kShadowGround);
    const float height = at.y - ground;
    if (!(height > -kBelowGround)) return;
    const float radius = material.GetFloat(SurfaceLook::kShadowRadius);
    const float length = material.HasFloat(SurfaceLook::kShadowLength)
                             ? material.GetFloat(SurfaceLook::kShadowLength)
                             : radius;
    const float growth = 1.0f + kGrowthPerUnit * std::max(height, 0.0f);
    Shadow shadow;
    shadow.center = {at.x, ground + kLift, at.z};
    shadow.halfWidth = radius * glm::length(glm::vec3(model[0])) * growth;
    shadow.halfLength = length * glm::length(glm::vec3(model[2])) * growth;
    shadow.strength = kStrength / (1.0f + kFadePerUnit * std::max(height, 0.0f));
    if (!(shadow.halfWidth > kSmallest && shadow.halfLength > kSmallest)) return;
    shadows_.push_back(shadow);

    constexpr float kCorners[kVerticesPerShadow][2] = {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    for (const auto& corner : kCorners) {
        vertices_.insert(vertices_.end(), {shadow.center.x + corner[0] * shadow.halfWidth, shadow.center.y,
                                           shadow.center.z + corner[1] * shadow.halfLength, corner[0],
                                           corner[1], shadow.strength});
    }
}

}  // namespace glumo
