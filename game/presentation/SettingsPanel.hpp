#pragma once

#include <optional>
#include <string>

#include "engine/core/Application.hpp"
#include "engine/core/Component.hpp"

namespace glumo {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace glumo

namespace glumo::game {

// The settings panel of the menu and the pause screen: the music and effects volumes as sliders
// (dragged with a finger or the mouse, or stepped with their "-" and "+" buttons), full screen,
// reduced motion and the list of controls. What it changes are the player's settings that the
// application keeps (Application::settings), never the game's saved keys; the game's own sound
// switch stays where it is. It shows the settings as they stand every frame it is up, so a change
// made elsewhere (F11) shows too.
class SettingsPanel : public Component {
public:
    static constexpr int kStep = 10;  // a "-" or "+" press, in volume points

    GameObject* panel = nullptr;  // the whole panel; set up in the scene, hidden
    Image* musicTrack = nullptr;  // the music slider's track, which takes a drag
    Image* musicFill = nullptr;   // and its fill, from the left
    Text* musicText = nullptr;    // "music 80"
    Image* effectsTrack = nullptr;
    Image* effectsFill = nullptr;
    Text* effectsText = nullptr;
    Text* fullscreenText = nullptr;  // the full-screen switch's caption
    Text* motionText = nullptr;      // the reduced-motion switch's caption
    AudioSource* click = nullptr;    // the scene's click; set up in the scene

    void Update() override;

    void Open();
    void Close();
    void MusicDown();
    void MusicUp();
    void EffectsDown();
    void EffectsUp();
    void ToggleFullscreen();
    void ToggleMotion();

    // The captions for a setting's state, as the panel shows them.
    [[nodiscard]] static std::string VolumeText(const char* name, int volume);
    [[nodiscard]] static std::string SwitchText(const char* name, bool on);

private:
    void Click();
    void Show();
    // A click, the volume a step up or down, and the panel shown again.
    void StepVolume(int& volume, int step);
    // A finger or the mouse held on a track sets its volume by where it is along it.
    void Drag(const Image* track, int& volume) const;

    std::optional<PlayerSettings> shown_;  // what the captions and fills show
};

}  // namespace glumo::game
