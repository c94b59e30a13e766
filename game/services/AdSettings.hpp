#pragma once

namespace glumo::game {

// The game's two advert units: configuration, kept in this one place. The defaults name the
// simulated network's units; a release build puts the game's own units here.
struct AdSettings {
    // The banner along the bottom of every scene.
    static constexpr const char* kBannerAdUnitId = "glumo-banner-bottom";
    // The rewarded advert of the run's continue and of the shop's free gems.
    static constexpr const char* kRewardedAdUnitId = "glumo-rewarded";
};

}  // namespace glumo::game
