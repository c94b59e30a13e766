#pragma once

#include <SDL_events.h>

#include <cstddef>
#include <deque>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace glumo {

class Engine;

// Turns SDL's events into what the engine reads. Fingers become touches (window pixels, y up,
// clamped to the window); the left mouse button arrives as a finger too, because SDL is asked to
// make touches of it, and mouse events themselves are ignored, so nothing is counted twice.
// Arrow keys and WASD become short drags of a synthetic finger from the middle of the screen,
// one step a frame, long enough to pass any swipe dead zone. Focus and quit are posted to the
// engine. While the rewarded advert's panel is up it takes every tap (its "X" closes it), as
// an advert's screen would on a phone; a tap on the banner clicks the banner.
class EventMapper {
public:
    static constexpr int kKeyFinger = 9;
    static constexpr float kKeyDragLength = 120.0f;  // pixels
    static constexpr int kKeyDragMoves = 3;          // frames of movement between down and up
    static constexpr std::size_t kMaxQueuedDrags = 4;

    // What the platform itself must do about an event.
    enum class Action { None, ToggleFullscreen, ToggleFrameRate };

    // Passes one event on; `drawable` is the window's size in pixels.
    Action Handle(const SDL_Event& event, Engine& engine, glm::vec2 drawable);
    // Call once before every frame: feeds the next step of a keyboard drag, and ends the touches
    // that the advert panel has just covered.
    void BeforeFrame(Engine& engine, glm::vec2 drawable);

    // Window pixels (y up) of a point SDL gives as fractions of the window (y down), clamped.
    [[nodiscard]] static glm::vec2 ToPixels(float x, float y, glm::vec2 drawable);
    // The way a key drags (arrows and WASD), in pixels with y up; none for other keys.
    [[nodiscard]] static std::optional<glm::vec2> DragDirection(SDL_Keycode key);
    // Fingers down now, keyboard drags included.
    [[nodiscard]] std::size_t fingersDown() const { return fingers_.size() + (dragFrame_ >= 0 ? 1 : 0); }

private:
    struct Finger {
        SDL_TouchID device = 0;
        SDL_FingerID finger = 0;
        int id = 0;
    };

    void FingerDown(const SDL_TouchFingerEvent& event, Engine& engine, glm::vec2 drawable);
    void FingerMoved(const SDL_TouchFingerEvent& event, Engine& engine, glm::vec2 drawable);
    void FingerUp(const SDL_TouchFingerEvent& event, Engine& engine, glm::vec2 drawable);
    [[nodiscard]] int FreeId() const;
    void Forget();

    std::vector<Finger> fingers_;
    std::deque<glm::vec2> drags_;  // directions of the keyboard drags asked for, the current one first
    int dragFrame_ = -1;           // frame of the drag in progress, -1 when none
    glm::vec2 dragStart_{0.0f};
    bool covered_ = false;  // the advert panel was up at the last frame
};

}  // namespace glumo
