/*
 * Takes one rewarded advert at a time from loading to payout: Awake loads the first,
 * ShowRewardedAd plays it, and OnRewarded pays and asks for the next. These steps share
 * _rewardedAd, which OnDestroy releases.
 */
#include "game/shop/rewardADmarket.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/RewardedAd.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/PlayIfOn.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/services/RewardedAdCycle.hpp"
#include "game/shop/onKekle.hpp"

namespace glumo::game {

void rewardADmarket::Awake() {
    rewarded::InitializeThen(*this, [this] { LoadRewardedAd(); });
}

void rewardADmarket::OnDestroy() {
    rewarded::Release(_rewardedAd);
}

void rewardADmarket::LoadRewardedAd() {
    rewarded::Load(*this, _adUnitId, _rewardedAd);
}

void rewardADmarket::ShowRewardedAd() {
    rewarded::Show(*this, _rewardedAd, [this](const Reward& reward) { OnRewarded(reward); });
}

void rewardADmarket::OnRewarded(const Reward& reward) {
    // Read again at each reward, so a sound switch changed since the last one counts at once.
    kontrol = store().Get(keys::kMusic);
    PlayIfOn(SFX, kontrol);
    if (VFX != nullptr) VFX->SetActive(true);
    rewarded::LogReward(*this, reward);
    // The next advert is on its way before the gems arrive; until it has loaded a tap does nothing.
    LoadRewardedAd();
    // Without a wallet wired in, the sound, the effect and the next load still happen.
    if (o != nullptr) o->gemsatinal(kGems);
}

}  // namespace glumo::game
