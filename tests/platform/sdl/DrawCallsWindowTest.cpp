// What the renderer asks of GL in a frame of each scene, counted by its own GlCalls: few enough
// draws and buffer uploads for a browser's WebGL, where every call crosses into the GPU process,
// and nothing sent again for a frame that is the same as the last. Counts, not times, so the
// same on every machine. Needs a display (scripts/test runs it under Xvfb).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/SceneNames.hpp"
#include "game/scenes/Scenes.hpp"
#include "platform/gles/GlErrors.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "tests/platform/sdl/WindowFixture.hpp"
#include "tests/platform/sdl/WindowSupport.hpp"

namespace glumo {
namespace {

// What a frame may cost at most, in every scene.
constexpr int kMostDraws = 150;
constexpr std::size_t kMostBufferBytes = 64 * 1024;

struct DrawCallsWindowTest : testing::WindowFixture {
    void SetUp() override {
        WindowFixture::SetUp();
        if (Stopped()) return;
        game::RegisterScenes(engine->scenes());
    }
    // The most any of that many frames called, field by field.
    GlCalls::Counts Most(int frames) {
        GlCalls::Counts most;
        for (int i = 0; i < frames; ++i) {
            platform->RunFrames(*engine, 1);
            const GlCalls::Counts c = platform->lastFrameCalls();
            most.draws = std::max(most.draws, c.draws);
            most.bufferBytes = std::max(most.bufferBytes, c.bufferBytes);
            most.errorChecks = std::max(most.errorChecks, c.errorChecks);
        }
        return most;
    }
};

TEST_F(DrawCallsWindowTest, EachScenesFramesStayWithinTheBrowsersBudget) {
    for (const char* scene : {game::kMenuScene, game::kRunScene, game::kShopScene}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine->scenes().LoadNow(scene));
        // The first frames send every mesh and glyph; the budget is for the frames after them.
        platform->Run(*engine, 1.0);
        const GlCalls::Counts most = Most(30);
        EXPECT_GT(most.draws, 0);
        EXPECT_LE(most.draws, kMostDraws);
        EXPECT_LE(most.bufferBytes, kMostBufferBytes);
        // Debug builds read GL's errors once after each stage of the frame, never per draw;
        // other builds never in a frame.
        EXPECT_LE(most.errorChecks, GlErrors::kCheckFrames ? 4 : 0);
    }
}

TEST_F(DrawCallsWindowTest, AFrameLikeTheLastSendsNoBuffer) {
    ASSERT_TRUE(engine->scenes().LoadNow(game::kRunScene));
    platform->Run(*engine, 1.0);
    // The game holds still: the world, its shadows and the interface are what they were.
    engine->time().SetTimeScale(0.0f);
    platform->RunFrames(*engine, 2);
    const GlCalls::Counts still = Most(5);
    EXPECT_GT(still.draws, 0);
    EXPECT_EQ(still.bufferBytes, 0u);
}

}  // namespace
}  // namespace glumo
