/*
 * Turns a press of the back button into a routine that shows the loading screen, waits and loads
 * the menu. MarketAc::x is left alone, so the 1 set on the way into the shop still tells the menu
 * that its music is running.
 */
#include "game/menus/BactoMEnu.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/tween/OwnedTweens.hpp"
#include "engine/ui/Image.hpp"
#include "game/common/PlayIfOn.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SceneNames.hpp"
#include "game/services/bannerAD.hpp"

namespace glumo::game {

void BactoMEnu::backtomenu() {
    if (b != nullptr) b->Destroyad();
    kontrol = store().Get(keys::kMusic);
    PlayIfOn(tiklamaSFX, kontrol);
    tweens().KillAll();
    StartRoutine(BekleVeMarketSahnesiniAc(beklemeSuresi));
}

Routine BactoMEnu::BekleVeMarketSahnesiniAc(float saniye) {
    // This must not be the object the component sits on: deactivating that would end the routine
    // before the load.
    if (backtomenuobejct != nullptr) backtomenuobejct->SetActive(false);
    if (loadobject != nullptr) loadobject->SetActive(true);
    // Whatever its fill before, the bar is full: the widget keeps it at 1.
    if (load != nullptr) load->SetFillAmount(load->fillAmount() + 1.0f);
    co_await WaitForSeconds(saniye);
    scenes().LoadScene(kMenuScene);
}

}  // namespace glumo::game
