#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/render/Material.hpp"

namespace glumo {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The look of the world around the objects: fog, the sky and the light. Scene builders set it for
// their scene; the game recolours fog and sky as the scenery changes.
struct RenderSettings {
    static constexpr const char* kSkyTint = "_Tint";          // colour property of the sky material
    static constexpr const char* kSkyRotation = "_Rotation";  // float property, degrees about y

    bool fog = false;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;       // the exponential modes
    float fogStartDistance = 0.0f;  // Linear
    float fogEndDistance = 300.0f;  // Linear

    // Drawn behind everything by cameras that clear to the sky; none: the camera's background.
    std::shared_ptr<Material> skybox;

    glm::vec4 ambientLight{0.45f, 0.45f, 0.5f, 1.0f};
    glm::vec3 lightDirection{-0.3f, -1.0f, 0.4f};  // the way the sunlight travels, world space
    glm::vec4 lightColor{1.0f, 0.97f, 0.9f, 1.0f};
};

}  // namespace glumo
