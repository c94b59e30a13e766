/*
 * Converts the screen to canvas units each frame, then places the stage and deck in the room left
 * between the top bar and the bottom margin.
 */
#include "game/scenes/shop/ShopLayout.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace glumo::game {

namespace {

// Puts a widget's middle at `middle`, measured from its parent's lower-left corner.
void Place(RectTransform& rect, glm::vec2 middle, glm::vec2 size) {
    // With both anchors on one point, the size delta is the widget's real size.
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect.SetPivot(glm::vec2(0.5f));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(middle);
}

}  // namespace

void ShopLayout::LateUpdate() {
    if (canvas == nullptr) return;
    const glm::vec2 screen = ui().screenSize();
    Arrange(screen / canvas->ScaleFactorFor(screen));
}

void ShopLayout::Arrange(glm::vec2 size) {
    // Written as a negation so that NaN sizes are turned away too; landscape_ then keeps its last
    // value.
    if (stage == nullptr || deck == nullptr || !(size.x > 0.0f && size.y > 0.0f)) return;
    const float high = size.y - topBar;  // the top of the room below the top bar
    const float room = high - bottomMargin;
    landscape_ = size.x > size.y;
    float scale = 1.0f;
    glm::vec2 deckMiddle;
    if (landscape_) {
        const float stageWidth = size.x * landscapeShare;
        scale = std::min({1.0f, (size.x - stageWidth - sideMargin) / deckSize.x, room / deckSize.y});
        deckMiddle = {stageWidth + (size.x - stageWidth) * 0.5f, bottomMargin + room * 0.5f};
        Place(*stage, {stageWidth * 0.5f, bottomMargin + room * 0.5f}, {stageWidth, room});
    } else {
        // With the default fields, 1080 by 1600 leaves a room of 1260, so the scale is (1260 -
        // 420) / 1020, about 0.82, and the stage gets exactly its 420.
        scale = std::min({1.0f, (size.x - 2.0f * sideMargin) / deckSize.x, (room - minStage) / deckSize.y});
        const float deckHeight = deckSize.y * scale;
        deckMiddle = {size.x * 0.5f, bottomMargin + deckHeight * 0.5f};
        const float stageHeight = room - deckHeight;
        Place(*stage, {size.x * 0.5f, high - stageHeight * 0.5f}, {size.x, stageHeight});
    }
    // A very small window can make the scale negative, which would mirror the deck.
    scale = std::max(scale, 0.1f);
    Place(*deck, deckMiddle, deckSize);
    deck->transform().localScale = glm::vec3(scale, scale, 1.0f);
}

}  // namespace glumo::game
