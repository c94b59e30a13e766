#include "app/Program.hpp"

#include "app/CommandLine.hpp"
#include "app/Paths.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/scenes/SceneNames.hpp"
#include "game/scenes/Scenes.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "platform/sdl/SdlPlatform.hpp"

namespace glumo::app {

int RunProgram(const std::vector<std::string>& args) {
    const ParseResult parsed = ParseCommandLine(args);
    if (parsed.exitCode) return *parsed.exitCode;
    const Options& options = parsed.options;

    Log log(Log::Options{.toStderr = true, .filePath = DefaultLogFile().string(), .capture = false});
    // The store is opened and checked before anything reads it, so a bad file is found first.
    auto store = SettingsStore::Open(options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir), log);

    if (options.headless) {
        HeadlessPlatform platform;
        Engine engine(platform.clock(), log, *store, options.seed);
        game::RegisterScenes(engine.scenes());
        if (!engine.scenes().LoadNow(game::kMenuScene)) return 1;
        platform.Run(engine, options.seconds);
        engine.Shutdown();
        return 0;
    }

    SdlPlatform platform(log);
    if (!platform.Open()) return 1;
    Engine engine(platform.clock(), log, *store, options.seed);
    game::RegisterScenes(engine.scenes());
    if (!engine.scenes().LoadNow(game::kMenuScene)) return 1;
    platform.Run(engine, options.seconds);
    engine.Shutdown();
    return 0;
}

}  // namespace glumo::app
