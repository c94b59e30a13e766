// The desktop's preferences file: remembered across runs, and a bad file or value named in the
// log and never lost. Real files in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/Log.hpp"
#include "platform/sdl/DesktopPreferences.hpp"
#include "tests/support/RunSceneFixture.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;

struct DesktopPreferencesTest : ::testing::Test {
    testing::TempDir dir;
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};

    fs::path file() const { return dir.path() / DesktopPreferences::kFileName; }
    void Write(const std::string& text) const { std::ofstream(file()) << text; }
    std::string Read(const fs::path& path) const {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(DesktopPreferencesTest, AFirstRunHasTheDefaultsAndWhatIsSavedComesBack) {
    DesktopPreferences first = DesktopPreferences::Load(dir.path(), log);
    EXPECT_FALSE(first.window.size.has_value()) << "the window fits the screen";
    EXPECT_FALSE(first.window.position.has_value());
    EXPECT_FALSE(first.window.fullscreen);
    EXPECT_EQ(first.musicVolume, 100);
    EXPECT_EQ(first.effectsVolume, 100);
    EXPECT_FALSE(first.hintsShown);
    EXPECT_FALSE(first.reducedMotion);

    first.window = {.size = glm::ivec2(600, 900), .position = glm::ivec2(-40, 25), .fullscreen = true};
    first.musicVolume = 0;
    first.effectsVolume = 35;
    first.hintsShown = true;
    first.reducedMotion = true;
    ASSERT_TRUE(first.Save(log));
    EXPECT_FALSE(fs::exists(file().string() + ".new")) << "the new file replaced the old one";

    const DesktopPreferences again = DesktopPreferences::Load(dir.path(), log);
    EXPECT_EQ(again.window.size, glm::ivec2(600, 900));
    EXPECT_EQ(again.window.position, glm::ivec2(-40, 25));
    EXPECT_TRUE(again.window.fullscreen);
    EXPECT_EQ(again.musicVolume, 0);
    EXPECT_EQ(again.effectsVolume, 35);
    EXPECT_TRUE(again.hintsShown);
    EXPECT_TRUE(again.reducedMotion);
    for (const Log::Line& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(DesktopPreferencesTest, ValuesOutOfRangeAreNamedAndStandAtTheirDefaults) {
    struct Case {
        const char* json;
        const char* named;
    };
    const Case cases[] = {
        {R"({"musicVolume": 101})", "'musicVolume' is 101"},
        {R"({"effectsVolume": -1})", "'effectsVolume' is -1"},
        {R"({"musicVolume": 50.5})", "'musicVolume' is 50.5"},
        {R"({"effectsVolume": "loud"})", "'effectsVolume' is \"loud\""},
        {R"({"hintsShown": 1})", "'hintsShown' is 1"},
        {R"({"reducedMotion": "yes"})", "'reducedMotion' is \"yes\""},
        {R"({"window": {"width": 0, "height": 900}})", "'width' is 0"},
        {R"({"window": {"width": 600, "height": 99999}})", "'height' is 99999"},
        {R"({"window": {"x": 10, "y": 1e30}})", "'y' is 1e+30"},
        {R"({"window": [1, 2]})", "'window' is [1,2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Write(c.json);
        Log caseLog{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
        const DesktopPreferences prefs = DesktopPreferences::Load(dir.path(), caseLog);
        EXPECT_EQ(caseLog.Count(c.named), 1u);
        EXPECT_EQ(prefs.musicVolume, 100);
        EXPECT_EQ(prefs.effectsVolume, 100);
        EXPECT_FALSE(prefs.hintsShown);
        EXPECT_FALSE(prefs.window.size.has_value());
        EXPECT_FALSE(prefs.window.position.has_value());
        EXPECT_TRUE(fs::exists(file())) << "a readable file with a bad value stays where it is";
    }
}

TEST_F(DesktopPreferencesTest, AnUnreadableFileIsKeptAsideAndNeverOverwritten) {
    const std::string garbage = "{\"musicVolume\": 40,";  // cut short by a crash of another program
    Write(garbage);
    DesktopPreferences prefs = DesktopPreferences::Load(dir.path(), log);
    EXPECT_EQ(prefs.musicVolume, 100);
    EXPECT_EQ(log.Count("is not a JSON object"), 1u);
    EXPECT_EQ(log.Count("was kept aside"), 1u);
    ASSERT_TRUE(prefs.Save(log));
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.path().filename().string().starts_with("desktop.json.unreadable-")) {
            ++aside;
            EXPECT_EQ(Read(entry.path()), garbage);
        }
    }
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(DesktopPreferences::Load(dir.path(), log).musicVolume, 100) << "a fresh, readable file";
}

TEST_F(DesktopPreferencesTest, AFolderThatCannotBeWrittenIsLoggedAndLosesNothingElse) {
    const fs::path blocked = dir.path() / "blocked";
    std::ofstream(blocked) << "a file where the folder should be";
    DesktopPreferences prefs = DesktopPreferences::Load(blocked, log);
    EXPECT_FALSE(prefs.Save(log));
    EXPECT_EQ(log.Count("cannot be written"), 1u);
}

}  // namespace
}  // namespace glumo
