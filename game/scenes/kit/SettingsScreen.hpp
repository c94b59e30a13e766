#pragma once

#include <array>

namespace glumo {
class AudioSource;
class Button;
class GameObject;
class Scene;
}  // namespace glumo

namespace glumo::game {

class SettingsPanel;

// The names of the settings panel's objects, the same in every scene that has it.
namespace settingsnames {
inline constexpr const char* kSettingsPanel = "settingsPanel";
inline constexpr const char* kSettingsCard = "settingsCard";
inline constexpr const char* kSettingsTitle = "settingsTitle";
inline constexpr const char* kMusicText = "musicText";
inline constexpr const char* kMusicTrack = "musicTrack";
inline constexpr const char* kMusicFill = "musicFill";
inline constexpr const char* kMusicDown = "musicDown";
inline constexpr const char* kMusicUp = "musicUp";
inline constexpr const char* kEffectsText = "effectsText";
inline constexpr const char* kEffectsTrack = "effectsTrack";
inline constexpr const char* kEffectsFill = "effectsFill";
inline constexpr const char* kEffectsDown = "effectsDown";
inline constexpr const char* kEffectsUp = "effectsUp";
inline constexpr const char* kFullscreenButton = "fullscreenButton";
inline constexpr const char* kMotionButton = "motionButton";
inline constexpr const char* kControlsTitle = "controlsTitle";
inline constexpr const char* kControlsText = "controlsText";
inline constexpr const char* kSettingsClose = "settingsClose";
inline constexpr std::array kAll{
    kSettingsPanel, kSettingsCard,     kSettingsTitle, kMusicText,     kMusicTrack,   kMusicFill,
    kMusicDown,     kMusicUp,          kEffectsText,   kEffectsTrack,  kEffectsFill,  kEffectsDown,
    kEffectsUp,     kFullscreenButton, kMotionButton,  kControlsTitle, kControlsText, kSettingsClose};
}  // namespace settingsnames

// The settings panel over everything built on the canvas so far (build it last), hidden, with
// its buttons bound; `opener` is the button that shows it. Its "close" is the way back.
SettingsPanel& BuildSettingsPanel(Scene& scene, GameObject& canvas, Button& opener, AudioSource* click);

}  // namespace glumo::game
