#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

namespace glumo {
class Canvas;
class RectTransform;
}  // namespace glumo

namespace glumo::game {

// Arranges the shop's two areas for the window's shape, every frame before drawing: in portrait
// the stage with the ball stands over the deck of buttons and panels, in landscape beside it on the
// left. The deck keeps the size it is laid out for and is scaled down, never up, to fit.
class ShopLayout : public Component {
public:
    Canvas* canvas = nullptr;        // the screen, whose size in canvas units decides
    RectTransform* stage = nullptr;  // the ball's place
    RectTransform* deck = nullptr;   // the main screen and the panels
    glm::vec2 deckSize{1040.0f, 1020.0f};
    float topBar = 170.0f;         // kept free along the top
    float bottomMargin = 170.0f;   // kept free along the bottom, for the banner
    float minStage = 420.0f;       // the least height the stage keeps in portrait
    float landscapeShare = 0.42f;  // the stage's share of the width in landscape
    float sideMargin = 20.0f;      // kept free beside the deck

    void LateUpdate() override;

    // Lays the areas out for a screen of that size in canvas units.
    void Arrange(glm::vec2 size);
    // Whether the last arrangement put the stage beside the deck.
    [[nodiscard]] bool landscape() const { return landscape_; }

private:
    bool landscape_ = false;
};

}  // namespace glumo::game
