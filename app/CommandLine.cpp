#include "app/CommandLine.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>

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

// A whole number from 0 to 100, digits only.
bool ParseVolume(const std::string& text, int& volume) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    volume = std::stoi(text);
    return volume <= 100;
}

CLI::Validator Volume() {
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            int volume = 0;
            return ParseVolume(text, volume) ? std::string() : "'" + text + "' is not a volume from 0 to 100";
        },
        "");
}

// A seed: digits only, within 64 bits (no sign, no wrap-around).
bool ParseSeed(const std::string& text, std::uint64_t& seed) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return error == std::errc() && end == text.data() + text.size();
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
    cli.set_help_flag("-h,--help", "print this help and exit");
    cli.set_version_flag("--version", std::string("glumo ") + GLUMO_VERSION, "print the version and exit");
    cli.footer(
        "In the window the mouse is a finger. Arrow keys or WASD (or a gamepad's d-pad and stick) steer\n"
        "and move between buttons, Tab too; Enter, Space or A press; Escape, B or Start go back and\n"
        "pause; F11 toggles full screen. The window's size and place and the volumes are remembered.");
    cli.add_flag("--headless", o.headless, "run without a window, on a simulated clock");
    cli.add_option("--data-dir", o.dataDir, "keep settings.db in DIR instead of the user's data directory")
        ->type_name("DIR")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                return text.empty() ? "the folder name is empty" : std::string();
            },
            ""));
    std::string seed;
    cli.add_option("--seed", seed, "seed of the random source, to replay a run exactly")
        ->type_name("N")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                std::uint64_t value = 0;
                return ParseSeed(text, value) ? std::string()
                                              : "'" + text + "' is not a whole number from 0 to " +
                                                    std::to_string(std::numeric_limits<std::uint64_t>::max());
            },
            ""));
    cli.add_option("--seconds", o.seconds,
                   "seconds to run, then quit (simulated when headless, real in a window)")
        ->check(NonNegativeSeconds())
        ->option_text("SECONDS");

    cli.add_option("--scene", o.scene,
                   std::string("the first scene to load: ") + game::kMenuScene + " (the menu), " +
                       game::kRunScene + " (a run) or " + game::kShopScene + " (the shop)")
        ->check(CLI::IsMember({game::kMenuScene, game::kRunScene, game::kShopScene}))
        ->option_text("NAME");
    cli.add_option("--script", o.script, "play an automation script (one command a line)")
        ->type_name("FILE")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                std::error_code error;
                return std::filesystem::is_directory(text, error)
                           ? "'" + text + "' is a folder, not a script file"
                           : std::string();
            },
            ""));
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
        ->expected(2)
        ->option_text("SECONDS FILE.png");
    std::string musicVolume;
    cli.add_option("--music-volume", musicVolume,
                   "windowed: the music's volume from 0 to 100, kept for later runs")
        ->check(Volume())
        ->option_text("0-100");
    std::string effectsVolume;
    cli.add_option("--effects-volume", effectsVolume,
                   "windowed: the sound effects' volume from 0 to 100, kept for later runs")
        ->check(Volume())
        ->option_text("0-100");
    cli.add_flag("--verbose", o.verbose, "log the debugging lines too");
    cli.add_flag("--quiet", o.quiet, "log errors only");

    // CLI11 wants argv order without the program name, reversed.
    std::vector<std::string> rest(args.rbegin(), args.rend() - (args.empty() ? 0 : 1));
    try {
        cli.parse(rest);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        result.exitCode = 0;
        return result;
    } catch (const CLI::CallForVersion&) {
        std::cout << cli.version() << '\n';
        result.exitCode = 0;
        return result;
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
    if (!seed.empty()) ParseSeed(seed, o.seed);
    if (int w = 0, h = 0; !windowSize.empty() && ParseWindowSize(windowSize, w, h))
        o.window = glm::ivec2(w, h);
    if (o.verbose && o.quiet) return usage("--verbose and --quiet cannot be used together");
    for (auto [text, volume] :
         {std::pair{&musicVolume, &o.musicVolume}, std::pair{&effectsVolume, &o.effectsVolume}}) {
        int value = 0;
        if (!text->empty() && ParseVolume(*text, value)) *volume = value;
    }
    if (!screenshot.empty()) {
        double after = 0.0;
        if (!CLI::detail::lexical_cast(screenshot[0], after) || !std::isfinite(after) || after < 0.0) {
            return usage("--screenshot-after: '" + screenshot[0] +
                         "' is not a number of seconds (0 or more)");
        }
        if (screenshot[1].empty()) return usage("--screenshot-after: the file name is empty");
        o.screenshot = Options::Screenshot{after, screenshot[1]};
    }
    if (!benchFrames.empty()) {
        int frames = 0;
        ParseFrameCount(benchFrames, frames);
        o.benchFrames = frames;
        if (cli.count("--scene") == 0) o.scene = game::kRunScene;
    }
    if (o.headless && (o.screenshot || !windowSize.empty() || o.benchFrames)) {
        const char* named = o.benchFrames  ? "--bench-frames"
                            : o.screenshot ? "--screenshot-after"
                                           : "--window";
        return usage(std::string(named) + " needs a window; it cannot be used with --headless");
    }
    if (o.headless && (o.musicVolume || o.effectsVolume)) {
        return usage(std::string(o.musicVolume ? "--music-volume" : "--effects-volume") +
                     " needs a window; it cannot be used with --headless");
    }
    return result;
}

}  // namespace glumo::app
