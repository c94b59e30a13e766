/*
 * Passes one ShopSceneParts through the area builders in turn: each fills in pointers that later
 * ones read, as the top bar reads the camera object's, so the wiring, which takes only parts, must
 * come last.
 */
#include "game/scenes/shop/ShopScene.hpp"

#include "game/scenes/shop/ShopSceneAreas.hpp"
#include "game/scenes/shop/ShopSceneParts.hpp"

namespace glumo::game {

void BuildShopScene(Scene& scene) {
    ShopSceneParts parts;
    BuildShopStage(scene, parts);
    BuildShopScreen(scene, parts);
    BuildShopTopBar(scene, parts);
    BuildShopMainScreen(scene, parts);
    BuildColourPanel(scene, parts);
    BuildHatPanel(scene, parts);
    BuildSkinPanel(scene, parts);
    BuildGemPanel(scene, parts);
    BuildBuyPanels(scene, parts);
    BuildShopEffects(scene, parts);
    BuildShopLoadingScreen(scene, parts);
    BuildShopSounds(scene, parts);
    BuildShopLogic(scene, parts);
    WireShopScene(parts);
}

}  // namespace glumo::game
