/*
 * Builds the shop panel that offers gems for watching an advert: a large gem, the offer's text and
 * the button. It only lays them out and stores the panel, its close button and the advert button
 * in the parts; what a tap does is attached elsewhere.
 */
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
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
using ui::At;

}  // namespace

// The deck must have been built before, since the panel is hung on it.
void BuildGemPanel(Scene& scene, ShopSceneParts& parts) {
    parts.gempanel =
        &shopui::DeckPanel(scene, parts.deck->gameObject(), shopnames::kGempanel, shoptexts::kGems,
                           palette::kButtonGold, shopnames::kGembuykapa, parts.gemClose);
    // DeckPanel has filled in gemClose on the way, so both the panel and its close button are set
    // from here on.
    GameObject& panel = *parts.gempanel;
    // A big gem on a soft glow, the offer, and the button that plays the advert.
    ui::Panel(scene, panel, "glow", At(ui::kMiddle, {0.0f, 150.0f}, {330.0f, 330.0f}),
              {0.45f, 0.95f, 1.0f, 0.12f}, ImageShape::Ellipse)
        .raycastTarget = false;
    // Shares its centre with the glow, so the two must be moved together; it comes second to lie
    // on top.
    shopui::GemIcon(scene, panel, shopnames::kGemOfferIcon, ui::kMiddle, {0.0f, 150.0f}, 170.0f);
    ui::Label(scene, panel, shopnames::kGemOfferText, At(ui::kMiddle, {0.0f, -110.0f}, {900.0f, 180.0f}),
              shoptexts::kGemOffer, 56, palette::kTextLight);
    parts.advertButton = &ui::MakeButton(scene, panel, shopnames::kShowRewardedAd,
                                         At(ui::kBottom, {0.0f, 90.0f}, {560.0f, 170.0f}),
                                         palette::kButtonGold, shoptexts::kWatch, 72);
    // Relies on the button's object carrying an image, which is used without a check.
    parts.advertButton->gameObject().GetComponent<Image>()->cornerRadius = 40.0f;
}

}  // namespace glumo::game
