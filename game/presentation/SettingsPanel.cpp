/*
 * Edits the player's settings in place from slider drags and button presses, then mirrors them in
 * fills and captions. Drags are polled in Update while the panel is visible, and buttons call the
 * public methods. Both write straight into the application's settings, and Show then copies them
 * into shown_, which Update compares with the live values to decide whether a redraw is needed.
 */
#include "game/presentation/SettingsPanel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/PlayIfOn.hpp"
#include "game/common/SaveKeys.hpp"

namespace glumo::game {

namespace {

// Steps past either end stop there: 5 with a step of -10 gives -5, which is clamped to 0.
int Stepped(int volume, int step) {
    return std::clamp(volume + step, 0, PlayerSettings::kMaxVolume);
}

}  // namespace

std::string SettingsPanel::VolumeText(const char* name, int volume) {
    return std::string(name) + " " + std::to_string(volume);
}

std::string SettingsPanel::SwitchText(const char* name, bool on) {
    return std::string(name) + (on ? ": on" : ": off");
}

void SettingsPanel::Update() {
    if (panel == nullptr || !panel->activeInHierarchy()) return;
    PlayerSettings& settings = application().settings;
    Drag(musicTrack, settings.musicVolume);
    Drag(effectsTrack, settings.effectsVolume);
    // shown_ is empty until the first Show, and an empty optional differs from any settings, so
    // the first visible frame draws too.
    if (shown_ != settings) Show();  // a drag, or a change from outside (F11)
}

void SettingsPanel::Drag(const Image* track, int& volume) const {
    if (track == nullptr) return;
    const RectTransform* rect = track->rectTransform();
    if (rect == nullptr) return;
    for (const Touch& touch : input().touches()) {
        // Only a touch that began or moved this frame counts, so a resting finger doesn't
        // overwrite a volume changed by other means.
        if (touch.gesture || (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved)) continue;
        if (!rect->ContainsWorldPoint(touch.position)) continue;
        const auto corners = rect->WorldCorners();
        const float left = corners[0].x;
        const float width = corners[2].x - left;
        // A track with no width would make the division below meaningless.
        if (width <= 0.0f) continue;
        const float along = std::clamp((touch.position.x - left) / width, 0.0f, 1.0f);
        // Rounds to the nearest point: with the track's left edge at 100 and a width of 400, a
        // touch at x 300 gives 0.5, half of kMaxVolume. If several touches are on the track, the
        // last in the list wins.
        volume = static_cast<int>(std::lround(along * static_cast<float>(PlayerSettings::kMaxVolume)));
    }
}

void SettingsPanel::Show() {
    const PlayerSettings& settings = application().settings;
    shown_ = settings;
    const auto fraction = [](int volume) {
        // Both operands are cast first, since integer division would give 0 for every volume below
        // the maximum.
        return static_cast<float>(volume) / static_cast<float>(PlayerSettings::kMaxVolume);
    };
    if (musicFill != nullptr) musicFill->SetFillAmount(fraction(settings.musicVolume));
    if (effectsFill != nullptr) effectsFill->SetFillAmount(fraction(settings.effectsVolume));
    if (musicText != nullptr) musicText->text = VolumeText("music", settings.musicVolume);
    if (effectsText != nullptr) effectsText->text = VolumeText("effects", settings.effectsVolume);
    if (fullscreenText != nullptr) fullscreenText->text = SwitchText("full screen", settings.fullscreen);
    if (motionText != nullptr) motionText->text = SwitchText("reduced motion", settings.reducedMotion);
}

void SettingsPanel::Click() {
    // Whether the click sounds depends on the saved sound switch, not on the volumes edited here.
    PlayIfOn(click, store().Get(keys::kMusic));
}

void SettingsPanel::Open() {
    Click();
    if (panel != nullptr) panel->SetActive(true);
    Show();
}

void SettingsPanel::Close() {
    Click();
    if (panel != nullptr) panel->SetActive(false);
}

// `volume` refers to the live field in the application's settings, so the assignment is the whole
// change and Show reads it back from there.
void SettingsPanel::StepVolume(int& volume, int step) {
    Click();
    volume = Stepped(volume, step);
    Show();
}

void SettingsPanel::MusicDown() {
    StepVolume(application().settings.musicVolume, -kStep);
}

void SettingsPanel::MusicUp() {
    StepVolume(application().settings.musicVolume, kStep);
}

void SettingsPanel::EffectsDown() {
    StepVolume(application().settings.effectsVolume, -kStep);
}

void SettingsPanel::EffectsUp() {
    StepVolume(application().settings.effectsVolume, kStep);
}

void SettingsPanel::ToggleFullscreen() {
    Click();
    application().settings.fullscreen = !application().settings.fullscreen;
    Show();
}

void SettingsPanel::ToggleMotion() {
    Click();
    application().settings.reducedMotion = !application().settings.reducedMotion;
    Show();
}

}  // namespace glumo::game
