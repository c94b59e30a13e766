/*
 * Keeps one music object alive across scene loads and carries the shop button's press through to
 * the shop scene. Awake uses the static x to choose between preparing the music and merely finding
 * it again. A press only sets flags; FixedUpdate then advances the bar, and its third step starts
 * the routine that waits, loads the shop and sets x to 1.
 */
#include "game/menus/MarketAc.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/tween/OwnedTweens.hpp"
#include "engine/ui/Image.hpp"
#include "game/common/PlayIfOn.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SceneNames.hpp"
#include "game/common/SetActive.hpp"
#include "game/menus/LoadingBar.hpp"
#include "game/services/bannerAD.hpp"

namespace glumo::game {

int MarketAc::x = 0;

void MarketAc::Awake() {
    if (x == 0) {
        // After a run the earlier object is still there, silent: it takes the clip again rather
        // than a second one being made, so one music object and one music ever play.
        rootObject = scene().FindIncludingInactive(kSoundRootName);
        if (rootObject == nullptr) {
            rootObject = &scene().CreateObject(kSoundRootName);
            anaMenuSFX = rootObject->AddComponent<AudioSource>();
        } else {
            anaMenuSFX = rootObject->GetComponent<AudioSource>();
            if (anaMenuSFX == nullptr) anaMenuSFX = rootObject->AddComponent<AudioSource>();
        }
        if (anaMenuClip != nullptr) {
            anaMenuSFX->SetClip(anaMenuClip->clip());
        } else {
            log().Error("MarketAc on \"{}\": no menu music clip is set; the menu stays silent",
                        gameObject().name());
        }
    } else {
        rootObject = scene().FindIncludingInactive(kSoundRootName);
        if (rootObject == nullptr) {
            log().Error("MarketAc on \"{}\": back from the shop but no \"{}\" survived", gameObject().name(),
                        kSoundRootName);
            // The call at the end dereferences rootObject, so a missing object has to stop here.
            return;
        }
    }
    scene().DontDestroyOnLoad(*rootObject);
}

void MarketAc::FixedUpdate() {
    // With a at 0 after the press, steps one and two return false and step three returns true. A
    // fourth step only fills the bar, which takes an empty one to 0.8.
    if (menu::StepLoadingBar(tiklandı, a, load, beklemeBasladi)) {
        // The music is not touched: it plays on through the shop.
        tweens().KillAll();
        beklemeBasladi = true;
        StartRoutine(BekleVeMarketSahnesiniAc(beklemeSuresi));
    }
}

void MarketAc::marketbtntiklandi() {
    if (store().Get(keys::kMustVote) == values::kIlk) {
        SetActive(mustvote, true);
        // Leaves tiklandı unset, so FixedUpdate stays idle until a later press finds the stored
        // value changed.
        return;
    }
    if (b != nullptr) b->Destroyad();
    kontrol = store().Get(keys::kMusic);
    PlayIfOn(tiklamaSFX, kontrol);
    a = 0;
    tiklandı = true;
    SetActive(btn, false);
    SetActive(marketbtn, false);
    SetActive(yukle, true);
}

Routine MarketAc::BekleVeMarketSahnesiniAc(float saniye) {
    co_await WaitForSeconds(saniye);
    scenes().LoadScene(kShopScene);
    // Being static, x outlives this component, and the next menu's Awake reads it.
    x = 1;
}

}  // namespace glumo::game
