#include <gtest/gtest.h>

#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "game/services/bannerAD.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

// A scene with nothing but the banner, on the simulated advertising network.
struct BannerRig : testing::EngineFixture {
    bannerAD* banner = nullptr;

    explicit BannerRig(double fillRate = 1.0) {
        SimulatedAdSettings settings;
        settings.fillRate = fillRate;
        ads().SetSettings(settings);
        engine.scenes().Register("Other", [](Scene& scene) { scene.CreateObject("Other"); });
        Build([this](Scene& scene) { banner = scene.CreateObject("Banner").AddComponent<bannerAD>(); });
    }

    SimulatedAdNetwork& ads() { return *engine.sdk().simulatedAds(); }
    [[nodiscard]] bool onScreen() { return ads().bannerRect(kScreenWidth, kScreenHeight).has_value(); }
    // Frames until the network has nothing left to answer, at most two seconds of them.
    void Settle() {
        Step();
        for (int frame = 0; frame < 120 && ads().pendingLoads() > 0; ++frame) Step();
        Step();
    }
};

TEST(bannerAD, ShowsTheStandardBannerAtTheBottomAndLogsItsEvents) {
    BannerRig rig;
    rig.Settle();
    ASSERT_NE(rig.banner->bannerView, nullptr);
    const auto rect = rig.ads().bannerRect(kScreenWidth, kScreenHeight);
    ASSERT_TRUE(rect.has_value());
    EXPECT_EQ(rect->width, 320);
    EXPECT_EQ(rect->height, 50);
    EXPECT_EQ(rect->y, 0);
    EXPECT_EQ(rect->x, (kScreenWidth - 320) / 2);

    ASSERT_TRUE(rig.ads().ClickBanner());
    rig.Step();
    const char* lines[] = {
        "Banner view loaded an ad with response : {ResponseId: simulated-",
        "Banner view recorded an impression.",
        "Banner view paid 1500 USD.",
        "Banner view was clicked.",
        "Banner view full screen content opened.",
        "Banner view full screen content closed.",
    };
    for (const char* line : lines) EXPECT_EQ(rig.log.Count(line), 1u) << line;
}

TEST(bannerAD, ASecondLoadReplacesTheFirstAndRemovalIsIdempotent) {
    BannerRig rig;
    rig.Step();  // the SDK is ready and the first banner is loading
    ASSERT_NE(rig.banner->bannerView, nullptr);
    rig.banner->bannerload();
    rig.Settle();
    // The first view was destroyed before its advert came, so only one banner ever showed.
    EXPECT_EQ(rig.log.Count("Banner view loaded an ad"), 1u);
    EXPECT_TRUE(rig.onScreen());

    rig.banner->Destroyad();
    EXPECT_EQ(rig.banner->bannerView, nullptr);
    EXPECT_FALSE(rig.onScreen());
    rig.banner->Destroyad();
    rig.Settle();
    EXPECT_FALSE(rig.onScreen());
}

TEST(bannerAD, AFailedLoadIsOnlyLoggedAndNeverRetried) {
    BannerRig rig(0.0);
    rig.Settle();
    rig.RunFor(2.0);
    EXPECT_EQ(rig.log.Count("Banner view failed to load an ad with error : Code 3: No fill."), 1u);
    EXPECT_NE(rig.banner->bannerView, nullptr);  // kept, empty
    EXPECT_FALSE(rig.onScreen());
}

TEST(bannerAD, ASceneLeftBeforeTheSdkIsReadyGetsNoBanner) {
    BannerRig rig;
    // Leaving at once: there is nothing to remove yet, and the late callback finds no component.
    rig.banner->Destroyad();
    rig.engine.scenes().LoadNow("Other");
    rig.Settle();
    EXPECT_FALSE(rig.onScreen());
    EXPECT_EQ(rig.log.Count("Banner view"), 0u);
}

}  // namespace
}  // namespace glumo::game
