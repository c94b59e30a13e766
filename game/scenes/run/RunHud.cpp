#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/content/Palette.hpp"
#include "game/presentation/ButtonPulse.hpp"
#include "game/presentation/FirstRunHint.hpp"
#include "game/presentation/FrameRateVisibility.hpp"
#include "game/presentation/showFPS.hpp"
#include "game/scenes/kit/UiKit.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "game/scenes/run/RunSceneAreas.hpp"
#include "game/scenes/run/RunSceneParts.hpp"

namespace glumo::game {

namespace {

namespace palette = content::palette;
using ui::At;
using ui::kMiddle, ui::kTop, ui::kTopLeft, ui::kTopRight;
constexpr glm::vec4 kFpsColour{1.0f, 1.0f, 1.0f, 0.55f};
constexpr glm::vec4 kPauseFace = palette::kCounterPlate;
constexpr glm::vec4 kBoostFace{0.80f, 0.33f, 0.0f, 0.9f};
constexpr float kDiamond = 45.0f;
// The pause button's size at scale 1, and how far its middle sits from the top-left corner.
constexpr float kPauseSize = 104.0f;
constexpr float kPauseMiddle = 125.0f;  // a square stood on its corner reads as a gem
// A soft dark plate under the counters keeps white text readable against the bright snow sky.
constexpr glm::vec4 kPlateFace = palette::kCounterPlate;
constexpr glm::vec4 kHintFace = palette::kCounterPlate;

void Plate(Scene& scene, GameObject& canvas, const char* name, const ui::Place& place) {
    ui::Panel(scene, canvas, name, place, kPlateFace).raycastTarget = false;
}

}  // namespace

void BuildHud(Scene& scene, GameObject& canvas, RunSceneParts& parts) {
    Plate(scene, canvas, names::kScorePlate, At(kTop, {0.0f, -70.0f}, {340.0f, 130.0f}));
    Plate(scene, canvas, names::kGemPlate, At(kTopRight, {-30.0f, -75.0f}, {320.0f, 120.0f}));
    parts.skortext = &ui::Label(scene, canvas, names::kSkortext, At(kTop, {0.0f, -70.0f}, {700.0f, 140.0f}),
                                "1", 96, palette::kTextLight)
                          .gameObject();

    // The gem counter grows to the right of its gem, which turns about its own middle.
    parts.gemScore =
        &ui::Label(scene, canvas, names::kGemScore, At(kTopRight, {-40.0f, -80.0f}, {220.0f, 110.0f}), "0",
                   72, palette::kTextGem, TextAlignment::MiddleLeft)
             .gameObject();
    const ui::Place iconPlace{.anchorMin = kTopRight,
                              .anchorMax = kTopRight,
                              .pivot = kMiddle,
                              .position = {-320.0f, -135.0f},
                              .size = {56.0f, 56.0f}};
    Image& icon = ui::Panel(scene, canvas, names::kGemIcon, iconPlace, palette::kGem, ImageShape::Rectangle);
    icon.raycastTarget = false;
    icon.transform().SetLocalEulerAngles({0.0f, 0.0f, kDiamond});

    // The pause button breathes about its own middle (Pauseani's scales are absolute), so its
    // middle sits far enough in for the largest pulse to keep clear of the corner and the score.
    const ui::Place pausePlace{.anchorMin = kTopLeft,
                               .anchorMax = kTopLeft,
                               .pivot = kMiddle,
                               .position = {kPauseMiddle, -kPauseMiddle},
                               .size = {kPauseSize, kPauseSize}};
    parts.pauseButton = &ui::MakeButton(scene, canvas, names::kPausebtn, pausePlace, kPauseFace, "II", 56);
    // Escape and the pad pause; the steering keys must not light it up while the ball rolls.
    parts.pauseButton->back = true;
    parts.pauseButton->focusable = false;
    parts.pausePulse = parts.pauseButton->gameObject().AddComponent<Pauseani>();
    parts.pausePulse->pbtn = parts.pauseButton->gameObject().GetComponent<RectTransform>();

    // Shown while a carrot's boost lasts, with the seconds left.
    Image& boost =
        ui::Panel(scene, canvas, names::kJumpBoost, At(kTop, {0.0f, -230.0f}, {300.0f, 120.0f}), kBoostFace);
    boost.raycastTarget = false;
    boost.gameObject().SetActive(false);
    parts.jumpBoost = &boost.gameObject();
    parts.jumpboosttxt =
        &ui::Label(scene, boost.gameObject(), names::kJumpboosttxt, ui::Fill(), "6", 80, palette::kTextLight);

    // The frame rate, small and faint under the pause button, clear of its largest pulse: the
    // banner covers the bottom of a standing screen, and nothing else sits at this side.
    Text& fps = ui::Label(scene, canvas, names::kFpsText,
                          At(kTopLeft, {24.0f, -(kPauseMiddle + kPauseSize)}, {160.0f, 60.0f}), "", 36,
                          kFpsColour, TextAlignment::MiddleLeft);
    fps.raycastTarget = false;
    parts.fps = fps.gameObject().AddComponent<showFPS>();
    parts.fps->fpsText = &fps;
    // Players do not see it unless they ask for it.
    fps.SetEnabled(false);
    fps.gameObject().AddComponent<FrameRateVisibility>()->fpsText = &fps;

    // The countdown's first number keeps this colour; later ones are coloured by the countdown.
    Text& countdown = ui::Label(scene, canvas, names::kWaitobj, At(kMiddle, {0.0f, 150.0f}, {600.0f, 320.0f}),
                                "3", 220, palette::kCountdownYellow);
    countdown.gameObject().SetActive(false);
    parts.waitobj = &countdown.gameObject();

    // A new player's hint, over the road below the ball, letting every touch through.
    GameObject& holder = ui::Widget(scene, canvas, names::kFirstRunHint, ui::Fill());
    Image& plate = ui::Panel(scene, holder, names::kHintPlate, At(kMiddle, {0.0f, -640.0f}, {980.0f, 250.0f}),
                             kHintFace);
    plate.raycastTarget = false;
    plate.gameObject().SetActive(false);
    ui::Label(scene, plate.gameObject(), names::kHintText, ui::Fill(),
              "swipe or use the arrow keys to change lane, up to jump, down to dive", 60, palette::kTextLight)
        .raycastTarget = false;
    parts.firstRunHint = holder.AddComponent<FirstRunHint>();
    parts.firstRunHint->hint = &plate.gameObject();
}

}  // namespace glumo::game
