/*
 * Trades a watched rewarded advert for a respawn. The SDK's ready answer leads to LoadRewardedAd,
 * OnAdLoaded keeps the advert in `_rewardedAd`, ShowRewardedAd shows it, and OnRewarded makes the
 * Respawn call. Until an advert has loaded, a request to show one does nothing.
 */
#include "game/services/rewardAD.hpp"

#include "engine/core/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/Guarded.hpp"
#include "engine/sdk/PlatformServices.hpp"
#include "game/run/SONSUZYOL.hpp"

namespace glumo::game {

void rewardAD::Awake() {
    engine().sdk().ads().Initialize(
        Guarded(*this, [this](const InitializationStatus&) { LoadRewardedAd(); }));
}

void rewardAD::OnDestroy() {
    if (_rewardedAd) _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void rewardAD::LoadRewardedAd() {
    // Emptying the field first means that a failed load leaves no advert to show, not the previous
    // one.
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

void rewardAD::ShowRewardedAd() {
    if (!_rewardedAd || !_rewardedAd->CanShowAd()) return;
    // The respawn hangs on the reward callback and not on this call, so showing the advert does
    // not by itself bring the player back.
    _rewardedAd->Show(Guarded(*this, [this](const Reward& reward) { OnRewarded(reward); }));
}

void rewardAD::OnAdLoaded(std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error) {
    if (!ad || error) {
        log().Error("Rewarded ad failed to load an ad with error : " +
                    (error ? error->ToString() : std::string()));
        return;
    }
    const auto info = ad->GetResponseInfo();
    log().Info("Rewarded ad loaded with response : " + (info ? info->ToString() : std::string()));
    _rewardedAd = std::move(ad);
}

void rewardAD::OnRewarded(const Reward& reward) {
    log().Info("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount);
    // The reward's type and amount are only logged; they have no effect on the respawn.
    if (s != nullptr) s->Respawn();
}

}  // namespace glumo::game
