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
    explicit Capture(std::ostream& stream) : stream_(stream), old_(stream.rdbuf(text_.rdbuf())) {}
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

Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "glumo");
    const Capture out(std::cout);
    const Capture err(std::cerr);
    ParseResult result = ParseCommandLine(args);
    return {std::move(result), out.text(), err.text()};
}

// Bad values, values missing or given twice, and options that clash: one line on stderr naming
// the option, exit code 2. A bad value is reported before a clash, and of several clashes the
// first in the table of rules.
TEST(CommandLineTest, EachBadLineSaysWhatIsWrongInOneLineAndExitsTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const Parsed parsed = Parse(c.args);
        EXPECT_EQ(parsed.result.exitCode, 2);
        EXPECT_EQ(parsed.err.rfind("glumo: ", 0), 0u) << parsed.err;
        EXPECT_NE(parsed.err.find(c.says), std::string::npos) << parsed.err;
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
        EXPECT_TRUE(parsed.err.empty()) << parsed.err;
    }
}

}  // namespace
}  // namespace glumo::app
