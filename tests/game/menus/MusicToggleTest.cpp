// The menu's sound button and the menu music, coming from the start, a run or the shop.
#include <gtest/gtest.h>

#include "engine/ui/Text.hpp"
#include "tests/support/MenuSceneFixture.hpp"

namespace glumo::game {
namespace {

namespace mn = menunames;
using testing::MenuSceneFixture;

struct ToggleRig : MenuSceneFixture {
    explicit ToggleRig(const char* music) {
        WriteFirstStartDefaults();
        game::WriteFirstStartMarker(*store);
        store->Set(keys::kMusic, music);
    }
    const Text& label() { return Get<Text>(mn::kYazi); }
};

TEST(MusicACIKMI, TheButtonFlipsTheSwitchWithItsLabelAndTheMusic) {
    ToggleRig f(values::kOn);
    f.LoadMenu();
    EXPECT_EQ(f.label().text, "Sounds -> on");
    EXPECT_EQ(f.label().color, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    AudioSource& music = f.music();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume(), 0.55f);
    EXPECT_FLOAT_EQ(music.reverbZoneMix(), 0.17f);
    EXPECT_TRUE(music.loop());
    EXPECT_EQ(music.priority(), 0);

    f.Tap(mn::kButon);
    EXPECT_EQ(f.label().text, "Sounds -> off");
    EXPECT_EQ(f.label().color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(f.store->Get(keys::kMusic), values::kOff);
    EXPECT_FALSE(music.isPlaying());

    f.RunFor(0.5);
    f.Tap(mn::kButon);
    EXPECT_EQ(f.label().text, "Sounds -> on");
    EXPECT_EQ(f.store->Get(keys::kMusic), values::kOn);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_LT(music.time(), 0.05) << "from its start";
}

// Where the player comes from decides whether the music is started (x 0) or left playing (x 1).
TEST(MusicACIKMI, BackFromTheShopTheMusicPlaysOnWithoutARestart) {
    ToggleRig f(values::kOn);
    f.LoadMenu();
    f.RunFor(1.0);
    const double before = f.music().time();
    ASSERT_GT(before, 0.9);
    MarketAc::x = 1;
    f.LoadMenu();
    EXPECT_TRUE(f.music().isPlaying());
    EXPECT_GE(f.music().time(), before) << "not restarted";
    EXPECT_EQ(f.soundRoots().size(), 1u);

    // A press turning the music back on plays it from its start whatever x holds.
    f.Tap(mn::kButon);
    f.Tap(mn::kButon);
    EXPECT_LT(f.music().time(), 0.05);
}

TEST(MusicACIKMI, OffKeepsTheMenuSilentAndAnUnknownSwitchChangesNothing) {
    {
        ToggleRig f(values::kOff);
        f.LoadMenu();
        EXPECT_FALSE(f.music().isPlaying());
        EXPECT_EQ(f.label().text, "Sounds -> off");
    }
    ToggleRig f("loud");
    f.LoadMenu();
    EXPECT_FALSE(f.music().isPlaying());
    const std::string before = f.label().text;
    f.Tap(mn::kButon);
    EXPECT_EQ(f.label().text, before);
    EXPECT_EQ(f.store->Get(keys::kMusic), "loud");
    EXPECT_FALSE(f.music().isPlaying());
}

}  // namespace
}  // namespace glumo::game
