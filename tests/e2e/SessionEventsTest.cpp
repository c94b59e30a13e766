// The --events file of the real program: a death's cause as the game's own state shows it, the
// same seed giving the same session, and a file that cannot be written refused before the start.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Subprocess.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The temporary folder is declared before the path taken from it, because members are initialised
// in the order of their declaration.
struct SessionEventsTest : ::testing::Test {
    testing::TempDir temp_;
    fs::path dir = temp_.path();

    testing::ProcessResult Run(const std::string& name, std::vector<std::string> args) {
        // The name picks both the data folder and the events file, so two sessions with different
        // names in one test share no saved data.
        args.insert(args.begin(), {"--headless", "--scene", "OYUN", "--data-dir", (dir / name).string(),
                                   "--events", (dir / (name + ".jsonl")).string()});
        return testing::RunProcess(GLUMO_BINARY, args, {"XDG_STATE_HOME=" + (dir / "state").string()});
    }
    // Reads the file whole and in binary, so that two sessions can be compared byte for byte. A
    // file that cannot be opened gives an empty text.
    std::string Text(const std::string& file) const {
        std::ifstream in(dir / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Each line must be a complete JSON value; a malformed one makes the parser throw, which fails
    // the test. An empty file gives an empty list, so callers check the size before they index.
    std::vector<json> Events(const std::string& name) const {
        std::vector<json> lines;
        std::istringstream in(Text(name + ".jsonl"));
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }
};

// Unsteered, the ball rolls straight on in the middle lane into the first obstacle there.
TEST_F(SessionEventsTest, AnUnsteeredBallsDeathNamesTheObstacleInItsLaneAndWhatTheGameSaved) {
    // Without --autoplay and without a script nothing steers the ball, and 8 seconds are enough
    // for it to die.
    const auto result = Run("alone", {"--seconds", "8", "--dump-state", (dir / "alone.json").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<json> events = Events("alone");
    ASSERT_EQ(events.size(), 4u) << Text("alone.jsonl");
    EXPECT_EQ(events[0]["event"], "session");
    EXPECT_EQ(events[0]["skill"]["name"], "flawless");
    EXPECT_FALSE(events[0]["catalogue"].empty());
    EXPECT_EQ(events[1]["event"], "run");
    const json& death = events[2];
    ASSERT_EQ(death["event"], "death");
    EXPECT_EQ(death["manoeuvre"], "straight");
    EXPECT_EQ(death["lane"], 1);
    EXPECT_EQ(death["speedLevel"], 1);
    EXPECT_EQ(death["theme"], "grass");
    EXPECT_TRUE(death["offers"]["advert"]);
    EXPECT_EQ(death["offers"]["gemPrice"], 100);
    EXPECT_EQ(events[3]["event"], "end");
    EXPECT_FALSE(events[3]["alive"]);

    const json dump = json::parse(Text("alone.json"));
    // The data folder is new, so the first score is also the high score and the two must agree.
    EXPECT_FLOAT_EQ(death["score"].get<float>(), dump["settings"]["HighScore"]["value"].get<float>());
    // A run that gathered nothing may leave no GEM entry in the settings; that counts as 0. With
    // no earlier savings, the gems of the run and the balance after it are the same number.
    const int gems = dump["settings"].contains("GEM") ? dump["settings"]["GEM"]["value"].get<int>() : 0;
    EXPECT_EQ(death["gems"], gems);
    EXPECT_EQ(death["balance"], gems);
    // The obstacle named stands in the middle lane, or across all three, right at the ball.
    std::vector<float> ball;
    // Both positions stay empty if the dump holds no object of that name, which the size checks
    // below turn into a failure before any coordinate is read.
    std::vector<float> hit;
    for (const json& object : dump["objects"]) {
        if (object["name"] == "karkter") ball = object["position"].get<std::vector<float>>();
        if (object["name"] == death["obstacle"]) hit = object["position"].get<std::vector<float>>();
    }
    ASSERT_EQ(ball.size(), 3u);
    ASSERT_EQ(hit.size(), 3u) << death["obstacle"];
    // The wide barrier spans every lane, so its x tells nothing. Any other obstacle must stand
    // exactly at x 0, the middle lane.
    EXPECT_TRUE(death["kind"] == "wide barrier" || hit[0] == 0.0f) << death;
    // With the ball at 40.0 along the track, an obstacle at 41.2 passes and one at 42.0 does not.
    EXPECT_LT(std::abs(hit[2] - ball[2]), 1.5f) << death;
}

TEST_F(SessionEventsTest, TheSameSeedAndSkillPlayTheSameSession) {
    // The two sessions get the same arguments but different names, so the second cannot start from
    // what the first one saved.
    const std::vector<std::string> args{"--autoplay", "--skill", "casual", "--seed", "16", "--seconds", "20"};
    ASSERT_EQ(Run("first", args).exitCode, 0);
    ASSERT_EQ(Run("second", args).exitCode, 0);
    EXPECT_EQ(Text("first.jsonl"), Text("second.jsonl"));
    // Two empty files would be equal as well, so the text must also hold a death.
    EXPECT_NE(Text("first.jsonl").find("\"event\":\"death\""), std::string::npos) << "seed 16 dies in 20 s";
}

TEST_F(SessionEventsTest, AnEventsFileThatCannotBeWrittenStopsTheProgramBeforeItPlays) {
    // The program is started directly because the helper puts its events file in a folder that
    // exists, and here the parent folder must be missing.
    const auto result =
        testing::RunProcess(GLUMO_BINARY,
                            {"--headless", "--seconds", "1", "--data-dir", (dir / "data").string(),
                             "--events", (dir / "no such folder" / "e.jsonl").string()},
                            {"XDG_STATE_HOME=" + (dir / "state").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("glumo: --events: "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("cannot be written"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace glumo
