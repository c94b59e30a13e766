#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"

namespace glumo {
class GameObject;
}

namespace glumo::game {

// Moves its object towards a target on the chosen axes, eased by a per-second catch-up rate.
class Follower : public Component {
public:
    GameObject* target = nullptr;  // the object followed; set in the scene
    bool x = false;                // follow the target on x
    bool y = false;                // follow the target on y
    bool z = false;                // follow the target on z
    glm::vec3 offset{0.0f};        // added to the target's position on the followed axes
    float damping = 1.0f;          // catch-up rate per second; 0 or less snaps

    // Each frame: one damped (or snapping) move towards the wanted position.
    void Update() override;
};

}  // namespace glumo::game
