// The run scene as the renderer draws it: the sky shows the grass theme's tint.
// Needs a display (scripts/test runs it under Xvfb).
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <memory>

#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/SceneNames.hpp"
#include "game/common/Tags.hpp"
#include "game/scenes/Scenes.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "tests/platform/sdl/WindowSupport.hpp"

namespace glumo {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// How far above the horizon the middle of a picture row looks, as the sine of the angle.
float Elevation(const Camera& camera, int row) {
    glm::mat4 view = camera.ViewMatrix();
    view[3] = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    const glm::mat4 inverse =
        glm::inverse(camera.ProjectionMatrix(static_cast<float>(kWidth) / kHeight) * view);
    const float ndcY = 1.0f - 2.0f * (static_cast<float>(row) + 0.5f) / kHeight;
    const glm::vec4 far = inverse * glm::vec4(0.0f, ndcY, 1.0f, 1.0f);
    return glm::normalize(glm::vec3(far) / far.w).y;
}

TEST(RunSceneWindowTest, TheSkyAboveTheHazeCarriesTheGrassTint) {
    if (!testing::HaveDisplay()) GTEST_SKIP() << "no display; scripts/test runs window tests under Xvfb";
    Log log(Log::Options{.toStderr = false, .filePath = {}, .capture = true});
    auto store = SettingsStore::InMemory(log);
    SdlPlatform platform(log);
    ASSERT_TRUE(platform.Open(kWidth, kHeight));
    auto engine = std::make_unique<Engine>(platform.clock(), log, *store, 1);
    game::RegisterScenes(engine->scenes());
    ASSERT_TRUE(engine->scenes().LoadNow(game::kRunScene));
    platform.Run(*engine, 1.0);

    const auto sky = engine->render().settings().skybox;
    ASSERT_NE(sky, nullptr);
    const glm::vec4 grass = game::kThemes[0].skyTint;
    ASSERT_EQ(sky->GetColor(RenderSettings::kSkyTint), grass) << "the run starts on grass";
    const Camera* camera = engine->render().mainCamera();
    ASSERT_NE(camera, nullptr);

    // The game holds still; only the tint differs between the two pictures.
    engine->time().SetTimeScale(0.0f);
    platform.RunFrames(*engine, 2);
    const Picture tinted = platform.Capture().value();
    sky->SetColor(RenderSettings::kSkyTint, glm::vec4(glm::vec3(grass) * 0.5f, 1.0f));
    platform.RunFrames(*engine, 2);
    const Picture halved = platform.Capture().value();

    // Where the sky shows clear of the horizon's haze, halving the tint halves the colour: what
    // is drawn there is the sky's own colours times the grass tint. Pixels that did not change
    // are the world and the interface in front of the sky.
    int skyPixels = 0;
    int proportional = 0;
    int rows = 0;
    for (int y = 0; y < kHeight && Elevation(*camera, y) > 0.16f; ++y, ++rows) {
        for (int x = 0; x < kWidth; ++x) {
            const glm::u8vec4 a = tinted.At(x, y);
            const glm::u8vec4 b = halved.At(x, y);
            if (a == b) continue;
            ++skyPixels;
            bool half = true;
            for (int c = 0; c < 3; ++c)
                half = half && std::abs(a[c] * 0.5f - static_cast<float>(b[c])) <= 2.0f;
            proportional += half ? 1 : 0;
        }
    }
    ASSERT_GT(rows, 0) << "the camera shows no open sky";
    EXPECT_GT(skyPixels, rows * kWidth / 2) << "most of the upper rows are sky";
    EXPECT_GT(proportional, skyPixels * 9 / 10);
    engine.reset();
}

}  // namespace
}  // namespace glumo
