#include "app/Program.hpp"

#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <type_traits>

#include "app/Autoplay.hpp"
#include "app/CommandLine.hpp"
#include "app/Paths.hpp"
#include "app/ScriptRunner.hpp"
#include "app/StateDump.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/scenes/Scenes.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "platform/sdl/OpenAlBackend.hpp"
#include "platform/sdl/SdlPlatform.hpp"

namespace glumo::app {

namespace {

constexpr int kUsageError = 2;
// The headless screen matches the default window, so scripted touches land the same way.
constexpr glm::vec2 kHeadlessScreen{540.0f, 960.0f};

// Everything between start-up and the end of the run, the same for both platforms.
template <class Platform>
int Play(Platform& platform, const Options& options, std::optional<Script> script, Log& log,
         SettingsStore& store, ScriptRunner::FileAction screenshot) {
    Engine engine(platform.clock(), log, store, options.seed);
    engine.application().showFrameRate = options.showFps;
    // Before anything can play: sounds started on the first load would be lost in a swap.
    if constexpr (std::is_same_v<Platform, SdlPlatform>) {
        engine.audio().SetBackend(OpenAlBackend::Create(platform.clock(), log));
    }
    game::RegisterScenes(engine.scenes());

    std::unique_ptr<ScriptRunner> runner;
    if (script) {
        runner = std::make_unique<ScriptRunner>(
            std::move(*script), engine, [&engine](const std::string& file) { return WriteStateDump(engine, file); },
            std::move(screenshot));
        runner->RunPreamble();  // before the first scene, so `set` can prepare saved data
    }
    if (!engine.application().quitRequested() && !engine.scenes().LoadNow(options.scene)) return 1;
    std::optional<Autoplay> bot;
    if (options.autoplay) bot.emplace(engine, options.seed);

    // Headless, a script without --seconds ends the run when it is done.
    const bool quitAfterScript = runner && options.headless && !options.seconds;
    platform.Run(engine, options.seconds, [&] {
        if (runner) {
            runner->BeforeFrame();
            if (quitAfterScript && runner->finished()) engine.application().Quit();
        }
        // After the script: a finger both put down in one frame goes down the script's first, and
        // the game reads the first finger.
        if (bot) bot->BeforeFrame();
    });
    if (bot) bot->LogSummary();

    int exitCode = 0;
    if (!options.dumpState.empty() && !WriteStateDump(engine, options.dumpState)) exitCode = 1;
    if (runner && runner->failures() > 0) exitCode = 1;
    engine.Shutdown();
    return exitCode;
}

// The benchmark's figures, in milliseconds, on stdout; false when no frame was measured.
bool PrintFrameStats(const FrameStats& stats, const Options& options) {
    if (stats.frames() == 0) {
        std::cerr << "glumo: --bench-frames: the run ended before any frame was measured\n";
        return false;
    }
    const auto row = [](const char* part, FrameStats::Figures figures) {
        std::cout << part << ": median " << figures.median * 1000.0 << " ms, p99 " << figures.p99 * 1000.0
                  << " ms\n";
    };
    std::cout << std::fixed << std::setprecision(3) << "bench: " << stats.frames() << " of "
              << *options.benchFrames << " frames of " << options.scene << ", CPU time per frame\n";
    row("update", stats.update());
    row("render", stats.render());
    // The game paces itself to 60 frames a second; a frame within 2 ms of its slot looks steady.
    constexpr double kInterval = 1.0 / 60.0;
    constexpr double kSteady = 0.002;
    std::cout << std::setprecision(1) << "pace: " << stats.framesPerSecond() << " frames per second, "
              << stats.ShareWithin(kInterval, kSteady) * 100.0 << "% of intervals within 2 ms of 16.7 ms\n"
              << std::setprecision(3);
    row("interval", stats.interval());
    row("render, all threads", stats.rendererAllThreads());
    return true;
}

}  // namespace

int RunProgram(const std::vector<std::string>& args) {
    const ParseResult parsed = ParseCommandLine(args);
    if (parsed.exitCode) return *parsed.exitCode;
    const Options& options = parsed.options;

    // A bad script stops the program before anything runs.
    std::optional<Script> script;
    if (!options.script.empty()) {
        std::string error;
        script = LoadScript(options.script, error);
        if (!script) {
            std::cerr << error << '\n';
            return kUsageError;
        }
    }

    Log log(Log::Options{.toStderr = true, .filePath = DefaultLogFile().string(), .capture = false});
    // The store is opened and checked before anything reads it, so a bad file is found first.
    auto store = SettingsStore::Open(
        options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir), log);

    if (options.headless) {
        HeadlessPlatform platform;
        return Play(platform, options, std::move(script), log, *store, {});
    }
    SdlPlatform platform(log);
    if (!platform.Open(options.windowWidth, options.windowHeight)) return 1;
    if (options.screenshotAfter)
        platform.ScheduleScreenshot(*options.screenshotAfter, options.screenshotFile);
    if (options.benchFrames) platform.MeasureFrames(*options.benchFrames);
    // A bot pressing the menu's links must not fill the desktop with browser windows.
    if (options.autoplay) platform.SetOpensWebAddresses(false);
    int exitCode = Play(platform, options, std::move(script), log, *store,
                        [&platform](const std::string& file) { return platform.SaveScreenshot(file); });
    if (options.benchFrames && !PrintFrameStats(platform.frameStats(), options) && exitCode == 0)
        exitCode = 1;
    // A screenshot asked for on the command line that was not written fails the run.
    return exitCode == 0 && options.screenshotAfter && platform.failedScreenshots() > 0 ? 1 : exitCode;
}

}  // namespace glumo::app
