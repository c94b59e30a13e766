// What the headless benchmarks share: their two arguments, a fresh data folder and the real game on
// the headless platform's simulated clock.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/scenes/Scenes.hpp"
#include "platform/headless/HeadlessPlatform.hpp"

namespace glumo::bench {

// The first simulated minute fills the buffers that a steady frame then reuses (a first jetpack
// flight, a first spring, a first row of gems ...).
inline constexpr double kWarmUpSeconds = 60.0;

struct Run {
    double seconds = 600.0;  // simulated
    std::uint64_t seed = 1;
};

// `NAME [SECONDS [SEED]]`; none when the run would not outlast the warm-up (said on stderr).
inline std::optional<Run> ReadRun(int argc, char** argv, const char* name) {
    Run run;
    if (argc > 1) run.seconds = std::strtod(argv[1], nullptr);
    if (argc > 2) run.seed = std::strtoull(argv[2], nullptr, 10);
    if (!(run.seconds > kWarmUpSeconds)) {
        std::cerr << name << ": the run must last more than " << kWarmUpSeconds << " seconds\n";
        return std::nullopt;
    }
    return run;
}

// A data folder of its own, as a first start on a fresh machine; removed at the end.
class FreshFolder {
public:
    FreshFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "glumo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~FreshFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The game with its scenes, its log silent, its store in a fresh folder.
class HeadlessGame {
public:
    explicit HeadlessGame(std::uint64_t seed)
        : store_(SettingsStore::Open(folder_.path(), log_)), engine_(platform_.clock(), log_, *store_, seed) {
        game::RegisterScenes(engine_.scenes());
    }
    [[nodiscard]] bool ready() const { return !folder_.path().empty(); }
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_.path(); }
    Engine& engine() { return engine_; }
    Log& log() { return log_; }
    HeadlessPlatform& platform() { return platform_; }

private:
    FreshFolder folder_;
    Log log_{Log::Options{.toStderr = false, .filePath = {}, .capture = false}};
    std::unique_ptr<SettingsStore> store_;
    HeadlessPlatform platform_;
    Engine engine_;
};

}  // namespace glumo::bench
