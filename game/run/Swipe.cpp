#include "game/run/Swipe.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/input/Input.hpp"

namespace glumo::game {

void Swipe::Update() {
    // The flags hold for one frame only.
    tap = swipeLeft = swipeRight = swipeUp = swipeDown = false;

    const Input& touches = input();
    if (touches.touchCount() == 0) return;  // the drag state waits for the finger

    // Other fingers are ignored.
    const Touch& touch = touches.GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began:
            isDraging = true;
            tap = true;
            startTouch = touch.position;
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            isDraging = false;
            Reset();
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            break;
    }

    swipeDelta = glm::vec2(0.0f);
    if (isDraging) swipeDelta = touch.position - startTouch;

    if (glm::length(swipeDelta) > kDeadZone) {
        const float x = swipeDelta.x;
        const float y = swipeDelta.y;
        // Equal distances count as vertical.
        if (std::abs(x) > std::abs(y)) {
            if (x < 0.0f) {
                swipeLeft = true;
            } else {
                swipeRight = true;
            }
        } else {
            if (y < 0.0f) {
                swipeDown = true;
            } else {
                swipeUp = true;
            }
        }
        // One swipe per touch: a new one needs the finger lifted and put down again.
        Reset();
    }
}

void Swipe::Reset() {
    startTouch = glm::vec2(0.0f);
    swipeDelta = glm::vec2(0.0f);
    isDraging = false;
}

}  // namespace glumo::game
