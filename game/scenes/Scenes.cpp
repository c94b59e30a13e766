#include "game/scenes/Scenes.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "game/scenes/menu/MenuScene.hpp"
#include "game/scenes/run/RunScene.hpp"
#include "game/scenes/SceneNames.hpp"
#include "game/scenes/UiKit.hpp"
#include "engine/ui/Button.hpp"

namespace glumo::game {

namespace {

constexpr const char* kPlaceholderCanvas = "canvas";
constexpr const char* kPlaceholderTitle = "title";
constexpr const char* kPlaceholderBack = "back";

// Stands in for a scene whose content has not been built yet, and says so; its one button goes
// back to the menu.
void BuildPlaceholder(Scene& scene, const char* name) {
    scene.engine().log().Info("scene \"{}\" is a placeholder: it has no content yet", name);
    GameObject& canvas = ui::MakeCanvas(scene, kPlaceholderCanvas, ui::kReferenceResolution);
    ui::Label(scene, canvas, kPlaceholderTitle, ui::At({0.5f, 0.65f}, {0.0f, 0.0f}, {900.0f, 240.0f}), "Glumo",
              180, glm::vec4(1.0f));
    Button& back = ui::MakeButton(scene, canvas, kPlaceholderBack,
                                  ui::At({0.5f, 0.4f}, {0.0f, 0.0f}, {520.0f, 180.0f}),
                                  glm::vec4(0.22f, 0.75f, 0.35f, 1.0f), "back", 96);
    back.AddListener([&scenes = scene.engine().scenes()] { scenes.LoadScene(kMenuScene); });
}

}  // namespace

void RegisterScenes(SceneManager& scenes) {
    scenes.Register(kMenuScene, BuildMenuScene);
    scenes.Register(kRunScene, BuildRunScene);
    scenes.Register(kShopScene, [](Scene& scene) { BuildPlaceholder(scene, kShopScene); });
}

}  // namespace glumo::game
