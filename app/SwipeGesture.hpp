#pragma once

#include <glm/vec2.hpp>

namespace glumo {
class Input;
}

namespace glumo::app {

// A swipe as a finger makes it, fed to the input one frame at a time from the middle of the
// screen: down, a few moves well past any dead zone, then up.
class SwipeGesture {
public:
    explicit SwipeGesture(int fingerId) : fingerId_(fingerId) {}

    // Begins a swipe along direction (a unit vector, y up) and feeds its first frame.
    void Start(Input& input, glm::vec2 screenSize, glm::vec2 direction);
    // Feeds the next frame; the swipe is over after the frame that lifts the finger.
    void Step(Input& input, glm::vec2 screenSize);
    // Lifts the finger without finishing, as a cancelled touch.
    void Cancel(Input& input);
    [[nodiscard]] bool active() const { return frame_ >= 0; }

private:
    int fingerId_;
    int frame_ = -1;
    glm::vec2 direction_{0.0f};
};

}  // namespace glumo::app
