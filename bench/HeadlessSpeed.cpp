// The headless run as `glumo --headless --scene OYUN --autoplay --seconds 600` plays it, timed:
// simulated seconds per wall second, the share of that time spent in the physics step, and the
// heap allocations per frame once the run has warmed up. Prints figures; no thresholds.
//
//   headless_speed [SECONDS [SEED]]     (defaults: 600 simulated seconds, seed 1)
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>
#include <system_error>

#include "app/Autoplay.hpp"
#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/SceneNames.hpp"
#include "game/scenes/Scenes.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

using Steady = std::chrono::steady_clock;

// Adds up the wall-clock time of the physics passes.
class PhysicsTimer final : public glumo::FrameProbe {
public:
    void Begin(glumo::FramePass pass) override {
        if (pass == glumo::FramePass::Physics) began_ = Steady::now();
    }
    void End(glumo::FramePass pass) override {
        if (pass == glumo::FramePass::Physics)
            seconds += std::chrono::duration<double>(Steady::now() - began_).count();
    }
    double seconds = 0.0;

private:
    Steady::time_point began_;
};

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

// The first simulated minute fills the buffers that a steady frame then reuses (a first jetpack
// flight, a first spring, a first row of gems ...).
constexpr double kWarmUpSeconds = 60.0;

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::strtod(argv[1], nullptr) : 600.0;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (!(seconds > kWarmUpSeconds)) {
        std::cerr << "headless_speed: the run must last more than " << kWarmUpSeconds << " seconds\n";
        return 2;
    }
    FreshFolder folder;
    if (folder.path().empty()) {
        std::cerr << "headless_speed: no temporary folder for the settings\n";
        return 1;
    }
    glumo::Log log(glumo::Log::Options{.toStderr = false, .filePath = {}, .capture = false});
    auto store = glumo::SettingsStore::Open(folder.path(), log);
    glumo::HeadlessPlatform platform;
    glumo::Engine engine(platform.clock(), log, *store, seed);
    glumo::game::RegisterScenes(engine.scenes());

    const auto start = Steady::now();
    if (!engine.scenes().LoadNow(glumo::game::kRunScene)) return 1;
    glumo::app::Autoplay bot(engine, seed);
    const auto built = Steady::now();

    PhysicsTimer physics;
    engine.SetProbe(&physics);
    long long frames = 0;
    long long countedFrames = 0;
    bool counting = false;
    platform.Run(engine, seconds, [&] {
        if (!counting && platform.clock().Now() >= kWarmUpSeconds) {
            counting = true;
            glumo::testing::AllocationCounter::Start();
        }
        bot.BeforeFrame();
        ++frames;
        if (counting) ++countedFrames;
    });
    const glumo::testing::AllocationCounter::Report allocations = glumo::testing::AllocationCounter::Stop();
    const auto end = Steady::now();
    engine.SetProbe(nullptr);

    const double wall = std::chrono::duration<double>(end - built).count();
    const double simulated = platform.clock().Now();
    const double perFrame = 1e6 / static_cast<double>(frames);
    std::cout << std::fixed << std::setprecision(1) << "headless run of " << glumo::game::kRunScene << ", "
              << simulated << " simulated seconds, seed " << seed << ": " << frames << " frames in "
              << std::setprecision(3) << wall << " s of wall time (scene built in "
              << std::chrono::duration<double>(built - start).count() * 1000.0 << " ms)\n";
    std::cout << std::setprecision(0) << "speed: " << simulated / wall
              << " simulated seconds per wall second\n";
    std::cout << std::setprecision(1) << "physics step: " << 100.0 * physics.seconds / wall
              << "% of the time, " << std::setprecision(2) << physics.seconds * perFrame << " us a frame (of "
              << wall * perFrame << " us)\n";
    std::cout << std::setprecision(4) << "allocations: "
              << static_cast<double>(allocations.count) / static_cast<double>(countedFrames) << " per frame, "
              << allocations.count << " in the " << countedFrames << " frames after the first "
              << std::setprecision(0) << kWarmUpSeconds << " s";
    if (allocations.count > 0) std::cout << " (the first from " << allocations.firstCallSite << ")";
    std::cout << "\n";
    return 0;
}
