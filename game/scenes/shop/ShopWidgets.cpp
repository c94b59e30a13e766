/*
 * Puts the shop's small widgets together from the kit's panels, labels and buttons. PriceTag sets
 * a GemIcon on its plate, and DeckPanel puts a CloseButton in its corner and hands it back for the
 * wiring. The functions return references to objects made in the scene under the given parent, so
 * callers own nothing. Images that only decorate are taken out of the raycast so that touches
 * reach what lies beneath.
 */
#include "game/scenes/shop/ShopWidgets.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/content/Palette.hpp"
#include "game/scenes/shop/ShopObjectNames.hpp"
#include "game/scenes/shop/ShopTexts.hpp"
#include "game/scenes/shop/ShopTuning.hpp"

namespace glumo::game::shopui {

namespace {

namespace palette = content::palette;
using ui::At;
constexpr float kDiamond = 45.0f;
constexpr const char* kPanelAccent = "panelAccent";

}  // namespace

Image& GemIcon(Scene& scene, GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
               float size) {
    // With the pivot in the middle, position names the gem's centre and the turn below does not
    // shift it.
    const ui::Place place{.anchorMin = anchor,
                          .anchorMax = anchor,
                          .pivot = ui::kMiddle,
                          .position = position,
                          .size = {size, size}};
    Image& icon = ui::Panel(scene, parent, std::move(name), place, palette::kGem, ImageShape::Rectangle);
    icon.raycastTarget = false;
    // Stood on its corner, the square is about 1.41 times as wide as size: 54 units reach about 76
    // across, so leave room for that.
    icon.transform().SetLocalEulerAngles({0.0f, 0.0f, kDiamond});
    return icon;
}

GameObject& PriceTag(Scene& scene, GameObject& parent, std::string name, const ui::Place& place,
                     std::int32_t price, int fontSize) {
    Image& tag = ui::Panel(scene, parent, std::move(name), place, palette::kButtonGold);
    tag.raycastTarget = false;
    // Half the height gives fully round ends. This and the measures below come from place.size.y,
    // so the place must give a real height, not a stretch between anchors.
    tag.cornerRadius = place.size.y * 0.5f;
    const float gem = place.size.y * 0.42f;
    GemIcon(scene, tag.gameObject(), kTagGem, {0.0f, 0.5f}, {place.size.y * 0.5f, 0.0f}, gem);
    // The label stretches with the tag, gives up 0.7 of the height in width and moves right by
    // half of that, so the whole cut falls on the gem's side. In a tag of 30 by 9 it runs from 6.3
    // to 30.
    ui::Label(scene, tag.gameObject(), kTagText,
              ui::Place{.anchorMin = {0.0f, 0.0f},
                        .anchorMax = {1.0f, 1.0f},
                        .pivot = ui::kMiddle,
                        .position = {place.size.y * 0.35f, 0.0f},
                        .size = {-place.size.y * 0.7f, 0.0f}},
              std::to_string(price), fontSize, palette::kTextLight);
    return tag.gameObject();
}

Button& CloseButton(Scene& scene, GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                    float size) {
    Button& close = ui::MakeButton(scene, parent, std::move(name), At(anchor, position, {size, size}),
                                   palette::kButtonRed, shoptexts::kClose, static_cast<int>(size * 0.5f));
    // Relies on MakeButton putting the Image on the button's own object, as the result is not
    // checked for null. The rect is square, so the ellipse is a circle.
    close.gameObject().GetComponent<Image>()->shape = ImageShape::Ellipse;
    // Escape and a pad's B close the panel; the focus starts on what the panel offers, not here.
    close.back = true;
    close.focusable = false;
    return close;
}

GameObject& DeckPanel(Scene& scene, GameObject& deck, std::string name, const char* title,
                      const glm::vec4& accent, const char* closeName, Button*& close) {
    Image& panel = ui::Panel(scene, deck, std::move(name), ui::Fill(), shoptuning::kCard);
    panel.cornerRadius = 36.0f;
    // Hiding the panel before its children are made is enough: they are inactive in the hierarchy
    // through their parent.
    panel.gameObject().SetActive(false);
    // A band in the category's colour under the title ties the panel to its button.
    Image& band = ui::Panel(scene, panel.gameObject(), kPanelAccent,
                            At(ui::kTop, {0.0f, -28.0f}, {980.0f, 110.0f}), accent);
    band.cornerRadius = 28.0f;
    band.raycastTarget = false;
    ui::Label(scene, panel.gameObject(), shopnames::kPanelTitle,
              At(ui::kTop, {0.0f, -28.0f}, {700.0f, 110.0f}), title, 72, palette::kTextLight);
    // Made after the band because it lies on it: in a deck 1040 wide the band ends 30 units from
    // the right edge and the button 38.
    close = &CloseButton(scene, panel.gameObject(), closeName, ui::kTopRight, {-38.0f, -28.0f}, 110.0f);
    return panel.gameObject();
}

GameObject& CatalogueArea(Scene& scene, GameObject& parent, std::string name, glm::vec2 position,
                          float scale) {
    // The area has no size, so its children are measured from a single point whatever their
    // anchors. At a scale of 3.3 a child at (10, 0) lands 33 canvas units to the right, and a
    // swatch of 23 becomes 75.9 wide.
    GameObject& area = ui::Widget(scene, parent, std::move(name), At(ui::kMiddle, position, {0.0f, 0.0f}));
    area.transform().localScale = glm::vec3(scale, scale, 1.0f);
    return area;
}

}  // namespace glumo::game::shopui
