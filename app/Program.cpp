#include "app/Program.hpp"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>

#include "app/Autoplay.hpp"
#include "app/BotSkill.hpp"
#include "app/CommandLine.hpp"
#include "app/Paths.hpp"
#include "app/Replays.hpp"
#include "app/ScriptRunner.hpp"
#include "app/SessionLog.hpp"
#include "app/StateDump.hpp"
#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/replay/ReplayPlayer.hpp"
#include "engine/replay/ReplayWriter.hpp"
#include "engine/replay/StateHash.hpp"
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

// What the bot did, as the state dump shows it at the end of the session.
nlohmann::json TallyJson(const Autoplay& bot, const Options& options) {
    const Autoplay::Tally& t = bot.tally();
    return {{"autoplay",
             {{"skill", options.skill.empty() ? "flawless" : options.skill},
              {"laneChanges", t.laneChanges},
              {"jumps", t.jumps},
              {"deaths", t.deaths},
              {"gemContinues", t.gemContinues},
              {"advertContinues", t.advertContinues},
              {"retries", t.retries}}}};
}

// A session's replay: where it is written, or the replay it plays instead.
struct Recording {
    std::vector<std::filesystem::path> files;  // none: not recorded
    const replay::Replay* replay = nullptr;    // set: this session plays it
    std::string replayFile;                    // its name, for the mismatch line
};

replay::ReplayHeader HeaderOf(Engine& engine, const Options& options) {
    replay::ReplayHeader header{GLUMO_VERSION, options.seed, options.scene, 0, {}};
    const Application& application = engine.application();
    header.switches = replay::SwitchesOf(application);
    for (const auto& [key, value] : engine.store().values()) header.settings.push_back({key, value});
    return header;
}

// What the frames use, on the heap: in the browser the platform's Run never returns, and the
// stack below it is used again by the browser's calls.
struct Game {
    Game(Clock& clock, Log& log, SettingsStore& store, std::uint64_t seed)
        : engine(clock, log, store, seed) {}
    Engine engine;
    std::optional<replay::StateHash> state;
    std::optional<replay::ReplayPlayer> player;
    std::unique_ptr<ScriptRunner> runner;
    std::optional<SessionLog> events;
    std::optional<replay::ReplayWriter> writer;
    std::optional<Autoplay> bot;
    bool quitAfterScript = false;
};

// Everything between start-up and the end of the run, the same for every platform.
template <class Platform>
int Play(Platform& platform, const Options& options, std::optional<Script> script, Log& log,
         SettingsStore& store, ScriptRunner::FileAction screenshot, const Recording& recording = {}) {
    const replay::Replay* played = recording.replay;
    auto game = std::make_unique<Game>(platform.clock(), log, store,
                                       played != nullptr ? played->header.seed : options.seed);
    Engine& engine = game->engine;
    engine.application().showFrameRate = options.showFps;
    if constexpr (requires { Platform::kCanQuit; }) engine.application().canQuit = Platform::kCanQuit;
    // Before anything can play: sounds started on the first load would be lost in a swap.
    engine.audio().SetBackend(platform.CreateAudio());
    game::RegisterScenes(engine.scenes());
    replay::StateHash& state = game->state.emplace(replay::StateHash::Parts{
        engine.scene(), engine.time(), engine.random(), engine.store(), engine.scenes()});
    RegisterComponentHashes(state);

    std::optional<replay::ReplayPlayer>& player = game->player;
    if (played != nullptr) {
        player.emplace(
            replay::ReplayPlayer::Parts{engine.input(), engine.ui(), engine.sdk(), engine.store(),
                                        engine.application(), engine.clock(), engine.time(), state,
                                        [&engine](bool focused) { engine.PostFocusChanged(focused); }},
            *played, !options.headless);
        player->PrepareStore();
        engine.SetRecorder(&*player);
    }
    std::unique_ptr<ScriptRunner>& runner = game->runner;
    if (script) {
        runner = std::make_unique<ScriptRunner>(
            std::move(*script), engine,
            [&engine](const std::string& file) { return WriteStateDump(engine, file); },
            std::move(screenshot));
        runner->RunPreamble();  // before the first scene, so `set` can prepare saved data
    }
    std::optional<SessionLog>& events = game->events;
    if (!options.events.empty()) {
        events.emplace(engine, options.events, options.seed, FindBotSkill(options.skill));
        if (!events->open()) {
            std::cerr << "glumo: --events: " << options.events << " cannot be written\n";
            return 1;
        }
    }
    // The recording starts from the settings as the first scene finds them.
    std::optional<replay::ReplayWriter>& writer = game->writer;
    if (!recording.files.empty()) {
        writer.emplace(replay::ReplayWriter::Parts{state, engine.time(), engine.ui(), engine.application(),
                                                   engine.clock(), log},
                       recording.files, HeaderOf(engine, options));
        engine.SetRecorder(&*writer);
    }
    const std::string& scene = played != nullptr ? played->header.scene : options.scene;
    if (!engine.application().quitRequested() && !engine.scenes().LoadNow(scene)) return 1;
    std::optional<Autoplay>& bot = game->bot;
    if (options.autoplay) bot.emplace(engine, options.seed, FindBotSkill(options.skill));
    // The page's tests read the game's own state through the platform.
    if constexpr (requires { platform.SetStateReader([] { return std::string(); }); })
        platform.SetStateReader([&engine] { return DumpState(engine).dump(); });

    // Headless, a script without --seconds ends the run when it is done.
    game->quitAfterScript = runner && options.headless && !options.seconds;
    platform.Run(engine, options.seconds, [g = game.get()] {
        if (g->player) {
            if (!g->player->BeforeFrame()) g->engine.application().Quit();
            return;
        }
        if (g->runner) {
            g->runner->BeforeFrame();
            if (g->quitAfterScript && g->runner->finished()) g->engine.application().Quit();
        }
        // After the script: a finger both put down in one frame goes down the script's first, and
        // the game reads the first finger.
        if (g->bot) g->bot->BeforeFrame();
        // Last: the game as the frame about to run starts from.
        if (g->events) g->events->BeforeFrame();
    });
    if (bot) {
        bot->Finish();
        bot->LogSummary();
    }
    if (writer) writer->Finish();
    engine.SetRecorder(nullptr);

    int exitCode = 0;
    if (events && !events->Finish()) exitCode = 1;
    const nlohmann::json tally = bot ? TallyJson(*bot, options) : nlohmann::json::object();
    if (!options.dumpState.empty() && !WriteStateDump(engine, options.dumpState, tally)) exitCode = 1;
    if (runner && runner->failures() > 0) exitCode = 1;
    if (player && player->mismatch()) {
        std::cerr << recording.replayFile << ": " << *player->mismatch() << '\n';
        exitCode = 1;
    } else if (player && !player->complete()) {
        log.Info("replay: stopped after {} of its {} frames; the {} checkpoints met agree",
                 player->framesPlayed(), played->frames, player->checkpointsPassed());
    } else if (player) {
        log.Info("replay: {} frames played, {} checkpoints agree{}", player->framesPlayed(),
                 player->checkpointsPassed(),
                 played->ended ? "" : "; the recording stops there (the session was cut off)");
    }
    engine.Shutdown();
    return exitCode;
}

// The benchmark's figures, in milliseconds, on stdout; false when no frame was measured.
bool PrintFrameStats(const FrameMeter& meter, const Options& options) {
    const FrameStats& stats = meter.stats();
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
    // Counts, not times: the same on every machine for the same frames.
    const FrameMeter::CallFigures calls = meter.calls();
    const auto count = [](const char* what, auto median, auto most) {
        std::cout << "  " << what << ": median " << median << ", most " << most << '\n';
    };
    std::cout << "GL calls per frame\n";
    count("draws", calls.median.draws, calls.most.draws);
    count("program switches", calls.median.programSwitches, calls.most.programSwitches);
    count("uniform uploads", calls.median.uniformUploads, calls.most.uniformUploads);
    count("buffer uploads", calls.median.bufferUploads, calls.most.bufferUploads);
    count("buffer bytes", calls.median.bufferBytes, calls.most.bufferBytes);
    count("texture uploads", calls.median.textureUploads, calls.most.textureUploads);
    count("texture bytes", calls.median.textureBytes, calls.most.textureBytes);
    count("error checks", calls.median.errorChecks, calls.most.errorChecks);
    return true;
}

// The data folder: --data-dir made absolute, else the user's.
std::filesystem::path DataDirOf(const Options& options, Log& log) {
    std::filesystem::path dataDir = options.dataDir;
    if (dataDir.empty()) {
        const DataFolder data = FindDataFolder();
        if (data.underWorkingFolder)
            log.Info("HOME is not set: saved progress goes under the working folder, {}",
                     data.folder.string());
        return data.folder;
    }
    std::error_code error;
    if (std::filesystem::path given = std::filesystem::absolute(dataDir, error); !error) dataDir = given;
    return dataDir;
}

// A folder of its own for a replay's saved settings, removed when it goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "glumo-replay-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code error;
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// --replay and --replay-last: the file checked whole first (a bad one says so in one line and
// exits 2), then played from its settings in a temporary folder, never the player's own.
int RunReplay(const Options& options, Log& log) {
    std::string file = options.replay;
    if (options.replayLast) {
        const std::filesystem::path dataDir = DataDirOf(options, log);
        const auto newest = NewestReplay(dataDir);
        if (!newest) {
            std::cerr << "glumo: --replay-last: there is no replay in " << (dataDir / kReplayFolder).string()
                      << '\n';
            return kUsageError;
        }
        file = newest->string();
    }
    std::string error;
    const std::vector<replay::KnownSetting> known = KnownSettings();
    const std::optional<replay::Replay> recorded = replay::ReadReplay(file, known, error);
    if (recorded) {
        const std::string& scene = recorded->header.scene;
        if (std::none_of(std::begin(game::kScenes), std::end(game::kScenes),
                         [&scene](const char* name) { return scene == name; }))
            error = "its first scene \"" + scene + "\" is not one of the game's";
    }
    if (!error.empty()) {
        std::cerr << file << ": " << error << '\n';
        return kUsageError;
    }
    if (recorded->header.gameVersion != GLUMO_VERSION)
        log.Info("replay: {} was recorded by glumo {}; this is {}: any difference will be named", file,
                 recorded->header.gameVersion, GLUMO_VERSION);
    const TemporaryFolder folder;
    if (folder.path().empty()) {
        std::cerr << "glumo: no temporary folder can be made to play " << file << " in\n";
        return 1;
    }
    auto store = SettingsStore::Open(folder.path(), log);
    const Recording recording{{}, &*recorded, file};
    if (options.headless) {
        HeadlessPlatform platform;
        return Play(platform, options, std::nullopt, log, *store, {}, recording);
    }
    // The window opens at the size the session had, unless asked otherwise.
    glm::ivec2 size(SdlWindow::kDefaultWidth, SdlWindow::kDefaultHeight);
    for (const replay::Record& record : recorded->records) {
        if (record.type == replay::Record::Type::Frames && record.count > 0) break;
        if (record.type == replay::Record::Type::Event && record.event.kind == InputEvent::Kind::ScreenSize) {
            size = glm::ivec2(record.event.position);
            break;
        }
    }
    if (options.window) size = *options.window;
    SdlPlatform platform(log);
    if (!platform.Open(WindowPlacement{.size = size, .position = std::nullopt, .fullscreen = false}))
        return 1;
    platform.SetWatchOnly(true);
    platform.KeepFrames(false);
    if (options.screenshot) platform.ScheduleScreenshot(options.screenshot->after, options.screenshot->file);
    platform.SetOpensWebAddresses(false);
    platform.SetSettings(
        PlayerSettings{.musicVolume = options.musicVolume.value_or(PlayerSettings::kMaxVolume),
                       .effectsVolume = options.effectsVolume.value_or(PlayerSettings::kMaxVolume),
                       .fullscreen = false,
                       .reducedMotion = false});
    const int exitCode = Play(platform, options, std::nullopt, log, *store, {}, recording);
    return exitCode == 0 && options.screenshot && platform.failedScreenshots() > 0 ? 1 : exitCode;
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
    if (!options.replay.empty() || options.replayLast) return RunReplay(options, log);
    // A replay asked for that cannot be written stops the program before it plays.
    if (!options.record.empty()) {
        std::FILE* probe = std::fopen(options.record.c_str(), "wb");
        if (probe == nullptr) {
            std::cerr << "glumo: --record: " << options.record << " cannot be written ("
                      << std::strerror(errno) << ")\n";
            return kUsageError;
        }
        std::fclose(probe);
    }
    // The store is opened and checked before anything reads it, so a bad file is found first; it
    // logs the file it keeps the progress in.
    const std::filesystem::path dataDir = DataDirOf(options, log);
    std::unique_ptr<SettingsStore> store;
    std::optional<SdlPlatform> desktop;
#ifndef __EMSCRIPTEN__
    if (!options.headless) desktop.emplace(log);
#endif
    if (desktop) {
        // A fresh store waits some milliseconds on the disk for its first writes, and SDL's
        // video takes some 13 ms of work to start: one goes on a worker while the other runs.
        // A start without a display says so here, once; Open then fails without a second line.
        std::future<std::unique_ptr<SettingsStore>> opening =
            std::async(std::launch::async, [&dataDir, &log] { return SettingsStore::Open(dataDir, log); });
        static_cast<void>(desktop->StartVideo());
        store = opening.get();
    } else {
        store = SettingsStore::Open(dataDir, log);
    }
    // One copy of the game per save: a second one has said so in one line and stops here.
    if (store->inUse()) return 1;

#ifdef __EMSCRIPTEN__
    // In the browser: the page's canvas, and a loop the browser owns. Run does not return, and
    // what the frames use must outlive this stack: the log, the store and the platform are
    // handed to the page for good. A page's session is not recorded: it never ends, and its
    // replays would fill the site's storage.
    if (!options.headless) {
        SettingsStore& pageStore = *store.release();
        logOwner.release();
        auto* web = new WebPlatform(log);
        if (!web->Open()) return 1;
        return Play(*web, options, std::move(script), log, pageStore, {});
    }
#endif
    // Every session keeps its replay with the last few; --record writes it where asked too.
    Recording recording;
    if (const auto kept = NewSessionReplay(dataDir, log)) recording.files.push_back(*kept);
    if (!options.record.empty()) recording.files.emplace_back(options.record);
    if (options.headless) {
        HeadlessPlatform platform;
        return Play(platform, options, std::move(script), log, *store, {}, recording);
    }
    // The desktop's own preferences, beside the saved game but apart from it.
    DesktopPreferences prefs = DesktopPreferences::Load(dataDir, log);
    if (options.musicVolume) prefs.musicVolume = *options.musicVolume;
    if (options.effectsVolume) prefs.effectsVolume = *options.effectsVolume;
    WindowPlacement placement = prefs.window;
    if (options.window) placement = {.size = *options.window, .position = {}, .fullscreen = false};
    SdlPlatform& platform = *desktop;
    if (!platform.Open(placement)) return 1;
    platform.SetSettings(PlayerSettings{.musicVolume = prefs.musicVolume,
                                        .effectsVolume = prefs.effectsVolume,
                                        .fullscreen = placement.fullscreen,
                                        .reducedMotion = prefs.reducedMotion});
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
    int exitCode = Play(
        platform, options, std::move(script), log, *store,
        [&platform](const std::string& file) { return platform.SaveScreenshot(file); }, recording);
    prefs.window = platform.windowPlacement();
    const PlayerSettings& kept = platform.settings();
    prefs.musicVolume = kept.musicVolume;
    prefs.effectsVolume = kept.effectsVolume;
    prefs.reducedMotion = kept.reducedMotion;
    prefs.hintsShown = prefs.hintsShown || (hintsAsked && !platform.showHints());
    prefs.Save(log);
    if (meter && !PrintFrameStats(*meter, options) && exitCode == 0) exitCode = 1;
    // A screenshot asked for on the command line that was not written fails the run.
    return exitCode == 0 && options.screenshot && platform.failedScreenshots() > 0 ? 1 : exitCode;
}

}  // namespace glumo::app
