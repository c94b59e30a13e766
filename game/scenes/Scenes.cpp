/*
 * Ties each scene name to its builder. The builders are handed over as functions, not called here;
 * a new scene needs its own line.
 */
#include "game/scenes/Scenes.hpp"

#include "engine/core/SceneManager.hpp"
#include "game/common/SceneNames.hpp"
#include "game/scenes/menu/MenuScene.hpp"
#include "game/scenes/run/RunScene.hpp"
#include "game/scenes/shop/ShopScene.hpp"

namespace glumo::game {

void RegisterScenes(SceneManager& scenes) {
    scenes.Register(kMenuScene, BuildMenuScene);
    scenes.Register(kRunScene, BuildRunScene);
    scenes.Register(kShopScene, BuildShopScene);
}

}  // namespace glumo::game
