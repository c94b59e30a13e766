// Every scene in a real window, once warm, allocates nothing in a steady frame: events, the
// engine's frame, the renderer (the sort, the uniforms, the text, the button tints), the pacer
// and the swap make no call to operator new. The counter replaces operator new for this
// executable only. Needs a display (Xvfb in scripts/test).
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/Engine.hpp"
#include "engine/core/FrameClock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SceneNames.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "platform/sdl/LoopProbe.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "tests/platform/sdl/WindowSupport.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace glumo {
namespace {

// Counts the allocations of `counted` frames after `warm` ones, frame by frame as the loop
// tells it (a slow machine only makes them longer), then stops the loop.
class CountingProbe final : public LoopProbe {
public:
    CountingProbe(int warm, int counted) : warm_(warm), end_(warm + counted) {}
    void FrameBegins() override {
        if (frames_ == warm_) testing::AllocationCounter::Start();
    }
    void FrameShown() override {
        if (++frames_ == end_) report = testing::AllocationCounter::Stop();
    }
    [[nodiscard]] bool satisfied() const override { return frames_ >= end_; }
    testing::AllocationCounter::Report report;

private:
    int frames_ = 0;
    int warm_;
    int end_;
};

TEST(WindowFrameAllocation, EverySceneAllocatesNothingInASteadyFrameOnceWarm) {
    if (!testing::HaveDisplay()) GTEST_SKIP() << "no display; scripts/test runs window tests under Xvfb";
    Log log(Log::Options{.toStderr = false, .filePath = {}, .capture = true});
    auto store = SettingsStore::InMemory(log);
    game::WriteFirstStartDefaults(*store);  // sound on, past the first start
    game::WriteFirstStartMarker(*store);
    SdlPlatform platform(log);
    ASSERT_TRUE(platform.Open(270, 480));
    auto engine = std::make_unique<Engine>(platform.clock(), log, *store, 1);
    game::RegisterScenes(engine->scenes());
    // The game sees 1/60 s a frame however long a frame takes on a loaded machine, so the counted
    // frames are the ones meant (the run's first case would otherwise reach its crash).
    engine->clock().Feed(FrameClock::kTicksPerSecond / 60, false);

    struct Case {
        const char* scene;
        int warm;  // frames before counting: the run's second case reaches its game-over screen
    };
    for (const Case c : {Case{game::kMenuScene, 60}, Case{game::kShopScene, 60}, Case{game::kRunScene, 60},
                         Case{game::kRunScene, 420}}) {
        SCOPED_TRACE(::testing::Message() << c.scene << " after " << c.warm << " frames");
        ASSERT_TRUE(engine->scenes().LoadNow(c.scene));
        CountingProbe probe(c.warm, 20);
        platform.SetProbe(&probe);
        platform.Run(*engine, std::nullopt);
        platform.SetProbe(nullptr);
        ASSERT_TRUE(probe.satisfied());
        if (c.warm > 60) {
            const GameObject* over = engine->scene().FindIncludingInactive(game::names::kBittiscreen);
            ASSERT_TRUE(over != nullptr && over->activeInHierarchy())
                << "the counted frames were not game over";
        }
        EXPECT_EQ(probe.report.count, 0u) << "first allocation from " << probe.report.firstCallSite << "\n"
                                          << probe.report.firstStack;
    }
}

}  // namespace
}  // namespace glumo
