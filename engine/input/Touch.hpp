#pragma once

#include <glm/vec2.hpp>

namespace glumo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as the game reads it in a frame. Positions are window pixels, y up.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    // Position now minus position in the previous frame; zero in the frame the finger went down.
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    // Made by a key or a pad rather than a finger: the game reads it as any other touch, but it
    // never presses a button.
    bool gesture = false;
};

}  // namespace glumo
