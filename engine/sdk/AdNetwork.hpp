#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/AdTypes.hpp"
#include "engine/sdk/BannerView.hpp"
#include "engine/sdk/RewardedAd.hpp"

namespace glumo {

// The mobile advertising SDK. Call from the main thread; every callback runs on the main thread
// at the start of a frame, even when the SDK itself answers on a thread of its own. Callbacks
// hold no guard of their own: wrap them with Guarded(*this, ...) where the receiver may be gone.
class AdNetwork {
public:
    using InitCallback = std::function<void(const InitializationStatus&)>;
    // Exactly one of the two is set: the loaded advert, or why there is none.
    using RewardedLoadCallback =
        std::function<void(std::shared_ptr<RewardedAd>, const std::optional<AdError>&)>;

    virtual ~AdNetwork() = default;
    AdNetwork() = default;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // Starts the SDK (a second call only adds a callback); onComplete runs once it is ready.
    virtual void Initialize(InitCallback onComplete) = 0;
    // A banner view for the ad unit, of that size at that edge of the screen, still empty.
    [[nodiscard]] virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId,
                                                                       AdSize size, AdPosition position) = 0;
    // Loads a rewarded advert for the ad unit; onLoaded runs once with the advert or the error.
    virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                                RewardedLoadCallback onLoaded) = 0;
    // Once per frame on the main thread, before queued callbacks run (frame step 1).
    virtual void Tick() {}
};

}  // namespace glumo
