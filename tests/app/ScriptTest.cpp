// Automation scripts: what parses, and the FILE:LINE message for what does not.
#include <gtest/gtest.h>

#include <string>

#include "app/Script.hpp"

namespace glumo::app {
namespace {

// The text has 15 lines, of which one is a comment and one is blank, leaving 13 commands. The last
// line has no newline and must still count.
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
    using namespace command;
    const auto& c = script->commands;
    // The return type is spelled out so that the lambda hands back a reference into the script,
    // not a copy of the action.
    const auto as = [&](std::size_t i) -> const ScriptCommand::Action& { return c[i].action; };
    ASSERT_TRUE(std::holds_alternative<SetInt>(as(0)));
    EXPECT_EQ(std::get<SetInt>(as(0)).key, "GEM");
    EXPECT_EQ(std::get<SetInt>(as(0)).value, 250);
    EXPECT_EQ(std::get<SetString>(as(1)).value, "mavi 2")
        << "string values keep inner spaces, lose trailing ones";
    EXPECT_FLOAT_EQ(std::get<SetFloat>(as(2)).value, 12.5f);
    EXPECT_DOUBLE_EQ(std::get<Wait>(as(3)).seconds, 1.5);
    EXPECT_EQ(c[3].line, 6);
    EXPECT_EQ(std::get<Swipe>(as(4)).direction, Swipe::Direction::Left);
    EXPECT_EQ(std::get<Tap>(as(5)).object, "resapwncoin");
    EXPECT_EQ(std::get<Touch>(as(6)).phase, Touch::Phase::Down);
    EXPECT_EQ(std::get<Touch>(as(6)).at, glm::vec2(270.0f, 480.0f));
    EXPECT_FALSE(std::get<Focus>(as(7)).gained);
    EXPECT_EQ(std::get<Advert>(as(8)).answer, Advert::Answer::Reward);
    // Like a string setting, the token runs to the end of the line, so the inner space belongs to
    // it.
    EXPECT_EQ(std::get<PushToken>(as(9)).token, "abc 123");
    EXPECT_EQ(std::get<PushMessage>(as(10)).sender, "Glumo Team");
    EXPECT_EQ(std::get<Dump>(as(11)).file, "out/state.json");
    EXPECT_TRUE(std::holds_alternative<Quit>(as(12)));
}

TEST(ScriptTest, ABadLineIsReportedWithFileAndLine) {
    struct Case {
        // A plain C string ends at its first NUL, so a line holding one cannot be listed here; the
        // next test covers it with an explicit length.
        const char* text;
        const char* expected;
    };
    // The numeric rows sit around the limits: -0.0001 is not rounded up to 0, 1e300 is finite but
    // above 86400, 1e999 overflows a double, and -2147483649 is one below the smallest 32-bit int.
    // The UTF-8 rows are bytes that can't occur, an overlong form of "/", a surrogate (U+D800) and
    // a three-byte character missing its last byte. In the last two rows the doubled backslash
    // expects the escape as visible text.
    const Case cases[] = {
        {"wait 1\nfly away\n", "s.txt:2: unknown command \"fly\""},
        {"wait soon", "s.txt:1: wait needs seconds from 0 to 86400"},
        {"wait -1", "s.txt:1: wait needs seconds from 0 to 86400"},
        {"wait -0.0001", "s.txt:1: wait needs seconds from 0 to 86400"},
        {"wait nan", "s.txt:1: wait needs seconds from 0 to 86400"},
        {"wait inf", "s.txt:1: wait needs seconds from 0 to 86400"},
        {"wait 1e300", "s.txt:1: wait needs seconds from 0 to 86400"},
        {"wait 1e999", "s.txt:1: wait needs seconds from 0 to 86400"},
        {"swipe sideways", "s.txt:1: usage: swipe left|right|up|down"},
        {"tap", "s.txt:1: usage: tap OBJECT_NAME"},
        {"touch down 1", "s.txt:1: usage: touch down|move|up X Y (pixels, y up)"},
        {"touch down x 1", "s.txt:1: usage: touch down|move|up X Y (pixels, y up)"},
        {"touch move nan 1", "s.txt:1: usage: touch down|move|up X Y (pixels, y up)"},
        {"touch up 1 1e40", "s.txt:1: touch needs pixel coordinates within 1000000 of the window's corner"},
        {"focus maybe", "s.txt:1: usage: focus lost|gained"},
        {"advert skip", "s.txt:1: usage: advert reward|close|fail"},
        {"set int GEM 99999999999", "s.txt:1: set int needs a 32-bit integer"},
        {"set int GEM", "s.txt:1: set int needs a 32-bit integer"},
        {"set int GEM -2147483649", "s.txt:1: set int needs a 32-bit integer"},
        {"set int GEM 12abc", "s.txt:1: set int needs a 32-bit integer"},
        {"set float HighScore inf", "s.txt:1: set float needs a finite number within the 32-bit float range"},
        {"set float HighScore nan", "s.txt:1: set float needs a finite number within the 32-bit float range"},
        {"set float HighScore 1e40",
         "s.txt:1: set float needs a finite number within the 32-bit float range"},
        {"set float HighScore -1e39",
         "s.txt:1: set float needs a finite number within the 32-bit float range"},
        {"wait 1\nset string renk \xff\xfe", "s.txt:2: the line is not valid UTF-8"},
        {"tap \xc0\xaf", "s.txt:1: the line is not valid UTF-8"},
        {"tap \xed\xa0\x80", "s.txt:1: the line is not valid UTF-8"},
        {"tap abc\xe2\x82", "s.txt:1: the line is not valid UTF-8"},
        {"set bool x 1", "s.txt:1: usage: set int|float|string KEY VALUE"},
        {"quit now", "s.txt:1: usage: quit"},
        // Control bytes are shown, never sent to the terminal as they are.
        {"fly\x1b[2J\x07", "s.txt:1: unknown command \"fly\\x1B[2J\\x07\""},
        {"\x1b[31mwait 1", "s.txt:1: unknown command \"\\x1B[31mwait\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(ParseScript(c.text, "s.txt", error));
        // The whole message must match, so changing any wording in the parser means changing this
        // table too.
        EXPECT_EQ(error, c.expected);
    }
}

TEST(ScriptTest, LinesAreHeldToALengthAndNamesMayBeAnyLanguage) {
    std::string error;
    // The tap line is 4 + 5000 = 5004 bytes. The limit holds for each line, and the short line
    // before it still counts towards the number reported.
    EXPECT_FALSE(ParseScript("wait 1\ntap " + std::string(5000, 'x') + "\n", "s.txt", error));
    EXPECT_EQ(error, "s.txt:2: the line is longer than 4096 bytes");
    // The length 7 carries the text past the NUL; without it the string would stop at "tap a",
    // which is a valid command.
    EXPECT_FALSE(ParseScript(std::string("tap a\0b", 7), "s.txt", error));
    EXPECT_EQ(error, "s.txt:1: the line holds a NUL byte");

    // 3.4e38 lies just under the largest 32-bit float, about 3.403e38, so it is accepted where
    // 1e40 is refused above.
    const auto script =
        ParseScript("tap yazı\nset string renk 🙂\nset float HighScore 3.4e38\n", "s.txt", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(std::get<command::Tap>(script->commands[0].action).object, "yazı");
    EXPECT_FLOAT_EQ(std::get<command::SetFloat>(script->commands[2].action).value, 3.4e38f);
}

TEST(ScriptTest, AMissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(LoadScript("/nonexistent/run.txt", error));
    // No line was read, so the message keeps the FILE:LINE form with 0 as the line.
    EXPECT_EQ(error, "/nonexistent/run.txt:0: cannot read the script file");
}

}  // namespace
}  // namespace glumo::app
