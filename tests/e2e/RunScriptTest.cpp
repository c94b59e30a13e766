// Runs of the run scene through the real program: a script plays, state dumps tell what happened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/scenes/run/RunObjectNames.hpp"
#include "tests/support/ScriptedProgram.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;
namespace names = game::names;
using nlohmann::json;

// Without steering the ball dies within a few seconds: the wide barrier spans every lane.
constexpr const char* kUntilDead = "wait 8\n";

// Each test starts on the run scene, acts only through its script and judges the game by the JSON
// dumps the script asks for. A dump shows the state at its place in the script, so the waits
// before it are part of what is tested.
struct RunScriptTest : testing::ScriptedProgram {
    // Plays the script on "OYUN" headless with seed 1; `dump NAME` lines write dir/NAME.json.
    void Play(const std::string& script, std::vector<std::string> extra = {}) {
        // The scene goes in front of the caller's own arguments. The list is taken by value, so
        // the insertion leaves the caller's copy alone.
        extra.insert(extra.begin(), {"--scene", "OYUN"});
        PlayScript(script, extra);
    }
};

// The balance starts at 5 rather than 0 to tell adding from overwriting: with 12 gems gathered the
// saved value must be 17, not 12.
TEST_F(RunScriptTest, ADeathShowsTheGameOverScreenCreditsGemsAndOffersBothContinues) {
    // The bot gathers gems for a while; a finger held still then keeps its hands off until the
    // ball dies with them.
    Play(std::string("set int GEM 5\nwait 25\ntouch down 10 10\n") + "wait 12\n" + Dump("dead") + "quit\n",
         {"--autoplay"});
    const json dead = Read("dead");
    EXPECT_EQ(dead["scene"], "OYUN");
    EXPECT_TRUE(dead["components"]["SONSUZYOL"]["dead"]);
    EXPECT_TRUE(Shown(dead, names::kBittiscreen));
    EXPECT_TRUE(Shown(dead, names::kRespawnad));
    EXPECT_TRUE(Shown(dead, names::kResapwncoin));
    EXPECT_FALSE(Shown(dead, names::kPausebtn));
    // The space before the line break belongs to the expected text, so the match is exact.
    EXPECT_EQ(Object(dead, names::kRespawncointxt)["text"], "100 gem \ncontinue");
    const int collected = dead["components"]["Karakter"]["i"];
    // With nothing gathered the next check would compare 5 with 5 and pass without any credit
    // being made, so the test stops here instead.
    ASSERT_GT(collected, 0) << "the run must gather gems for the credit to show";
    EXPECT_EQ(dead["settings"]["GEM"]["value"], 5 + collected);
    EXPECT_FLOAT_EQ(dead["components"]["ScoreXhizlanma"]["hiz"], 0.0f);
}

TEST_F(RunScriptTest, TheGemContinuePaysThePriceAndTheRunGoesOn) {
    // The first continue costs 100 gems, so setting GEM to 100 makes it affordable whatever the
    // run gathers.
    Play(std::string("set int GEM 100\n") + kUntilDead + Dump("dead") + Tap(names::kResapwncoin) +
         "wait 6\n" + Dump("after") + "quit\n");
    const json dead = Read("dead");
    const json after = Read("after");
    // The balance is compared with the one at death, not with the 100 set at the start, because
    // the ball may pick up gems before it dies: 103 at death must become 3.
    EXPECT_EQ(after["settings"]["GEM"]["value"].get<int>() + 100,
              dead["settings"]["GEM"]["value"].get<int>());
    EXPECT_FALSE(Shown(after, names::kBittiscreen));
    EXPECT_FALSE(after["components"]["SONSUZYOL"]["dead"]) << "the countdown has ended";
    EXPECT_GT(after["components"]["ScoreXhizlanma"]["hiz"].get<float>(), 0.0f);
}

TEST_F(RunScriptTest, TheAdvertContinueWorksOnceThenItsOfferIsHiddenAndThePriceDoubles) {
    // The advert's answer must follow the tap that asks for it. The second long wait lets the
    // unsteered ball die again, so that the offers of the second death can be seen.
    Play(kUntilDead + Tap(names::kRespawnad) + "advert reward\nwait 6\n" + Dump("continued") + kUntilDead +
         Dump("again") + "quit\n");
    const json continued = Read("continued");
    EXPECT_FALSE(continued["components"]["SONSUZYOL"]["dead"]);
    EXPECT_FALSE(Shown(continued, names::kBittiscreen));
    const json again = Read("again");
    EXPECT_TRUE(again["components"]["SONSUZYOL"]["dead"]);
    EXPECT_FALSE(Shown(again, names::kRespawnad));
    EXPECT_TRUE(Shown(again, names::kResapwncoin));
    // The price was 100 for the first continue. One continue by advert is enough to raise it to
    // 200, though no gems were paid.
    EXPECT_EQ(Object(again, names::kRespawncointxt)["text"], "200 gem \ncontinue");
}

TEST_F(RunScriptTest, LosingFocusPausesAndTheResumeCountsDownInRealTime) {
    // The resume button is tapped only after focus is back. The dumps then fall 1.5 s and 4.5 s
    // after that tap, one inside the countdown and one past its end.
    Play("wait 1\nfocus lost\nwait 2\n" + Dump("paused") + "focus gained\n" + Tap(names::kDevam) +
         "wait 1.5\n" + Dump("counting") + "wait 3\n" + Dump("resumed") + "quit\n");
    const json paused = Read("paused");
    EXPECT_FLOAT_EQ(paused["timeScale"], 0.0f);
    EXPECT_TRUE(Shown(paused, names::kPausedpanel));
    // The flag is set during a pause too, so it means that the run is halted and not only that the
    // ball has died.
    EXPECT_TRUE(paused["components"]["SONSUZYOL"]["dead"]);
    const json counting = Read("counting");
    EXPECT_TRUE(Shown(counting, names::kWaitobj));
    EXPECT_EQ(Object(counting, names::kWaitobj)["text"], "2");
    const json resumed = Read("resumed");
    EXPECT_FLOAT_EQ(resumed["timeScale"], 1.0f);
    EXPECT_FALSE(resumed["components"]["SONSUZYOL"]["dead"]);
}

TEST_F(RunScriptTest, ASwipeChangesLaneAndTheScoreClimbs) {
    Play("wait 0.5\n" + Dump("start") + "swipe left\nwait 0.3\n" + Dump("left") + "quit\n");
    const json start = Read("start");
    const json left = Read("left");
    EXPECT_EQ(left["components"]["KarakterHARAKET"]["durum"], 0);
    // The middle lane lies at x 0 and the left one at -1.5. The tolerance of 0.001 requires the
    // move to be finished within the 0.3 s wait, not merely begun.
    EXPECT_NEAR(Object(left, names::kKarkter)["position"][0].get<float>(), -1.5f, 1e-3f);
    EXPECT_GT(left["components"]["Score"]["scoreartis"].get<float>(),
              start["components"]["Score"]["scoreartis"].get<float>());
    // The third coordinate is the way forward, which must keep growing while the ball changes
    // lane.
    EXPECT_GT(Object(left, names::kKarkter)["position"][2].get<float>(),
              Object(start, names::kKarkter)["position"][2].get<float>());
}

TEST_F(RunScriptTest, RetryReloadsTheRunAndBackToMenuLeavesIt) {
    // The first dump comes 0.5 s after the retry, before the 0.9 s delay is over, and the second
    // at 1.5 s, after it. The new run is then left to die as well, since the way back to the menu
    // is tapped on its game over screen.
    Play(kUntilDead + Tap(names::kTekrar) + "wait 0.5\n" + Dump("waiting") + "wait 1\n" + Dump("retried") +
         kUntilDead + Tap(names::kBacktomenuobejct) + "wait 1.5\n" + Dump("menu") +
         // The menu's first start on this fresh folder asks for a rating before the first play.
         "tap btn\nwait 0.1\ntap mustvotetiklandi\nwait 0.1\ntap btn\nwait 1\n" + Dump("again") + "quit\n");
    const json waiting = Read("waiting");
    EXPECT_TRUE(waiting["components"]["SONSUZYOL"]["dead"]) << "the load waits 0.9 s";
    const json retried = Read("retried");
    EXPECT_EQ(retried["scene"], "OYUN");
    EXPECT_FALSE(retried["components"]["SONSUZYOL"]["dead"]);
    EXPECT_FALSE(Shown(retried, names::kBittiscreen));
    EXPECT_EQ(Read("menu")["scene"], "ANAMENU");
    EXPECT_EQ(Read("again")["scene"], "OYUN") << "the menu's play button starts a new run";
}

TEST_F(RunScriptTest, ATapOnAMissingButtonFailsTheRun) {
    // The script has no quit line: the failed tap itself must end the program. The tap stands on
    // the second line, which is the number the message has to give.
    std::ofstream(dir / "script.txt") << "wait 0.1\ntap nosuchbutton\n";
    result = testing::RunProcess(GLUMO_BINARY,
                                 {"--headless", "--scene", "OYUN", "--data-dir", (dir / "data").string(),
                                  "--script", (dir / "script.txt").string()},
                                 {"XDG_STATE_HOME=" + (dir / "state").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("script.txt:2: there is no active button named \"nosuchbutton\""),
              std::string::npos)
        << result.err;
}

}  // namespace
}  // namespace glumo
