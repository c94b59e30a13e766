// Frame pacing on a simulated clock: where each frame ends on the 1/60 s grid, how much of the
// wait is slept and how much spun, and how the grid takes up again after a stall.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/presentation/FrameRateManager.hpp"

namespace glumo::game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The simulated clock, with a record of what the game asked it to sleep and to spin.
class RecordingClock final : public Clock {
public:
    [[nodiscard]] double Now() const override { return clock_.Now(); }
    void SleepFor(double seconds) override {
        slept += seconds;
        clock_.SleepFor(seconds);
    }
    void SpinUntil(double time) override {
        if (time > clock_.Now()) spun += time - clock_.Now();
        clock_.SpinUntil(time);
    }
    void Advance(double seconds) { clock_.Advance(seconds); }

    double slept = 0.0;
    double spun = 0.0;

private:
    SimulatedClock clock_;
};

// Makes each frame take `seconds` of real time, as the frame's own work would.
struct Work : Component {
    RecordingClock* clock = nullptr;
    double seconds = 0.0;
    void Update() override { clock->Advance(seconds); }
};

struct FrameRateManagerTest : ::testing::Test {
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    std::unique_ptr<SettingsStore> store = SettingsStore::InMemory(log);
    RecordingClock clock;
    Engine engine{clock, log, *store, 1};
    FrameRateManager* pacer = nullptr;
    Work* work = nullptr;

    void BuildAt(double realTime, float targetFrameRate = 60.0f) {
        clock.Advance(realTime);
        engine.scenes().Register("T", [this, targetFrameRate](Scene& scene) {
            GameObject& object = scene.CreateObject("pacing");
            work = object.AddComponent<Work>();
            work->clock = &clock;
            pacer = object.AddComponent<FrameRateManager>();
            pacer->TargetFrameRate = targetFrameRate;
        });
        engine.scenes().LoadNow("T");
    }
    // One frame whose work takes `seconds`; what it slept and spun at its end.
    struct Paced {
        double slept;
        double spun;
    };
    Paced Frame(double seconds) {
        work->seconds = seconds;
        clock.slept = clock.spun = 0.0;
        engine.Frame();
        return {clock.slept, clock.spun};
    }
};

TEST_F(FrameRateManagerTest, CreationTakesOverPacingAndStartsTheGridNow) {
    engine.application().vSyncCount = 1;
    BuildAt(5.0);
    EXPECT_EQ(engine.application().vSyncCount, 0);
    EXPECT_EQ(engine.application().targetFrameRate, 9999);
    EXPECT_DOUBLE_EQ(pacer->currentFrameTime, 5.0);

    // Armed only: the first pacing is at the end of the first frame, one frame time on.
    EXPECT_EQ(clock.Now(), 5.0);
    Frame(0.0);
    EXPECT_NEAR(clock.Now(), 5.0 + kFrame, 1e-6);
}

TEST_F(FrameRateManagerTest, AfterHoursOfPlayEveryFrameStillEndsOnTheGrid) {
    // Past 4.5 hours a float holds real time to no better than 2 ms: a 16.7 ms step would round
    // to 15.6 or 17.6 ms. The grid is kept in double, so it steps by one frame time however long
    // the game has run.
    struct Case {
        double hours;
    };
    for (const Case c : {Case{4.6}, Case{30.0}, Case{1000.0}}) {
        SCOPED_TRACE(c.hours);
        RecordingClock hoursClock;
        Engine late{hoursClock, log, *store, 1};
        hoursClock.Advance(c.hours * 3600.0);
        FrameRateManager* latePacer = nullptr;
        late.scenes().Register("T", [&latePacer](Scene& scene) {
            latePacer = scene.CreateObject("pacing").AddComponent<FrameRateManager>();
        });
        late.scenes().LoadNow("T");
        const double start = hoursClock.Now();
        for (int frame = 1; frame <= 120; ++frame) {
            late.Frame();
            ASSERT_NEAR(hoursClock.Now() - start, frame * kFrame, 1e-6) << "frame " << frame;
        }
        EXPECT_NEAR(latePacer->currentFrameTime - start, 120 * kFrame, 1e-6);
    }
}

TEST_F(FrameRateManagerTest, SleepsWholeMillisecondsUpToTenBeforeTheGridPointAndSpinsTheRest) {
    BuildAt(0.0);
    struct Case {
        double work;   // seconds the frame's own work takes
        double slept;  // then slept
        bool spins;
    };
    const Case cases[] = {
        {0.0, 0.006, true},    // ends 16.7 ms early: 6.7 ms above the margin, 6 whole ones slept
        {0.005, 0.001, true},  // 11.7 ms early
        {0.0066, 0.0, true},   // 10.07 ms early: less than a whole millisecond to sleep
        {0.012, 0.0, true},    // inside the margin: spin only
    };
    int frames = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        const Paced paced = Frame(c.work);
        ++frames;
        EXPECT_NEAR(paced.slept, c.slept, 1e-9);
        EXPECT_EQ(paced.spun > 0.0, c.spins);
        EXPECT_NEAR(c.work + paced.slept + paced.spun, kFrame, 1e-6);
        EXPECT_NEAR(clock.Now(), frames * kFrame, 1e-6);  // every frame ends on the grid
    }

    // Pacing is real time: a paused game is paced the same.
    engine.time().SetTimeScale(0.0f);
    const Paced paused = Frame(0.0);
    EXPECT_NEAR(paused.slept, 0.006, 1e-9);
    EXPECT_NEAR(clock.Now(), (frames + 1) * kFrame, 1e-6);
}

TEST_F(FrameRateManagerTest, AnOverrunShorterThanAFrameKeepsTheGrid) {
    BuildAt(0.0);
    constexpr double kWork = 0.001;
    for (int i = 0; i < 5; ++i) Frame(kWork);
    ASSERT_NEAR(clock.Now(), 5 * kFrame, 1e-6);

    const Paced late = Frame(kFrame + 0.010);  // ends 10 ms after its grid point
    EXPECT_EQ(late.slept + late.spun, 0.0);
    // The next frame waits again and ends on the grid it would have ended on anyway.
    const Paced next = Frame(kWork);
    EXPECT_GT(next.slept + next.spun, 0.0);
    EXPECT_NEAR(clock.Now(), 7 * kFrame, 1e-6);
}

TEST_F(FrameRateManagerTest, AfterAStallTheGridTakesUpFromNowAndTheNextSecondHasSixtyFrames) {
    // A grid left more than a frame behind would otherwise be caught up by frames without any
    // wait: after a 3 s stop of the process, 180 of them in a burst.
    struct Case {
        double stall;  // how long past its grid point the late frame ends
    };
    BuildAt(0.0);
    constexpr double kWork = 0.001;
    for (const Case c : {Case{0.050}, Case{3.0}}) {
        SCOPED_TRACE(c.stall);
        for (int i = 0; i < 5; ++i) Frame(kWork);
        const Paced stalled = Frame(kFrame + c.stall);
        EXPECT_EQ(stalled.slept + stalled.spun, 0.0);
        const double resumed = clock.Now();

        // The very next frame waits, and every frame of the next second ends on the new grid.
        int frames = 0;
        while (clock.Now() < resumed + 1.0 - kFrame / 2.0) {
            const Paced paced = Frame(kWork);
            ++frames;
            ASSERT_GT(paced.slept + paced.spun, 0.0) << "frame " << frames << " ran unpaced";
            ASSERT_NEAR(clock.Now() - resumed, frames * kFrame, 1e-6) << "frame " << frames;
        }
        EXPECT_EQ(frames, 60);
    }
}

TEST_F(FrameRateManagerTest, ARateThatIsNoRateRunsUnpacedAndSaysSoOnce) {
    BuildAt(0.0, 0.0f);
    for (int i = 0; i < 3; ++i) {
        const Paced paced = Frame(0.0);
        EXPECT_EQ(paced.slept + paced.spun, 0.0);
    }
    EXPECT_EQ(log.Count("is not a rate"), 1u);
}

}  // namespace
}  // namespace glumo::game
