// The desktop's preferences file: remembered across runs, and a bad file or value named in the
// log and never lost. Real files in a temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.hpp"
#include "platform/sdl/DesktopPreferences.hpp"
#include "tests/support/RunSceneFixture.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;

// Plants files in a temporary folder, has Load turn them into preferences and log lines, has Save
// write them back, and then reads the folder to see what was kept aside. The fixture's log gathers
// lines over a whole test, so its counts cover the loads and saves made so far. Tests that walk a
// table of cases give each case a log of its own, so a count of 1 belongs to that case. The last
// test needs no files: it hands FitToScreens a placement and a list of screen sizes and checks
// what comes back.
struct DesktopPreferencesTest : ::testing::Test {
    testing::TempDir dir;
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};

    fs::path file() const { return dir.path() / DesktopPreferences::kFileName; }
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a Load can read it. Text already there is replaced.
    void Write(const std::string& text) const { std::ofstream(file()) << text; }
    // The contents of each file kept aside under that kind of name.
    std::vector<std::string> Aside(const std::string& kind) const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            // Matches the start of the name, so whatever follows the kind may vary from file to
            // file.
            if (entry.path().filename().string().starts_with(std::string(DesktopPreferences::kFileName) +
                                                             kind))
                found.push_back(Read(entry.path()));
        }
        return found;
    }
    // Copies the stream's buffer whole, so spaces and line ends survive and the result can be
    // compared with what was planted. A file that cannot be opened reads as an empty string.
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

    // The values here and below differ from the defaults checked above, so a field that Save or
    // Load dropped would show. The position's negative x must come back as it is.
    first.window = {.size = glm::ivec2(600, 900), .position = glm::ivec2(-40, 25), .fullscreen = true};
    // Zero is a real setting: if it were taken for a missing value, the second load would give
    // 100.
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
    // The expected text shows the value as JSON prints it: a string keeps its quotes, 1e30 becomes
    // 1e+30 and the array loses its space. 101 and -1 lie one step past the ends of 0 to 100,
    // while 50.5 lies inside but is not whole.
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
        // Width and height stand or fall together: 600 by 99999 leaves no size, though 600 is fine
        // alone. The same goes for x 10 with y 1e30.
        EXPECT_FALSE(prefs.window.size.has_value());
        EXPECT_FALSE(prefs.window.position.has_value());
        EXPECT_TRUE(fs::exists(file())) << "a readable file with a bad value stays where it is";
    }
}

// Saving after a bad value keeps the file found aside, whole, before the good values go in.
TEST_F(DesktopPreferencesTest, AFileWithABadValueIsKeptAsideWhenTheGoodValuesAreSaved) {
    const std::string found = R"({"musicVolume": 40, "effectsVolume": "loud"})";
    Write(found);
    DesktopPreferences prefs = DesktopPreferences::Load(dir.path(), log);
    // A bad neighbour does not spoil a good value: 40 is kept although effectsVolume is refused.
    EXPECT_EQ(prefs.musicVolume, 40);
    ASSERT_TRUE(prefs.Save(log));
    EXPECT_EQ(Aside(".bad-values-"), std::vector<std::string>{found});
    EXPECT_EQ(DesktopPreferences::Load(dir.path(), log).musicVolume, 40);
    // The same object saves again, but the file in place is now the one its first save wrote, so
    // the count aside must stay at 1.
    ASSERT_TRUE(prefs.Save(log));
    EXPECT_EQ(Aside(".bad-values-").size(), 1u) << "a good file is replaced as usual";
}

// Whatever stands in the file's place is kept and said, and the start neither crashes nor hangs.
TEST_F(DesktopPreferencesTest, AnythingButASmallRegularFileIsKeptAsideAndTheStartGoesOn) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* said;
    };
    const Case cases[] = {
        {"a value nested 60,000 levels deep",
         [](const fs::path& f) {
             // This is well-formed JSON: the outermost array holds one value, the next array,
             // hence "an array of 1 values". Code that recursed once per level could run out of
             // stack here.
             std::ofstream(f) << "{\"window\": " << std::string(60000, '[') << std::string(60000, ']') << "}";
         },
         "'window' is an array of 1 values"},
        {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }, "it is a folder"},
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "it is a pipe"},
        {"a link to nothing", [](const fs::path& f) { fs::create_symlink(f.string() + "-gone", f); },
         "a link to a file that does not exist"},
        {"a file of more than 1 MB",
         [](const fs::path& f) { std::ofstream(f) << "{\"x\": \"" << std::string(2 << 20, 'x') << "\"}"; },
         "more than a preferences file can be"},
        {"a long string value",
         [](const fs::path& f) {
             // The expected text stops after a few letters because the log cuts the value. Printed
             // whole, 5000 letters would break the limit of 600 checked below.
             std::ofstream(f) << "{\"hintsShown\": \"" << std::string(5000, 'y') << "\"}";
         },
         "'hintsShown' is \"yyyy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        // Clears the whole folder, since a file kept aside by the case before would add to this
        // one's count. That removes the folder too, so it is made again.
        fs::remove_all(dir.path(), ignored);
        fs::create_directories(dir.path());
        c.make(file());
        Log caseLog{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
        // A plain open of the pipe for reading would wait here for a writer that never comes.
        DesktopPreferences prefs = DesktopPreferences::Load(dir.path(), caseLog);
        EXPECT_EQ(caseLog.Count(c.said), 1u);
        for (const Log::Line& line : caseLog.lines())
            EXPECT_LT(line.text.size(), 600u) << "a bad value is cut";
        EXPECT_EQ(prefs.musicVolume, 100);
        EXPECT_FALSE(prefs.window.size.has_value());
        EXPECT_TRUE(prefs.Save(caseLog));
        // Counted after Save because the moment of keeping differs: an unreadable file is moved at
        // Load, a readable one with a bad value at Save. Exactly one also rules out doing both.
        // The prefix's final dot leaves out desktop.json itself, and a leftover .new file would be
        // counted.
        std::size_t kept = 0;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            kept += entry.path().filename().string().starts_with("desktop.json.") ? 1u : 0u;
        EXPECT_EQ(kept, 1u) << "what was found is kept aside";
        EXPECT_TRUE(fs::is_regular_file(file())) << "a readable file in its place";
    }
}

TEST_F(DesktopPreferencesTest, AnUnreadableFileIsKeptAsideAndNeverOverwritten) {
    const std::string garbage = "{\"musicVolume\": 40,";  // cut short by a crash of another program
    Write(garbage);
    DesktopPreferences prefs = DesktopPreferences::Load(dir.path(), log);
    // Nothing is salvaged from a file that does not parse, so the 40 in it is not used.
    EXPECT_EQ(prefs.musicVolume, 100);
    EXPECT_EQ(log.Count("is not a JSON object"), 1u);
    // Checked before Save, so it is Load that moves the file out of the way.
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
    // A regular file at the folder's path stops anything being created beneath it, even for a user
    // whom permission bits would not stop.
    const fs::path blocked = dir.path() / "blocked";
    std::ofstream(blocked) << "a file where the folder should be";
    DesktopPreferences prefs = DesktopPreferences::Load(blocked, log);
    EXPECT_FALSE(prefs.Save(log));
    EXPECT_EQ(log.Count("cannot be written"), 1u);
}

TEST(WindowPlacement, ARememberedWindowLargerThanEveryScreenFitsTheScreenInstead) {
    // The greatest width, 1920, and the greatest height, 1400, belong to different screens, so
    // comparing a window with the two maxima would accept sizes that fit neither.
    const std::vector<glm::ivec2> screens{{1920, 1050}, {1280, 1400}};
    const WindowPlacement huge{
        .size = glm::ivec2(16384, 16384), .position = glm::ivec2(10, 20), .fullscreen = false};
    const WindowPlacement fitted = FitToScreens(huge, screens);
    EXPECT_FALSE(fitted.size.has_value());
    // Dropping the size leaves the remembered position alone.
    EXPECT_EQ(fitted.position, huge.position);
    // 1900 fits within 1920 but 1060 exceeds 1050; on the other screen 1060 fits within 1400 but
    // 1900 exceeds 1280.
    EXPECT_FALSE(
        FitToScreens({.size = glm::ivec2(1900, 1060), .position = {}, .fullscreen = false}, screens).size)
        << "too tall for the wide screen, too wide for the tall one";
    // One screen that holds both sides is enough: 1300 is too tall for the first, but 1200 by 1300
    // fits in 1280 by 1400.
    EXPECT_EQ(
        FitToScreens({.size = glm::ivec2(1200, 1300), .position = {}, .fullscreen = false}, screens).size,
        glm::ivec2(1200, 1300))
        << "it fits the tall screen";
    // An empty list has no screen that fits, so without a case of its own it would drop the size.
    EXPECT_EQ(FitToScreens(huge, {}).size, huge.size) << "no screen known: it stands";
}

}  // namespace
}  // namespace glumo
