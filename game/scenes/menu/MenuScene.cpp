/*
 * Builds the menu area by area, passing one set of parts along so that later steps can use what
 * earlier ones made. The parts last only for this call; the scene keeps the objects.
 */
#include "game/scenes/menu/MenuScene.hpp"

#include "engine/core/Scene.hpp"
#include "game/scenes/kit/SettingsScreen.hpp"
#include "game/scenes/kit/UiKit.hpp"
#include "game/scenes/menu/MenuObjectNames.hpp"
#include "game/scenes/menu/MenuSceneAreas.hpp"
#include "game/scenes/menu/MenuSceneParts.hpp"

namespace glumo::game {

void BuildMenuScene(Scene& scene) {
    MenuSceneParts parts;
    BuildMenuBackdrop(scene, parts);
    BuildMenuSounds(scene, parts);
    GameObject& canvas = ui::MakeCanvas(scene, menunames::kCanvas, ui::kReferenceResolution);
    BuildMenuScreen(scene, canvas, parts);
    // Drawn over everything else and first to take a touch.
    BuildRatingPrompt(scene, canvas, parts);
    // Needs the settings button that BuildMenuScreen stored in the parts, so it cannot move above
    // it.
    BuildSettingsPanel(scene, canvas, *parts.settings, parts.click);
    BuildQuitPrompt(scene, canvas, parts);
    BuildMenuLogic(scene, parts);
}

}  // namespace glumo::game
