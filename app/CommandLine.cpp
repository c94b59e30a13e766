#include "app/CommandLine.hpp"

#include <cmath>
#include <iostream>

#include <CLI/CLI.hpp>

namespace glumo::app {

namespace {

constexpr int kUsageError = 2;
constexpr int kMaxWindowSide = 16384;
// Over four hours at 60 frames a second; the samples of a longer run would only eat memory.
constexpr int kMaxBenchFrames = 1000000;

CLI::Validator NonNegativeSeconds() {
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            double value = 0.0;
            if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < 0.0) {
                return "'" + text + "' is not a number of seconds (0 or more)";
            }
            return {};
        },
        "SECONDS");
}

// "WxH", each side a whole number of pixels from 1 to 16384.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const std::string w = text.substr(0, x);
    const std::string h = text.substr(x + 1);
    const auto whole = [](const std::string& part, int& out) {
        if (part.empty() || part.size() > 5 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out = std::stoi(part);
        return out >= 1 && out <= kMaxWindowSide;
    };
    return whole(w, width) && whole(h, height);
}

// A whole number of frames from 1 to kMaxBenchFrames, digits only.
bool ParseFrameCount(const std::string& text, int& frames) {
    if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    frames = std::stoi(text);
    return frames >= 1 && frames <= kMaxBenchFrames;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;

    CLI::App cli{"Glumo: roll, swipe, collect gems.", "glumo"};
    cli.set_version_flag("--version", std::string("glumo ") + GLUMO_VERSION);
    cli.add_flag("--headless", o.headless, "run without a window, on a simulated clock");
    cli.add_option("--data-dir", o.dataDir, "keep settings.db in DIR instead of the user's data directory")
        ->type_name("DIR");
    cli.add_option("--seed", o.seed, "seed of the random source, to replay a run exactly")->type_name("N");
    cli.add_option("--seconds", o.seconds,
                   "seconds to run, then quit (simulated when headless, real in a window)")
        ->type_name("S")
        ->check(NonNegativeSeconds());

    cli.add_option("--scene", o.scene, "the first scene to load")
        ->type_name("NAME")
        ->check(CLI::IsMember({game::kMenuScene, game::kRunScene, game::kShopScene}));
    cli.add_option("--script", o.script, "play an automation script (one command a line)")->type_name("FILE");
    cli.add_flag("--autoplay", o.autoplay, "let a bot play: it dodges, jumps, continues and retries");
    cli.add_option("--dump-state", o.dumpState, "write the game's state as JSON to FILE when it ends")
        ->type_name("FILE");

    std::string windowSize;
    cli.add_option("--window", windowSize, "windowed: the window's size in pixels, for example 540x960")
        ->type_name("WxH")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                int w = 0;
                int h = 0;
                return ParseWindowSize(text, w, h) ? std::string()
                                                   : "'" + text + "' is not a window size such as 540x960";
            },
            ""));
    std::string benchFrames;
    cli.add_option("--bench-frames", benchFrames,
                   "windowed: run N frames (of the run scene unless --scene says otherwise), then print "
                   "the median and 99th-percentile CPU time per frame of update and render")
        ->type_name("N")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                int frames = 0;
                return ParseFrameCount(text, frames) ? std::string()
                                                     : "'" + text + "' is not a number of frames from 1 to " +
                                                           std::to_string(kMaxBenchFrames);
            },
            ""));
    cli.add_flag("--show-fps", o.showFps, "show the frame rate in the run (F3 in the window toggles it)");
    std::vector<std::string> screenshot;
    cli.add_option("--screenshot-after", screenshot,
                   "windowed: save a screenshot of the frame as FILE.png once SECONDS have passed")
        ->type_name("SECONDS FILE.png")
        ->expected(2);

    // CLI11 wants argv order without the program name, reversed.
    std::vector<std::string> rest(args.rbegin(), args.rend() - (args.empty() ? 0 : 1));
    try {
        cli.parse(rest);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        result.exitCode = 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << cli.version() << '\n';
        result.exitCode = 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "glumo: " << e.what() << " (see --help)\n";
        result.exitCode = kUsageError;
        return result;
    }
    const auto usage = [&result](const std::string& message) {
        std::cerr << "glumo: " << message << " (see --help)\n";
        result.exitCode = kUsageError;
        return result;
    };
    if (!windowSize.empty()) ParseWindowSize(windowSize, o.windowWidth, o.windowHeight);
    if (!screenshot.empty()) {
        double after = 0.0;
        if (!CLI::detail::lexical_cast(screenshot[0], after) || !std::isfinite(after) || after < 0.0) {
            return usage("--screenshot-after: '" + screenshot[0] +
                         "' is not a number of seconds (0 or more)");
        }
        if (screenshot[1].empty()) return usage("--screenshot-after: the file name is empty");
        o.screenshotAfter = after;
        o.screenshotFile = screenshot[1];
    }
    if (!benchFrames.empty()) {
        int frames = 0;
        ParseFrameCount(benchFrames, frames);
        o.benchFrames = frames;
        if (cli.count("--scene") == 0) o.scene = game::kRunScene;
    }
    if (o.headless && (o.screenshotAfter || !windowSize.empty() || o.benchFrames)) {
        const char* named = o.benchFrames       ? "--bench-frames"
                            : o.screenshotAfter ? "--screenshot-after"
                                                : "--window";
        return usage(std::string(named) + " needs a window; it cannot be used with --headless");
    }
    return result;
}

}  // namespace glumo::app
