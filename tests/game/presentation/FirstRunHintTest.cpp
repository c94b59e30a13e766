// The first-run hint over the road: shown only when the application asks, gone after the first
// swipe, which also tells the application it is no longer wanted, or with the run's end; the run
// goes on meanwhile.
#include <gtest/gtest.h>

#include "engine/core/Time.hpp"
#include "tests/support/RunSceneFixture.hpp"

namespace glumo {
namespace {

namespace names = game::names;

struct FirstRunHintTest : ::testing::Test, testing::RunSceneFixture {
    bool HintShown() { return Object(names::kHintPlate).activeInHierarchy(); }
};

TEST_F(FirstRunHintTest, ShownWhenAskedUntilTheFirstSwipeWithoutStoppingTheRun) {
    WriteFirstStartDefaults();
    engine.application().showHints = true;
    LoadRun();
    EXPECT_TRUE(HintShown());
    RunFor(0.5);
    EXPECT_TRUE(HintShown()) << "it waits for a swipe, not for time";
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(run().dead);

    Swipe({0.0f, 60.0f});  // up: a jump
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(engine.application().showHints);

    // The next run, in this program or the next, shows none.
    ASSERT_TRUE(engine.scenes().LoadNow(game::kRunScene));
    Step();
    EXPECT_FALSE(HintShown());
}

// A new player who never swipes meets the first obstacle: the hint goes with the run, so the
// game-over panel stands alone, and the next run shows it again.
TEST_F(FirstRunHintTest, AnIdleFirstDeathTakesTheHintAwayAndTheNextRunShowsItAgain) {
    WriteFirstStartDefaults();
    engine.application().showHints = true;
    LoadRun();
    ASSERT_TRUE(RunUntil([&] { return Object(names::kBittiscreen).activeInHierarchy(); }, 120.0))
        << "the idle ball never met an obstacle";
    Step();
    EXPECT_FALSE(HintShown()) << "the hint stays up under the game-over panel";
    EXPECT_TRUE(engine.application().showHints);

    ASSERT_TRUE(engine.scenes().LoadNow(game::kRunScene));
    Step();
    EXPECT_TRUE(HintShown());
}

TEST_F(FirstRunHintTest, NotShownUnlessAsked) {
    WriteFirstStartDefaults();
    LoadRun();
    EXPECT_FALSE(HintShown());
}

}  // namespace
}  // namespace glumo
