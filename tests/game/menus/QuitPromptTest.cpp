// The menu's way out: going back on the main menu asks "quit Glumo?", "no" or going back again
// keeps the game, "yes" ends it as closing the window does; the rating gate is left as it is. A
// program that cannot end itself offers no way out.
#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/menus/QuitPrompt.hpp"
#include "tests/support/MenuSceneFixture.hpp"

namespace glumo {
namespace {

namespace menunames = game::menunames;

struct QuitPromptTest : ::testing::Test, testing::MenuSceneFixture {
    void LoadRatedMenu() {
        WriteFirstStartDefaults();
        game::WriteFirstStartMarker(*store);
        store->Set(game::keys::kMustVote, game::values::kIki);
        LoadMenu();
    }
    bool Asking() { return Object(menunames::kQuitPrompt).activeInHierarchy(); }
    void Back() {
        engine.ui().focus().Back();
        Step();
    }
};

TEST_F(QuitPromptTest, GoingBackAsksAndNoOrBackAgainKeepsTheGame) {
    LoadRatedMenu();
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Get<Text>(menunames::kQuitTitle).text, "quit Glumo?");
    Back();
    ASSERT_TRUE(Asking()) << "Escape on the menu asks";
    Back();
    EXPECT_FALSE(Asking()) << "and again puts the question away";

    Tap(menunames::kQuitButton);  // the mouse, on the corner button
    Step();
    ASSERT_TRUE(Asking());
    Tap(menunames::kQuitNo);
    Step();
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(engine.application().quitRequested());
    // The keyboard's first press on the question keeps the game: the focus starts on "no".
    Back();
    engine.ui().focus().Press();
    Step();
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(engine.application().quitRequested());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(QuitPromptTest, YesEndsTheGameAsClosingTheWindowDoes) {
    LoadRatedMenu();
    Back();
    Tap(menunames::kQuitYes);
    Step();
    EXPECT_TRUE(engine.application().quitRequested());
}

// In a browser the page is closed by its tab; a way out there would only freeze it.
TEST_F(QuitPromptTest, WhereTheProgramCannotEndItselfTheMenuOffersNoWayOut) {
    engine.application().canQuit = false;
    LoadRatedMenu();
    EXPECT_FALSE(Object(menunames::kQuitButton).activeInHierarchy());
    Back();
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(engine.application().quitRequested());
    EXPECT_TRUE(Object(menunames::kBtn).activeInHierarchy()) << "the rest of the menu is there";
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(QuitPromptTest, TheRatingGateStaysInFrontAndGoingBackThereAsksNothing) {
    WriteFirstStartDefaults();
    LoadMenu();
    Tap(menunames::kBtn);
    Step();
    ASSERT_TRUE(Object(menunames::kMustvote).activeInHierarchy());
    Back();
    EXPECT_FALSE(Asking());
    EXPECT_TRUE(Object(menunames::kMustvote).activeInHierarchy());
}

}  // namespace
}  // namespace glumo
