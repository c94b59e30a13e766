#pragma once

#include "engine/core/Component.hpp"

namespace glumo::game {

// Turns the sky slowly: its "_Rotation" follows scaled time, so the sky stands still in a pause.
class skyboxharaket : public Component {
public:
    float skyspeed = 0.0f;  // degrees per second; set in the scene

    // Each frame: the sky material's rotation := scaled time since start-up × `skyspeed`.
    void Update() override;
};

}  // namespace glumo::game
