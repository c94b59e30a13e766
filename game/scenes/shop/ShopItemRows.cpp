/*
 * Builds the parts of an item list in a shop panel: the row button, the frame behind a row and the
 * price tag at its end. All three are children of the same column and take the row's middle and
 * size, so they line up only when given the same values. Within a row, measures derive from its
 * height.
 */
#include "game/scenes/shop/ShopItemRows.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/content/Palette.hpp"
#include "game/scenes/kit/UiKit.hpp"
#include "game/scenes/shop/ShopObjectNames.hpp"
#include "game/scenes/shop/ShopTuning.hpp"
#include "game/scenes/shop/ShopWidgets.hpp"

namespace glumo::game::shopui {

namespace {

namespace palette = content::palette;
using namespace shoptuning;
using ui::At;

constexpr glm::vec4 kRowFace{0.23f, 0.27f, 0.40f, 1.0f};
constexpr const char* kLook = kRowPicture;
constexpr float kPictureShare = 0.9f;  // of the row's height

}  // namespace

Button& ItemRow(Scene& scene, GameObject& column, const char* name, glm::vec2 at, glm::vec2 size,
                const char* title, int fontSize) {
    Image& row = ui::Panel(scene, column, name, At(ui::kMiddle, at, size), kRowFace);
    row.cornerRadius = size.y * 0.3f;
    const float side = size.y * kPictureShare;
    // Written out in full because the anchor is the row's left edge while the pivot is the
    // square's own middle. For a row 100 high the side is 90, the square runs from 20 to 110, and
    // the name begins at 130.
    const ui::Place box{.anchorMin = {0.0f, 0.5f},
                        .anchorMax = {0.0f, 0.5f},
                        .pivot = ui::kMiddle,
                        .position = {size.y * 0.2f + side * 0.5f, 0.0f},
                        .size = {side, side}};
    ui::Widget(scene, row.gameObject(), kLook, box);
    ui::Label(scene, row.gameObject(), shopnames::kItemName,
              At({0.0f, 0.5f}, {size.y * 0.2f + side + size.y * 0.2f, 0.0f}, {size.x * 0.62f, size.y}), title,
              fontSize, palette::kTextLight, TextAlignment::MiddleLeft);
    return *row.gameObject().AddComponent<Button>();
}

RowPictureBox RowPicture(Button& row) {
    // Finds the square by the name ItemRow gave it. Without such a child the result is a null box
    // and a side of 0, so check the box before drawing in it.
    GameObject* box = row.gameObject().FindChild(kLook);
    const float side = box != nullptr ? box->GetComponent<RectTransform>()->sizeDelta().x : 0.0f;
    return {box, side};
}

RectTransform& RowFrame(Scene& scene, GameObject& column, const char* name, glm::vec2 at, glm::vec2 rowSize) {
    const glm::vec2 size = rowSize + glm::vec2(2.0f * kRowFrameMargin);
    Image& frame = ui::Panel(scene, column, name, At(ui::kMiddle, at, size), kFrame);
    frame.cornerRadius = size.y * 0.3f;
    frame.raycastTarget = false;
    return *frame.gameObject().GetComponent<RectTransform>();
}

GameObject& RowPriceTag(Scene& scene, GameObject& column, const char* name, glm::vec2 at, glm::vec2 rowSize,
                        int price, int fontSize) {
    const glm::vec2 tag{rowSize.y * 1.9f, rowSize.y * 0.56f};
    // Steps in from the row's right end by half the tag and a margin. For an 800 by 100 row at 0
    // the tag is 190 wide and its middle lands at 285, leaving 20 free.
    const glm::vec2 place = at + glm::vec2(rowSize.x * 0.5f - tag.x * 0.5f - rowSize.y * 0.2f, 0.0f);
    return PriceTag(scene, column, name, At(ui::kMiddle, place, tag), price, fontSize);
}

}  // namespace glumo::game::shopui
