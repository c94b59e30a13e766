/*
 * Builds the parts of the shop that appear or sound only at certain moments: two toasts on the
 * stage, the loading screen and four sound sources. The three public functions are independent of
 * each other and leave their results in the parts, through which other code shows, fills or plays
 * them. The stage must exist before the effects are built, and the canvas before the loading
 * screen.
 */
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/content/Palette.hpp"
#include "game/content/Sounds.hpp"
#include "game/scenes/kit/UiKit.hpp"
#include "game/scenes/shop/ShopObjectNames.hpp"
#include "game/scenes/shop/ShopSceneAreas.hpp"
#include "game/scenes/shop/ShopSceneParts.hpp"
#include "game/scenes/shop/ShopTexts.hpp"
#include "game/scenes/shop/ShopTuning.hpp"
#include "game/scenes/shop/ShopWidgets.hpp"

namespace glumo::game {

namespace {

namespace palette = content::palette;
using namespace shoptuning;
using ui::At;

constexpr glm::vec2 kToastSize{560.0f, 120.0f};

// A short message at the foot of the stage, under the ball, hidden until an effect brings it up.
GameObject& Toast(Scene& scene, GameObject& stage, const char* name, const char* text,
                  const glm::vec4& colour, bool gem) {
    Image& toast = ui::Panel(scene, stage, name, At(ui::kBottom, {0.0f, 30.0f}, kToastSize), colour);
    // Half the height as radius, 60 of 120, turns the short ends into half circles.
    toast.cornerRadius = kToastSize.y * 0.5f;
    // The toast lies over the stage, so it lets touches through to what is behind it.
    toast.raycastTarget = false;
    toast.gameObject().SetActive(false);
    // A gem before the text moves the text along by its width.
    const float indent = gem ? 60.0f : 0.0f;
    // The label loses the indent in width and moves right by half of it, so only its left edge
    // shifts. With a gem it is 500 wide and centred at 30: it runs from -220 to 280, where without
    // one it runs from -280 to 280.
    ui::Label(scene, toast.gameObject(), shopnames::kEffectText,
              At(ui::kMiddle, {indent * 0.5f, 0.0f}, kToastSize - glm::vec2(indent, 0.0f)), text, 64,
              palette::kTextLight);
    if (gem)
        shopui::GemIcon(scene, toast.gameObject(), shopnames::kGemIcon, {0.0f, 0.5f}, {80.0f, 0.0f}, 50.0f);
    return toast.gameObject();
}

// Makes an object of its own for the clip, so each sound can be played apart from the others. The
// scene owns the source; the returned pointer is only a way to reach it.
AudioSource* Sound(Scene& scene, const char* name, std::shared_ptr<const AudioClip> clip) {
    auto* source = scene.CreateObject(name).AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->SetVolume(kEffectVolume);
    return source;
}

}  // namespace

void BuildShopEffects(Scene& scene, ShopSceneParts& parts) {
    GameObject& stage = parts.stage->gameObject();
    parts.satinalindiVFX =
        &Toast(scene, stage, shopnames::kSatinalindiVFX, shoptexts::kPurchased, kToast, false);
    parts.VFX = &Toast(scene, stage, shopnames::kVFX, shoptexts::kRewarded, palette::kButtonBlue, true);
}

void BuildShopLoadingScreen(Scene& scene, ShopSceneParts& parts) {
    // Over everything and outside the shaken camera object; the bar starts empty and the way back
    // fills it.
    Image& screen = ui::Panel(scene, *parts.canvas, shopnames::kLoadobject, ui::Fill(),
                              palette::kLoadingBackground, ImageShape::Rectangle);
    // Hidden until the player leaves; the track, the bar and the text are its children and appear
    // with it.
    screen.gameObject().SetActive(false);
    parts.loadobject = &screen.gameObject();
    ui::Label(scene, screen.gameObject(), shopnames::kLoadingText,
              At(ui::kMiddle, {0.0f, 120.0f}, {800.0f, 140.0f}), shoptexts::kLoading, 80,
              palette::kTextLight);
    // Track and fill use the same rectangle, so the fill covers the track exactly when full. The
    // track is made first to lie underneath.
    const auto bar = At(ui::kMiddle, {0.0f, -40.0f}, {760.0f, 60.0f});
    ui::Panel(scene, screen.gameObject(), shopnames::kLoadTrack, bar, palette::kBarTrack);
    Image& fill = ui::Panel(scene, screen.gameObject(), shopnames::kLoad, bar, palette::kBarFill);
    // The bar grows from the left by its fill amount, which runs from 0 to 1: at 0.25 it covers
    // 190 of the 760 units.
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    fill.SetFillAmount(0.0f);
    parts.load = &fill;
}

void BuildShopSounds(Scene& scene, ShopSceneParts& parts) {
    parts.click = Sound(scene, shopnames::kTiklamaSFX, content::ClickSound());
    parts.purchase = Sound(scene, shopnames::kSatinalindi, content::PurchaseSound());
    parts.error = Sound(scene, shopnames::kERROR, content::ErrorSound());
    parts.reward = Sound(scene, shopnames::kSFX, content::GemSound());
}

}  // namespace glumo::game
