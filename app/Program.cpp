#include "app/Program.hpp"

#include <iostream>
#include <memory>
#include <optional>
#include <type_traits>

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

    // Headless, a script without --seconds ends the run when it is done.
    const bool quitAfterScript = runner && options.headless && !options.seconds;
    platform.Run(engine, options.seconds, [&] {
        if (!runner) return;
        runner->BeforeFrame();
        if (quitAfterScript && runner->finished()) engine.application().Quit();
    });

    int exitCode = 0;
    if (!options.dumpState.empty() && !WriteStateDump(engine, options.dumpState)) exitCode = 1;
    if (runner && runner->failures() > 0) exitCode = 1;
    engine.Shutdown();
    return exitCode;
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
    const int exitCode = Play(platform, options, std::move(script), log, *store,
                              [&platform](const std::string& file) { return platform.SaveScreenshot(file); });
    // A screenshot asked for on the command line that was not written fails the run.
    return exitCode == 0 && options.screenshotAfter && platform.failedScreenshots() > 0 ? 1 : exitCode;
}

}  // namespace glumo::app
