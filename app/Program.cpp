#include "app/Program.hpp"

#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>

#include "app/Autoplay.hpp"
#include "app/CommandLine.hpp"
#include "app/Paths.hpp"
#include "app/ScriptRunner.hpp"
#include "app/StateDump.hpp"
#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/presentation/FrameRateManager.hpp"
#include "game/scenes/Scenes.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "platform/sdl/DesktopPreferences.hpp"
#include "platform/sdl/FrameMeter.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebPlatform.hpp"
#endif

namespace glumo::app {

namespace {

constexpr int kUsageError = 2;

// What the frames use, on the heap: in the browser the platform's Run never returns and the
// stack below it is used again by the browser's calls.
struct Game {
    Game(Clock& clock, Log& log, SettingsStore& store, std::uint64_t seed)
        : engine(clock, log, store, seed) {}
    Engine engine;
    std::unique_ptr<ScriptRunner> runner;
    std::optional<Autoplay> bot;
    bool quitAfterScript = false;
};

// Everything between start-up and the end of the run, the same for every platform.
template <class Platform>
int Play(Platform& platform, const Options& options, std::optional<Script> script, Log& log,
         SettingsStore& store, ScriptRunner::FileAction screenshot) {
    auto game = std::make_unique<Game>(platform.clock(), log, store, options.seed);
    Engine& engine = game->engine;
    engine.application().showFrameRate = options.showFps;
    // Before anything can play: sounds started on the first load would be lost in a swap.
    engine.audio().SetBackend(platform.CreateAudio());
    game::RegisterScenes(engine.scenes());

    std::unique_ptr<ScriptRunner>& runner = game->runner;
    if (script) {
        runner = std::make_unique<ScriptRunner>(
            std::move(*script), engine,
            [&engine](const std::string& file) { return WriteStateDump(engine, file); },
            std::move(screenshot));
        runner->RunPreamble();  // before the first scene, so `set` can prepare saved data
    }
    if (!engine.application().quitRequested() && !engine.scenes().LoadNow(options.scene)) return 1;
    std::optional<Autoplay>& bot = game->bot;
    if (options.autoplay) bot.emplace(engine, options.seed);
    // The page's tests read the game's own state through the platform.
    if constexpr (requires { platform.SetStateReader([] { return std::string(); }); })
        platform.SetStateReader([&engine] { return DumpState(engine).dump(); });

    // Headless, a script without --seconds ends the run when it is done.
    game->quitAfterScript = runner && options.headless && !options.seconds;
    platform.Run(engine, options.seconds, [game = game.get()] {
        if (game->runner) {
            game->runner->BeforeFrame();
            if (game->quitAfterScript && game->runner->finished()) game->engine.application().Quit();
        }
        // After the script: a finger both put down in one frame goes down the script's first, and
        // the game reads the first finger.
        if (game->bot) game->bot->BeforeFrame();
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
    // Frames are paced to the game's own rate; a frame is on time within 2 ms of its interval.
    constexpr double kTarget = 1.0 / static_cast<double>(game::FrameRateManager::kDefaultTargetFrameRate);
    constexpr double kOnTime = 0.002;
    const auto ms = [](double seconds) { return seconds * 1000.0; };
    const auto row = [&ms](const char* part, FrameStats::Figures figures) {
        std::cout << part << ": median " << ms(figures.median) << " ms, p99 " << ms(figures.p99) << " ms\n";
    };
    std::cout << std::fixed << std::setprecision(3) << "bench: " << stats.frames() << " of "
              << *options.benchFrames << " frames of " << options.scene << ", CPU time per frame\n";
    row("update", stats.update());
    row("render", stats.render());
    row("pacer sleeping and spinning", stats.waiting());
    row("main thread, all of it", stats.mainThread());
    row("whole process, every thread", stats.process());
    row("whole process, the pacer's waiting aside", stats.working());
    const FrameStats::Figures interval = stats.interval();
    std::cout << "wall clock: " << stats.frameRate() << " frames a second, "
              << 100.0 * stats.ShareWithin(kTarget, kOnTime) << "% of intervals within " << ms(kOnTime)
              << " ms of " << ms(kTarget) << " ms\n"
              << "interval: median " << ms(interval.median) << " ms, p99 " << ms(interval.p99) << " ms, max "
              << ms(stats.longestInterval()) << " ms\n";
    if (stats.firstFrame())
        std::cout << "first frame shown " << ms(*stats.firstFrame()) << " ms after start\n";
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

    // On the heap, as the store is: in the browser both outlive this function's stack.
    auto logOwner = std::make_unique<Log>(
        Log::Options{.toStderr = true, .filePath = DefaultLogFile().string(), .capture = false});
    Log& log = *logOwner;
    if (options.verbose) log.SetLevel(LogLevel::Debug);
    if (options.quiet) log.SetLevel(LogLevel::Error);
    // The store is opened and checked before anything reads it, so a bad file is found first; it
    // logs the file it keeps the progress in.
    std::filesystem::path dataDir = options.dataDir;
    if (dataDir.empty()) {
        const DataFolder data = FindDataFolder();
        if (data.underWorkingFolder)
            log.Info("HOME is not set: saved progress goes under the working folder, {}",
                     data.folder.string());
        dataDir = data.folder;
    } else {
        std::error_code error;
        if (std::filesystem::path given = std::filesystem::absolute(dataDir, error); !error) dataDir = given;
    }
    auto store = SettingsStore::Open(dataDir, log);
    // One copy of the game per save: a second one has said so in one line and stops here.
    if (store->inUse()) return 1;

    if (options.headless) {
        HeadlessPlatform platform;
        return Play(platform, options, std::move(script), log, *store, {});
    }
#ifdef __EMSCRIPTEN__
    // In the browser: the page's canvas, and a loop the browser owns. Run does not return, and
    // what the frames use must outlive this stack: the log, the store and the platform are
    // handed to the page for good.
    SettingsStore& pageStore = *store.release();
    logOwner.release();
    auto* web = new WebPlatform(log);
    if (!web->Open()) return 1;
    return Play(*web, options, std::move(script), log, pageStore, {});
#endif
    // The desktop's own preferences, beside the saved game but apart from it.
    DesktopPreferences prefs = DesktopPreferences::Load(dataDir, log);
    if (options.musicVolume) prefs.musicVolume = *options.musicVolume;
    if (options.effectsVolume) prefs.effectsVolume = *options.effectsVolume;
    WindowPlacement placement = prefs.window;
    if (options.window) placement = {.size = *options.window, .position = {}, .fullscreen = false};
    SdlPlatform platform(log);
    if (!platform.Open(placement)) return 1;
    platform.SetVolumes(prefs.musicVolume, prefs.effectsVolume);
    // Hints are for a player: a script, the bot or a benchmark plays without them.
    const bool hintsAsked =
        !prefs.hintsShown && options.script.empty() && !options.autoplay && !options.benchFrames;
    platform.SetShowHints(hintsAsked);
    if (options.screenshot) platform.ScheduleScreenshot(options.screenshot->after, options.screenshot->file);
    // Only a script can ask for a screenshot; a player's frames go straight to the window.
    platform.KeepFrames(!options.script.empty());
    std::optional<FrameMeter> meter;
    if (options.benchFrames) platform.SetProbe(&meter.emplace(platform.clock(), *options.benchFrames));
    // A bot pressing the menu's links must not fill the desktop with browser windows.
    if (options.autoplay) platform.SetOpensWebAddresses(false);
    int exitCode = Play(platform, options, std::move(script), log, *store,
                        [&platform](const std::string& file) { return platform.SaveScreenshot(file); });
    prefs.window = platform.windowPlacement();
    prefs.hintsShown = prefs.hintsShown || (hintsAsked && !platform.showHints());
    prefs.Save(log);
    if (meter && !PrintFrameStats(meter->stats(), options) && exitCode == 0) exitCode = 1;
    // A screenshot asked for on the command line that was not written fails the run.
    return exitCode == 0 && options.screenshot && platform.failedScreenshots() > 0 ? 1 : exitCode;
}

}  // namespace glumo::app
