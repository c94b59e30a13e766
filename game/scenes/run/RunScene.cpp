/*
 * Assembles the run scene by calling the area builders in a fixed order, with RunSceneParts
 * carrying what one step made to the next. The order matters: the road reads the world material,
 * and the settings panel needs the pause screen's button and the click sound.
 */
#include "game/scenes/run/RunScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/scenes/kit/SettingsScreen.hpp"
#include "game/scenes/kit/UiKit.hpp"
#include "game/scenes/run/RunLayers.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "game/scenes/run/RunSceneAreas.hpp"
#include "game/scenes/run/RunSceneParts.hpp"

namespace glumo::game {

void BuildRunScene(Scene& scene) {
    // The parts may go out of scope after the build: their raw pointers own nothing, and the scene
    // keeps the objects.
    RunSceneParts parts;
    BuildRunSceneParts(scene, parts);
}

void BuildRunSceneParts(Scene& scene, RunSceneParts& parts) {
    SetUpRunWorld(scene, parts);
    SetUpRunLayers(scene.services().physics);
    BuildRoad(scene, parts);
    BuildCharacter(scene, parts);
    BuildField(scene, parts);
    BuildCameraAndSky(scene, parts);
    BuildSounds(scene, parts);

    // Later screens draw over earlier ones and take the touches first.
    GameObject& canvas = ui::MakeCanvas(scene, names::kCanvas, ui::kReferenceResolution);
    BuildHud(scene, canvas, parts);
    BuildPauseScreen(scene, canvas, parts);
    BuildGameOverScreen(scene, canvas, parts);
    BuildNoGemsPanel(scene, canvas, parts);
    BuildLoadingScreen(scene, canvas, parts);
    // Over the pause panel that opens it.
    BuildSettingsPanel(scene, canvas, *parts.pauseSettings, parts.click.source);

    // WireRunScene gets only the parts, not the scene, so the logic components it connects must
    // exist by then.
    BuildRunLogic(scene, parts);
    WireRunScene(parts);
}

}  // namespace glumo::game
