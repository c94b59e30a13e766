#include "game/scenes/Scenes.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "game/scenes/RunScene.hpp"
#include "game/scenes/SceneNames.hpp"

namespace glumo::game {

namespace {

// Stands in for a scene whose content has not been built yet, and says so.
void BuildPlaceholder(Scene& scene, const char* name) {
    scene.CreateObject(name);
    scene.engine().log().Info("scene \"{}\" is a placeholder: it has no content yet", name);
}

}  // namespace

void RegisterScenes(SceneManager& scenes) {
    for (const char* name : {kMenuScene, kShopScene}) {
        scenes.Register(name, [name](Scene& scene) { BuildPlaceholder(scene, name); });
    }
    scenes.Register(kRunScene, BuildRunScene);
}

}  // namespace glumo::game
