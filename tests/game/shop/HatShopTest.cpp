// The hat shop on the real "Market": a tap saves the hat under "HATDURUM" and puts an owned hat on or
// opens the buy panel; the buy button buys the hat "HATDURUM" names for 1500; the next run wears it.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "game/shop/HaTBUY.hpp"
#include "game/shop/ShopFrames.hpp"
#include "tests/support/ShopSceneFixture.hpp"

namespace glumo::game {
namespace {

namespace sn = shopnames;

struct HatShopTest : ::testing::Test, testing::ShopSceneFixture {
    void Open(std::int32_t gems) {
        WriteFirstStartDefaults();
        store->Set(keys::kGem, gems);
        LoadShop();
        ASSERT_TRUE(Tap(sn::kHatbtn));
    }
};

TEST_F(HatShopTest, WithTheDefaultsEveryHatOpensTheBuyPanelAndIsRemembered) {
    Open(0);
    for (std::size_t i = 0; i < catalogue::kHatButtons.size(); ++i) {
        ASSERT_TRUE(Tap(catalogue::kHatButtons[i]));
        EXPECT_TRUE(Shown(sn::kBuypanel)) << Hats()[i];
        EXPECT_EQ(store->Get(keys::kHatDurum), Hats()[i]);
        EXPECT_EQ(store->Get(keys::kHat), values::kNone);
        EXPECT_EQ(Anchored(sn::kHatkenarlik), catalogue::kNoHatFrame);
        ASSERT_TRUE(Tap(sn::kHatsatinalkapa));
        EXPECT_FALSE(Shown(sn::kBuypanel));
    }
    // The flower's button carries a "t"; a name without it is no hat button.
    EXPECT_EQ(Object("cicektbtn").GetComponent<HaTBUY>() != nullptr, true);
    EXPECT_EQ(engine.scene().FindIncludingInactive("cicekbtn"), nullptr);
}

TEST_F(HatShopTest, ExactlyThePriceBuysTheHatAndTheNextRunWearsIt) {
    Open(kHatPrice);
    ASSERT_TRUE(Tap("kovboybtn"));
    ASSERT_TRUE(Tap(sn::kHATsatinalBTN));
    EXPECT_EQ(store->Get(keys::kHat), "kovboy");
    EXPECT_EQ(store->GetInt("kovboydurum"), 1);
    EXPECT_EQ(store->Get(keys::kGem), 0);
    EXPECT_EQ(GemCounter(), "0");
    EXPECT_FALSE(Object("h6dolar").activeSelf());
    EXPECT_EQ(Anchored(sn::kHatkenarlik), glm::vec2(42.89999f, -224.4f));
    EXPECT_FALSE(Shown(sn::kBuypanel));
    EXPECT_TRUE(Shown(sn::kSatinalindiVFX));
    EXPECT_TRUE(Get<AudioSource>(sn::kSatinalindi).isPlaying());

    // Owned now: a tap puts it on at once and still writes both keys.
    ASSERT_TRUE(Tap(sn::kNoneHattiklandi));
    EXPECT_EQ(store->Get(keys::kHat), "none");
    ASSERT_TRUE(Tap("angelbtn"));
    ASSERT_TRUE(Tap(sn::kHatsatinalkapa));
    ASSERT_TRUE(Tap("kovboybtn"));
    EXPECT_FALSE(Shown(sn::kBuypanel));
    EXPECT_EQ(store->Get(keys::kHat), "kovboy");
    EXPECT_EQ(store->Get(keys::kHatDurum), "kovboy");

    LoadRun();
    EXPECT_TRUE(Object("kovboy").activeSelf());
    EXPECT_FALSE(Object("angel").activeSelf());
}

// Automation can tap an owned hat's row while the buy panel is open for another hat: the buy
// button then names the owned hat, and buys nothing.
TEST_F(HatShopTest, TheBuyButtonNeverChargesForAnOwnedHat) {
    Open(3 * kHatPrice);
    ASSERT_TRUE(Tap("kovboybtn"));
    ASSERT_TRUE(Tap(sn::kHATsatinalBTN));
    ASSERT_EQ(store->Get(keys::kGem), 2 * kHatPrice);
    ASSERT_TRUE(Tap("angelbtn"));
    ASSERT_TRUE(Shown(sn::kBuypanel));
    ASSERT_TRUE(Tap("kovboybtn"));  // owned: worn, and named for the panel still open
    ASSERT_TRUE(Tap(sn::kHATsatinalBTN));
    EXPECT_EQ(store->Get(keys::kGem), 2 * kHatPrice) << "nothing charged";
    EXPECT_EQ(GemCounter(), std::to_string(2 * kHatPrice));
    EXPECT_EQ(store->Get(keys::kHat), "kovboy");
    EXPECT_EQ(store->GetInt("angeldurum"), 0);
    EXPECT_FALSE(Shown(sn::kBuypanel));
}

TEST_F(HatShopTest, OneGemShortIsRefusedAndABuyPressNamingNoHatDoesNothing) {
    Open(kHatPrice - 1);
    ASSERT_TRUE(Tap("lufibtn"));
    ASSERT_TRUE(Tap(sn::kHATsatinalBTN));
    EXPECT_TRUE(Shown(sn::kNogem));
    EXPECT_TRUE(Shown(sn::kBuypanel));
    EXPECT_TRUE(Get<AudioSource>(sn::kERROR).isPlaying());
    EXPECT_EQ(store->Get(keys::kGem), kHatPrice - 1);
    EXPECT_EQ(store->GetInt("lufidurum"), 0);
    EXPECT_EQ(store->Get(keys::kHat), values::kNone);
    RunFor(0.3);
    EXPECT_NE(Object(sn::kCaamera).transform().localScale, glm::vec3(1.0f));
    ASSERT_TRUE(Tap(sn::kNogemKapa));

    store->Set(keys::kGem, 5000);
    store->Set(keys::kHatDurum, "beret");
    Get<HaTBUY>(sn::kBuypanel).HATsatinalBTN();
    EXPECT_EQ(store->Get(keys::kGem), 5000);
    EXPECT_EQ(store->Get(keys::kHat), values::kNone);
    EXPECT_FALSE(Get<AudioSource>(sn::kSatinalindi).isPlaying());
}

}  // namespace
}  // namespace glumo::game
