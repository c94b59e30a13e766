/*
 * Trades a watched rewarded advert for a fixed number of gems in the shop. The SDK's ready answer
 * starts the first load, and each reward starts the next one, so the cycle of load, show and
 * reward can repeat while the component lives. `_rewardedAd` links the steps: OnAdLoaded fills it
 * and ShowRewardedAd needs it filled.
 */
#include "game/services/rewardADmarket.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/Guarded.hpp"
#include "engine/sdk/PlatformServices.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/shop/SaveKeys.hpp"
#include "game/shop/onKekle.hpp"

namespace glumo::game {

void rewardADmarket::Awake() {
    engine().sdk().ads().Initialize(
        Guarded(*this, [this](const InitializationStatus&) { LoadRewardedAd(); }));
}

void rewardADmarket::OnDestroy() {
    if (_rewardedAd) _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void rewardADmarket::LoadRewardedAd() {
    if (_rewardedAd) {
        _rewardedAd->Destroy();
        _rewardedAd.reset();
    }
    log().Info("Loading the rewarded ad.");
    engine().sdk().ads().LoadRewardedAd(
        _adUnitId, AdRequest{},
        Guarded(*this, [this](std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error) {
            OnAdLoaded(std::move(ad), error);
        }));
}

void rewardADmarket::ShowRewardedAd() {
    if (!_rewardedAd || !_rewardedAd->CanShowAd()) return;
    _rewardedAd->Show(Guarded(*this, [this](const Reward& reward) { OnRewarded(reward); }));
}

void rewardADmarket::OnAdLoaded(std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error) {
    // On failure the field stays empty and no new load is started from here.
    if (!ad || error) {
        log().Error("Rewarded ad failed to load an ad with error : " +
                    (error ? error->ToString() : std::string()));
        return;
    }
    const auto info = ad->GetResponseInfo();
    log().Info("Rewarded ad loaded with response : " + (info ? info->ToString() : std::string()));
    _rewardedAd = std::move(ad);
}

// The amount in `reward` is only logged: the gems handed over are kGems, whatever the SDK reports.
void rewardADmarket::OnRewarded(const Reward& reward) {
    // Read at each reward and not once at start, so a change of the setting in between counts. The
    // setting governs only the sound; the visual effect is shown either way.
    kontrol = store().GetString(keys::kMusic);
    if (kontrol == values::kOn && SFX != nullptr) SFX->Play();
    if (VFX != nullptr) VFX->SetActive(true);
    log().Info("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount);
    // The next advert is on its way before the gems arrive; until it has loaded a tap does nothing.
    LoadRewardedAd();
    if (o != nullptr) o->gemsatinal(kGems);
}

}  // namespace glumo::game
