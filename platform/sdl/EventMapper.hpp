#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <cstddef>
#include <deque>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace glumo {

class Engine;

// Turns SDL's events into what the engine reads. Fingers become touches (window pixels, y up,
// clamped to the window); the left mouse button arrives as a finger too, because SDL is asked to
// make touches of it, and mouse events themselves are ignored, so nothing is counted twice.
// Arrow keys, WASD, a pad's d-pad and its left stick steer: each push becomes a short drag of a
// synthetic finger from the middle of the screen, one step a frame, long enough to pass any swipe
// dead zone, and read as a gesture, which never presses a button; it also moves the keyboard
// focus. Tab and Shift+Tab walk the focus, Enter, Space and the pad's A press the focused button,
// Escape, the pad's B and Start go back (in a run: pause and resume). Pads come and go while the
// game runs. Focus and quit are posted to the engine. While the rewarded advert's panel is up it
// takes every tap (its "X" closes it, as does going back), as an advert's screen would on a phone;
// a tap on the banner clicks the banner.
class EventMapper {
public:
    static constexpr int kKeyFinger = 9;
    static constexpr float kKeyDragLength = 120.0f;  // pixels
    static constexpr int kKeyDragMoves = 3;          // frames of movement between down and up
    static constexpr std::size_t kMaxQueuedDrags = 4;
    // A stick steers once it leans past half way, and again only after coming back near the middle.
    static constexpr float kStickPush = 0.5f;
    static constexpr float kStickRest = 0.3f;

    // What the platform itself must do about an event.
    enum class Action { None, ToggleFullscreen, ToggleFrameRate };

    EventMapper() = default;
    ~EventMapper();
    EventMapper(const EventMapper&) = delete;
    EventMapper& operator=(const EventMapper&) = delete;

    // Passes one event on; `drawable` is the window's size in pixels.
    Action Handle(const SDL_Event& event, Engine& engine, glm::vec2 drawable);
    // Call once before every frame: feeds the next step of a keyboard drag, and ends the touches
    // that the advert panel has just covered.
    void BeforeFrame(Engine& engine, glm::vec2 drawable);

    // Window pixels (y up) of a point SDL gives as fractions of the window (y down), clamped.
    [[nodiscard]] static glm::vec2 ToPixels(float x, float y, glm::vec2 drawable);
    // The way a key steers (arrows and WASD), in pixels with y up; none for other keys.
    [[nodiscard]] static std::optional<glm::vec2> DragDirection(SDL_Keycode key);
    // The way a pad's button steers (the d-pad), the same way; none for other buttons.
    [[nodiscard]] static std::optional<glm::vec2> PadDirection(Uint8 button);
    // Fingers down now, keyboard drags included.
    [[nodiscard]] std::size_t fingersDown() const { return fingers_.size() + (dragFrame_ >= 0 ? 1 : 0); }
    // Pads opened and not yet unplugged.
    [[nodiscard]] std::size_t padsConnected() const { return pads_.size(); }

private:
    struct Finger {
        SDL_TouchID device = 0;
        SDL_FingerID finger = 0;
        int id = 0;
    };

    Action KeyDown(const SDL_KeyboardEvent& key, Engine& engine);
    void PadButton(const SDL_ControllerButtonEvent& button, Engine& engine);
    void PadAxis(const SDL_ControllerAxisEvent& axis, Engine& engine);
    void PadAdded(int deviceIndex, Engine& engine);
    void PadRemoved(SDL_JoystickID instance, Engine& engine);
    // A drag that way, and the focus moved the same way.
    void Steer(glm::vec2 direction, Engine& engine);
    void Press(Engine& engine);
    void Back(Engine& engine);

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
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<std::pair<SDL_JoystickID, int>, int> sticks_;  // per pad and axis: -1, 0 or 1 as last pushed
};

}  // namespace glumo
