#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/content/Palette.hpp"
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

}  // namespace

void BuildShopScreen(Scene& scene, ShopSceneParts& parts) {
    parts.canvas = &ui::MakeCanvas(scene, shopnames::kCanvas, ui::kReferenceResolution);
    // Every widget hangs under the camera object, so a refusal's shake of its scale shakes the
    // whole screen, and the ball standing over the stage's spot with it.
    parts.caamera = &ui::Widget(scene, *parts.canvas, shopnames::kCaamera, ui::Fill());
    // The layout places both areas for the window's shape; these are the portrait places.
    const float stageHeight = ui::kReferenceResolution.y - kTopBarHeight - kBottomMargin - kDeckSize.y;
    parts.stage = ui::Widget(scene, *parts.caamera, shopnames::kStage,
                             At(ui::kTop, {0.0f, -kTopBarHeight}, {ui::kReferenceResolution.x, stageHeight}))
                      .GetComponent<RectTransform>();
    parts.deck =
        ui::Widget(scene, *parts.caamera, shopnames::kDeck, At(ui::kBottom, {0.0f, kBottomMargin}, kDeckSize))
            .GetComponent<RectTransform>();
}

void BuildShopTopBar(Scene& scene, ShopSceneParts& parts) {
    GameObject& bar = ui::Widget(scene, *parts.caamera, shopnames::kTopBar,
                                 ui::Place{.anchorMin = {0.0f, 1.0f},
                                           .anchorMax = {1.0f, 1.0f},
                                           .pivot = {0.5f, 1.0f},
                                           .position = {0.0f, 0.0f},
                                           .size = {0.0f, kTopBarHeight}});
    parts.backButton =
        &ui::MakeButton(scene, bar, shopnames::kBactomenu,
                        At(ui::kTopLeft, {40.0f, -30.0f}, {130.0f, 120.0f}), kPlate, shoptexts::kBack, 80);
    parts.backButton->back = true;  // Escape leaves the shop; the focus starts on the categories
    parts.backButton->focusable = false;
    ui::Label(scene, bar, shopnames::kTitle, At(ui::kTop, {0.0f, -30.0f}, {420.0f, 120.0f}),
              shoptexts::kTitle, 88, palette::kTextLight);

    // The gem counter grows to the right of its gem, on a plate like the run's, with room for six
    // digits on one line.
    Image& plate = ui::Panel(scene, bar, shopnames::kGemPlate,
                             At(ui::kTopRight, {-40.0f, -30.0f}, {360.0f, 120.0f}), kPlate);
    plate.raycastTarget = false;
    shopui::GemIcon(scene, plate.gameObject(), shopnames::kGemIcon, {0.0f, 0.5f}, {60.0f, 0.0f}, 54.0f);
    Text& count = ui::Label(scene, plate.gameObject(), shopnames::kTa,
                            At({0.0f, 0.5f}, {105.0f, 0.0f}, {255.0f, 110.0f}), "0", 60, palette::kTextGem,
                            TextAlignment::MiddleLeft);
    parts.ta = &count.gameObject();
}

}  // namespace glumo::game
