// The log: a huge line is cut at a few kilobytes with a mark, so the rotating file keeps its cap.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;

// Text from outside reaches the terminal and the file as text: a control byte cannot clear the
// screen or start a line that looks like another message.
TEST(LogTest, ControlBytesAreWrittenAsEscapes) {
    Log log(Log::Options{.toStderr = false, .filePath = {}, .capture = true});
    log.Error("no button named \"a\x1b[2J\nb\x7f\" (ışık)");
    log.Info("plain text\tstays");
    log.Debug("debug \x07");
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "no button named \"a\\x1B[2J\\x0Ab\\x7F\" (ışık)");
    EXPECT_EQ(lines[1].text, "plain text\\x09stays");
    EXPECT_EQ(lines[2].text, "debug \\x07");
}

TEST(LogTest, AHugeLineIsCutAtACharacterWithAMarkAndTheFileKeepsItsCap) {
    const testing::TempDir temp;
    const fs::path dir = temp.path() / "logs";
    {
        Log log(Log::Options{.toStderr = false, .filePath = (dir / "glumo.log").string(), .capture = true});
        // "ü" is two bytes; the cap falls inside one of them.
        const std::string huge =
            std::string(Log::kMaxLineBytes - 1, 'a') + std::string(5'000'000, '\0').replace(0, 4, "üü");
        log.Error(huge);
        log.Info("after it");
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 2u);
        const std::string& cut = lines[0].text;
        EXPECT_EQ(cut.substr(0, Log::kMaxLineBytes - 1), std::string(Log::kMaxLineBytes - 1, 'a'));
        EXPECT_EQ(cut.substr(Log::kMaxLineBytes - 1),
                  " [... " + std::to_string(huge.size() - (Log::kMaxLineBytes - 1)) + " more bytes cut]")
            << "the cut keeps whole characters";
        EXPECT_EQ(lines[1].text, "after it");
    }
    EXPECT_LT(fs::file_size(dir / "glumo.log"), 2 * Log::kMaxLineBytes);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace glumo
