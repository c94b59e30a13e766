#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string_view>

namespace glumo {

// One thing that came into the game from outside between two frames, as the engine took it: a
// finger, a key or pad action on the focus, a focus change, an answer to the advert, a push event,
// a click by name or a saved setting from a script, the window's size, the application's switches.
struct InputEvent {
    enum class Kind : std::uint8_t {
        TouchBegin,    // finger, position
        GestureBegin,  // finger, position: a key or pad drag
        TouchMove,     // finger, position
        TouchEnd,      // finger, position
        TouchCancel,   // finger
        TouchCancelAll,
        FocusMove,  // number: the FocusMove
        FocusPress,
        FocusBack,
        AppFocus,  // number: 1 gained, 0 lost
        AdAnswer,  // number: the AdAnswer
        BannerClick,
        PushToken,    // text
        PushMessage,  // text: sender, text2: data
        ClickByName,  // text: the object's name
        StoreInt,     // text: key, number
        StoreFloat,   // text: key, real
        StoreString,  // text: key, text2: value
        ScreenSize,   // position: width and height in pixels
        AppSwitches,  // number: bit 0 showHints, bit 1 showFrameRate
    };
    static constexpr int kKinds = static_cast<int>(Kind::AppSwitches) + 1;

    Kind kind = Kind::TouchBegin;
    int finger = 0;
    glm::vec2 position{0.0f};
    std::int32_t number = 0;
    float real = 0.0f;
    std::string_view text;  // valid only during the call that carries the event
    std::string_view text2;

    // The event of that kind with only its own values set.
    static InputEvent Plain(Kind kind) { return With(kind, 0, glm::vec2(0.0f), 0, 0.0f, {}, {}); }
    static InputEvent Touch(Kind kind, int finger, glm::vec2 position) {
        return With(kind, finger, position, 0, 0.0f, {}, {});
    }
    static InputEvent Number(Kind kind, std::int32_t number) {
        return With(kind, 0, glm::vec2(0.0f), number, 0.0f, {}, {});
    }
    static InputEvent Real(Kind kind, std::string_view text, float real) {
        return With(kind, 0, glm::vec2(0.0f), 0, real, text, {});
    }
    // The same event naming a key (a setting's).
    [[nodiscard]] InputEvent Keyed(std::string_view key) const {
        InputEvent e = *this;
        e.text = key;
        return e;
    }
    static InputEvent Texts(Kind kind, std::string_view text, std::string_view text2 = {}) {
        return With(kind, 0, glm::vec2(0.0f), 0, 0.0f, text, text2);
    }

private:
    static InputEvent With(Kind kind, int finger, glm::vec2 position, std::int32_t number, float real,
                           std::string_view text, std::string_view text2) {
        InputEvent e;
        e.kind = kind;
        e.finger = finger;
        e.position = position;
        e.number = number;
        e.real = real;
        e.text = text;
        e.text2 = text2;
        return e;
    }
};

// Told of every frame and of every input between frames (a replay's recorder).
class FrameRecorder {
public:
    virtual ~FrameRecorder() = default;
    // An input taken between frames, in the order it came.
    virtual void Noted(const InputEvent& event) = 0;
    // A frame begins and its clock moves by `ticks` (FrameClock ticks); every input of the frame
    // has been noted.
    virtual void FrameBegins(std::int64_t ticks) = 0;
    // The frame is over, deferred destroys and scene loads included.
    virtual void FrameEnded() = 0;
};

// Where the engine's entry points for outside input say what they took. What the game does to
// itself during a frame (a focus loss cancelling the fingers, say) is no input and goes unnoted.
// Main thread only.
class InputJournal {
public:
    void Note(const InputEvent& event) {
        if (recorder_ != nullptr && !inFrame_) recorder_->Noted(event);
    }
    // nullptr: nothing is recorded. The recorder must outlive its use.
    void SetRecorder(FrameRecorder* recorder) { recorder_ = recorder; }
    [[nodiscard]] FrameRecorder* recorder() const { return recorder_; }

private:
    friend class Engine;
    FrameRecorder* recorder_ = nullptr;
    bool inFrame_ = false;
};

}  // namespace glumo
