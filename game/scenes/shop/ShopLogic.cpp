#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "game/menus/BactoMEnu.hpp"
#include "game/presentation/FrameRateManager.hpp"
#include "game/scenes/shop/ShopCollection.hpp"
#include "game/scenes/shop/ShopLayout.hpp"
#include "game/scenes/shop/ShopObjectNames.hpp"
#include "game/scenes/shop/ShopSceneAreas.hpp"
#include "game/scenes/shop/ShopSceneParts.hpp"
#include "game/scenes/shop/ShopTryOn.hpp"
#include "game/scenes/shop/ShopTuning.hpp"
#include "game/services/bannerAD.hpp"
#include "game/shop/Buyinfosayac.hpp"
#include "game/shop/GEMiMarketeYukle.hpp"
#include "game/shop/HaTBUY.hpp"
#include "game/shop/MenuleriAcma.hpp"
#include "game/shop/RenkSatinal.hpp"
#include "game/shop/RenkSeC.hpp"
#include "game/shop/SkinsPANELkontrol.hpp"
#include "game/shop/onKekle.hpp"
#include "game/shop/rewardADmarket.hpp"
#include "game/shop/satinalkapat.hpp"

namespace glumo::game {

namespace {

using namespace shoptuning;

template <class T>
T* Logic(Scene& scene, const char* name) {
    return scene.CreateObject(name).AddComponent<T>();
}

// One component of the kind on each of the buttons.
template <class T>
std::vector<T*> OnEach(const std::vector<Button*>& buttons) {
    // Keeps the order of the buttons, so picker i belongs to button i. The buttons must not be
    // null.
    std::vector<T*> made;
    for (Button* button : buttons) made.push_back(button->gameObject().AddComponent<T>());
    return made;
}

}  // namespace

void BuildShopLogic(Scene& scene, ShopSceneParts& parts) {
    parts.wallet = Logic<onKekle>(scene, shopnames::kWallet);
    parts.shopStart = Logic<GEMiMarketeYukle>(scene, shopnames::kShopStart);
    parts.panels = Logic<MenuleriAcma>(scene, shopnames::kPanels);

    // Each shop's pickers sit on its item buttons, its purchase on its buy panel beside the closer.
    parts.colourPickers = OnEach<RenkSeC>(parts.colourButtons);
    parts.colourPurchase = parts.colourBuy.panel->AddComponent<RenkSatinal>();
    parts.colourCloser = parts.colourBuy.panel->AddComponent<satinalkapat>();
    parts.hatPickers = OnEach<HaTBUY>(parts.hatButtons);
    parts.hatPurchase = parts.hatBuy.panel->AddComponent<HaTBUY>();
    parts.hatCloser = parts.hatBuy.panel->AddComponent<satinalkapat>();
    parts.skinPickers = OnEach<SkinsPANELkontrol>(parts.skinButtons);
    parts.skinPurchase = parts.skinBuy.panel->AddComponent<SkinsPANELkontrol>();
    parts.skinCloser = parts.skinBuy.panel->AddComponent<satinalkapat>();

    parts.purchaseTimer = Logic<Buyinfosayac>(scene, shopnames::kPurchaseTimer);
    parts.rewardTimer = Logic<Buyinfosayac>(scene, shopnames::kRewardTimer);
    // The way back must stay active until the menu loads: its wait is a routine of its own.
    parts.backToMenu = Logic<BactoMEnu>(scene, shopnames::kBackToMenu);
    parts.banner = Logic<bannerAD>(scene, shopnames::kBanner);
    parts.rewarded = Logic<rewardADmarket>(scene, shopnames::kRewardedAd);

    parts.layout = Logic<ShopLayout>(scene, shopnames::kLayout);
    parts.layout->deckSize = kDeckSize;
    parts.layout->topBar = kTopBarHeight;
    parts.layout->bottomMargin = kBottomMargin;
    parts.layout->minStage = kMinStageHeight;
    parts.layout->landscapeShare = kLandscapeStageShare;
    parts.tryOn = Logic<ShopTryOn>(scene, shopnames::kTryOn);
    parts.collection = Logic<ShopCollection>(scene, shopnames::kCollection);
    // Paces the frames itself, as the menu and the run do: without it the shop would run at
    // whatever rate the menu's pacer left behind (its cap raised out of the way, vsync off).
    Logic<FrameRateManager>(scene, shopnames::kFrameRate);
}

}  // namespace glumo::game
