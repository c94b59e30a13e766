#pragma once

namespace glumo {
class Scene;
}

namespace glumo::game {

// Builds the main menu "ANAMENU": the ball on a stretch of road under the sky, the title, the
// high score and gems, the play, shop, sound, share, community and rating buttons, the rating
// prompt, the loading bar, the sounds and the banner, with the menu's components wired to them.
void BuildMenuScene(Scene& scene);

}  // namespace glumo::game
