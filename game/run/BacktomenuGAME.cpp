/*
 * Stops the run and hands over to the menu scene in one call, with a short delay during which the
 * loading screen is up. The order matters: the time scale is restored and old tweens are killed
 * before the delayed load is queued, because that load is itself a tween running on scaled time.
 */
#include "game/run/BacktomenuGAME.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/tween/OwnedTweens.hpp"
#include "engine/ui/Image.hpp"
#include "game/common/PlayIfOn.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SceneNames.hpp"
#include "game/common/SetActive.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/Score.hpp"
#include "game/run/ScoreXhizlanma.hpp"
#include "game/run/karakterani.hpp"
#include "game/services/bannerAD.hpp"

namespace glumo::game {

void BacktomenuGAME::backtoooomenu() {
    if (b != nullptr) b->Destroyad();
    SetActive(gemrespawnbtn, false);
    SetActive(adrespawnbtn, false);
    // Leaving from the pause panel must not leave the menu frozen.
    time().SetTimeScale(1.0f);
    // Read afresh from the store, so the click follows the switch as it is saved now.
    kontrol = store().Get(keys::kMusic);
    PlayIfOn(tiklamaSFX, kontrol);
    // Must come before the sequence below is created, or the pending scene load would be killed as
    // well.
    tweens().KillAll();
    SetActive(backtomenuobejct, false);
    SetActive(loadobject, true);
    SetActive(Xbtnobject, false);
    if (load != nullptr) load->SetFillAmount(load->fillAmount() + 1.0f);

    // The character stays exactly where it is until the menu loads: no speed, score, roll or fall.
    if (s != nullptr) s->hiz = 0.0f;
    if (asa != nullptr) {
        if (asa->s != nullptr) asa->s->timecheker = false;
        if (asa->asa != nullptr) asa->asa->dönme = 0.0f;
        if (asa->RB != nullptr) {
            // With gravity off and the body kinematic, forces and collisions no longer move it
            // during the delay.
            asa->RB->SetUseGravity(false);
            asa->RB->SetKinematic(true);
        }
    }
    if (s != nullptr) s->anamenudonus = true;

    SceneManager& sceneManager = scenes();
    // The callback captures only the scene manager, so it uses none of this component's fields
    // when it fires.
    tweens().CreateSequence().AppendInterval(kLoadDelay).AppendCallback([&sceneManager] {
        sceneManager.LoadScene(kMenuScene);
    });
}

}  // namespace glumo::game
