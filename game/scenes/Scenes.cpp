#include "game/scenes/Scenes.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "game/scenes/run/RunScene.hpp"
#include "game/scenes/shop/ShopScene.hpp"
#include "game/scenes/SceneNames.hpp"
#include "game/scenes/UiKit.hpp"
#include "engine/ui/Button.hpp"

namespace glumo::game {

namespace {

constexpr const char* kPlaceholderCanvas = "canvas";
constexpr const char* kPlaceholderTitle = "title";
constexpr const char* kPlaceholderPlay = "play";

// Stands in for a scene whose content has not been built yet, and says so; its one button starts
// a run, so the game can be played from start-up and after leaving a run.
void BuildPlaceholder(Scene& scene, const char* name) {
    scene.engine().log().Info("scene \"{}\" is a placeholder: it has no content yet", name);
    GameObject& canvas = ui::MakeCanvas(scene, kPlaceholderCanvas, ui::kReferenceResolution);
    ui::Label(scene, canvas, kPlaceholderTitle, ui::At({0.5f, 0.65f}, {0.0f, 0.0f}, {900.0f, 240.0f}), "Glumo",
              180, glm::vec4(1.0f));
    Button& play = ui::MakeButton(scene, canvas, kPlaceholderPlay,
                                  ui::At({0.5f, 0.4f}, {0.0f, 0.0f}, {520.0f, 180.0f}),
                                  glm::vec4(0.22f, 0.75f, 0.35f, 1.0f), "play", 96);
    play.AddListener([&scenes = scene.engine().scenes()] { scenes.LoadScene(kRunScene); });
}

}  // namespace

void RegisterScenes(SceneManager& scenes) {
    for (const char* name : {kMenuScene}) {
        scenes.Register(name, [name](Scene& scene) { BuildPlaceholder(scene, name); });
    }
    scenes.Register(kRunScene, BuildRunScene);
    scenes.Register(kShopScene, BuildShopScene);
}

}  // namespace glumo::game
