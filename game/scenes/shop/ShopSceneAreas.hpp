#pragma once

namespace glumo {
class Scene;
}

namespace glumo::game {

struct ShopSceneParts;

// The shop scene's builder, area by area, in the order BuildShopScene calls them. Each area makes
// its objects and components and sets their own values; the wiring of references between the
// areas comes last. Later widgets draw over earlier ones and take touches first.

// The sky, the light, the camera and the turning display ball on its pedestal, with its sparkles.
void BuildShopStage(Scene& scene, ShopSceneParts& parts);
// The canvas, the shaken camera object that holds every widget, the stage's spot and the deck.
void BuildShopScreen(Scene& scene, ShopSceneParts& parts);
// Along the top: the back button, the title and the gem counter.
void BuildShopTopBar(Scene& scene, ShopSceneParts& parts);
// The main screen: the collection badge and the four category buttons with their bars.
void BuildShopMainScreen(Scene& scene, ShopSceneParts& parts);
// The colour panel: the grid of 26 colour buttons, their price tags and the frame.
void BuildColourPanel(Scene& scene, ShopSceneParts& parts);
// The hat panel: the no-hat button, the seven hat buttons, their price tags and the frame.
void BuildHatPanel(Scene& scene, ShopSceneParts& parts);
// The skins panel: the no-skin button, the three skin buttons, their price tags and the frame.
void BuildSkinPanel(Scene& scene, ShopSceneParts& parts);
// The gem panel with its advert offer.
void BuildGemPanel(Scene& scene, ShopSceneParts& parts);
// The three buy panels and the not-enough-gems panel, with their buttons.
void BuildBuyPanels(Scene& scene, ShopSceneParts& parts);
// The purchase and reward effects.
void BuildShopEffects(Scene& scene, ShopSceneParts& parts);
// The loading screen and its bar.
void BuildShopLoadingScreen(Scene& scene, ShopSceneParts& parts);
// The click, purchase, error and reward sounds.
void BuildShopSounds(Scene& scene, ShopSceneParts& parts);
// The components: wallet, shop start, panels, the three shops, closers, timers, way back, adverts,
// layout, try-on and collection.
void BuildShopLogic(Scene& scene, ShopSceneParts& parts);
// Every reference between the components, and every button's listener.
void WireShopScene(ShopSceneParts& parts);

}  // namespace glumo::game
