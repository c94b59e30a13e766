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
#include "bench/HeadlessBench.hpp"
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
    // One frame can hold no physics pass, one or several, since the engine runs one per fixed
    // step, so the total grows per pass, not per frame. The pass also covers contact delivery,
    // whose callbacks therefore count as physics time.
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

}  // namespace

int main(int argc, char** argv) {
    const auto run = glumo::bench::ReadRun(argc, argv, "headless_speed");
    if (!run) return 2;
    const double seconds = run->seconds;
    const std::uint64_t seed = run->seed;
    glumo::bench::HeadlessGame game(seed);
    if (!game.ready()) {
        std::cerr << "headless_speed: no temporary folder\n";
        return 1;
    }
    glumo::Engine& engine = game.engine();

    const auto start = Steady::now();
    // Building the scene ends before the built mark is taken, so its cost is reported apart and
    // stays out of the speed figures.
    if (!engine.scenes().LoadNow(glumo::game::kRunScene)) return 1;
    glumo::app::Autoplay bot(engine, seed);
    const auto built = Steady::now();

    PhysicsTimer physics;
    // The engine keeps only this pointer, and the game outlives the timer, so the probe is taken
    // off again after the run.
    engine.SetProbe(&physics);
    long long frames = 0;
    long long countedFrames = 0;
    bool counting = false;
    game.platform().Run(engine, seconds, [&] {
        // Counting begins once, ahead of the bot's turn, so from here on the bot's own allocations
        // are included along with the engine's.
        if (!counting && game.platform().clock().Now() >= glumo::bench::kWarmUpSeconds) {
            counting = true;
            glumo::testing::AllocationCounter::Start();
        }
        bot.BeforeFrame();
        ++frames;
        if (counting) ++countedFrames;
    });
    // Stopped before any figure is printed, so the stream output below adds no allocations to the
    // count.
    const glumo::testing::AllocationCounter::Report allocations = glumo::testing::AllocationCounter::Stop();
    const auto end = Steady::now();
    engine.SetProbe(nullptr);

    const double wall = std::chrono::duration<double>(end - built).count();
    const double simulated = game.platform().clock().Now();
    // Turns a total in seconds into mean microseconds per frame: with 36000 frames, a total of 3.6
    // s gives 3.6 * 1e6 / 36000 = 100 us.
    const double perFrame = 1e6 / static_cast<double>(frames);
    std::cout << std::fixed << std::setprecision(1) << "headless run of " << glumo::game::kRunScene << ", "
              << simulated << " simulated seconds, seed " << seed << ": " << frames << " frames in "
              << std::setprecision(3) << wall << " s of wall time (scene built in "
              << std::chrono::duration<double>(built - start).count() * 1000.0 << " ms)\n";
    std::cout << std::setprecision(0) << "speed: " << simulated / wall
              << " simulated seconds per wall second\n";
    // With 0.9 s of physics in 3.6 s of wall time over 36000 frames, this prints 25.0% and 25.00
    // us of 100.00 us.
    std::cout << std::setprecision(1) << "physics step: " << 100.0 * physics.seconds / wall
              << "% of the time, " << std::setprecision(2) << physics.seconds * perFrame << " us a frame (of "
              << wall * perFrame << " us)\n";
    // Four decimals keep rare allocations visible: 90 in 32400 frames prints as 0.0028 instead of
    // rounding to zero.
    std::cout << std::setprecision(4) << "allocations: "
              << static_cast<double>(allocations.count) / static_cast<double>(countedFrames) << " per frame, "
              << allocations.count << " in the " << countedFrames << " frames after the first "
              << std::setprecision(0) << glumo::bench::kWarmUpSeconds << " s";
    if (allocations.count > 0) std::cout << " (the first from " << allocations.firstCallSite << ")";
    std::cout << "\n";
    return 0;
}
