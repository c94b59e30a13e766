#include "game/menus/ANAMENU.hpp"

#include <variant>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/PlatformServices.hpp"
#include "engine/sdk/UrlOpener.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/tween/OwnedTweens.hpp"
#include "engine/ui/Image.hpp"
#include "game/common/PlayIfOn.hpp"
#include "game/common/SceneNames.hpp"
#include "game/common/SetActive.hpp"
#include "game/menus/LoadingBar.hpp"
#include "game/menus/MarketAc.hpp"
#include "game/services/LinkSettings.hpp"
#include "game/services/bannerAD.hpp"

namespace glumo::game {

void ANAMENU::Start() {
    const auto marker = store().values().find(birkere);
    if (marker != store().values().end() && std::holds_alternative<std::string>(marker->second)) return;
    if (marker != store().values().end()) {
        log().Error(
            "the first-start marker \"{}\" holds a value that is not text; it is written again, and only "
            "settings that hold no readable value get their first-start values",
            birkere);
    }
    {
        // The marker commits with the defaults: a first start that could not write them all
        // leaves no marker either, so the next start writes them again.
        auto firstStart = store().BeginTransaction();
        sifirlamarket();
        WriteFirstStartMarker(store());
    }
    store().Save();
}

void ANAMENU::sifirlamarket() {
    // One transaction: a first start cut short leaves all of the defaults or none of them. A save
    // that already holds progress (made before the menu ever ran) keeps every value it holds.
    WriteMissingFirstStartDefaults(store());
}

void ANAMENU::FixedUpdate() {
    // True on the third step only; the fourth still fills the bar on a later call, while the
    // routine is waiting.
    if (menu::StepLoadingBar(tiklandı, a, load, beklemeBasladi)) {
        anamenusfx = scene().Find(MarketAc::kSoundRootName);
        AudioSource* music = anamenusfx != nullptr ? anamenusfx->GetComponent<AudioSource>() : nullptr;
        if (music != nullptr) {
            music->Stop();
        } else {
            // Missing music is logged but does not hold up the load.
            log().Error("ANAMENU on \"{}\": no \"{}\" with a sound to stop", gameObject().name(),
                        MarketAc::kSoundRootName);
        }
        tweens().KillAll();
        beklemeBasladi = true;
        StartRoutine(BekleVeMarketSahnesiniAc(beklemeSuresi));
    }
}

void ANAMENU::oynatıkla() {
    if (store().Get(keys::kMustVote) == values::kIlk) {
        SetActive(mustvote, true);
        return;
    }
    if (b != nullptr) b->Destroyad();
    kontrol = store().Get(keys::kMusic);
    PlayIfOn(tiklamasfx, kontrol);
    tiklandı = true;
    SetActive(btn, false);
    SetActive(marketbtn, false);
    SetActive(yukle, true);
    a = 0;
    tweens().KillAll();
}

void ANAMENU::mustvotetiklandi() {
    SetActive(mustvote, false);
    store().Set(keys::kMustVote, values::kIki);
    sdk().web().Open(LinkSettings::kStorePageUrl);
}

Routine ANAMENU::BekleVeMarketSahnesiniAc(float saniye) {
    co_await WaitForSeconds(saniye);
    scenes().LoadScene(kRunScene);
    // With 0 the next MarketAc::Awake hands the clip over again and MusicACIKMI starts the music
    // that FixedUpdate stopped.
    MarketAc::x = 0;
}

}  // namespace glumo::game
