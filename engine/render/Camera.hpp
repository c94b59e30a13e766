#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"

namespace glumo {

// A perspective view from its object's transform, looking along the object's forward (+z) with
// +x to the right of the picture. The main camera is the first one on an object tagged "MainCamera".
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";
    enum class ClearFlags { Skybox, SolidColor };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    ClearFlags clearFlags = ClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};  // with SolidColor, or under a missing sky

    void Awake() override;
    void OnDestroy() override;

    // World to view space (left-handed, forward is +z).
    [[nodiscard]] glm::mat4 ViewMatrix() const;
    // View space to clip space for a picture of that width / height (-1..1 depth range).
    [[nodiscard]] glm::mat4 ProjectionMatrix(float aspect) const;
};

}  // namespace glumo
