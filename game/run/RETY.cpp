/*
 * Handles the retry tap in one pass: clears the offers and running tweens, puts up the loading
 * screen, and leaves the scene change to a delayed tween callback.
 */
#include "game/run/RETY.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/tween/OwnedTweens.hpp"
#include "engine/ui/Image.hpp"
#include "game/common/PlayIfOn.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SceneNames.hpp"
#include "game/common/SetActive.hpp"
#include "game/services/bannerAD.hpp"

namespace glumo::game {

void RETY::tekrar() {
    if (b != nullptr) b->Destroyad();
    SetActive(adrespawnbtn, false);
    SetActive(gemrespawnbtn, false);
    kotrol = store().Get(keys::kMusic);
    PlayIfOn(tikalamSFX, kotrol);
    // Must come before the load sequence is created below, or that sequence would be killed too
    // and the scene would never load.
    tweens().KillAll();
    SetActive(backtomenuobejct, false);
    SetActive(loadobject, true);
    SetActive(Xbtnobject, false);
    // The widget keeps fills within 0..1, so this shows the bar full.
    if (load != nullptr) load->SetFillAmount(load->fillAmount() + 1.0f);
    // The callback captures this reference instead of the component, so it touches no member when
    // it fires.
    SceneManager& sceneManager = scenes();
    tweens().CreateSequence().AppendInterval(kLoadDelay).AppendCallback([&sceneManager] {
        sceneManager.LoadScene(kRunScene);
    });
}

}  // namespace glumo::game
