// The shop's rewarded advert on the real "Market" and the simulated network: each watched advert
// grants 50 gems with the effect (and the sound when it is on), and loads the next; until that one
// has loaded the offer does nothing.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "engine/sdk/PlatformServices.hpp"
#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "game/shop/rewardADmarket.hpp"
#include "tests/support/ShopSceneFixture.hpp"

namespace glumo::game {
namespace {

namespace sn = shopnames;

struct RewardAdMarketTest : ::testing::Test, testing::ShopSceneFixture {
    SimulatedAdNetwork& ads() { return *engine.sdk().simulatedAds(); }
    rewardADmarket& advert() { return Get<rewardADmarket>(sn::kRewardedAd); }
    void Open(const char* music) {
        WriteFirstStartDefaults();
        store->Set(keys::kMusic, music);
        store->Set(keys::kGem, 30);
        LoadShop();
        ASSERT_TRUE(Tap(sn::kGembtn));
    }
    // Frames until the network has nothing left to answer, at most two seconds of them.
    void Settle() {
        Step();
        for (int frame = 0; frame < 120 && ads().pendingLoads() > 0; ++frame) Step();
        Step();
    }
    // Plays the loaded advert to its reward.
    void Watch() {
        ASSERT_TRUE(Tap(sn::kShowRewardedAd));
        ASSERT_TRUE(ads().rewardedPanel().visible);
        ASSERT_TRUE(ads().Answer(AdAnswer::Reward));
        Step();
    }
};

TEST_F(RewardAdMarketTest, EachWatchedAdvertGrantsFiftyGemsAndLoadsTheNext) {
    Open(values::kOn);
    Settle();
    ASSERT_NE(advert()._rewardedAd, nullptr);
    Watch();
    EXPECT_EQ(store->Get(keys::kGem), 80);
    EXPECT_EQ(GemCounter(), "80");
    EXPECT_TRUE(Shown(sn::kVFX));
    EXPECT_TRUE(Get<AudioSource>(sn::kSFX).isPlaying());
    EXPECT_EQ(log.Count("Rewarded ad rewarded the user. Type: Reward, amount: 1."), 1u);
    EXPECT_EQ(log.Count("Loading the rewarded ad."), 2u);

    // Before the next advert has loaded, a tap does nothing.
    ASSERT_TRUE(Tap(sn::kShowRewardedAd));
    EXPECT_FALSE(ads().rewardedPanel().visible);
    Settle();
    Watch();
    EXPECT_EQ(store->Get(keys::kGem), 130);
    EXPECT_EQ(log.Count("Loading the rewarded ad."), 3u);
}

TEST_F(RewardAdMarketTest, WithTheSoundOffTheRewardIsSilentButComplete) {
    Open(values::kOff);
    Settle();
    Watch();
    EXPECT_EQ(store->Get(keys::kGem), 80);
    EXPECT_TRUE(Shown(sn::kVFX));
    EXPECT_FALSE(Get<AudioSource>(sn::kSFX).isPlaying());
}

TEST_F(RewardAdMarketTest, AnAdvertClosedEarlyOrNeverLoadedGrantsNothing) {
    Open(values::kOn);
    ASSERT_TRUE(Tap(sn::kShowRewardedAd));  // the SDK is not even up yet
    EXPECT_FALSE(ads().rewardedPanel().visible);
    Settle();
    ASSERT_TRUE(Tap(sn::kShowRewardedAd));
    ASSERT_TRUE(ads().Answer(AdAnswer::Close));
    RunFor(SimulatedAdNetwork::kCountdownSeconds + 1.0);
    EXPECT_EQ(store->Get(keys::kGem), 30);
    EXPECT_FALSE(Shown(sn::kVFX));
    EXPECT_EQ(log.Count("Loading the rewarded ad."), 1u);
}

}  // namespace
}  // namespace glumo::game
