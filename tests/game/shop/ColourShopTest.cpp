// The colour shop on the real "Market": a tap chooses an owned colour or opens the buy panel; the
// buy button pays 250 for the colour waiting, or refuses with the panel, the shake of the camera
// object and (sound on) the error sound, writing nothing.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/audio/AudioSource.hpp"
#include "game/shop/RenkSatinal.hpp"
#include "game/shop/ShopFrames.hpp"
#include "tests/support/ShopSceneFixture.hpp"

namespace glumo::game {
namespace {

namespace sn = shopnames;

// Taps objects by name and then compares the saved keys with what the scene shows. Open prepares
// the save first and opens the colour panel last, because the shop reads the save as it starts;
// the test of a save without flags skips Open and does its own steps. A colour's flag runs
// opposite to a hat's: 0 is owned and 1 is for sale. FrameOf gives the place where the selection
// frame should stand, and CameraScale reads the scale that a refused purchase shakes.
struct ColourShopTest : ::testing::Test, testing::ShopSceneFixture {
    void Open(std::int32_t gems, const char* music = values::kOn) {
        WriteFirstStartDefaults();
        store->Set(keys::kGem, gems);
        store->Set(keys::kMusic, music);
        LoadShop();
        // A failed ASSERT returns from Open alone, so the calling test is marked as failed but
        // still runs on.
        ASSERT_TRUE(Tap(sn::kColorbtn));
    }
    glm::vec2 FrameOf(const char* colour) {
        // The index is dereferenced unchecked, so the name must be one the catalogue knows.
        return catalogue::kColourFrames[*catalogue::ColourIndex(colour)];
    }
    glm::vec3 CameraScale() { return Object(sn::kCaamera).transform().localScale; }
};

TEST_F(ColourShopTest, TheFirstColourIsChosenAtOnceAndAColourForSaleOpensTheBuyPanel) {
    Open(0);
    // The defaults already choose mavi1, so another colour is saved first; otherwise the check
    // after the tap would pass without a write.
    store->Set(keys::kRenk, "yesil2");
    ASSERT_TRUE(Tap("mavi1"));
    EXPECT_EQ(store->Get(keys::kRenk), "mavi1");
    EXPECT_EQ(Anchored(sn::kKenarlik), FrameOf("mavi1"));
    EXPECT_FALSE(Shown(sn::kSAtinal));

    for (const char* colour : {"mavi2", "mor4", "siyah"}) {
        ASSERT_TRUE(Tap(colour));
        EXPECT_TRUE(Shown(sn::kSAtinal)) << colour;
        EXPECT_EQ(Get<RenkSatinal>(sn::kSAtinal).renk, colour);
        EXPECT_EQ(store->Get(keys::kRenk), "mavi1") << colour;
        EXPECT_EQ(Anchored(sn::kKenarlik), FrameOf("mavi1")) << colour;
        // Closing the panel here makes the next pass prove that its own tap opened it.
        ASSERT_TRUE(Tap(sn::kSatinalkapa));
    }
}

TEST_F(ColourShopTest, ExactlyThePriceBuysTheColourAndATapThenChoosesItWithoutThePanel) {
    Open(kColourPrice);
    ASSERT_TRUE(Tap("sari2"));
    ASSERT_TRUE(Tap(sn::kRenkal));
    EXPECT_EQ(store->Get(keys::kGem), 0);
    EXPECT_EQ(GemCounter(), "0");
    // Buying turns the colour's flag from 1 to 0.
    EXPECT_EQ(store->GetInt("sari2durum"), 0);
    EXPECT_EQ(store->Get(keys::kRenk), "sari2");
    EXPECT_EQ(Anchored(sn::kKenarlik), glm::vec2(-18.19f, -26.5f));
    EXPECT_FALSE(Object("s2st").activeSelf());
    EXPECT_FALSE(Shown(sn::kSAtinal));
    EXPECT_TRUE(Shown(sn::kSatinalindiVFX));
    EXPECT_TRUE(Get<AudioSource>(sn::kSatinalindi).isPlaying());

    // Choosing another colour first means that the second tap on sari2 has to write the choice and
    // move the frame itself.
    ASSERT_TRUE(Tap("mavi1"));
    ASSERT_TRUE(Tap("sari2"));
    EXPECT_FALSE(Shown(sn::kSAtinal));
    EXPECT_EQ(store->Get(keys::kRenk), "sari2");
    EXPECT_EQ(Anchored(sn::kKenarlik), glm::vec2(-18.19f, -26.5f));
}

TEST_F(ColourShopTest, OneGemShortIsRefusedAndNothingIsWritten) {
    for (const char* music : {values::kOn, values::kOff}) {
        SCOPED_TRACE(music);
        Open(kColourPrice - 1, music);
        ASSERT_TRUE(Tap("mor1"));
        ASSERT_TRUE(Tap(sn::kRenkal));
        EXPECT_TRUE(Shown(sn::kNogem));
        EXPECT_TRUE(Shown(sn::kSAtinal)) << "the buy panel stays open";
        EXPECT_EQ(Get<AudioSource>(sn::kERROR).isPlaying(), std::string(music) == values::kOn);
        EXPECT_FALSE(Get<AudioSource>(sn::kSatinalindi).isPlaying());
        EXPECT_EQ(store->Get(keys::kGem), kColourPrice - 1);
        EXPECT_EQ(store->GetInt("mor1durum"), 1);
        EXPECT_EQ(store->Get(keys::kRenk), "mavi1");
        EXPECT_TRUE(Object("mo1st").activeSelf());
        // The camera object shakes for a second and comes to rest where it started.
        RunFor(0.3);
        EXPECT_NE(CameraScale(), glm::vec3(1.0f));
        // 0.3 + 0.8 = 1.1 s since the press, just past the one-second shake.
        RunFor(0.8);
        EXPECT_EQ(CameraScale(), glm::vec3(1.0f));
        ASSERT_TRUE(Tap(sn::kNogemKapa));
        EXPECT_FALSE(Shown(sn::kNogem));
        EXPECT_FALSE(Shown(sn::kSAtinal));
    }
}

TEST_F(ColourShopTest, ASecondPressMidShakeStartsAgainFromRest) {
    Open(10);
    ASSERT_TRUE(Tap("kirmizi3"));
    ASSERT_TRUE(Tap(sn::kRenkal));
    RunFor(0.3);
    ASSERT_NE(CameraScale(), glm::vec3(1.0f));
    ASSERT_TRUE(Tap(sn::kRenkal));
    // The press puts the scale back to 1 before shaking again. Taking the half-shaken scale as the
    // new rest would leave the object at the wrong size for good.
    EXPECT_EQ(CameraScale(), glm::vec3(1.0f));
    RunFor(0.5);
    EXPECT_NE(CameraScale(), glm::vec3(1.0f));
    // The second shake is timed from its own press: 0.5 + 0.6 = 1.1 s.
    RunFor(0.6);
    EXPECT_EQ(CameraScale(), glm::vec3(1.0f));
}

TEST_F(ColourShopTest, AColourWithoutAFlagCountsAsOwned) {
    // With no gems a purchase is impossible, so the choice below can come only from the colour
    // counting as owned.
    store->Set(keys::kGem, 0);
    LoadShop();  // a fresh save: no flags at all
    ASSERT_TRUE(Tap(sn::kColorbtn));
    ASSERT_TRUE(Tap("turuncu3"));
    EXPECT_FALSE(Shown(sn::kSAtinal));
    EXPECT_EQ(store->Get(keys::kRenk), "turuncu3");
    EXPECT_EQ(Anchored(sn::kKenarlik), glm::vec2(24.0f, 42.5f));
}

}  // namespace
}  // namespace glumo::game
