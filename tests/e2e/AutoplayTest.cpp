// The bot of --autoplay playing the real program headless: it must steer, survive and find its
// way on from the menu and from the game-over screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/Subprocess.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct AutoplayTest : ::testing::Test {
    testing::TempDir temp_;
    fs::path dir;

    void SetUp() override { dir = temp_.path(); }

    // Runs the program headless with its own data directory; `name` keeps the runs apart.
    testing::ProcessResult Run(const std::string& name, std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--data-dir", (dir / name).string()});
        auto result = testing::RunProcess(GLUMO_BINARY, args, {"XDG_STATE_HOME=" + (dir / "state").string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err.find("[error]"), std::string::npos) << result.err;
        return result;
    }
    json Read(const std::string& name) const {
        std::ifstream in(dir / (name + ".json"));
        return json::parse(in);
    }
    std::string DumpPath(const std::string& name) const { return (dir / (name + ".json")).string(); }

    // The best score of the run: the one in progress or the best saved at a death.
    static float BestScore(const json& state) {
        const float current = state["components"]["Score"]["scoreartis"];
        const json& saved = state["settings"];
        return saved.contains("HighScore") ? std::max(current, saved["HighScore"]["value"].get<float>())
                                           : current;
    }
    // A count from the bot's summary line, such as "lane changes".
    static int Tally(const std::string& err, const std::string& what) {
        std::smatch match;
        if (!std::regex_search(err, match, std::regex("autoplay: .*?(\\d+) " + what))) {
            ADD_FAILURE() << "no \"" << what << "\" in the autoplay summary:\n" << err;
            return -1;
        }
        return std::stoi(match[1].str());
    }
};

TEST_F(AutoplayTest, TheBotSteersARunFarBeyondWhereAnUnsteeredBallDies) {
    const std::vector<std::string> run{"--scene", "OYUN", "--seconds", "120", "--seed", "5"};
    auto bot = run;
    bot.insert(bot.end(), {"--autoplay", "--dump-state", DumpPath("bot")});
    auto alone = run;
    alone.insert(alone.end(), {"--dump-state", DumpPath("alone")});

    const auto played = Run("bot", bot);
    Run("alone", alone);
    EXPECT_GT(BestScore(Read("bot")), 10.0f * BestScore(Read("alone")));
    EXPECT_GE(Tally(played.err, "lane changes"), 1);
    EXPECT_GE(Tally(played.err, "jumps"), 1) << "the wide barrier can only be jumped";
}

// The levels of --skill rank as players do: on the same seeds a casual bot dies more often than an
// expert one, and the flawless bot of plain --autoplay not at all. The dump tells the bot's tally.
TEST_F(AutoplayTest, ACasualBotDiesMoreOftenThanAnExpertAndTheFlawlessOneNever) {
    const auto deaths = [this](const std::string& skill) {
        int total = 0;
        for (const char* seed : {"1", "2", "3"}) {
            const std::string name = skill + seed;
            std::vector<std::string> args{"--scene", "OYUN", "--autoplay",   "--seconds",   "120",
                                          "--seed",  seed,   "--dump-state", DumpPath(name)};
            if (skill != "flawless") args.insert(args.end(), {"--skill", skill});
            Run(name, args);
            const json bot = Read(name)["autoplay"];
            EXPECT_EQ(bot["skill"], skill);
            total += bot["deaths"].get<int>();
        }
        return total;
    };
    const int casual = deaths("casual");
    EXPECT_GT(casual, deaths("expert"));
    EXPECT_GT(casual, 3) << "a casual player dies at least once in two minutes";
    EXPECT_EQ(deaths("flawless"), 0);
}

// A script's finger held on the screen keeps the bot's hands off, so the ball dies; once it is
// lifted the bot takes the ways on in order: gems while they last, the advert once, then retry.
TEST_F(AutoplayTest, FromTheMenuTheBotStartsARunAndTakesEachWayOnFromTheGameOverScreen) {
    const std::string hold = "touch down 10 10\nwait 8\ntouch up 10 10\nwait 6\n";
    // A save past its first start and its rating prompt, with gems for one continue.
    std::ofstream(dir / "script.txt")
        << "set string ilk iki\nset string mustvote iki\nset int GEM 150\nwait 1.5\n"
        << "dump " << DumpPath("started") << "\n"
        << hold << "dump " << DumpPath("gems") << "\n"
        << hold << "dump " << DumpPath("advert") << "\n"
        << hold << "dump " << DumpPath("retried") << "\n";
    const auto played = Run("data", {"--autoplay", "--seed", "3", "--script", (dir / "script.txt").string()});

    const json started = Read("started");
    EXPECT_EQ(started["scene"], "OYUN") << "the bot pressed play";
    EXPECT_GT(started["components"]["Score"]["scoreartis"].get<float>(), 0.0f);
    const json gems = Read("gems");
    EXPECT_FALSE(gems["components"]["SONSUZYOL"]["dead"]);
    EXPECT_LT(gems["settings"]["GEM"]["value"].get<int>(), 150) << "the continue was paid for";
    const json advert = Read("advert");
    EXPECT_FALSE(advert["components"]["SONSUZYOL"]["dead"]);
    EXPECT_GT(advert["components"]["Score"]["scoreartis"].get<float>(),
              gems["components"]["Score"]["scoreartis"].get<float>())
        << "a continue keeps the score";
    const json retried = Read("retried");
    EXPECT_FALSE(retried["components"]["SONSUZYOL"]["dead"]);
    EXPECT_LT(retried["components"]["Score"]["scoreartis"].get<float>(),
              advert["components"]["Score"]["scoreartis"].get<float>())
        << "a retry starts the score afresh";
    EXPECT_EQ(Tally(played.err, "gem continues"), 1);
    EXPECT_EQ(Tally(played.err, "advert continues"), 1);
    EXPECT_EQ(Tally(played.err, "retries"), 1);
}

}  // namespace
}  // namespace glumo
