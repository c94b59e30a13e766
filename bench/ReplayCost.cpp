// What recording a session costs: the headless run as `glumo --headless --scene OYUN --autoplay
// --seconds 600` plays it, with the replay's recorder attached as every session has it. Each call
// the engine makes to the recorder is timed and its heap allocations counted (after the first
// simulated minute); it prints the recorder's time per frame (mean, p99, the checkpoint frames'
// mean and the worst, with its frame), its allocations per frame, and the replay's size per minute. Prints
// figures; no thresholds.
//
//   replay_cost [SECONDS [SEED]]     (defaults: 600 simulated seconds, seed 1)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/Autoplay.hpp"
#include "app/Replays.hpp"
#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/replay/ReplayWriter.hpp"
#include "engine/replay/StateHash.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/SceneNames.hpp"
#include "game/scenes/Scenes.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

using Steady = std::chrono::steady_clock;
constexpr double kWarmUpSeconds = 60.0;

// Times what the recorder does for each frame (its inputs, the frame's start and end) and counts
// the allocations made inside it once counting is on.
class TimedRecorder final : public glumo::FrameRecorder {
public:
    explicit TimedRecorder(glumo::FrameRecorder& inner) : inner_(inner) {}
    void Noted(const glumo::InputEvent& event) override {
        Timed([&] { inner_.Noted(event); });
    }
    void FrameBegins(std::int64_t ticks) override {
        Timed([&] { inner_.FrameBegins(ticks); });
    }
    void FrameEnded() override {
        Timed([&] { inner_.FrameEnded(); });
        frames.push_back(frame_);
        frame_ = 0.0;
    }
    bool counting = false;
    std::vector<double> frames;  // seconds in the recorder, per frame
    std::size_t allocations = 0;

private:
    template <class Work>
    void Timed(Work work) {
        if (counting) glumo::testing::AllocationCounter::Start();
        const auto began = Steady::now();
        work();
        frame_ += std::chrono::duration<double>(Steady::now() - began).count();
        if (counting) allocations += glumo::testing::AllocationCounter::Stop().count;
    }
    glumo::FrameRecorder& inner_;
    double frame_ = 0.0;
};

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

double Microseconds(double seconds) {
    return seconds * 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::strtod(argv[1], nullptr) : 600.0;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (!(seconds > kWarmUpSeconds)) {
        std::cerr << "replay_cost: the run must last more than " << kWarmUpSeconds << " seconds\n";
        return 2;
    }
    FreshFolder folder;
    if (folder.path().empty()) {
        std::cerr << "replay_cost: no temporary folder\n";
        return 1;
    }
    glumo::Log log(glumo::Log::Options{.toStderr = false, .filePath = {}, .capture = false});
    auto store = glumo::SettingsStore::Open(folder.path(), log);
    glumo::HeadlessPlatform platform;
    glumo::Engine engine(platform.clock(), log, *store, seed);
    glumo::game::RegisterScenes(engine.scenes());
    glumo::replay::StateHash state(
        {engine.scene(), engine.time(), engine.random(), engine.store(), engine.scenes()});
    glumo::app::RegisterComponentHashes(state);
    const std::filesystem::path file = folder.path() / "bench.glumo-replay";
    std::optional<glumo::replay::ReplayWriter> writer;
    writer.emplace(glumo::replay::ReplayWriter::Parts{state, engine.time(), engine.ui(), engine.application(),
                                                      engine.clock(), log},
                   std::vector{file},
                   glumo::replay::ReplayHeader{"bench", seed, glumo::game::kRunScene, 0, {}});
    TimedRecorder timed(*writer);
    timed.frames.reserve(static_cast<std::size_t>(seconds * 60.0) + 64);
    engine.SetRecorder(&timed);

    if (!engine.scenes().LoadNow(glumo::game::kRunScene)) return 1;
    glumo::app::Autoplay bot(engine, seed);
    std::size_t firstCounted = 0;
    platform.Run(engine, seconds, [&] {
        if (!timed.counting && platform.clock().Now() >= kWarmUpSeconds) {
            timed.counting = true;
            firstCounted = timed.frames.size();
        }
        bot.BeforeFrame();
    });
    writer->Finish();
    engine.SetRecorder(nullptr);

    // Checkpoint frames: every 60th (one a second of game time at one frame a sixtieth).
    std::vector<double> all = timed.frames;
    double total = 0.0;
    double checkpointTotal = 0.0;
    std::size_t checkpointFrames = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        total += all[i];
        if ((i + 1) % 60 == 0) {
            checkpointTotal += all[i];
            ++checkpointFrames;
        }
    }
    const std::size_t worstFrame =
        static_cast<std::size_t>(std::max_element(all.begin(), all.end()) - all.begin()) + 1;
    std::vector<double> sorted = all;
    std::sort(sorted.begin(), sorted.end());
    const double p99 = sorted[sorted.size() * 99 / 100];
    const double bytes = static_cast<double>(std::filesystem::file_size(file));
    const std::size_t counted = all.size() - firstCounted;
    std::cout << std::fixed << std::setprecision(2) << "recording " << glumo::game::kRunScene
              << " with the bot, " << platform.clock().Now() << " simulated seconds, seed " << seed << ", "
              << all.size() << " frames\n";
    std::cout << "recorder time per frame: mean " << Microseconds(total / static_cast<double>(all.size()))
              << " us, p99 " << Microseconds(p99) << " us, checkpoint frames " << std::setprecision(1)
              << Microseconds(checkpointTotal /
                              static_cast<double>(std::max<std::size_t>(checkpointFrames, 1)))
              << " us, worst " << Microseconds(sorted.back()) << " us (frame " << worstFrame << ")\n";
    std::cout << std::setprecision(4) << "recorder allocations: "
              << static_cast<double>(timed.allocations) /
                     static_cast<double>(std::max<std::size_t>(counted, 1))
              << " per frame (" << timed.allocations << " in the " << counted << " frames after the first "
              << std::setprecision(0) << kWarmUpSeconds << " s)\n";
    std::cout << std::setprecision(1) << "replay: " << bytes / 1024.0 << " KB, "
              << bytes / 1024.0 / (platform.clock().Now() / 60.0) << " KB a minute\n";
    return 0;
}
