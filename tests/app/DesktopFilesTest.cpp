// What the package installs beside the program says what the program does: the manual page names
// every option of --help, and the launcher, the metadata and the window share one application id.
// The command line's new options are checked here too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/sdl/SdlWindow.hpp"
#include "tests/support/Subprocess.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;

// Checks text against text: the output of the built program and the files under data/ are searched
// for fixed strings, with no parsing of roff, desktop entry or XML. Read returns a whole file as
// one string, and a file that cannot be opened comes back as an empty string, so a missing file
// shows up as failed searches and not as a read error. The first test collects its options from
// --help, the second builds its file names from SdlWindow::kAppId, and the third runs the program
// with faulty options.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const fs::path kSource = GLUMO_SOURCE_DIR;

TEST(DesktopFilesTest, TheManualPageNamesEveryOptionOfHelpAndNoLeftoversShow) {
    const auto help = testing::RunProcess(GLUMO_BINARY, {"--help"}, {});
    ASSERT_EQ(help.exitCode, 0);
    std::set<std::string> options;
    // A match ends at the first character that is neither a lower-case letter nor a hyphen, so a
    // value written after the option is left out. The set below folds repeated mentions into one.
    const std::regex option("--[a-z][a-z-]*");
    for (std::sregex_iterator it(help.out.begin(), help.out.end(), option), end; it != end; ++it) {
        options.insert(it->str());
    }
    // Guards the loop below: if the pattern stopped matching the help text, the set would be empty
    // and the page check would pass without comparing anything.
    ASSERT_TRUE(options.contains("--help") && options.contains("--quiet")) << help.out;
    // roff writes a hyphen as \-.
    const std::string page =
        std::regex_replace(Read(kSource / "data" / "glumo.6"), std::regex(R"(\\-)"), "-");
    for (const std::string& name : options) EXPECT_NE(page.find(name), std::string::npos) << name;
    for (const char* leftover : {":SECONDS", " x 2", ":{", "Excludes"}) {
        EXPECT_EQ(help.out.find(leftover), std::string::npos) << leftover << " in\n" << help.out;
    }
}

TEST(DesktopFilesTest, TheLauncherTheMetadataAndTheWindowShareOneId) {
    // The id names the files as well as filling them, so changing kAppId without renaming the two
    // files makes each search below fail.
    const std::string id = SdlWindow::kAppId;
    const std::string launcher = Read(kSource / "data" / (id + ".desktop"));
    // The line breaks on both sides pin the whole line, so an id with something added after it
    // does not pass.
    EXPECT_NE(launcher.find("\nIcon=" + id + "\n"), std::string::npos);
    EXPECT_NE(launcher.find("\nStartupWMClass=" + id + "\n"), std::string::npos);
    EXPECT_NE(launcher.find("\nExec=glumo\n"), std::string::npos);
    const std::string metainfo = Read(kSource / "data" / (id + ".metainfo.xml.in"));
    EXPECT_NE(metainfo.find("<id>" + id + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"),
              std::string::npos);
}

TEST(DesktopFilesTest, VolumesAndLogLevelsAreCheckedOnTheCommandLine) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    // 101 is the first whole number past the upper bound and -5 lies below the lower one. The
    // volume of 30 is in range, so that case fails only for being combined with --headless.
    const Case cases[] = {
        {{"--music-volume", "101"}, "--music-volume: '101' is not a volume from 0 to 100"},
        {{"--effects-volume", "-5"}, "--effects-volume"},
        {{"--effects-volume", "half"}, "'half' is not a volume"},
        {{"--headless", "--music-volume", "30"}, "--music-volume needs a window"},
        {{"--verbose", "--quiet"}, "--verbose and --quiet cannot be used together"},
    };
    for (const Case& c : cases) {
        const auto result = testing::RunProcess(GLUMO_BINARY, c.args, {});
        EXPECT_EQ(result.exitCode, 2) << c.named;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace glumo
