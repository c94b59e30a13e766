#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/content/Palette.hpp"
#include "game/menus/MusicACIKMI.hpp"
#include "game/menus/QuitPrompt.hpp"
#include "game/presentation/OrientationLayout.hpp"
#include "game/run/Score.hpp"
#include "game/scenes/kit/UiKit.hpp"
#include "game/scenes/menu/MenuObjectNames.hpp"
#include "game/scenes/menu/MenuSceneAreas.hpp"
#include "game/scenes/menu/MenuSceneParts.hpp"

namespace glumo::game {

namespace {

namespace palette = content::palette;
using ui::At;
using ui::kBottom, ui::kMiddle, ui::kTop, ui::kTopLeft, ui::kTopRight;

constexpr glm::vec4 kPlateFace = palette::kCounterPlate;
constexpr glm::vec4 kTitleShadowColour{0.05f, 0.10f, 0.25f, 0.45f};
constexpr glm::vec4 kSoundFace{0.0f, 0.0f, 0.0f, 0.7f};
constexpr float kDiamond = 45.0f;
// The title with the counters under it, and the buttons.
constexpr glm::vec2 kHeaderSize{1080.0f, 560.0f};
constexpr glm::vec2 kControlsSize{1080.0f, 1000.0f};

// The play button pulses between absolute scales of 0.33 and 0.43, so it is built this many
// times larger than it shows, and starts at the small end of its pulse.
constexpr float kPlayShownScale = 0.38f;
constexpr glm::vec2 kPlayShownSize{580.0f, 200.0f};
constexpr int kPlayShownFont = 100;
constexpr float kPlayStartScale = 0.33f;

void Plate(Scene& scene, GameObject& parent, const char* name, const ui::Place& place) {
    ui::Panel(scene, parent, name, place, kPlateFace).raycastTarget = false;
}

void BuildTitle(Scene& scene, GameObject& canvas) {  // canvas: the header group
    ui::Label(scene, canvas, menunames::kTitleShadow, At(kTop, {8.0f, -148.0f}, {1000.0f, 260.0f}), "Glumo",
              210, kTitleShadowColour);
    ui::Label(scene, canvas, menunames::kTitle, At(kTop, {0.0f, -140.0f}, {1000.0f, 260.0f}), "Glumo", 210,
              palette::kTextLight);
    ui::Label(scene, canvas, menunames::kTagline, At(kTop, {0.0f, -345.0f}, {1000.0f, 80.0f}),
              "roll, dodge, collect", 54, palette::kTextLight);
}

// Where a player looks for them: the best score and the gems, side by side under the title.
void BuildCounters(Scene& scene, GameObject& canvas, MenuSceneParts& parts) {
    const SettingsStore& store = scene.services().store;
    Plate(scene, canvas, menunames::kBestPlate, At(kTop, {-190.0f, -455.0f}, {500.0f, 130.0f}));
    parts.highScore =
        &ui::Label(scene, canvas, menunames::kHighScore, At(kTop, {-190.0f, -455.0f}, {480.0f, 120.0f}),
                   "best " + Score::Format(store.Get(keys::kHighScore)), 64, palette::kTextLight);
    Plate(scene, canvas, menunames::kGemPlate, At(kTop, {270.0f, -455.0f}, {360.0f, 130.0f}));
    Image& icon = ui::Panel(scene, canvas, menunames::kGemIcon, At(kTop, {160.0f, -490.0f}, {56.0f, 56.0f}),
                            palette::kGem, ImageShape::Rectangle);
    icon.raycastTarget = false;
    icon.transform().SetLocalEulerAngles({0.0f, 0.0f, kDiamond});
    parts.gems = &ui::Label(
        scene, canvas, menunames::kGemCount, At(kTop, {335.0f, -455.0f}, {210.0f, 120.0f}),
        fmt::format("{}", store.Get(keys::kGem)), 64, palette::kTextGem, TextAlignment::MiddleLeft);
}

void BuildButtons(Scene& scene, GameObject& canvas, MenuSceneParts& parts) {
    // Pivoted in its middle, so it breathes in place.
    const ui::Place playPlace{.anchorMin = kBottom,
                              .anchorMax = kBottom,
                              .pivot = kMiddle,
                              .position = {0.0f, 850.0f},
                              .size = kPlayShownSize / kPlayShownScale};
    parts.play = &ui::MakeButton(scene, canvas, menunames::kBtn, playPlace, palette::kButtonGreen, "play",
                                 static_cast<int>(static_cast<float>(kPlayShownFont) / kPlayShownScale));
    parts.play->transform().localScale = glm::vec3(kPlayStartScale);
    parts.play->focusStart = true;  // a key on the menu plays, though the corner buttons read first
    // Its corners are measured at the size it is built, so they are scaled up to show rounder
    // than the smaller buttons' at the size it shows.
    parts.play->gameObject().GetComponent<Image>()->cornerRadius = 24.0f / kPlayShownScale;
    parts.shop =
        &ui::MakeButton(scene, canvas, menunames::kMarketbtn, At(kBottom, {0.0f, 540.0f}, {560.0f, 170.0f}),
                        palette::kButtonGold, "shop", 84);

    // The sound button's label starts as the switch's default; the toggle sets it at start.
    parts.sound =
        &ui::MakeButton(scene, canvas, menunames::kButon, At(kBottom, {0.0f, 390.0f}, {520.0f, 120.0f}),
                        kSoundFace, MusicACIKMI::kOnText, 56, menunames::kYazi);
    parts.soundLabel = parts.sound->gameObject().FindChild(menunames::kYazi)->GetComponent<Text>();
    parts.soundLabel->color = MusicACIKMI::kOnColour;

    constexpr glm::vec2 kSmall{290.0f, 120.0f};
    parts.share = &ui::MakeButton(scene, canvas, menunames::kShareButton,
                                  At(kBottom, {-315.0f, 240.0f}, kSmall), palette::kButtonBlue, "share", 56);
    parts.community =
        &ui::MakeButton(scene, canvas, menunames::kDiscordac, At(kBottom, {0.0f, 240.0f}, kSmall),
                        palette::kButtonBlue, "community", 42);
    parts.rate = &ui::MakeButton(scene, canvas, menunames::kStarvoid, At(kBottom, {315.0f, 240.0f}, kSmall),
                                 palette::kButtonBlue, "rate", 56);
}

// Takes the place of the play and shop buttons once a press is accepted.
void BuildLoading(Scene& scene, GameObject& canvas, MenuSceneParts& parts) {
    Image& panel = ui::Panel(scene, canvas, menunames::kYukle, At(kBottom, {0.0f, 620.0f}, {860.0f, 300.0f}),
                             palette::kPanel);
    panel.gameObject().SetActive(false);
    parts.yukle = &panel.gameObject();
    ui::Label(scene, panel.gameObject(), menunames::kLoadingText, At(kTop, {0.0f, -40.0f}, {800.0f, 110.0f}),
              "loading", 72, palette::kTextLight);
    const auto bar = At(kBottom, {0.0f, 60.0f}, {740.0f, 60.0f});
    ui::Panel(scene, panel.gameObject(), menunames::kLoadTrack, bar, palette::kBarTrack);
    Image& fill = ui::Panel(scene, panel.gameObject(), menunames::kLoad, bar, palette::kBarFill);
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    // A fifth to begin with, so the four steps of a press fill the bar.
    fill.SetFillAmount(0.2f);
    parts.load = &fill;
}

}  // namespace

// A group of widgets placed at the top or the bottom of a standing screen and side by side on a
// lying one, so the menu reads in a wide window too.
GameObject& Group(Scene& scene, GameObject& canvas, const char* name, glm::vec2 size,
                  const OrientationLayout::Placement& portrait,
                  const OrientationLayout::Placement& landscape) {
    GameObject& group = ui::Widget(scene, canvas, name, At(portrait.anchor, portrait.position, size));
    auto* layout = group.AddComponent<OrientationLayout>();
    layout->group = group.GetComponent<RectTransform>();
    layout->canvas = canvas.GetComponent<RectTransform>();
    layout->portrait = portrait;
    layout->landscape = landscape;
    return group;
}

void BuildMenuScreen(Scene& scene, GameObject& canvas, MenuSceneParts& parts) {
    GameObject& header = Group(scene, canvas, menunames::kHeader, kHeaderSize,
                               {.anchor = kTop, .pivot = kTop, .position = {0.0f, 0.0f}, .scale = 1.0f},
                               {.anchor = {0.25f, 0.5f},
                                .pivot = kMiddle,
                                .position = {0.0f, 180.0f},
                                .scale = 1.3f,
                                .widthShare = 0.44f});
    BuildTitle(scene, header);
    BuildCounters(scene, header, parts);
    GameObject& controls =
        Group(scene, canvas, menunames::kControls, kControlsSize,
              {.anchor = kBottom, .pivot = kBottom, .position = {0.0f, 0.0f}, .scale = 1.0f},
              {.anchor = {0.75f, 0.5f},
               .pivot = kMiddle,
               .position = {0.0f, -40.0f},
               .scale = 1.3f,
               .widthShare = 0.44f});
    BuildButtons(scene, controls, parts);
    BuildLoading(scene, controls, parts);
    // The way out, in the corner the title leaves free; Escape and a pad's B press it too.
    parts.quit =
        &ui::MakeButton(scene, canvas, menunames::kQuitButton, At(kTopLeft, {24.0f, -24.0f}, {170.0f, 90.0f}),
                        palette::kButtonGrey, "quit", 44);
    parts.quit->back = true;
    parts.quit->focusable = false;
    // The settings, in the other corner.
    parts.settings = &ui::MakeButton(scene, canvas, menunames::kSettingsButton,
                                     At(kTopRight, {-24.0f, -24.0f}, {230.0f, 90.0f}), palette::kButtonGrey,
                                     "settings", 44);
}

void BuildRatingPrompt(Scene& scene, GameObject& canvas, MenuSceneParts& parts) {
    // It covers the menu and takes every touch until its button is pressed.
    Image& screen =
        ui::Panel(scene, canvas, menunames::kMustvote, ui::Fill(), palette::kDim, ImageShape::Rectangle);
    screen.gameObject().SetActive(false);
    parts.mustvote = &screen.gameObject();
    GameObject& card = ui::Panel(scene, screen.gameObject(), menunames::kPromptCard,
                                 At(kMiddle, {0.0f, 80.0f}, {900.0f, 820.0f}), palette::kPanel)
                           .gameObject();
    ui::Label(scene, card, menunames::kPromptTitle, At(kTop, {0.0f, -70.0f}, {820.0f, 130.0f}),
              "Enjoying Glumo?", 84, palette::kTextLight);
    ui::Label(scene, card, menunames::kPromptStars, At(kTop, {0.0f, -230.0f}, {820.0f, 150.0f}),
              "\u2605\u2605\u2605\u2605\u2605", 120, palette::kTextStar);
    ui::Label(scene, card, menunames::kPromptText, At(kTop, {0.0f, -410.0f}, {800.0f, 180.0f}),
              "Rate us in the store,\nthen the road is yours!", 52, palette::kTextLight);
    parts.mustvoteButton = &ui::MakeButton(scene, card, menunames::kMustvotetiklandi,
                                           At(kBottom, {0.0f, 70.0f}, {560.0f, 160.0f}),
                                           palette::kButtonGreen, "rate Glumo", 72);
}

// Over everything, the rating prompt included; it takes every touch while it is up. "no" is its
// way back, so a second Escape puts it away.
void BuildQuitPrompt(Scene& scene, GameObject& canvas, MenuSceneParts& parts) {
    Image& screen =
        ui::Panel(scene, canvas, menunames::kQuitPrompt, ui::Fill(), palette::kDim, ImageShape::Rectangle);
    screen.gameObject().SetActive(false);
    parts.quitPrompt = &screen.gameObject();
    GameObject& card = ui::Panel(scene, screen.gameObject(), menunames::kQuitCard,
                                 At(kMiddle, {0.0f, 80.0f}, {860.0f, 460.0f}), palette::kPanel)
                           .gameObject();
    ui::Label(scene, card, menunames::kQuitTitle, At(kTop, {0.0f, -60.0f}, {800.0f, 140.0f}),
              QuitPrompt::kQuestion, 84, palette::kTextLight);
    constexpr glm::vec2 kAnswer{340.0f, 150.0f};
    parts.quitYes = &ui::MakeButton(scene, card, menunames::kQuitYes, At(kBottom, {-195.0f, 60.0f}, kAnswer),
                                    palette::kButtonRed, "yes", 72);
    parts.quitNo = &ui::MakeButton(scene, card, menunames::kQuitNo, At(kBottom, {195.0f, 60.0f}, kAnswer),
                                   palette::kButtonGrey, "no", 72);
    parts.quitNo->back = true;
    parts.quitNo->focusStart = true;  // a stray Enter keeps the game
}

}  // namespace glumo::game
