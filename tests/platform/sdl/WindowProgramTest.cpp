// The glumo program in a window, as a player starts it: it runs, draws, and its screenshots show
// the run. Needs a display (scripts/test runs it under Xvfb).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "game/scenes/run/RunObjectNames.hpp"
#include "tests/platform/sdl/WindowSupport.hpp"
#include "tests/support/Subprocess.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;
using testing::Png;

struct WindowProgramTest : ::testing::Test {
    testing::TempDir temp_;
    fs::path dir;
    void SetUp() override {
        if (!testing::HaveDisplay()) GTEST_SKIP() << "no display; scripts/test runs window tests under Xvfb";
        dir = temp_.path();
    }
    testing::ProcessResult Run(std::vector<std::string> args) {
        args.insert(args.end(), {"--data-dir", (dir / "saves").string()});
        return testing::RunProcess(
            GLUMO_BINARY, args,
            {"XDG_STATE_HOME=" + (dir / "state").string(), "ASAN_OPTIONS=detect_leaks=0"});
    }
};

TEST_F(WindowProgramTest, TheWindowedRunDrawsAndWritesAScreenshotThatIsNotBlank) {
    const fs::path shot = dir / "run.png";
    const auto result = Run({"--scene", "OYUN", "--window", "540x960", "--seconds", "2.5",
                             "--screenshot-after", "2", shot.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto png = testing::LoadPng(shot);
    ASSERT_TRUE(png.has_value()) << "no readable PNG at " << shot;
    EXPECT_EQ(png->width, 540);
    EXPECT_EQ(png->height, 960);
    // A drawn run has sky, road, scenery and text: many colours, in every part of the picture.
    std::set<int> colours;
    for (int y = 0; y < png->height; y += 4) {
        for (int x = 0; x < png->width; x += 4) {
            const unsigned char* p = png->At(x, y);
            colours.insert((p[0] / 16) << 8 | (p[1] / 16) << 4 | (p[2] / 16));
        }
    }
    EXPECT_GT(colours.size(), 30u);
    for (const int row : {png->height / 8, png->height / 2, png->height * 7 / 8}) {
        const unsigned char* p = png->At(png->width / 2, row);
        EXPECT_GT(p[0] + p[1] + p[2], 60) << "black at row " << row;
    }
}

TEST_F(WindowProgramTest, ScreenshotsOfTheAutomationShowTheScoreCountingUp) {
    const fs::path script = dir / "shots.txt";
    std::ofstream(script) << "wait 1\nscreenshot " << (dir / "a.png").string() << "\nwait 1\nscreenshot "
                          << (dir / "b.png").string() << "\ndump " << (dir / "state.json").string()
                          << "\nquit\n";
    // The script quits by itself; the limit only keeps a stuck run from hanging the test.
    const auto result = Run({"--scene", "OYUN", "--script", script.string(), "--seconds", "90"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_TRUE(fs::exists(dir / "state.json")) << "the script did not get to its end:\n" << result.err;
    const auto a = testing::LoadPng(dir / "a.png");
    const auto b = testing::LoadPng(dir / "b.png");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->width, b->width);

    // Where the score is drawn: its object's position is in window pixels, y up.
    std::ifstream in(dir / "state.json");
    const nlohmann::json state = nlohmann::json::parse(in);
    std::optional<std::pair<int, int>> centre;
    for (const auto& object : state["objects"]) {
        if (object["name"] == game::names::kSkortext) {
            centre = {static_cast<int>(object["position"][0].get<double>()),
                      a->height - 1 - static_cast<int>(object["position"][1].get<double>())};
        }
    }
    ASSERT_TRUE(centre.has_value()) << "the run scene has no score text";
    int changed = 0;
    for (int y = std::max(centre->second - 35, 0); y < std::min(centre->second + 35, a->height); ++y) {
        for (int x = std::max(centre->first - 90, 0); x < std::min(centre->first + 90, a->width); ++x) {
            const unsigned char* p = a->At(x, y);
            const unsigned char* q = b->At(x, y);
            changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 90 ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 40) << "the score's digits look the same a second later";
}

TEST_F(WindowProgramTest, TheFrameBenchmarkPrintsUpdateAndRenderFigures) {
    const auto result = Run({"--bench-frames", "30"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The run scene by default, every asked frame, and a median and a p99 for each part.
    EXPECT_NE(result.out.find("30 of 30 frames of OYUN"), std::string::npos) << result.out;
    const std::regex row(R"((update|render): median (\d+\.\d+) ms, p99 (\d+\.\d+) ms)");
    std::set<std::string> parts;
    for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), row);
         it != std::sregex_iterator(); ++it) {
        const double median = std::stod((*it)[2]);
        const double p99 = std::stod((*it)[3]);
        EXPECT_GE(p99, median) << (*it)[0];
        parts.insert((*it)[1]);
    }
    EXPECT_EQ(parts, (std::set<std::string>{"update", "render"})) << result.out;
    // The pace of the frames and what drawing cost in every thread.
    EXPECT_TRUE(std::regex_search(
        result.out,
        std::regex(R"(wall clock: \d+\.\d+ frames a second, \d+\.\d+% of intervals within 2\.000 ms)")))
        << result.out;
    EXPECT_TRUE(std::regex_search(result.out, std::regex(R"(interval: median \d+\.\d+ ms, p99 \d+\.\d+ ms)")))
        << result.out;
    EXPECT_TRUE(std::regex_search(
        result.out, std::regex(R"(whole process, every thread: median \d+\.\d+ ms, p99 \d+\.\d+ ms)")))
        << result.out;
    EXPECT_TRUE(std::regex_search(
        result.out,
        std::regex(R"(whole process, the pacer's waiting aside: median \d+\.\d+ ms, p99 \d+\.\d+ ms)")))
        << result.out;
    // What the frames asked of GL: a run frame draws something, and the median is not above the most.
    const std::regex calls(
        R"(  (draws|program switches|uniform uploads|buffer bytes): median (\d+), most (\d+))");
    std::set<std::string> counted;
    for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), calls);
         it != std::sregex_iterator(); ++it) {
        EXPECT_LE(std::stoll((*it)[2]), std::stoll((*it)[3])) << (*it)[0];
        if ((*it)[1] == "draws") {
            EXPECT_GT(std::stoll((*it)[2]), 0) << (*it)[0];
        }
        counted.insert((*it)[1]);
    }
    EXPECT_EQ(counted.size(), 4u) << result.out;
}

TEST_F(WindowProgramTest, BadWindowAndScreenshotOptionsAreRefusedByName) {
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const Case cases[] = {
        {{"--window", "big"}, "--window"},
        {{"--window", "0x960"}, "--window"},
        {{"--screenshot-after", "soon", "x.png"}, "--screenshot-after"},
        {{"--headless", "--screenshot-after", "1", "x.png"}, "--screenshot-after"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const auto result = Run(c.args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace glumo

namespace glumo {
namespace {

nlohmann::json ReadPreferences(const fs::path& folder) {
    std::ifstream in(folder / "desktop.json");
    return nlohmann::json::parse(in, nullptr, false);
}

// Without --window the window fits the screen standing, and the next run opens it as the last
// one left it; a --window size is used for that run and remembered in turn. Xvfb's screen is
// 1280 x 1024 with no panels, so 85% of its height is 870 pixels.
TEST_F(WindowProgramTest, TheWindowFitsTheScreenAtFirstAndOpensAsItWasLeftAfterwards) {
    const fs::path first = dir / "first.png";
    auto result = Run({"--scene", "OYUN", "--seconds", "0.5", "--screenshot-after", "0.2", first.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    auto png = testing::LoadPng(first);
    ASSERT_TRUE(png.has_value());
    EXPECT_LE(png->height, 1024 * 85 / 100);
    EXPECT_GE(png->height, 1024 * 80 / 100);
    EXPECT_NEAR(static_cast<double>(png->width) / png->height, 9.0 / 16.0, 0.01) << "standing, as a phone";
    const auto prefs = ReadPreferences(dir / "saves");
    ASSERT_FALSE(prefs.is_discarded());
    EXPECT_EQ(prefs["window"]["width"], png->width);
    EXPECT_EQ(prefs["window"]["height"], png->height);
    EXPECT_FALSE(prefs["window"]["fullscreen"]);

    // As a player would leave it: moved, resized, in full screen, the music turned down.
    std::ofstream(dir / "saves" / "desktop.json")
        << R"({"window": {"width": 400, "height": 500, "x": 30, "y": 40, "fullscreen": true}, "musicVolume": 20})";
    const fs::path full = dir / "full.png";
    result = Run({"--scene", "OYUN", "--seconds", "0.5", "--screenshot-after", "0.3", full.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    png = testing::LoadPng(full);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 1280) << "full screen";
    EXPECT_EQ(png->height, 1024);
    const auto kept = ReadPreferences(dir / "saves");
    EXPECT_TRUE(kept["window"]["fullscreen"]);
    EXPECT_EQ(kept["window"]["width"], 400) << "the window to come back to from full screen";
    EXPECT_EQ(kept["window"]["height"], 500);
    EXPECT_EQ(kept["musicVolume"], 20);

    result = Run({"--scene", "OYUN", "--seconds", "0.3", "--window", "300x420", "--effects-volume", "55"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto given = ReadPreferences(dir / "saves");
    EXPECT_EQ(given["window"]["width"], 300);
    EXPECT_EQ(given["window"]["height"], 420);
    EXPECT_FALSE(given["window"]["fullscreen"]);
    EXPECT_EQ(given["effectsVolume"], 55);
    EXPECT_EQ(given["musicVolume"], 20);
}

// A preferences file that once crashed or hung every windowed start: the game starts, plays and
// ends as usual, the file is kept aside and a readable one takes its place.
TEST_F(WindowProgramTest, ABadPreferencesFileNeverStopsAWindowedStart) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"nested 60,000 levels deep",
         [](const fs::path& f) {
             std::ofstream(f) << R"({"musicVolume": )" << std::string(60000, '[') << std::string(60000, ']')
                              << "}";
         }},
        {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }},
        {"a window larger than every screen",
         [](const fs::path& f) { std::ofstream(f) << R"({"window": {"width": 16384, "height": 16384}})"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir / "saves");
        fs::create_directories(dir / "saves");
        c.make(dir / "saves" / "desktop.json");
        const auto result = Run({"--scene", "OYUN", "--seconds", "0.3"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const auto prefs = ReadPreferences(dir / "saves");
        ASSERT_FALSE(prefs.is_discarded()) << "a readable file in its place";
        EXPECT_LE(prefs["window"]["width"].get<int>(), 1280) << "the window fits the screen";
        EXPECT_LE(prefs["window"]["height"].get<int>(), 1024);
    }
}

}  // namespace
}  // namespace glumo

namespace glumo {
namespace {

// Quitting from the menu's question ends the program at once and keeps the window's place, as
// closing the window does.
TEST_F(WindowProgramTest, QuittingFromTheMenuKeepsTheWindowAsClosingItDoes) {
    const fs::path script = dir / "quit.txt";
    std::ofstream(script) << "wait 1\ntap quitButton\nwait 0.3\ntap quitYes\nwait 60\n";
    const auto started = std::chrono::steady_clock::now();
    const auto result = Run({"--scene", "ANAMENU", "--window", "360x640", "--script", script.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30)) << "it did not quit";
    const auto prefs = ReadPreferences(dir / "saves");
    ASSERT_FALSE(prefs.is_discarded());
    EXPECT_EQ(prefs["window"]["width"], 360);
    EXPECT_EQ(prefs["window"]["height"], 640);
}

}  // namespace
}  // namespace glumo

namespace glumo {
namespace {

// The settings panel's changes reach the window at once and the preferences at the end.
TEST_F(WindowProgramTest, TheSettingsPanelsChangesApplyAndAreKeptForTheNextStart) {
    const fs::path script = dir / "settings.txt";
    const fs::path shot = dir / "full.png";
    std::ofstream(script) << "wait 1\ntap settingsButton\nwait 0.2\ntap musicDown\ntap musicDown\n"
                             "tap effectsDown\ntap motionButton\ntap fullscreenButton\nwait 0.8\nscreenshot "
                          << shot.string() << "\nquit\n";
    const auto result =
        Run({"--scene", "ANAMENU", "--window", "360x640", "--script", script.string(), "--seconds", "60"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto png = testing::LoadPng(shot);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 1280) << "full screen at once";
    const auto prefs = ReadPreferences(dir / "saves");
    ASSERT_FALSE(prefs.is_discarded());
    EXPECT_EQ(prefs["musicVolume"], 80);
    EXPECT_EQ(prefs["effectsVolume"], 90);
    EXPECT_EQ(prefs["reducedMotion"], true);
    EXPECT_EQ(prefs["window"]["fullscreen"], true);
    EXPECT_EQ(prefs["window"]["width"], 360) << "the window to come back to";
}

}  // namespace
}  // namespace glumo
