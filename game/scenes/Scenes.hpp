#pragma once

namespace glumo {
class SceneManager;
}

namespace glumo::game {

// Registers the builder of every scene of the game with the scene manager.
void RegisterScenes(SceneManager& scenes);

}  // namespace glumo::game
