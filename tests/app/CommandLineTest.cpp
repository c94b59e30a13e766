// The command line read in the test's own process: what a bad one says, and the exit code it gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"

namespace glumo::app {
namespace {

// Sends what is written to a stream into a string while it lives.
class Capture {
public:
    // The initialisers run in the order the members are declared, so text_ must stay above old_:
    // its buffer has to exist when the stream is switched to it.
    explicit Capture(std::ostream& stream) : stream_(stream), old_(stream.rdbuf(text_.rdbuf())) {}
    // The old buffer goes back before text_ is destroyed; otherwise the stream would be left
    // writing into a dead buffer.
    ~Capture() { stream_.rdbuf(old_); }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    [[nodiscard]] std::string text() const { return text_.str(); }

private:
    std::ostream& stream_;
    std::ostringstream text_;
    std::streambuf* old_;
};

struct Parsed {
    ParseResult result;
    std::string out;
    std::string err;
};

// Parses the words with both output streams captured. The program's name goes in front, as in
// argv, so the cases list only what follows it.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "glumo");
    const Capture out(std::cout);
    const Capture err(std::cerr);
    ParseResult result = ParseCommandLine(args);
    // The texts are copied into the result before the captures end and give the streams back.
    return {std::move(result), out.text(), err.text()};
}

// Each value lands in its own field and the rest keep their defaults.
TEST(CommandLineTest, GoodLinesFillTheirFieldsAndLeaveTheRestAtTheDefaults) {
    struct Case {
        std::vector<std::string> args;
        void (*expect)(Options&);  // the defaults, changed as the line asks
    };
    const Case cases[] = {
        {{}, [](Options&) {}},
        {{"--bench-frames", "5"},
         [](Options& o) {
             // The next case names ANAMENU and changes only benchFrames, so a named scene wins
             // over the benchmark's own, and ANAMENU is the default scene.
             o.benchFrames = 5;
             o.scene = game::kRunScene;  // a benchmark times a run unless told otherwise
         }},
        {{"--bench-frames", "5", "--scene", "ANAMENU"}, [](Options& o) { o.benchFrames = 5; }},
        {{"--window", "1x16384", "--seed", "18446744073709551615"},
         [](Options& o) {
             // The greatest height accepted is 16384; the bad lines below have 16385 refused.
             o.window = glm::ivec2(1, 16384);
             // This is 2^64 - 1, the greatest value a 64-bit seed can hold.
             o.seed = 18446744073709551615u;
         }},
        {{"--screenshot-after", "0", "a b.png", "--music-volume", "0", "--effects-volume", "100"},
         [](Options& o) {
             // A delay of zero is valid, and the file name may hold a space.
             o.screenshot = Options::Screenshot{0.0, "a b.png"};
             o.musicVolume = 0;
             o.effectsVolume = 100;
         }},
        // A flag turned off is not given, so it clashes with nothing.
        {{"--headless=false", "--window", "5x5"}, [](Options& o) { o.window = glm::ivec2(5, 5); }},
        {{"--headless", "--seconds", "2.5", "--data-dir", "saves", "--script", "run.txt", "--autoplay",
          "--dump-state", "state.json", "--show-fps", "--quiet"},
         [](Options& o) {
             // All of these go together on one line without a clash.
             o.headless = true;
             o.seconds = 2.5;
             o.dataDir = "saves";
             o.script = "run.txt";
             o.autoplay = true;
             o.dumpState = "state.json";
             o.showFps = true;
             o.quiet = true;
         }},
        {{"--autoplay", "--skill", "casual", "--events", "events.jsonl"},
         [](Options& o) {
             // The skill is accepted beside --autoplay; the bad lines show it refused alone.
             o.autoplay = true;
             o.skill = "casual";
             o.events = "events.jsonl";
         }},
        {{"--headless", "--autoplay", "--seed", "4", "--record", "four.glumo-replay"},
         [](Options& o) {
             // Recording goes with a given seed, while a replay refuses one.
             o.headless = true;
             o.autoplay = true;
             o.seed = 4;
             o.record = "four.glumo-replay";
         }},
        {{"--replay", "four.glumo-replay", "--dump-state", "s.json"},
         [](Options& o) {
             o.replay = "four.glumo-replay";
             o.dumpState = "s.json";
         }},
        {{"--replay-last", "--headless", "--data-dir", "saves"},
         [](Options& o) {
             // Unlike --replay, which names its own file and clashes with --data-dir,
             // --replay-last is accepted with a folder.
             o.replayLast = true;
             o.headless = true;
             o.dataDir = "saves";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Parsed parsed = Parse(c.args);
        EXPECT_FALSE(parsed.result.exitCode) << parsed.err;
        Options expected;
        c.expect(expected);
        // The whole Options is compared, so a value that lands in a second field as well fails the
        // case, though the case does not name that field.
        EXPECT_TRUE(parsed.result.options == expected);
        EXPECT_TRUE(parsed.err.empty() && parsed.out.empty()) << parsed.err << parsed.out;
    }
}

// Bad values, values missing or given twice, and options that clash: one line on stderr naming
// the option, exit code 2. A bad value is reported before a clash, and of several clashes the
// first in the table of rules.
TEST(CommandLineTest, EachBadLineSaysWhatIsWrongInOneLineAndExitsTwo) {
    struct Case {
        std::vector<std::string> args;
        // Only a part of the message, so a case may quote just its beginning.
        std::string says;
    };
    // Several cases pin the order of the checks. With --headless, the window "big" is reported as
    // a bad value and not as a clash. With --headless, a window and a benchmark together, two
    // rules are broken and the one for --bench-frames is told. An --autoplay=false counts as not
    // given, so --skill still lacks its partner.
    const Case cases[] = {
        {{"--scene", "oyun"}, "--scene: oyun not in {ANAMENU,OYUN,Market}"},
        {{"--seconds", "nan"}, "--seconds: 'nan' is not a number of seconds (0 or more)"},
        {{"--seconds", "inf"}, "--seconds: 'inf' is not a number of seconds (0 or more)"},
        {{"--window", "16385x1"}, "--window: '16385x1' is not a window size such as 540x960"},
        {{"--window", "540x960x3"}, "--window: '540x960x3' is not a window size such as 540x960"},
        {{"--screenshot-after", "1", ""}, "--screenshot-after: the file name is empty"},
        {{"--screenshot-after", "1"}, "--screenshot-after: At least 2 required but received 1"},
        {{"--seed", "1", "--seed", "2"}, "--seed: At Most 1 required but received 2"},
        {{"--dump-state"}, "--dump-state: 1 required FILE missing"},
        {{"--headless", "--seconds"}, "--seconds: 1 required SECONDS missing"},
        {{"--quiet", "--verbose"}, "--verbose and --quiet cannot be used together"},
        {{"--headless", "--window", "540x960"}, "--window needs a window; it cannot be used with --headless"},
        {{"--headless", "--effects-volume", "30"}, "--effects-volume needs a window"},
        {{"--headless", "--window", "5x5", "--bench-frames", "3"}, "--bench-frames needs a window"},
        {{"--headless", "--window", "big"}, "--window: 'big' is not a window size"},
        {{"--screenshot-after", "soon", "x.png", "--verbose", "--quiet"}, "--screenshot-after: 'soon'"},
        {{"--autoplay", "--skill", "Expert"}, "--skill: Expert not in {casual,steady,expert}"},
        {{"--skill", "steady"}, "--skill needs --autoplay"},
        {{"--skill", "steady", "--autoplay=false"}, "--skill needs --autoplay"},
        {{"--replay", ""}, "--replay: the file name is empty"},
        {{"--record", "."}, "--record: '.' is a folder, not a replay file"},
        {{"--replay", "a", "--replay-last"}, "--replay and --replay-last cannot be used together"},
        {{"--replay", "a", "--seed", "3"}, "--replay and --seed cannot be used together"},
        {{"--replay", "a", "--data-dir", "d"}, "--replay and --data-dir cannot be used together"},
        {{"--replay-last", "--autoplay"}, "--replay-last and --autoplay cannot be used together"},
        {{"--replay-last", "--record", "x"}, "--replay-last and --record cannot be used together"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const Parsed parsed = Parse(c.args);
        EXPECT_EQ(parsed.result.exitCode, 2);
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // line begins with the program's name.
        EXPECT_EQ(parsed.err.rfind("glumo: ", 0), 0u) << parsed.err;
        EXPECT_NE(parsed.err.find(c.says), std::string::npos) << parsed.err;
        // Exactly one line break means one line, ended properly: a second complaint or an added
        // usage text would raise the count.
        EXPECT_EQ(std::count(parsed.err.begin(), parsed.err.end(), '\n'), 1) << parsed.err;
        EXPECT_TRUE(parsed.out.empty()) << parsed.out;
    }
}

// Asked for help or the version, the program answers and stops, whatever clash the rest holds.
TEST(CommandLineTest, HelpAndVersionAreAnsweredBesideClashingOptions) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // Each line also holds a clash that gives exit code 2 on its own. In the second case the
    // expected text is the help's entry for --window, not the complaint about using it with
    // --headless.
    const Case cases[] = {
        {{"--help", "--verbose", "--quiet"}, "Usage: glumo [OPTIONS]"},
        {{"--headless", "--window", "5x5", "-h"}, "--window WxH"},
        {{"--verbose", "--quiet", "--version"}, "glumo "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const Parsed parsed = Parse(c.args);
        EXPECT_EQ(parsed.result.exitCode, 0);
        EXPECT_NE(parsed.out.find(c.says), std::string::npos) << parsed.out;
        // An empty stderr shows that the clash was passed over in silence, not reported beside the
        // answer.
        EXPECT_TRUE(parsed.err.empty()) << parsed.err;
    }
}

}  // namespace
}  // namespace glumo::app
