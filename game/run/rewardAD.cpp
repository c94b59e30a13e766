/*
 * Takes one rewarded advert from loading to reward through the shared `rewarded` helpers: `Awake`
 * leads to `LoadRewardedAd`, `ShowRewardedAd` to `OnRewarded`, which calls `Respawn` on the run
 * controller.
 */
#include "game/run/rewardAD.hpp"

#include "engine/log/Log.hpp"
#include "engine/sdk/RewardedAd.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/services/RewardedAdCycle.hpp"

namespace glumo::game {

void rewardAD::Awake() {
    rewarded::InitializeThen(*this, [this] { LoadRewardedAd(); });
}

void rewardAD::OnDestroy() {
    rewarded::Release(_rewardedAd);
}

void rewardAD::LoadRewardedAd() {
    rewarded::Load(*this, _adUnitId, _rewardedAd);
}

void rewardAD::ShowRewardedAd() {
    rewarded::Show(*this, _rewardedAd, [this](const Reward& reward) { OnRewarded(reward); });
}

void rewardAD::OnRewarded(const Reward& reward) {
    rewarded::LogReward(*this, reward);
    // Without a run controller the reward is only logged.
    if (s != nullptr) s->Respawn();
}

}  // namespace glumo::game
