// Automation scripts: what parses, and the FILE:LINE message for what does not.
#include <string>

#include <gtest/gtest.h>

#include "app/Script.hpp"

namespace glumo::app {
namespace {

TEST(ScriptTest, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
    const char* text =
        "# prepare saved data\n"
        "set int GEM 250\n"
        "set string renk mavi 2   \n"
        "set float HighScore 12.5\n"
        "\n"
        "wait 1.5  # let the scene settle\n"
        "swipe left\n"
        "tap resapwncoin\n"
        "touch down 270 480\n"
        "focus lost\n"
        "advert reward\n"
        "push token abc 123\n"
        "push message Glumo Team\n"
        "dump out/state.json\n"
        "quit";
    std::string error;
    const auto script = ParseScript(text, "run.txt", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands.size(), 13u);
    using Kind = ScriptCommand::Kind;
    const auto& c = script->commands;
    EXPECT_EQ(c[0].kind, Kind::Set);
    EXPECT_EQ(c[0].value, "250");
    EXPECT_EQ(c[1].value, "mavi 2") << "string values keep inner spaces, lose trailing ones";
    EXPECT_EQ(c[3].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(c[3].seconds, 1.5);
    EXPECT_EQ(c[3].line, 6);
    EXPECT_EQ(c[5].name, "resapwncoin");
    EXPECT_EQ(c[6].x, 270.0f);
    EXPECT_EQ(c[9].kind, Kind::PushToken);
    EXPECT_EQ(c[9].name, "abc 123");
    EXPECT_EQ(c[10].name, "Glumo Team");
    EXPECT_EQ(c[12].kind, Kind::Quit);
}

TEST(ScriptTest, ABadLineIsReportedWithFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"wait 1\nfly away\n", "s.txt:2: unknown command \"fly\""},
        {"wait soon", "s.txt:1: wait needs seconds (0 or more)"},
        {"wait -1", "s.txt:1: wait needs seconds (0 or more)"},
        {"wait nan", "s.txt:1: wait needs seconds (0 or more)"},
        {"swipe sideways", "s.txt:1: usage: swipe left|right|up|down"},
        {"tap", "s.txt:1: usage: tap OBJECT_NAME"},
        {"touch down 1", "s.txt:1: usage: touch down|move|up X Y (pixels, y up)"},
        {"touch down x 1", "s.txt:1: usage: touch down|move|up X Y (pixels, y up)"},
        {"focus maybe", "s.txt:1: usage: focus lost|gained"},
        {"advert skip", "s.txt:1: usage: advert reward|close|fail"},
        {"set int GEM 99999999999", "s.txt:1: set int needs a 32-bit integer"},
        {"set int GEM", "s.txt:1: set int needs a 32-bit integer"},
        {"set float HighScore inf", "s.txt:1: set float needs a finite number"},
        {"set bool x 1", "s.txt:1: usage: set int|float|string KEY VALUE"},
        {"quit now", "s.txt:1: usage: quit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(ParseScript(c.text, "s.txt", error));
        EXPECT_EQ(error, c.expected);
    }
}

TEST(ScriptTest, AMissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(LoadScript("/nonexistent/run.txt", error));
    EXPECT_EQ(error, "/nonexistent/run.txt:0: cannot read the script file");
}

}  // namespace
}  // namespace glumo::app
