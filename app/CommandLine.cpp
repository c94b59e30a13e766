#include "app/CommandLine.hpp"

#include <cmath>
#include <iostream>

#include <CLI/CLI.hpp>

namespace glumo::app {

namespace {

constexpr int kUsageError = 2;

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
    cli.add_option("--seconds", o.seconds, "headless: simulated seconds to run, then quit")
        ->type_name("S")
        ->check(NonNegativeSeconds());

    cli.add_option("--scene", o.scene, "the first scene to load")
        ->type_name("NAME")
        ->check(CLI::IsMember({game::kMenuScene, game::kRunScene, game::kShopScene}));
    cli.add_option("--script", o.script, "play an automation script (one command a line)")->type_name("FILE");
    cli.add_option("--dump-state", o.dumpState, "write the game's state as JSON to FILE when it ends")
        ->type_name("FILE");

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
    }
    return result;
}

}  // namespace glumo::app
