#pragma once

namespace glumo {
class GameObject;
class Scene;
}  // namespace glumo

namespace glumo::game {

struct MenuSceneParts;

// The areas of the menu's builder, in the order BuildMenuScene calls them.
void BuildMenuBackdrop(Scene& scene, MenuSceneParts& parts);
void BuildMenuSounds(Scene& scene, MenuSceneParts& parts);
void BuildMenuScreen(Scene& scene, GameObject& canvas, MenuSceneParts& parts);
void BuildRatingPrompt(Scene& scene, GameObject& canvas, MenuSceneParts& parts);
void BuildQuitPrompt(Scene& scene, GameObject& canvas, MenuSceneParts& parts);
void BuildMenuLogic(Scene& scene, MenuSceneParts& parts);

}  // namespace glumo::game
