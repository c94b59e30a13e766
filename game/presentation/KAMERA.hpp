#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"

namespace glumo {
class GameObject;
}

namespace glumo::game {

// Keeps the camera at the offset from the ball that the scene gave it.
class KAMERA : public Component {
public:
    GameObject* kure = nullptr;   // the character ball followed; set in the scene
    glm::vec3 aradakifark{0.0f};  // camera position minus ball position, taken at start

    // Takes the offset once, from where the scene placed the camera and the ball.
    void Start() override;
    // After all per-frame work, so lane changes of this frame are already in.
    void LateUpdate() override;
};

}  // namespace glumo::game
