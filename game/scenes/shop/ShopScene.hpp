#pragma once

namespace glumo {
class Scene;
}

namespace glumo::game {

// Builds the shop scene "Market": the stage with the display ball, the main screen, the colour,
// gem, hat and skin panels, the buy panels and the refusal, the effects, sounds and loading
// screen, every component and its wiring.
void BuildShopScene(Scene& scene);

}  // namespace glumo::game
