#pragma once

#include <string>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"
#include "engine/core/Routine.hpp"

namespace glumo {
class Button;
}

namespace glumo::game {

// The share button: opens the phone's share sheet with a message that recommends the game and ends
// with the store page address, built step by step through the Android bridge. A press while a
// share is under way (until the game has focus again) is ignored.
class Share : public Component {
public:
    static constexpr const char* kSubject = "I am in Love with this game";
    // The body is this, followed directly by the store page address.
    static constexpr const char* kBodyLead =
        "Reach high scores and join the fun! Try Glumo, and invite your friends to the game. Here is the "
        "game->";
    static constexpr const char* kChooserTitle = "Share Glumo :)";

    Button* shareButton = nullptr;  // the share button; set up in the scene
    bool isFocus = false;           // whether the application has focus, as last reported
    bool isProcessing = false;      // a share is under way; presses are ignored meanwhile

    // Takes the focus as the platform last reported it, then listens to the share button.
    void Start() override;
    // Keeps the new focus state in `isFocus`.
    void OnApplicationFocus(bool hasFocus) override;

    // The share routine: marks the share as under way, opens the share sheet (not in the editor),
    // waits for a frame in which the game has focus, then marks it done. A bridge error is logged
    // and ends the share at once, so the next press works.
    [[nodiscard]] Routine ShareTextInAnroid();

    // The message's body: the lead text and the store page address, with nothing between them.
    [[nodiscard]] static std::string Body();

private:
    // The button's handler: starts the share routine unless a share is under way.
    void ShareText();
    // The send intent inside a chooser, handed to the host activity. Throws JavaException.
    void StartShareSheet();
};

// Share's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<Share>) {
    using namespace fields;
    return std::make_tuple(Reference("shareButton", &Share::shareButton), Value("isFocus", &Share::isFocus),
                           Value("isProcessing", &Share::isProcessing));
}

}  // namespace glumo::game
