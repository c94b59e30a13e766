#include "app/CommandLine.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>
#include <type_traits>
#include <utility>

#include "app/BotSkill.hpp"

namespace glumo::app {

namespace {

constexpr int kUsageError = 2;
// ParseWindowSize reads at most five digits, so a limit above 99999 would need its length check
// raised too.
constexpr int kMaxWindowSide = 16384;
// Over four hours at 60 frames a second; the samples of a longer run would only eat memory.
constexpr int kMaxBenchFrames = 1000000;

// What a transform made of an option's text: the value, or why the text is not one.
template <class T>
struct Read {
    std::optional<T> value;
    std::string problem;
};

// The value, or "'TEXT' is not WHAT".
template <class T>
Read<T> Checked(std::optional<T> value, const std::string& text, const std::string& what) {
    if (value) return {std::move(value), {}};
    return {std::nullopt, "'" + text + "' is not " + what};
}

// A whole number from least to most: digits only, and no more of them than most has.
std::optional<int> Whole(const std::string& text, int least, int most) {
    if (text.empty() || text.size() > std::to_string(most).size() ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int value = std::stoi(text);
    if (value < least || value > most) return std::nullopt;
    return value;
}

// The transforms, one for each kind of value.

Read<std::string> AnyText(const std::string& text) {
    return {text, {}};
}

Read<std::string> FolderName(const std::string& text) {
    if (text.empty()) return {std::nullopt, "the folder name is empty"};
    return {text, {}};
}

Read<std::string> ScriptFile(const std::string& text) {
    std::error_code error;
    if (std::filesystem::is_directory(text, error))
        return {std::nullopt, "'" + text + "' is a folder, not a script file"};
    return {text, {}};
}

Read<std::string> ReplayFile(const std::string& text) {
    if (text.empty()) return {std::nullopt, "the file name is empty"};
    std::error_code error;
    if (std::filesystem::is_directory(text, error))
        return {std::nullopt, "'" + text + "' is a folder, not a replay file"};
    return {text, {}};
}

Read<std::string> SceneName(const std::string& text) {
    std::string names;
    for (const char* scene : game::kScenes) {
        if (text == scene) return {text, {}};
        names += (names.empty() ? "" : ",") + std::string(scene);
    }
    return {std::nullopt, text + " not in {" + names + "}"};
}

Read<std::string> SkillName(const std::string& text) {
    std::string names;
    for (const BotSkill& skill : kBotSkills) {
        if (text == skill.name) return {text, {}};
        names += (names.empty() ? "" : ",") + std::string(skill.name);
    }
    return {std::nullopt, text + " not in {" + names + "}"};
}

// Digits only, within 64 bits: from_chars takes no sign for an unsigned number and never wraps.
Read<std::uint64_t> Seed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    const bool whole = error == std::errc() && stop == end;
    return Checked(whole ? std::optional(seed) : std::nullopt, text,
                   "a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()));
}

Read<double> Seconds(const std::string& text) {
    double seconds = 0.0;
    const bool valid = CLI::detail::lexical_cast(text, seconds) && std::isfinite(seconds) && seconds >= 0.0;
    return Checked(valid ? std::optional(seconds) : std::nullopt, text, "a number of seconds (0 or more)");
}

// "WxH", each side a whole number of pixels.
Read<glm::ivec2> WindowSize(const std::string& text) {
    const auto x = text.find('x');
    const auto w = x == std::string::npos ? std::nullopt : Whole(text.substr(0, x), 1, kMaxWindowSide);
    const auto h = x == std::string::npos ? std::nullopt : Whole(text.substr(x + 1), 1, kMaxWindowSide);
    return Checked(w && h ? std::optional(glm::ivec2(*w, *h)) : std::nullopt, text,
                   "a window size such as 540x960");
}

Read<int> FrameCount(const std::string& text) {
    return Checked(Whole(text, 1, kMaxBenchFrames), text,
                   "a number of frames from 1 to " + std::to_string(kMaxBenchFrames));
}

Read<int> Volume(const std::string& text) {
    return Checked(Whole(text, 0, 100), text, "a volume from 0 to 100");
}

Read<Options::Screenshot> Screenshot(const std::string& after, const std::string& file) {
    Read<double> seconds = Seconds(after);
    if (!seconds.value) return {std::nullopt, std::move(seconds.problem)};
    if (file.empty()) return {std::nullopt, "the file name is empty"};
    return {Options::Screenshot{*seconds.value, file}, {}};
}

// An option with a value (two when the transform takes two texts), read into its field when the
// parse finds it; a bad value ends the parse with "NAME: problem". valueName shows after the
// option in --help and in the message for a missing value. A pair takes the words after it, so a
// third is refused by the option's name.
template <class Field, class Transform>
void Value(CLI::App& cli, const std::string& name, const std::string& valueName, Field& field,
           Transform transform, const std::string& help) {
    constexpr bool kTwo = std::is_invocable_v<Transform, const std::string&, const std::string&>;
    const auto read = [name, &field, transform](const CLI::results_t& texts) {
        auto value = [&] {
            if constexpr (kTwo) {
                return transform(texts[0], texts[1]);
            } else {
                return transform(texts[0]);
            }
        }();
        if (!value.value) throw CLI::ValidationError(name, value.problem);
        field = std::move(*value.value);
        return true;
    };
    cli.add_option(name, read, help)
        ->type_name(valueName)
        ->option_text(valueName)
        ->expected(kTwo ? 2 : 1)
        ->allow_extra_args(kTwo);
}

// Every option, in the order --help lists them.
void Declare(CLI::App& cli, Options& o) {
    cli.set_help_flag("-h,--help", "print this help and exit");
    cli.set_version_flag("--version", std::string("glumo ") + GLUMO_VERSION, "print the version and exit");
    cli.footer(
        "In the window the mouse is a finger. Arrow keys or WASD (or a gamepad's d-pad and stick) steer\n"
        "and move between buttons, Tab too; Enter, Space or A press; Escape, B or Start go back and\n"
        "pause; F11 toggles full screen. The window's size and place and the volumes are remembered.");
    cli.add_flag("--headless", o.headless, "run without a window, on a simulated clock");
    Value(cli, "--data-dir", "DIR", o.dataDir, FolderName,
          "keep settings.db in DIR instead of the user's data directory");
    Value(cli, "--seed", "N", o.seed, Seed, "seed of the random source, to replay a run exactly");
    Value(cli, "--seconds", "SECONDS", o.seconds, Seconds,
          "seconds to run, then quit (simulated when headless, real in a window)");
    Value(cli, "--scene", "NAME", o.scene, SceneName,
          std::string("the first scene to load: ") + game::kMenuScene + " (the menu), " + game::kRunScene +
              " (a run) or " + game::kShopScene + " (the shop)");
    Value(cli, "--script", "FILE", o.script, ScriptFile, "play an automation script (one command a line)");
    cli.add_flag("--autoplay", o.autoplay, "let a bot play: it dodges, jumps, continues and retries");
    Value(
        cli, "--skill", "LEVEL", o.skill, SkillName,
        "the bot plays as a casual, steady or expert player (how far it sees, how fast it reacts, how often "
        "it misjudges); without it the bot is flawless");
    Value(
        cli, "--events", "FILE", o.events, AnyText,
        "write the session's runs, deaths (with their cause) and continues to FILE, one JSON object a line");
    Value(cli, "--dump-state", "FILE", o.dumpState, AnyText,
          "write the game's state as JSON to FILE when it ends");
    Value(cli, "--record", "FILE", o.record, ReplayFile,
          "also write this session's replay to FILE (the last five are kept in the data folder anyway)");
    Value(cli, "--replay", "FILE", o.replay, ReplayFile,
          "play the replay in FILE (headless as fast as it goes, else in a window at its pace; Escape "
          "ends it), checking the game's state against it; exit 1 names where it differs");
    cli.add_flag("--replay-last", o.replayLast,
                 "play the newest replay kept in the data folder, as --replay does");
    Value(cli, "--window", "WxH", o.window, WindowSize,
          "windowed: the window's size in pixels, for example 540x960");
    Value(
        cli, "--bench-frames", "N", o.benchFrames, FrameCount,
        "windowed: run N frames (of the run scene unless --scene says otherwise), then print the median and "
        "99th-percentile CPU time per frame of update and render");
    cli.add_flag("--show-fps", o.showFps, "show the frame rate in the run (F3 in the window toggles it)");
    Value(cli, "--screenshot-after", "SECONDS FILE.png", o.screenshot, Screenshot,
          "windowed: save a screenshot of the frame as FILE.png once SECONDS have passed");
    Value(cli, "--music-volume", "0-100", o.musicVolume, Volume,
          "windowed: the music's volume from 0 to 100, kept for later runs");
    Value(cli, "--effects-volume", "0-100", o.effectsVolume, Volume,
          "windowed: the sound effects' volume from 0 to 100, kept for later runs");
    cli.add_flag("--verbose", o.verbose, "log the debugging lines too");
    cli.add_flag("--quiet", o.quiet, "log errors only");
}

// Two options that cannot be given together (or one that cannot go without the other), and what
// is said when they are.
struct Rule {
    enum class Clash {
        Apart,        // "OPTION and OTHER cannot be used together"
        NeedsWindow,  // "OPTION needs a window; it cannot be used with OTHER"
        Needs,        // "OPTION needs OTHER": broken when OPTION is given without OTHER
    };
    const char* option;
    const char* other;
    Clash clash;
};

// Checked in this order once every value is read; the first broken rule is the one reported.
constexpr Rule kRules[] = {
    {"--verbose", "--quiet", Rule::Clash::Apart},
    {"--bench-frames", "--headless", Rule::Clash::NeedsWindow},
    {"--screenshot-after", "--headless", Rule::Clash::NeedsWindow},
    {"--window", "--headless", Rule::Clash::NeedsWindow},
    {"--music-volume", "--headless", Rule::Clash::NeedsWindow},
    {"--effects-volume", "--headless", Rule::Clash::NeedsWindow},
    {"--skill", "--autoplay", Rule::Clash::Needs},
    // A replay brings its own seed, first scene, inputs and length, and plays in a folder of its own.
    {"--replay", "--replay-last", Rule::Clash::Apart},
    {"--replay", "--record", Rule::Clash::Apart},
    {"--replay", "--script", Rule::Clash::Apart},
    {"--replay", "--autoplay", Rule::Clash::Apart},
    {"--replay", "--scene", Rule::Clash::Apart},
    {"--replay", "--seed", Rule::Clash::Apart},
    {"--replay", "--seconds", Rule::Clash::Apart},
    {"--replay", "--data-dir", Rule::Clash::Apart},
    {"--replay", "--bench-frames", Rule::Clash::Apart},
    {"--replay-last", "--record", Rule::Clash::Apart},
    {"--replay-last", "--script", Rule::Clash::Apart},
    {"--replay-last", "--autoplay", Rule::Clash::Apart},
    {"--replay-last", "--scene", Rule::Clash::Apart},
    {"--replay-last", "--seed", Rule::Clash::Apart},
    {"--replay-last", "--seconds", Rule::Clash::Apart},
    {"--replay-last", "--bench-frames", Rule::Clash::Apart},
};

std::string Broken(const Rule& rule) {
    const std::string option = rule.option;
    switch (rule.clash) {
        case Rule::Clash::Apart:
            return option + " and " + rule.other + " cannot be used together";
        case Rule::Clash::NeedsWindow:
            return option + " needs a window; it cannot be used with " + rule.other;
        case Rule::Clash::Needs:
            return option + " needs " + rule.other;
    }
    return {};
}

// Whether the option was given; a flag turned off (--headless=false) was not.
bool Given(const CLI::App& cli, const std::string& name) {
    const CLI::Option* option = cli.get_option(name);
    return option->count() > 0 && (option->get_expected_max() > 0 || option->as<bool>());
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    CLI::App cli{"Glumo: roll, swipe, collect gems.", "glumo"};
    Declare(cli, result.options);
    const auto usage = [&result](const std::string& message) {
        std::cerr << "glumo: " << message << " (see --help)\n";
        result.exitCode = kUsageError;
        return result;
    };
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
        return usage(e.what());
    }
    for (const Rule& rule : kRules) {
        const bool needsOther = rule.clash == Rule::Clash::Needs;
        if (Given(cli, rule.option) && Given(cli, rule.other) != needsOther) return usage(Broken(rule));
    }
    if (result.options.benchFrames && !Given(cli, "--scene")) result.options.scene = game::kRunScene;
    return result;
}

}  // namespace glumo::app
