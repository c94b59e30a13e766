/*
 * Builds the shop's three buy panels, for colours, hats and skins, and the refusal shown when the
 * gems do not suffice. BuyPanel lays out one panel and returns pointers to the pieces that other
 * code has to reach; BuildBuyPanels calls it once for each kind and stores the results in the
 * parts. The covers start inactive on the deck, which must exist beforehand. Opening, filling and
 * closing them is left to whoever holds the pointers.
 */
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/ShopCatalogue.hpp"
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

// Black at 0.55 leaves 45 percent of the deck's brightness showing through.
constexpr glm::vec4 kDeckDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec2 kBuyCardSize{860.0f, 700.0f};
constexpr glm::vec2 kRefusalSize{820.0f, 520.0f};

// A buy panel: a dim cover over the deck, which takes every touch, and a card on it with the
// item's kind, its name, its price, the buy button and a close button. The stage above stays in
// view, where the ball wears the item.
ShopSceneParts::BuyPanel BuyPanel(Scene& scene, GameObject& deck, const char* name, const char* kind,
                                  std::int32_t price, const char* buyName, const char* closeName,
                                  bool swatch) {
    // The swatch field is assigned only when one is asked for, so code shared by the three kinds
    // must not count on it for hats and skins.
    ShopSceneParts::BuyPanel made;
    Image& dim = ui::Panel(scene, deck, name, ui::Fill(), kDeckDim);
    dim.cornerRadius = 36.0f;
    // Everything added below hangs under this object, so switching it alone shows or hides the
    // whole panel.
    dim.gameObject().SetActive(false);
    made.panel = &dim.gameObject();
    Image& card = ui::Panel(scene, dim.gameObject(), shopnames::kBuyCard,
                            At(ui::kMiddle, {0.0f, 0.0f}, kBuyCardSize), palette::kPanelLight);
    card.cornerRadius = 40.0f;
    GameObject& face = card.gameObject();
    ui::Label(scene, face, shopnames::kBuyTitle, At(ui::kTop, {0.0f, -50.0f}, {700.0f, 90.0f}), kind, 56,
              palette::kButtonGrey);
    // With a swatch the name moves down by 75, from -180 to -255, to make room for it, and the
    // price further down moves by 70. A change to the swatch's size has to be carried into both.
    const float itemY = swatch ? -255.0f : -180.0f;
    // One panel serves every item of its kind, so the label is handed out for the chosen item's
    // name to be written into it.
    made.item = &ui::Label(scene, face, shopnames::kBuyItem, At(ui::kTop, {0.0f, itemY}, {760.0f, 110.0f}),
                           "", 76, kCard);
    if (swatch) {
        made.swatch =
            &ui::Panel(scene, face, shopnames::kBuySwatch, At(ui::kTop, {0.0f, -140.0f}, {110.0f, 110.0f}),
                       palette::kWhite, ImageShape::Ellipse);
        // The swatch is only a picture, so it must not catch touches.
        made.swatch->raycastTarget = false;
    }
    // The price is fixed when the panel is built, which works because all items sold through one
    // panel cost the same.
    shopui::PriceTag(scene, face, shopnames::kBuyPrice,
                     At(ui::kTop, {0.0f, swatch ? -400.0f : -330.0f}, {300.0f, 96.0f}), price, 60);
    made.buy = &ui::MakeButton(scene, face, buyName, At(ui::kBottom, {0.0f, 44.0f}, {520.0f, 150.0f}),
                               palette::kButtonGreen, shoptexts::kBuy, 80);
    // The image is used unchecked: this relies on MakeButton putting one on the button's own
    // object.
    made.buy->gameObject().GetComponent<Image>()->cornerRadius = 40.0f;
    made.close = &shopui::CloseButton(scene, face, closeName, ui::kTopRight, {-24.0f, -24.0f}, 100.0f);
    return made;
}

}  // namespace

// Only the colour panel asks for a swatch, since its item is a plain colour that can be shown on
// the card.
void BuildBuyPanels(Scene& scene, ShopSceneParts& parts) {
    GameObject& deck = parts.deck->gameObject();
    parts.colourBuy = BuyPanel(scene, deck, shopnames::kSAtinal, shoptexts::kBuyColour, kColourPrice,
                               shopnames::kRenkal, shopnames::kSatinalkapa, true);
    parts.hatBuy = BuyPanel(scene, deck, shopnames::kBuypanel, shoptexts::kBuyHat, kHatPrice,
                            shopnames::kHATsatinalBTN, shopnames::kHatsatinalkapa, false);
    parts.skinBuy = BuyPanel(scene, deck, shopnames::kSKinBUYpanel, shoptexts::kBuySkin, kSkinPrice,
                             shopnames::kSKinAL, shopnames::kSKinBUYpanelKapa, false);

    // The refusal covers the buy panel it answers; its button closes both.
    Image& dim = ui::Panel(scene, deck, shopnames::kNogem, ui::Fill(), kDeckDim);
    dim.cornerRadius = 36.0f;
    // The refusal hangs on the deck beside the buy panels, not inside one, so a single copy
    // answers all three. It is made after them because it has to lie on top.
    dim.gameObject().SetActive(false);
    parts.nogem = &dim.gameObject();
    // This card has the same object name as the cards of the buy panels, so a search by that name
    // does not tell them apart.
    Image& card = ui::Panel(scene, dim.gameObject(), shopnames::kBuyCard,
                            At(ui::kMiddle, {0.0f, 0.0f}, kRefusalSize), palette::kButtonRed);
    card.cornerRadius = 40.0f;
    ui::Label(scene, card.gameObject(), shopnames::kNogemText, At(ui::kTop, {0.0f, -50.0f}, {760.0f, 110.0f}),
              shoptexts::kNoGems, 72, palette::kTextLight);
    ui::Label(scene, card.gameObject(), shopnames::kNogemHint,
              At(ui::kTop, {0.0f, -170.0f}, {760.0f, 130.0f}), shoptexts::kNoGemsHint, 44,
              palette::kTextLight);
    parts.nogemClose =
        &ui::MakeButton(scene, card.gameObject(), shopnames::kNogemKapa,
                        At(ui::kBottom, {0.0f, 50.0f}, {320.0f, 140.0f}), kCard, shoptexts::kOk, 64);
    parts.nogemClose->back = true;
}

}  // namespace glumo::game
