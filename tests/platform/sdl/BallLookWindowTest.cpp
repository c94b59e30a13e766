// The run's ball as the window draws it: its wedges, in the player's colour and a tone of it that
// shows for every colour, turn with the ball's roll, while the highlight stays where the light
// puts it. Needs a display (scripts/test runs it under Xvfb).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SceneNames.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/scenes/run/RunGeometry.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "tests/platform/sdl/WindowSupport.hpp"

namespace glumo {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Where a point of the world shows on the picture (rows go down).
glm::vec2 ToPixel(const Camera& camera, const glm::vec3& p) {
    const glm::mat4 toClip =
        camera.ProjectionMatrix(static_cast<float>(kWidth) / kHeight) * camera.ViewMatrix();
    const glm::vec4 clip = toClip * glm::vec4(p, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x + 1.0f) * 0.5f * kWidth, (1.0f - ndc.y) * 0.5f * kHeight};
}

// The pixels of the ball's face: a disc inside its outline on the picture.
struct Face {
    std::vector<glm::ivec2> pixels;
};

Face FaceOf(const Camera& camera, const glm::vec3& centre, float radius) {
    const glm::vec2 middle = ToPixel(camera, centre);
    const float reach =
        glm::length(ToPixel(camera, centre + camera.transform().right() * radius) - middle) * 0.8f;
    Face face;
    for (int y = static_cast<int>(middle.y - reach); y <= static_cast<int>(middle.y + reach); ++y) {
        for (int x = static_cast<int>(middle.x - reach); x <= static_cast<int>(middle.x + reach); ++x) {
            if (glm::length(glm::vec2(x, y) - middle) < reach) face.pixels.emplace_back(x, y);
        }
    }
    return face;
}

float Luma(const glm::u8vec4& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// The mean difference of the face's pixels between two pictures, 0..255.
float Difference(const Picture& a, const Picture& b, const Face& face) {
    double sum = 0.0;
    for (const glm::ivec2 p : face.pixels) sum += std::abs(Luma(a.At(p.x, p.y)) - Luma(b.At(p.x, p.y)));
    return static_cast<float>(sum / static_cast<double>(face.pixels.size()));
}

// How bright the brightest pixel of the face is.
float Brightest(const Picture& picture, const Face& face) {
    float brightest = 0.0f;
    for (const glm::ivec2 p : face.pixels) brightest = std::max(brightest, Luma(picture.At(p.x, p.y)));
    return brightest;
}

class BallLookWindowTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BallLookWindowTest, TheWedgesTurnWithTheRollInTwoTonesUnderAHighlightThatStaysPut) {
    if (!testing::HaveDisplay()) GTEST_SKIP() << "no display; scripts/test runs window tests under Xvfb";
    Log log(Log::Options{.toStderr = false, .filePath = {}, .capture = true});
    auto store = SettingsStore::InMemory(log);
    game::WriteFirstStartDefaults(*store);
    store->Set(game::keys::kRenk, GetParam());
    SdlPlatform platform(log);
    ASSERT_TRUE(platform.Open(kWidth, kHeight));
    auto engine = std::make_unique<Engine>(platform.clock(), log, *store, 1);
    game::RegisterScenes(engine->scenes());
    ASSERT_TRUE(engine->scenes().LoadNow(game::kRunScene));
    platform.RunFrames(*engine, 2);
    engine->time().SetTimeScale(0.0f);  // the game holds still; only the roll below changes

    GameObject* model = engine->scene().Find(game::names::kBallModel);
    ASSERT_NE(model, nullptr);
    const Camera* camera = engine->render().mainCamera();
    ASSERT_NE(camera, nullptr);
    const auto rolled = [&](float degrees) {
        model->transform().localRotation = glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f));
        platform.RunFrames(*engine, 2);
        return platform.Capture().value();
    };
    const Picture start = rolled(20.0f);
    const Face face = FaceOf(*camera, model->transform().position(), game::geometry::kBallRadius);
    ASSERT_GT(face.pixels.size(), 1000u) << "the ball is big enough on the picture to look at";
    const Picture half = rolled(80.0f);    // half a pair of wedges on
    const Picture whole = rolled(140.0f);  // a whole pair on: the same look again

    EXPECT_GT(Difference(start, half, face), 15.0f) << "the pattern did not turn with the ball";
    EXPECT_LT(Difference(start, whole, face), 4.0f) << "the pattern is not the ball's own";

    // Two tones apart in every colour: the darkest and the lightest tenth of the face.
    std::vector<float> lumas;
    for (const glm::ivec2 p : face.pixels) lumas.push_back(Luma(start.At(p.x, p.y)));
    std::sort(lumas.begin(), lumas.end());
    EXPECT_GT(lumas[lumas.size() * 9 / 10] - lumas[lumas.size() / 10], 40.0f) << "one tone only";

    // The highlight: white, where the ball's surface turns halfway between the eye and the light,
    // whichever wedge has turned under it.
    const glm::vec3 centre = model->transform().position();
    const glm::vec3 toEye = glm::normalize(camera->transform().position() - centre);
    const glm::vec3 toLight = -glm::normalize(engine->render().settings().lightDirection);
    const glm::vec2 expected =
        ToPixel(*camera, centre + glm::normalize(toEye + toLight) * game::geometry::kBallRadius);
    for (const Picture* picture : {&start, &half, &whole}) {
        EXPECT_GT(Brightest(*picture, face), 240.0f) << "no white highlight";
        float peak = 0.0f;
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                peak = std::max(peak, Luma(picture->At(static_cast<int>(expected.x) + dx,
                                                       static_cast<int>(expected.y) + dy)));
            }
        }
        EXPECT_GT(peak, 235.0f) << "no highlight at " << expected.x << ", " << expected.y;
    }
    engine.reset();
}

INSTANTIATE_TEST_SUITE_P(Colours, BallLookWindowTest,
                         ::testing::Values("mavi1", "siyah", "beyaz", "kirmizi1"));

}  // namespace
}  // namespace glumo
