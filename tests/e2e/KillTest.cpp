// The real program killed with SIGKILL at random moments while the bot plays and dies over and
// over (every death writes gems and maybe the high score, every retry reloads the scene): after
// each kill the save passes PRAGMA integrity_check, the next start opens it without keeping
// anything aside, and the high score on disk never goes down.
//
// A short loop runs with every test run; GLUMO_KILL_ROUNDS asks for more (scripts/kill-test).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <variant>

#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "tests/support/DiskImage.hpp"
#include "tests/support/Subprocess.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;

constexpr int kDefaultRounds = 24;
// Real seconds from start to kill: from the store's opening into a few deaths of play.
constexpr double kEarliestKill = 0.25;
constexpr double kLatestKill = 0.9;

int Rounds() {
    const char* asked = std::getenv("GLUMO_KILL_ROUNDS");
    const int rounds = asked != nullptr ? std::atoi(asked) : 0;
    return rounds > 0 ? rounds : kDefaultRounds;
}

// A finger held down keeps the bot's hands off, so the ball dies; once lifted the bot continues
// for gems (the price doubles each time), then by advert, then retries.
std::string DyingScript() {
    std::string script = "set int GEM 100000\n";
    for (int i = 0; i < 200; ++i) script += "touch down 10 10\nwait 1\ntouch up 10 10\nwait 2\n";
    return script;
}

std::optional<float> HighScore(const testing::DiskImage& image) {
    const auto it = image.values.find("HighScore");
    if (it == image.values.end()) return std::nullopt;
    return std::get<float>(it->second);
}

TEST(KillTest, ASaveKilledAtRandomMomentsStaysSoundAndItsHighScoreNeverGoesDown) {
    std::string pattern = (fs::temp_directory_path() / "glumo-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const fs::path saves = dir / "saves";
    std::ofstream(dir / "script.txt") << DyingScript();
    const std::vector<std::string> env{"XDG_STATE_HOME=" + (dir / "state").string()};

    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> when(kEarliestKill, kLatestKill);
    float best = 0.0f;
    int killedWhilePlaying = 0;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const double delay = when(random);
        testing::Process game(
            GLUMO_BINARY,
            {"--headless", "--autoplay", "--scene", "OYUN", "--seed", std::to_string(round + 1), "--script",
             (dir / "script.txt").string(), "--data-dir", saves.string(), "--seconds", "100000"},
            env);
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        game.Kill(SIGKILL);
        const testing::ProcessResult result = game.Wait();
        ASSERT_EQ(result.exitCode, 128 + SIGKILL) << "it ended on its own:\n" << result.err;
        ASSERT_EQ(result.err.find("[error]"), std::string::npos) << result.err;
        if (result.err.find("saved progress: ") != std::string::npos) ++killedWhilePlaying;

        const testing::DiskImage image = testing::DiskImage::Of(saves);
        ASSERT_TRUE(image.intact) << "after a kill " << delay << " s in";
        ASSERT_FALSE(image.keptAside) << "the next start would find the file bad";
        if (const auto score = HighScore(image)) {
            EXPECT_GE(*score, best) << "the high score went down";
            best = std::max(best, *score);
        }
    }
    EXPECT_GT(best, 0.0f) << "deaths wrote high scores";
    EXPECT_GT(killedWhilePlaying, rounds / 2) << "most kills came after the store was open";

    // A clean start on what the kills left: sound, nothing kept aside, the best score there.
    const testing::ProcessResult last = testing::RunProcess(
        GLUMO_BINARY, {"--headless", "--seconds", "0", "--data-dir", saves.string()}, env);
    EXPECT_EQ(last.exitCode, 0) << last.err;
    EXPECT_EQ(last.err.find("[error]"), std::string::npos) << last.err;
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    {
        auto store = SettingsStore::Open(saves, log);
        EXPECT_TRUE(store->persistent());
        EXPECT_EQ(store->GetFloat("HighScore"), best);
    }
    for (const auto& entry : fs::directory_iterator(saves)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "settings.db" || name == "settings.db.last-good") << "left behind: " << name;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace glumo
