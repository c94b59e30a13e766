#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "game/services/AdSettings.hpp"

namespace glumo {
class RewardedAd;
struct AdError;
struct Reward;
}  // namespace glumo

namespace glumo::game {

class SONSUZYOL;

// The run's rewarded advert: loaded once the SDK is ready, shown from the game-over screen's
// advert offer, and once watched to the end it continues the run. One advert per run scene.
class rewardAD : public Component {
public:
    // The rewarded ad unit of the game, shared with the shop's rewarded advert.
    static constexpr const char* kAdUnitId = AdSettings::kRewardedAdUnitId;

    std::string _adUnitId = kAdUnitId;        // the rewarded ad-unit identifier
    std::shared_ptr<RewardedAd> _rewardedAd;  // the advert loaded and not yet replaced
    SONSUZYOL* s = nullptr;                   // the run controller, continued by the reward

    // Starts the advertising SDK; once it is ready the first advert is loaded.
    void Awake() override;
    // Lets go of an advert still held when the scene ends.
    void OnDestroy() override;

    // Drops any held advert and asks for a new one.
    void LoadRewardedAd();
    // Shows the held advert if the SDK says it can be shown; otherwise does nothing.
    void ShowRewardedAd();

private:
    void OnRewarded(const Reward& reward);
};

}  // namespace glumo::game
