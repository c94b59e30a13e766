#pragma once

#include "engine/core/Component.hpp"

namespace glumo {
class AudioSource;
class GameObject;
}  // namespace glumo

namespace glumo::game {

// The menu's way out, for a desktop player: going back on the main menu (Escape, a pad's B, the
// corner's "quit" button) asks "quit Glumo?"; "yes" ends the game exactly as closing the window
// does (every component hears the application quit, the desktop keeps its preferences), "no" and
// going back again put the question away.
class QuitPrompt : public Component {
public:
    static constexpr const char* kQuestion = "quit Glumo?";

    GameObject* prompt = nullptr;  // the question with its two answers; set up in the scene, hidden
    AudioSource* click = nullptr;  // the menu's click; set up in the scene

    // Shows the question.
    void Ask();
    // Ends the game after this frame.
    void Yes();
    // Puts the question away.
    void No();
};

}  // namespace glumo::game
