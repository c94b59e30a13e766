// The skin shop on the real "Market": at start owned skins lose their tags and the frame finds the
// worn skin; a tap puts an owned skin on or opens the buy panel with its index saved under
// "skindeger"; the buy button buys that skin for 3000; the next run wears it with its fitted hat.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "game/shop/ShopFrames.hpp"
#include "game/shop/SkinsPANELkontrol.hpp"
#include "tests/support/ShopSceneFixture.hpp"

namespace glumo::game {
namespace {

namespace sn = shopnames;

struct SkinShopTest : ::testing::Test, testing::ShopSceneFixture {
    // The gem count goes into the store after the defaults, so it replaces whatever they set, and
    // before the shop loads, so the scene starts with it.
    void Open(std::int32_t gems) {
        WriteFirstStartDefaults();
        store->Set(keys::kGem, gems);
        LoadShop();
        ASSERT_TRUE(Tap(sn::kSkinsbtn));
        Step();  // the skin shop starts with its panel
    }
};

TEST_F(SkinShopTest, TheStartHidesOnlyTagsWhoseFlagIsExactlyOneAndFindsTheWornSkin) {
    // The tags run in the order pumpkin, orange, baseball, matching the objects d1, d2 and d3
    // looked up below.
    struct Case {
        std::int32_t pumpkin, orange, baseball;
        const char* skin;
        bool tags[3];
        glm::vec2 frame;
    };
    // The frame's height tells which skin is worn: 72 for none, -80 for orange, -153 for baseball.
    // In the second row orange holds 2, so its tag stays on although the flag is not zero. "plaid"
    // names no skin here, so the frame does not move.
    const Case cases[] = {
        {0, 0, 0, "", {true, true, true}, {42.0f, 72.0f}},
        {1, 2, 1, "baseball", {false, true, false}, {42.0f, -153.0f}},
        {0, 1, 0, "orange", {true, false, true}, {42.0f, -80.0f}},
        {0, 0, 0, "plaid", {true, true, true}, {42.0f, 72.0f}},  // where the scene put it
    };
    for (const Case& c : cases) {
        // Tags and frame are settled when the skin shop starts, so each case writes its flags and
        // worn skin first and then loads the shop afresh.
        WriteFirstStartDefaults();
        store->SetInt("pumpkindurum", c.pumpkin);
        store->SetInt("orangedurum", c.orange);
        store->SetInt("baseballdurum", c.baseball);
        store->Set(keys::kSkin, c.skin);
        LoadShop();
        ASSERT_TRUE(Tap(sn::kSkinsbtn));
        Step();
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Object(std::string("d") + std::to_string(i + 1)).activeSelf(), c.tags[i])
                << c.skin << i;
        }
        EXPECT_EQ(Anchored(sn::kSkinKENARlik), c.frame) << c.skin;
    }
}

TEST_F(SkinShopTest, ExactlyThePriceBuysTheSkinAndTheNextRunWearsItWithItsFittedHat) {
    Open(kSkinPrice);
    // Saved for the run loaded at the end, which has to show this hat in the orange skin's own
    // fitting.
    store->Set(keys::kHat, "lufi");
    ASSERT_TRUE(Tap("orangebtn"));
    EXPECT_TRUE(Shown(sn::kSKinBUYpanel));
    // The saved index counts from 1: orange is 2, like its tag d2. Opening the panel leaves the
    // worn skin alone until the buy button is tapped.
    EXPECT_EQ(store->Get(keys::kSkinDeger), 2);
    EXPECT_EQ(store->Get(keys::kSkin), "");
    ASSERT_TRUE(Tap(sn::kSKinAL));
    EXPECT_EQ(store->Get(keys::kSkin), "orange");
    EXPECT_EQ(store->GetInt("orangedurum"), 1);
    EXPECT_EQ(store->Get(keys::kGem), 0);
    EXPECT_EQ(GemCounter(), "0");
    EXPECT_FALSE(Object("d2").activeSelf());
    EXPECT_EQ(Anchored(sn::kSkinKENARlik), glm::vec2(42.0f, -80.0f));
    EXPECT_FALSE(Shown(sn::kSKinBUYpanel));
    EXPECT_TRUE(Shown(sn::kSatinalindiVFX));
    EXPECT_EQ(store->Get(keys::kSkinDeger), 2) << "kept after the purchase";

    ASSERT_TRUE(Tap(sn::kNoneSkin));
    // The key must still exist, or the empty string below could not be told from a skin that was
    // never saved.
    EXPECT_TRUE(store->Has(keys::kSkin));
    EXPECT_EQ(store->Get(keys::kSkin), "") << "no skin is the empty string, not a word";
    EXPECT_EQ(Anchored(sn::kSkinKENARlik), glm::vec2(42.0f, 72.0f));
    // Orange is owned by now, so the same tap that opened the buy panel before puts the skin on
    // directly.
    ASSERT_TRUE(Tap("orangebtn"));
    EXPECT_FALSE(Shown(sn::kSKinBUYpanel));
    EXPECT_EQ(store->Get(keys::kSkin), "orange");

    LoadRun();
    GameObject& skin = Object("orange");
    EXPECT_TRUE(skin.activeSelf());
    // Two objects are called "lufi", the skin's child and the plain hat, so the fitted one is
    // looked up through its skin.
    ASSERT_NE(skin.FindChild("lufi"), nullptr);
    EXPECT_TRUE(skin.FindChild("lufi")->activeSelf());
    EXPECT_FALSE(Object("lufi").activeSelf()) << "the plain hat stays off under a skin";
}

TEST_F(SkinShopTest, OneGemShortIsRefusedAndAnIndexOutsideTheSkinsBuysNothing) {
    Open(kSkinPrice - 1);
    ASSERT_TRUE(Tap("baseballbtn"));
    ASSERT_TRUE(Tap(sn::kSKinAL));
    EXPECT_TRUE(Shown(sn::kNogem));
    EXPECT_TRUE(Shown(sn::kSKinBUYpanel));
    EXPECT_TRUE(Get<AudioSource>(sn::kERROR).isPlaying());
    EXPECT_EQ(store->Get(keys::kGem), kSkinPrice - 1);
    EXPECT_EQ(store->GetInt("baseballdurum"), 0);
    EXPECT_EQ(store->Get(keys::kSkin), "");

    // 9000 gems pay for any skin, so only the index can stop the purchase. Valid ones are 1 to 3;
    // 0 and 4 lie just outside.
    store->Set(keys::kGem, 9000);
    for (std::int32_t index : {0, 4, -1}) {
        store->Set(keys::kSkinDeger, index);
        // Called directly, because tapping a skin first would save a valid index over the one
        // under test.
        Get<SkinsPANELkontrol>(sn::kSKinBUYpanel).SKinAL();
        EXPECT_EQ(store->Get(keys::kGem), 9000) << index;
        EXPECT_EQ(store->Get(keys::kSkin), "") << index;
    }
}

}  // namespace
}  // namespace glumo::game
