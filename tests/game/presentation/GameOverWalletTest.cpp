// The game-over panel's wallet and "new best!": the gems under the gem continue, and the badge
// only for a run that beat the best it started with, popping in unless motion is reduced.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/presentation/GameOverWallet.hpp"
#include "tests/support/RunSceneFixture.hpp"

namespace glumo {
namespace {

namespace names = game::names;

struct GameOverWalletTest : ::testing::Test, testing::RunSceneFixture {
    bool Badge() { return Object(names::kNewBestBadge).activeInHierarchy(); }
    // Lets the idle ball meet its obstacle, then one frame for the panel's own reading.
    void Die() {
        ASSERT_TRUE(RunUntil([&] { return Object(names::kBittiscreen).activeInHierarchy(); }, 120.0));
        Step();
    }
};

TEST_F(GameOverWalletTest, TheWalletShowsTheSavedGemsAndAnUnbeatenBestGetsNoBadge) {
    WriteFirstStartDefaults();
    store->Set(game::keys::kGem, 140);
    store->Set(game::keys::kHighScore, 1.0e9f);
    LoadRun();
    Die();
    const int gems = store->Get(game::keys::kGem);  // 140 and what the run picked up
    EXPECT_GE(gems, 140);
    EXPECT_EQ(Get<Text>(names::kWallet).text, "you have " + std::to_string(gems) + " gems");
    EXPECT_FALSE(Badge());
    // Gems that arrive while the screen is up (a rewarded advert's) show at once.
    store->Set(game::keys::kGem, 500);
    Step();
    EXPECT_EQ(Get<Text>(names::kWallet).text, "you have 500 gems");
}

TEST_F(GameOverWalletTest, ABeatenBestGetsTheBadgeWhichPopsInOrJustShowsUnderReducedMotion) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        WriteFirstStartDefaults();
        store->Set(game::keys::kHighScore, 0.0f);
        engine.application().settings.reducedMotion = reduced;
        LoadRun();
        Die();
        ASSERT_TRUE(Badge());
        EXPECT_EQ(Get<Text>(names::kNewBestText).text, "new best!");
        const Transform& badge = Object(names::kNewBestBadge).transform();
        if (reduced) {
            EXPECT_FLOAT_EQ(badge.localScale.x, 1.0f) << "no pop";
        } else {
            EXPECT_LT(badge.localScale.x, 0.5f) << "it starts small";
            RunFor(game::GameOverWallet::kPopSeconds + 0.1);
            EXPECT_FLOAT_EQ(badge.localScale.x, 1.0f);
        }
    }
}

}  // namespace
}  // namespace glumo
