/*
 * Carries a rewarded advert from SDK start to reward with free functions that keep no state of
 * their own: the caller passes in its component and the pointer that holds the advert. Load fills
 * that pointer when the SDK answers, Show reads it and Release empties it.
 */
#include "game/services/RewardedAdCycle.hpp"

#include <optional>

#include "engine/core/Component.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/Guarded.hpp"
#include "engine/sdk/PlatformServices.hpp"

namespace glumo::game::rewarded {

void InitializeThen(Component& owner, std::function<void()> load) {
    owner.sdk().ads().Initialize(
        Guarded(owner, [load = std::move(load)](const InitializationStatus&) { load(); }));
}

void Load(Component& owner, const std::string& adUnitId, std::shared_ptr<RewardedAd>& held) {
    // The old advert goes before the request, so `held` is empty while loading and stays empty
    // after a failure.
    Release(held);
    Log& log = owner.log();
    log.Info("Loading the rewarded ad.");
    // `held` is a field of the owner: the guard drops the answer once the owner is gone.
    owner.sdk().ads().LoadRewardedAd(
        adUnitId, AdRequest{},
        Guarded(owner, [&held, &log](std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error) {
            // An advert that arrives together with an error counts as a failure and is not held.
            if (!ad || error) {
                log.Error("Rewarded ad failed to load an ad with error : " +
                          (error ? error->ToString() : std::string()));
                return;
            }
            const auto info = ad->GetResponseInfo();
            log.Info("Rewarded ad loaded with response : " + (info ? info->ToString() : std::string()));
            held = std::move(ad);
        }));
}

void Show(Component& owner, const std::shared_ptr<RewardedAd>& held,
          std::function<void(const Reward&)> onReward) {
    if (!held || !held->CanShowAd()) return;
    held->Show(Guarded(owner, std::move(onReward)));
}

void Release(std::shared_ptr<RewardedAd>& held) {
    // Destroy is called through the pointer, so the reset has to come second.
    if (held) held->Destroy();
    held.reset();
}

void LogReward(Component& owner, const Reward& reward) {
    owner.log().Info("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount);
}

}  // namespace glumo::game::rewarded
