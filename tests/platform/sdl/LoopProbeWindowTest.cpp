// The desktop loop tells its probe of each frame's points in order, the drawing inside the
// engine's frame, and stops once the probe is satisfied; the frame benchmark's meter counts on
// that. Needs a display (scripts/test runs it under Xvfb).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/SceneNames.hpp"
#include "game/scenes/Scenes.hpp"
#include "platform/sdl/FrameMeter.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "tests/platform/sdl/WindowFixture.hpp"
#include "tests/platform/sdl/WindowSupport.hpp"

namespace glumo {
namespace {

// Writes a letter for each point it is told of, and is satisfied after `frames` frames shown.
class RecordingProbe final : public LoopProbe {
public:
    explicit RecordingProbe(int frames) : frames_(frames) {}
    void FrameBegins() override { points += 'f'; }
    void DrawBegins() override { points += '('; }
    void DrawEnds() override { points += ')'; }
    void SwapBegins() override { points += 's'; }
    void FrameShown() override {
        points += '.';
        ++shown_;
    }
    [[nodiscard]] bool satisfied() const override { return shown_ >= frames_; }

    std::string points;

private:
    int frames_;
    int shown_ = 0;
};

struct LoopProbeWindowTest : testing::WindowFixture {
    void SetUp() override {
        WindowFixture::SetUp();
        if (Stopped()) return;
        game::RegisterScenes(engine->scenes());
        ASSERT_TRUE(engine->scenes().LoadNow(game::kMenuScene));
    }
};

TEST_F(LoopProbeWindowTest, EachFrameIsToldInOrderAndTheRunStopsOnceTheProbeIsSatisfied) {
    RecordingProbe probe(3);
    platform->SetProbe(&probe);
    platform->Run(*engine, 30.0);
    EXPECT_EQ(probe.points, "f()s.f()s.f()s.");

    platform->SetProbe(nullptr);
    platform->RunFrames(*engine, 2);
    EXPECT_EQ(probe.points, "f()s.f()s.f()s.") << "a probe let go of is told nothing more";
}

TEST_F(LoopProbeWindowTest, TheMeterRecordsAsManyFramesAsAskedEachShownAfterTheLast) {
    FrameMeter meter(platform->clock(), 5);
    platform->SetProbe(&meter);
    platform->Run(*engine, 30.0);
    const FrameStats& stats = meter.stats();
    ASSERT_EQ(stats.frames(), 5);
    for (const double interval : stats.Intervals()) EXPECT_GT(interval, 0.0);
    EXPECT_GT(stats.render().median, 0.0) << "drawing a frame takes the main thread's time";
    ASSERT_TRUE(stats.firstFrame().has_value());
    EXPECT_GT(*stats.firstFrame(), 0.0);
}

}  // namespace
}  // namespace glumo
