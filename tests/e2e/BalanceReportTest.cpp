// scripts/balance end to end: three sessions of 20 s of the casual bot, and the report's numbers
// checked against what each session's own game said at its end (its state dump: the bot's tally,
// the saved gem balance and high score, the score and the gems in hand).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/Subprocess.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The numbers the report shows, as it embeds them beside its tables.
json ReportNumbers(const std::string& page) {
    const std::string open = "<script type='application/json' id='balance-numbers'>";
    const auto begin = page.find(open);
    if (begin == std::string::npos) return nullptr;
    const auto end = page.find("</script>", begin);
    return json::parse(page.substr(begin + open.size(), end - begin - open.size()));
}

// A saved setting's value, or the default a fresh save reads as.
template <class T>
T Saved(const json& dump, const char* key, T fresh) {
    const json& settings = dump["settings"];
    return settings.contains(key) ? settings[key]["value"].get<T>() : fresh;
}

TEST(BalanceReportTest, TheReportAddsUpToWhatEachSessionsGameSaidAtItsEnd) {
    testing::TempDir temp;
    const fs::path out = temp.path() / "balance";
    const auto result =
        testing::RunProcess(GLUMO_SOURCE_DIR "/scripts/balance",
                            {"--seeds", "3", "--first-seed", "16", "--minutes", "0.33333333333", "--skill",
                             "casual", "--jobs", "3", "--glumo", GLUMO_BINARY, "--out", out.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("3/3 sessions"), std::string::npos) << "the progress bar reached the end";

    const std::string page = Slurp(out / "report.html");
    const json numbers = ReportNumbers(page);
    ASSERT_TRUE(numbers.is_object()) << "the report embeds its numbers";
    ASSERT_EQ(numbers["sessions"].size(), 3u);
    int deaths = 0;
    for (const json& session : numbers["sessions"]) {
        const int seed = session["seed"];
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(session["skill"], "casual");
        const json dump =
            json::parse(Slurp(out / "sessions" / ("casual-00" + std::to_string(seed) + ".dump.json")));
        const json& bot = dump["autoplay"];
        EXPECT_EQ(bot["skill"], "casual");
        EXPECT_EQ(session["deaths"], bot["deaths"]);
        EXPECT_EQ(session["gemContinues"], bot["gemContinues"]);
        EXPECT_EQ(session["advertContinues"], bot["advertContinues"]);
        // From a fresh save: the balance is what the deaths banked less what the continues cost.
        EXPECT_EQ(session["gemsBanked"].get<int>() - session["gemsSpent"].get<int>(), Saved(dump, "GEM", 0));
        EXPECT_FLOAT_EQ(session["highScore"].get<float>(), Saved(dump, "HighScore", 0.0f));
        EXPECT_FLOAT_EQ(session["endScore"].get<float>(),
                        dump["components"]["Score"]["scoreartis"].get<float>());
        if (session["aliveAtEnd"].get<bool>()) {
            EXPECT_EQ(session["gemsInHand"], dump["components"]["Karakter"]["i"]);
        }
        deaths += session["deaths"].get<int>();
    }
    // Seeds 16 to 18: the casual bot dies in the first seconds of two of them.
    EXPECT_GT(deaths, 0) << "pick seeds whose casual sessions die in 20 s, so the deaths are checked";
    EXPECT_EQ(numbers["skills"]["casual"]["deaths"], deaths);

    // Every death names the command that shows it again, and the raw data holds a line for each.
    const std::string csv = Slurp(out / "deaths.csv");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), deaths + 1);
    std::size_t commands = 0;
    for (auto at = page.find("<code>glumo "); at != std::string::npos; at = page.find("<code>glumo ", at + 1))
        ++commands;
    EXPECT_EQ(commands, static_cast<std::size_t>(deaths));
    EXPECT_NE(page.find("<svg"), std::string::npos) << "the charts are drawn into the page";
}

}  // namespace
}  // namespace glumo
