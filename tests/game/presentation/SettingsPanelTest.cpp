// The settings panel on the real menu and pause screen: its sliders, switches and list of
// controls change the player's settings the application keeps (never the saved game, whose sound
// switch stays), and reduced motion stills the pulsing buttons and the shakes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/presentation/ButtonPulse.hpp"
#include "game/scenes/kit/SettingsScreen.hpp"
#include "game/scenes/kit/UiKit.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "tests/support/MenuSceneFixture.hpp"

namespace glumo {
namespace {

namespace names = game::settingsnames;
namespace menunames = game::menunames;

struct SettingsPanelTest : ::testing::Test, testing::MenuSceneFixture {
    // A reference to the live settings, so a test can read what the panel changed and also change
    // a value behind the panel's back.
    PlayerSettings& settings() { return engine.application().settings; }
    bool Up() { return Object(names::kSettingsPanel).activeInHierarchy(); }
    std::string TextOf(const char* name) { return Get<Text>(name).text; }
    void LoadRatedMenu() {
        // The store is filled before LoadMenu, so the menu starts from these values and not from
        // an empty store.
        WriteFirstStartDefaults();
        game::WriteFirstStartMarker(*store);
        store->Set(game::keys::kMustVote, game::values::kIki);
        LoadMenu();
    }
    // A press of the mouse at a fraction of the way along a slider's track.
    void PressAlong(const char* track, float fraction) {
        // The corners read next come from the layout, so it is brought up to date first.
        engine.ui().Layout();
        const auto corners = Get<Image>(track).rectTransform()->WorldCorners();
        // Corners 0 and 2 are opposite ones, so x runs between the track's ends and y is its
        // middle. A track from x 100 to 300 pressed at 0.25 is touched at x 150.
        const glm::vec2 at{corners[0].x + (corners[2].x - corners[0].x) * fraction,
                           (corners[0].y + corners[2].y) * 0.5f};
        // Press and release fall in separate frames, so the interface sees the touch held for one
        // frame before it ends.
        engine.input().BeginTouch(0, at);
        Step();
        engine.input().EndTouch(0, at);
        Step();
    }
};

TEST_F(SettingsPanelTest, TheMenusPanelSetsVolumesFullScreenAndReducedMotionAndListsTheControls) {
    LoadRatedMenu();
    EXPECT_FALSE(Up());
    Tap(menunames::kSettingsButton);
    Step();
    ASSERT_TRUE(Up());
    EXPECT_EQ(TextOf(names::kMusicText), "music 100");
    EXPECT_NE(TextOf(names::kControlsText).find("full screen: F11"), std::string::npos);

    // Each press takes off 10, so two bring the music from 100 to 80.
    Tap(names::kMusicDown);
    Tap(names::kMusicDown);
    Tap(names::kEffectsUp);  // already full
    Step();
    EXPECT_EQ(settings().musicVolume, 80);
    EXPECT_EQ(settings().effectsVolume, 100);
    EXPECT_EQ(TextOf(names::kMusicText), "music 80");
    // The bar's fill is the volume over 100, so 80 shows as 0.8.
    EXPECT_FLOAT_EQ(Get<Image>(names::kMusicFill).fillAmount(), 0.8f);

    PressAlong(names::kEffectsTrack, 0.25f);
    // The volume is a whole number worked out from a screen position, hence the tolerance of 1.
    EXPECT_NEAR(settings().effectsVolume, 25, 1) << "a press on the track sets the volume where it is";
    EXPECT_EQ(TextOf(names::kEffectsText), "effects " + std::to_string(settings().effectsVolume));

    Tap(names::kFullscreenButton);
    Tap(names::kMotionButton);
    Step();
    EXPECT_TRUE(settings().fullscreen);
    EXPECT_TRUE(settings().reducedMotion);
    EXPECT_EQ(Object(names::kMotionButton).FindChild(game::ui::kCaption)->GetComponent<Text>()->text,
              "reduced motion: on");
    // This bypasses the button, so the caption can only be right if the panel reads the settings
    // again while it is open.
    settings().fullscreen = false;  // F11 in the window, while the panel is open
    Step();
    EXPECT_EQ(Object(names::kFullscreenButton).FindChild(game::ui::kCaption)->GetComponent<Text>()->text,
              "full screen: off");

    engine.ui().focus().Back();  // Escape
    Step();
    EXPECT_FALSE(Up()) << "back closes the panel";
    EXPECT_FALSE(Object(menunames::kQuitPrompt).activeInHierarchy()) << "and asks nothing more";
    EXPECT_EQ(store->Get(game::keys::kMusic), game::values::kOn) << "the game's own sound switch stays";
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SettingsPanelTest, ReducedMotionRestsThePlayButtonsPulseUntilItIsOff) {
    LoadRatedMenu();
    const Transform& play = Object(menunames::kBtn).transform();
    settings().reducedMotion = true;
    // The pulse is not cut off at once, so the run must outlast the half in progress; only then is
    // the scale the resting one, kShrink.
    RunFor(2.5);  // the half under way ends, then it rests
    const float rest = play.localScale.x;
    EXPECT_FLOAT_EQ(rest, game::BKani::kShrink);
    RunFor(1.5);
    EXPECT_FLOAT_EQ(play.localScale.x, rest) << "a resting button does not breathe";

    settings().reducedMotion = false;
    RunFor(0.5);
    EXPECT_GT(play.localScale.x, rest) << "it breathes again";
}

TEST_F(SettingsPanelTest, ThePauseScreenOpensItOverItselfAndReducedMotionKeepsTheDeathStill) {
    WriteFirstStartDefaults();
    LoadRun();
    // Set before the death, so the game-over panel meets reduced motion from its first frame.
    settings().reducedMotion = true;
    Tap(game::names::kPausebtn);
    Step();
    Tap(game::names::kPauseSettings);
    Step();
    ASSERT_TRUE(Up());
    engine.ui().focus().Back();
    Step();
    EXPECT_FALSE(Up());
    EXPECT_TRUE(Object(game::names::kPausedpanel).activeInHierarchy()) << "back leaves the pause as it was";

    Tap(game::names::kDevam);
    GameObject& panel = Object(game::names::kDeadscreen);
    // The resting place is taken before the run ends; any later offset from it counts as a shake.
    const glm::vec3 still = panel.transform().localPosition;
    // Nothing steers the ball from here, so the run ends by itself; the limit makes the test fail
    // instead of looping forever if it does not.
    ASSERT_TRUE(RunUntil([&] { return Object(game::names::kBittiscreen).activeInHierarchy(); }, 120.0));
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Checked in every frame, because a shake that had already died down would pass a single
        // look at the end.
        ASSERT_EQ(panel.transform().localPosition, still) << "the game-over panel shook at frame " << frame;
    }
}

}  // namespace
}  // namespace glumo
