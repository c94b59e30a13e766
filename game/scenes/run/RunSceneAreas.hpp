#pragma once

namespace glumo {
class GameObject;
class Scene;
}  // namespace glumo

namespace glumo::game {

struct RunSceneParts;

// The run scene's builder, area by area, in the order BuildRunSceneParts calls them. Each area makes
// its objects and components and sets their own values; the wiring of references between the
// areas comes last.

// Fog, sky material, light and the physics gravity the run starts with.
void SetUpRunWorld(Scene& scene, RunSceneParts& parts);
// The ten road segments with their surfaces and markers.
void BuildRoad(Scene& scene, RunSceneParts& parts);
// The ball: body, collider, model, hats, skins, worn jetpack, shadow and effects.
void BuildCharacter(Scene& scene, RunSceneParts& parts);
// The nine obstacles, nine gem rows, nine jetpack gems, the spring, the jetpack and the carrot.
void BuildField(Scene& scene, RunSceneParts& parts);
// The camera and the turning sky.
void BuildCameraAndSky(Scene& scene, RunSceneParts& parts);
// The sound objects with their sources and clips.
void BuildSounds(Scene& scene, RunSceneParts& parts);
// The widgets seen while running: score, gems, pause button, boost indicator, countdown.
void BuildHud(Scene& scene, GameObject& canvas, RunSceneParts& parts);
// The pause panel with its resume and menu buttons.
void BuildPauseScreen(Scene& scene, GameObject& canvas, RunSceneParts& parts);
// The game-over screen: its shaking panel, high score, continue offers, retry, menu and close.
void BuildGameOverScreen(Scene& scene, GameObject& canvas, RunSceneParts& parts);
// The not-enough-gems panel with its close button.
void BuildNoGemsPanel(Scene& scene, GameObject& canvas, RunSceneParts& parts);
// The loading screen and its bar.
void BuildLoadingScreen(Scene& scene, GameObject& canvas, RunSceneParts& parts);
// The components without a body of their own: swipe, spawner, score, speed, pause, sound
// switch, game-over actions and the adverts.
void BuildRunLogic(Scene& scene, RunSceneParts& parts);
// Every reference between the components, and every button's listener.
void WireRunScene(RunSceneParts& parts);

}  // namespace glumo::game
