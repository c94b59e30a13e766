// The curved world's feed: six global values and two keywords every frame, and a flat world
// while the controller is disabled.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderWorld.hpp"
#include "game/presentation/BendControllerRadial.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

using B = BendControllerRadial;

struct BendControllerRadialTest : ::testing::Test, testing::EngineFixture {
    B* bend = nullptr;
    GameObject* camera = nullptr;

    ShaderGlobals& globals() { return engine.render().globals(); }
    glm::vec4 Vector(const char* name) { return globals().GetGlobalVector(name); }
    float Float(const char* name) { return globals().GetGlobalFloat(name); }
    bool Keyword(const char* name) { return globals().IsKeywordEnabled(name); }

    // A main camera at `at` (unless withCamera is false) and the controller, set up by `tune`.
    template <class Tune>
    void BuildWith(bool withCamera, glm::vec3 at, Tune tune) {
        Build([&](Scene& scene) {
            if (withCamera) {
                camera = &scene.CreateObject("camera");
                camera->SetTag(Camera::kMainCameraTag);
                camera->transform().localPosition = at;
                camera->AddComponent<Camera>();
            }
            bend = scene.CreateObject("bend").AddComponent<B>();
            tune(scene, *bend);
        });
    }
};

TEST_F(BendControllerRadialTest, DefaultsFollowTheMainCameraAndBendNothing) {
    BuildWith(true, {1.0f, 2.0f, 3.0f}, [](Scene&, B&) {});
    Step();

    EXPECT_EQ(bend->m_curveOrigin.get(), camera);
    EXPECT_EQ(Vector(B::kCurveOrigin), glm::vec4(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_EQ(Vector(B::kReferenceDirection), glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_EQ(Float(B::kCurvature), 0.0f);
    EXPECT_EQ(Vector(B::kScale), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Float(B::kFlatMargin), 0.0f);
    EXPECT_EQ(Float(B::kHorizonWaveFrequency), 0.0f);
    EXPECT_TRUE(Keyword(B::kBendOn));  // on, yet with curvature 0 nothing bends
    EXPECT_FALSE(Keyword(B::kHorizonWaves));
    // The identifiers cached are the engine's own.
    EXPECT_EQ(bend->m_curvatureId, globals().PropertyToID(B::kCurvature));

    // Written every frame: the origin follows the camera.
    camera->transform().localPosition = {4.0f, 5.0f, 6.0f};
    Step();
    EXPECT_EQ(Vector(B::kCurveOrigin), glm::vec4(4.0f, 5.0f, 6.0f, 0.0f));
}

TEST_F(BendControllerRadialTest, SceneValuesAreSentAsThePartsOfEachGlobal) {
    GameObject* origin = nullptr;
    BuildWith(true, {1.0f, 2.0f, 3.0f}, [&](Scene& scene, B& b) {
        origin = &scene.CreateObject("origin");
        origin->transform().localPosition = {0.0f, -1.0f, 10.0f};
        GameObject& reference = scene.CreateObject("reference");
        reference.transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
        b.m_curveOrigin = origin;
        b.m_referenceDirection = &reference;
        b.m_curvature = 2.5f;
        b.m_xScale = 0.5f;
        b.m_zScale = 3.0f;
        b.m_scale.y = 4.0f;
        b.m_flatMargin = 7.0f;
        b.m_horizonWaves = true;
        b.m_horizonWaveFrequency = 0.25f;
        b.m_bendOn = false;
    });
    Step();

    EXPECT_EQ(bend->m_curveOrigin.get(), origin);  // the scene's origin wins over the camera
    EXPECT_EQ(Vector(B::kCurveOrigin), glm::vec4(0.0f, -1.0f, 10.0f, 0.0f));
    const glm::vec4 reference = Vector(B::kReferenceDirection);
    EXPECT_NEAR(reference.x, 1.0f, 1e-6f);
    EXPECT_NEAR(reference.z, 0.0f, 1e-6f);
    EXPECT_EQ(reference.w, 0.0f);
    EXPECT_FLOAT_EQ(Float(B::kCurvature), 2.5f * 0.00001f);
    EXPECT_EQ(Vector(B::kScale), glm::vec4(0.5f, 4.0f, 3.0f, 0.0f));
    EXPECT_EQ(Float(B::kFlatMargin), 7.0f);
    EXPECT_EQ(Float(B::kHorizonWaveFrequency), 0.25f);
    EXPECT_TRUE(Keyword(B::kHorizonWaves));
    EXPECT_FALSE(Keyword(B::kBendOn));

    // The switches follow the fields frame by frame.
    bend->m_bendOn = true;
    bend->m_horizonWaves = false;
    Step();
    EXPECT_TRUE(Keyword(B::kBendOn));
    EXPECT_FALSE(Keyword(B::kHorizonWaves));
}

TEST_F(BendControllerRadialTest, DisablingFlattensTheWorldAndEnablingRestoresIt) {
    BuildWith(true, {1.0f, 2.0f, 3.0f}, [](Scene&, B& b) {
        b.m_curvature = 3.0f;
        b.m_xScale = 2.0f;
        b.m_flatMargin = 5.0f;
    });
    Step();

    bend->SetEnabled(false);
    EXPECT_EQ(Vector(B::kCurveOrigin), glm::vec4(0.0f));
    EXPECT_EQ(Float(B::kCurvature), 0.0f);
    // Everything else stays as it was, "BEND_ON" included.
    EXPECT_EQ(Vector(B::kScale), glm::vec4(2.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Float(B::kFlatMargin), 5.0f);
    EXPECT_TRUE(Keyword(B::kBendOn));
    Step(3);
    EXPECT_EQ(Float(B::kCurvature), 0.0f);  // no frame writes while disabled

    bend->SetEnabled(true);
    Step();
    EXPECT_EQ(Vector(B::kCurveOrigin), glm::vec4(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_FLOAT_EQ(Float(B::kCurvature), 3.0f * 0.00001f);
}

TEST_F(BendControllerRadialTest, WithoutACameraTheOriginIsZeroEveryFrame) {
    BuildWith(false, {}, [](Scene&, B&) {});
    globals().SetGlobalVector(B::kCurveOrigin, glm::vec4(9.0f));  // left over from elsewhere
    Step();
    EXPECT_FALSE(bend->m_curveOrigin);
    EXPECT_EQ(Vector(B::kCurveOrigin), glm::vec4(0.0f));

    // A camera that comes later is not adopted: the lookup happens once, at start.
    GameObject& late = engine.scene().CreateObject("late camera");
    late.SetTag(Camera::kMainCameraTag);
    late.transform().localPosition = {1.0f, 1.0f, 1.0f};
    late.AddComponent<Camera>();
    Step(2);
    EXPECT_EQ(Vector(B::kCurveOrigin), glm::vec4(0.0f));
}

TEST_F(BendControllerRadialTest, ADestroyedOriginOrReferenceCountsAsUnset) {
    GameObject* reference = nullptr;
    BuildWith(true, {1.0f, 2.0f, 3.0f}, [&](Scene& scene, B& b) {
        reference = &scene.CreateObject("reference");
        reference->transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
        b.m_referenceDirection = reference;
    });
    Step();

    // A newer main camera does not take over; once the old one is gone the origin is zero.
    GameObject& second = engine.scene().CreateObject("second camera");
    second.SetTag(Camera::kMainCameraTag);
    second.transform().localPosition = {8.0f, 8.0f, 8.0f};
    second.AddComponent<Camera>();
    engine.scene().Destroy(*camera);
    engine.scene().Destroy(*reference);
    Step();
    EXPECT_EQ(Vector(B::kCurveOrigin), glm::vec4(0.0f));
    EXPECT_EQ(Vector(B::kReferenceDirection), glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    Step();
    EXPECT_EQ(Vector(B::kCurveOrigin), glm::vec4(0.0f));
}

}  // namespace
}  // namespace glumo::game
