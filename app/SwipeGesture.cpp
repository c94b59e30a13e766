/*
 * Plays a swipe as a small state machine over frame_: -1 is idle, 0 presses at the centre, 1 to 3
 * move, and 4 lifts and returns to idle. Start feeds the press itself, so the owner calls Step
 * once in each later frame.
 */
#include "app/SwipeGesture.hpp"

#include "engine/input/Input.hpp"

namespace glumo::app {

namespace {
constexpr float kSwipeLength = 120.0f;
constexpr int kSwipeMoveFrames = 3;
}  // namespace

void SwipeGesture::Start(Input& input, glm::vec2 screenSize, glm::vec2 direction) {
    direction_ = direction;
    frame_ = 0;
    Step(input, screenSize);
}

void SwipeGesture::Step(Input& input, glm::vec2 screenSize) {
    if (frame_ < 0) return;
    const glm::vec2 centre = screenSize * 0.5f;
    // Each move covers 120 / 3 = 40 units, so a swipe right from x = 400 goes through 440 and 480
    // to 520.
    const glm::vec2 step = direction_ * (kSwipeLength / kSwipeMoveFrames);
    if (frame_ == 0) {
        input.BeginTouch(fingerId_, centre);
    } else if (frame_ <= kSwipeMoveFrames) {
        input.MoveTouch(fingerId_, centre + step * static_cast<float>(frame_));
    } else {
        // Lifts where the last move ended, so the release adds no travel.
        input.EndTouch(fingerId_, centre + step * static_cast<float>(kSwipeMoveFrames));
        frame_ = -1;
        return;
    }
    ++frame_;
}

void SwipeGesture::Cancel(Input& input) {
    if (frame_ >= 0) input.CancelTouch(fingerId_);
    frame_ = -1;
}

}  // namespace glumo::app
