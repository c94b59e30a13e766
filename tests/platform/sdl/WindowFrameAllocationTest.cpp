// Every scene in a real window, once warm, allocates nothing in a steady frame: events, the
// engine's frame, the pacer and the swap make no call to operator new from our code. The
// renderer's own allocations (everything under GlRenderer) are left out: they are its to mend.
// The counter replaces operator new for this executable only. Needs a display (Xvfb in
// scripts/test).
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SceneNames.hpp"
#include "game/scenes/Scenes.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "tests/platform/sdl/WindowSupport.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace glumo {
namespace {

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

    struct Case {
        const char* scene;
        double warm;  // seconds before counting: the run's is long enough for its game-over screen
    };
    for (const Case c : {Case{game::kMenuScene, 1.0}, Case{game::kShopScene, 1.0}, Case{game::kRunScene, 1.0},
                         Case{game::kRunScene, 7.0}}) {
        SCOPED_TRACE(::testing::Message() << c.scene << " after " << c.warm << " s");
        ASSERT_TRUE(engine->scenes().LoadNow(c.scene));
        constexpr int kCounted = 20;
        int frames = 0;
        int counted = -1;
        testing::AllocationCounter::Report report;
        const double start = platform.clock().Now();
        // Counted frames are slow: every allocation of the renderer has its stack looked up.
        platform.Run(*engine, c.warm + 3.0, [&] {
            if (counted < 0 && platform.clock().Now() - start >= c.warm) {
                counted = 0;
                testing::AllocationCounter::Start("glumo::GlRenderer");
            } else if (counted >= 0 && ++counted == kCounted) {
                report = testing::AllocationCounter::Stop();
            }
            ++frames;
        });
        if (counted >= 0 && counted < kCounted) report = testing::AllocationCounter::Stop();
        ASSERT_GE(counted, kCounted) << "only " << frames << " frames were drawn";
        EXPECT_EQ(report.count, 0u) << "first allocation from " << report.firstCallSite << "\n"
                                    << report.firstStack;
    }
}

}  // namespace
}  // namespace glumo
