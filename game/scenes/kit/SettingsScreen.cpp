/*
 * Lays out the settings overlay in code and connects it to a `SettingsPanel` component. A dimming
 * sheet covers the canvas and holds a card with two volume sliders, two switches, the controls
 * help and a close button. `BuildSlider` makes the parts of one slider; `BuildSettingsPanel`
 * copies the parts that show a value into the component's fields and binds the buttons to its
 * methods. Places are in canvas units, measured downwards from the card's top edge for all but the
 * close button.
 */
#include "game/scenes/kit/SettingsScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/content/Palette.hpp"
#include "game/presentation/SettingsPanel.hpp"
#include "game/scenes/kit/UiKit.hpp"

namespace glumo::game {

namespace {

namespace palette = content::palette;
namespace names = settingsnames;
using ui::At;

// In the 1080 by 1920 reference layout this leaves 70 units free on each side.
constexpr glm::vec2 kCard{940.0f, 1560.0f};
constexpr glm::vec2 kStepButton{130.0f, 110.0f};
// Half the width is 270, while the step buttons, centred 350 out and 130 wide, begin at 285, so 15
// units stay free on each side of the track.
constexpr glm::vec2 kTrack{540.0f, 56.0f};
constexpr glm::vec2 kSwitch{760.0f, 120.0f};

// What the keys, the mouse and a pad do, one line each, as the README tells it.
constexpr const char* kControls =
    "lanes, jump, dive: swipe, arrows or WASD\n"
    "buttons: arrows and Tab, Enter to press\n"
    "back and pause: Escape\n"
    "full screen: F11; frame rate: F3\n"
    "pad: stick or d-pad, A, B or Start";

// Carries one slider's parts from `BuildSlider` to `BuildSettingsPanel` and owns none of them.
// Track, fill and text go on to the panel's fields; the two buttons are needed only for their
// listeners.
struct Slider {
    Image* track = nullptr;
    Image* fill = nullptr;
    Text* text = nullptr;
    Button* down = nullptr;
    Button* up = nullptr;
};

Slider BuildSlider(Scene& scene, GameObject& card, float top, const char* textName, const char* trackName,
                   const char* fillName, const char* downName, const char* upName) {
    Slider slider;
    slider.text = &ui::Label(scene, card, textName, At(ui::kTop, {0.0f, top}, {800.0f, 80.0f}), "", 60,
                             palette::kTextLight);
    // The label is 80 high, so starting the row 90 below its top leaves a gap of 10.
    const float row = top - 90.0f;
    slider.down = &ui::MakeButton(scene, card, downName, At(ui::kTop, {-350.0f, row}, kStepButton),
                                  palette::kButtonBlue, "-", 72);
    slider.up = &ui::MakeButton(scene, card, upName, At(ui::kTop, {350.0f, row}, kStepButton),
                                palette::kButtonBlue, "+", 72);
    // The 27 centres the track on the buttons: (110 - 56) / 2. For a `top` of -170 the buttons
    // span -260 to -370 and the track -287 to -343, both centred at -315.
    slider.track =
        &ui::Panel(scene, card, trackName, At(ui::kTop, {0.0f, row - 27.0f}, kTrack), palette::kBarTrack);
    // A child of the track covering all of it; the level is shown by how much of the image is
    // filled from the left, not by resizing it.
    slider.fill = &ui::Panel(scene, slider.track->gameObject(), fillName, ui::Fill(), palette::kBarFill);
    slider.fill->fillMethod = FillMethod::Horizontal;
    slider.fill->fillOrigin = FillOrigin::Left;
    slider.fill->raycastTarget = false;  // the track takes the drag
    return slider;
}

}  // namespace

SettingsPanel& BuildSettingsPanel(Scene& scene, GameObject& canvas, Button& opener, AudioSource* click) {
    // A plain rectangle rather than the rounded default, so the dimming reaches the canvas
    // corners. It takes touches, which keeps the buttons behind it from being pressed while it is
    // shown.
    Image& screen =
        ui::Panel(scene, canvas, names::kSettingsPanel, ui::Fill(), palette::kDim, ImageShape::Rectangle);
    screen.gameObject().SetActive(false);
    GameObject& card = ui::Panel(scene, screen.gameObject(), names::kSettingsCard,
                                 At(ui::kMiddle, {0.0f, 40.0f}, kCard), palette::kPanel)
                           .gameObject();
    ui::Label(scene, card, names::kSettingsTitle, At(ui::kTop, {0.0f, -40.0f}, {800.0f, 120.0f}), "settings",
              92, palette::kTextLight);

    // The component sits on the same object that it shows and hides.
    auto* panel = screen.gameObject().AddComponent<SettingsPanel>();
    panel->panel = &screen.gameObject();
    panel->click = click;
    // A slider takes 200 units from its label's top to its buttons' lower edge, -170 to -370 here,
    // so the next one at -390 leaves a gap of 20. Keep these offsets in step when a row is added
    // or resized.
    const Slider music = BuildSlider(scene, card, -170.0f, names::kMusicText, names::kMusicTrack,
                                     names::kMusicFill, names::kMusicDown, names::kMusicUp);
    const Slider effects = BuildSlider(scene, card, -390.0f, names::kEffectsText, names::kEffectsTrack,
                                       names::kEffectsFill, names::kEffectsDown, names::kEffectsUp);
    panel->musicTrack = music.track;
    panel->musicFill = music.fill;
    panel->musicText = music.text;
    panel->effectsTrack = effects.track;
    panel->effectsFill = effects.fill;
    panel->effectsText = effects.text;

    Button& fullscreen =
        ui::MakeButton(scene, card, names::kFullscreenButton, At(ui::kTop, {0.0f, -620.0f}, kSwitch),
                       palette::kButtonBlue, "full screen: off", 60);
    Button& motion = ui::MakeButton(scene, card, names::kMotionButton, At(ui::kTop, {0.0f, -760.0f}, kSwitch),
                                    palette::kButtonBlue, "reduced motion: off", 60);
    // The lookup is not checked for null: it relies on the `MakeButton` overload that names the
    // caption `ui::kCaption`.
    panel->fullscreenText = fullscreen.gameObject().FindChild(ui::kCaption)->GetComponent<Text>();
    panel->motionText = motion.gameObject().FindChild(ui::kCaption)->GetComponent<Text>();

    ui::Label(scene, card, names::kControlsTitle, At(ui::kTop, {0.0f, -900.0f}, {800.0f, 70.0f}), "controls",
              64, palette::kTextLight);
    ui::Label(scene, card, names::kControlsText, At(ui::kTop, {0.0f, -975.0f}, {880.0f, 330.0f}), kControls,
              34, palette::kTextLight);
    // Placed from the bottom, its upper edge is 170 above the card's lower edge, or 1390 below the
    // top. The controls text ends at 1305, so 85 units stay free between them.
    Button& close =
        ui::MakeButton(scene, card, names::kSettingsClose, At(ui::kBottom, {0.0f, 40.0f}, {420.0f, 130.0f}),
                       palette::kButtonGrey, "close", 72);
    close.back = true;

    // `opener` existed before the panel, so it is not part of the hidden sheet and can still be
    // pressed to show it.
    opener.AddListener(*panel, &SettingsPanel::Open);
    close.AddListener(*panel, &SettingsPanel::Close);
    music.down->AddListener(*panel, &SettingsPanel::MusicDown);
    music.up->AddListener(*panel, &SettingsPanel::MusicUp);
    effects.down->AddListener(*panel, &SettingsPanel::EffectsDown);
    effects.up->AddListener(*panel, &SettingsPanel::EffectsUp);
    fullscreen.AddListener(*panel, &SettingsPanel::ToggleFullscreen);
    motion.AddListener(*panel, &SettingsPanel::ToggleMotion);
    return *panel;
}

}  // namespace glumo::game
