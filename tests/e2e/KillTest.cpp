// The real program killed with SIGKILL at random moments of its start and while the bot plays
// and dies over and over (every death writes gems and maybe the high score, every continue pays,
// every retry reloads the scene): after
// each kill the save passes PRAGMA integrity_check, the next start opens it without keeping
// anything aside, and the high score on disk never goes down; every replay the kills left reads
// as a session cut off at its last block (or is empty: killed before its first write).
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
#include "engine/replay/ReplayReader.hpp"
#include "engine/store/SettingsStore.hpp"
#include "tests/support/DiskImage.hpp"
#include "tests/support/Subprocess.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;

constexpr int kDefaultRounds = 24;
// One round in four kills the game within this many real seconds of its start (making the save,
// its last good copy); the others a moment after a random tick of play, which the script marks
// with a state dump, so the kill follows the game's progress however loaded the machine is.
constexpr int kStartUpEvery = 4;
constexpr double kLatestStartUpKill = 0.3;
constexpr int kLatestTick = 50;  // 5 simulated seconds: the first death comes at about 3
constexpr double kLatestKillAfterMark = 0.02;

int Rounds() {
    const char* asked = std::getenv("GLUMO_KILL_ROUNDS");
    const int rounds = asked != nullptr ? std::atoi(asked) : 0;
    return rounds > 0 ? rounds : kDefaultRounds;
}

// A finger held down keeps the bot's hands off, so the ball dies within a few seconds; once
// lifted the bot continues for gems (the price doubles each time), then by advert, then retries.
// Between the game's own writes the script writes a counter ten times a second, so a kill often
// lands inside a commit; after tick `markAt` it writes the state dump `mark`.
std::string DyingScript(int markAt, const fs::path& mark) {
    std::string script = "set int GEM 100000\n";
    int tick = 0;
    const auto ticks = [&](int count) {
        for (int t = 0; t < count; ++t) {
            script += "wait 0.1\nset int tick " + std::to_string(++tick) + "\n";
            if (tick == markAt) script += "dump " + mark.string() + "\n";
        }
    };
    for (int i = 0; i < 200; ++i) {
        script += "touch down 10 10\n";
        ticks(40);
        script += "touch up 10 10\n";
        ticks(20);
    }
    return script;
}

std::optional<float> HighScore(const testing::DiskImage& image) {
    const auto it = image.values.find("HighScore");
    if (it == image.values.end()) return std::nullopt;
    return std::get<float>(it->second);
}

TEST(KillTest, ASaveKilledAtRandomMomentsStaysSoundAndItsHighScoreNeverGoesDown) {
    const testing::TempDir temp;
    const fs::path dir = temp.path();
    const fs::path saves = dir / "saves";
    const fs::path script = dir / "script.txt";
    const fs::path mark = dir / "mark.json";
    const std::vector<std::string> env{"XDG_STATE_HOME=" + (dir / "state").string()};

    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> startUp(0.0, kLatestStartUpKill);
    std::uniform_int_distribution<int> tick(1, kLatestTick);
    std::uniform_real_distribution<double> afterMark(0.0, kLatestKillAfterMark);
    float best = 0.0f;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        const bool duringStartUp = round % kStartUpEvery == 0;
        const int markAt = duringStartUp ? 0 : tick(random);
        const double delay = duringStartUp ? startUp(random) : afterMark(random);
        SCOPED_TRACE("round " + std::to_string(round) +
                     (duringStartUp ? ", killed " + std::to_string(delay) + " s after its start"
                                    : ", killed just after tick " + std::to_string(markAt)));
        fs::remove(mark);
        std::ofstream(script, std::ios::trunc) << DyingScript(markAt, mark);
        testing::Process game(
            GLUMO_BINARY,
            {"--headless", "--autoplay", "--scene", "OYUN", "--seed", std::to_string(round + 1), "--script",
             script.string(), "--data-dir", saves.string(), "--seconds", "100000"},
            env);
        for (int i = 0; !duringStartUp && i < 10000 && !fs::exists(mark); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(duringStartUp || fs::exists(mark)) << "the game never reached its mark";
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        game.Kill(SIGKILL);
        const testing::ProcessResult result = game.Wait();
        ASSERT_EQ(result.exitCode, 128 + SIGKILL) << "it ended on its own:\n" << result.err;
        ASSERT_EQ(result.err.find("[error]"), std::string::npos) << result.err;

        const testing::DiskImage image = testing::DiskImage::Of(saves);
        ASSERT_TRUE(image.intact);
        ASSERT_FALSE(image.keptAside) << "the next start would find the file bad";
        if (const auto score = HighScore(image)) {
            EXPECT_GE(*score, best) << "the high score went down";
            best = std::max(best, *score);
        }
    }
    EXPECT_GT(best, 0.0f) << "deaths wrote high scores";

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
        // The folder's lock file stays for good: removing it could let two copies lock two files.
        EXPECT_TRUE(name == "settings.db" || name == "settings.db.last-good" ||
                    name == std::string("settings.db") + SaveFolder::kLockSuffix || name == "replays")
            << "left behind: " << name;
    }
    int replays = 0;
    for (const auto& entry : fs::directory_iterator(saves / "replays")) {
        ++replays;
        if (fs::file_size(entry.path()) == 0) continue;
        std::string error;
        EXPECT_TRUE(replay::ReadReplay(entry.path(), {}, error)) << entry.path() << ": " << error;
    }
    EXPECT_EQ(replays, 5) << "the last five sessions' replays are kept";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace glumo
