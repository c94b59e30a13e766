#pragma once

#include <functional>
#include <optional>

#include "engine/sdk/AdTypes.hpp"

namespace glumo {

// A loaded rewarded advert, handed over by AdNetwork::LoadRewardedAd. It can be shown once.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    RewardedAd() = default;
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    // True while the advert is loaded, not yet shown, not destroyed, and nothing else covers the game.
    [[nodiscard]] virtual bool CanShowAd() const = 0;
    // Shows the advert full screen; onReward runs on the main thread if the player watches it to
    // the end, never if it is closed early. Does nothing when CanShowAd() is false.
    virtual void Show(std::function<void(const Reward&)> onReward) = 0;
    // Releases the advert; a showing advert closes without reward. A second call does nothing.
    virtual void Destroy() = 0;
    // Who served the advert.
    [[nodiscard]] virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;
};

}  // namespace glumo
