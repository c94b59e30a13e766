#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

namespace glumo::game {

// Watches the first finger on the screen and reports one swipe per touch, for one frame, once the
// drag leaves a dead zone of 30 pixels. Only touches are read: no mouse, no keyboard.
class Swipe : public Component {
public:
    // A drag must be longer than this, in pixels, to count as a swipe.
    static constexpr float kDeadZone = 30.0f;

    // True in the frame in which the first finger touched down.
    [[nodiscard]] bool Tap() const { return tap; }
    // The current drag of the first finger from where it began; (0, 0) when none is measured.
    [[nodiscard]] glm::vec2 SwipeDelta() const { return swipeDelta; }
    // True in the frame in which a swipe of that direction was recognised.
    [[nodiscard]] bool SwipeLeft() const { return swipeLeft; }
    [[nodiscard]] bool SwipeRight() const { return swipeRight; }
    [[nodiscard]] bool SwipeUp() const { return swipeUp; }
    [[nodiscard]] bool SwipeDown() const { return swipeDown; }

    // Every frame: clears last frame's flags and measures the drag of the first touch.
    void Update() override;
    // Forgets the drag: the rest of the same touch reports nothing more.
    void Reset();

private:
    bool tap = false;
    bool swipeLeft = false;
    bool swipeRight = false;
    bool swipeUp = false;
    bool swipeDown = false;
    bool isDraging = false;
    glm::vec2 startTouch{0.0f};
    glm::vec2 swipeDelta{0.0f};
};

}  // namespace glumo::game
