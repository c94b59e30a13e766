// Global shader values and keywords, the main camera, and the particle systems' play state.
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

// The tests change render state through the engine and read back what it reports for shader
// globals, the main camera and particle systems. Objects are made inside Build, and Step or RunFor
// then moves the simulated time on. The particle tests depend on that order, since play state and
// particle count follow from the scaled time that has passed since the effect started.
struct RenderWorldTest : ::testing::Test, testing::EngineFixture {};

TEST_F(RenderWorldTest, GlobalsAreReachedByStableIdentifiersAndByName) {
    ShaderGlobals& globals = engine.render().globals();
    const int curvature = globals.PropertyToID("_Curvature");
    const int origin = globals.PropertyToID("_CurveOrigin");
    EXPECT_NE(curvature, origin);
    EXPECT_EQ(globals.PropertyToID("_Curvature"), curvature);
    EXPECT_EQ(globals.PropertyName(origin), "_CurveOrigin");

    globals.SetGlobalFloat(curvature, 0.002f);
    globals.SetGlobalVector(origin, {1.0f, 2.0f, 3.0f, 0.0f});
    // Written by identifier and read by name, so both routes must reach the same stored value.
    EXPECT_EQ(globals.GetGlobalFloat("_Curvature"), 0.002f);
    EXPECT_EQ(globals.GetGlobalVector(origin), glm::vec4(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_EQ(globals.GetGlobalFloat("_NeverSet"), 0.0f);

    // No name was given this identifier, so the write is logged and dropped, and the read below
    // still yields zero.
    globals.SetGlobalFloat(9999, 1.0f);
    EXPECT_EQ(log.Count("no property has the identifier 9999"), 1u);
    EXPECT_EQ(globals.GetGlobalFloat(9999), 0.0f);

    globals.EnableKeyword("BEND_ON");
    // Keywords form a set and not a counter: after two enables, a single disable turns the keyword
    // off.
    globals.EnableKeyword("BEND_ON");
    EXPECT_TRUE(globals.IsKeywordEnabled("BEND_ON"));
    globals.DisableKeyword("BEND_ON");
    EXPECT_FALSE(globals.IsKeywordEnabled("BEND_ON"));
    globals.DisableKeyword("HORIZON_WAVES");  // never enabled: nothing to do
    EXPECT_TRUE(globals.keywords().empty());
}

TEST_F(RenderWorldTest, TheMainCameraIsTheFirstLiveOneTaggedMainCamera) {
    Camera* side = nullptr;
    Camera* main = nullptr;
    Camera* spare = nullptr;
    Build([&](Scene& scene) {
        // This camera comes first but has no tag, so a choice by creation order alone would
        // wrongly pick it.
        side = scene.CreateObject("side").AddComponent<Camera>();
        GameObject& a = scene.CreateObject("main");
        a.SetTag(Camera::kMainCameraTag);
        main = a.AddComponent<Camera>();
        GameObject& b = scene.CreateObject("spare");
        b.SetTag(Camera::kMainCameraTag);
        spare = b.AddComponent<Camera>();
    });
    EXPECT_EQ(engine.render().mainCamera(), main);
    main->SetEnabled(false);
    EXPECT_EQ(engine.render().mainCamera(), spare);
    engine.scene().Destroy(spare->gameObject());
    // The check for the destroyed camera comes after a frame has run. By then main is disabled and
    // spare is gone, and the untagged side camera does not stand in, so the result is null.
    Step();
    EXPECT_EQ(engine.render().mainCamera(), nullptr);
    EXPECT_NE(side, nullptr);
}

TEST_F(RenderWorldTest, ABurstPlaysUntilItsLastParticleDiesAndAPauseFreezesIt) {
    ParticleSystem* burst = nullptr;
    Build([&](Scene& scene) {
        burst = scene.CreateObject("gemVFX").AddComponent<ParticleSystem>();
        burst->burstCount = 12;
        burst->duration = 0.2f;
        burst->startLifetime = 0.5f;
    });
    burst->Play();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(burst->particleCount(), 12);

    engine.time().SetTimeScale(0.0f);
    // Two seconds is far more than the burst's 0.5 second lifetime, so it would have ended here if
    // it aged in unscaled time.
    RunFor(2.0);
    EXPECT_TRUE(burst->isPlaying()) << "scaled time stood still";
    engine.time().SetTimeScale(1.0f);

    // At 0.4 seconds of scaled time the 0.2 second duration is over, so emission has ended, but
    // the particles live for 0.5 seconds and keep the system playing. The next 0.2 seconds bring
    // the age to 0.6 and the last of them die.
    RunFor(0.4);
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_FALSE(burst->isEmitting());
    RunFor(0.2);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_EQ(burst->particleCount(), 0);
}

TEST_F(RenderWorldTest, AContinuousEffectStopsEmittingAndRestartsWhenItsObjectIsShownAgain) {
    ParticleSystem* boost = nullptr;
    Build([&](Scene& scene) {
        boost = scene.CreateObject("jumpBoost").AddComponent<ParticleSystem>();
        boost->looping = true;
        boost->playOnAwake = true;
        boost->rateOverTime = 30.0f;
        boost->startLifetime = 1.0f;
    });
    EXPECT_TRUE(boost->isPlaying()) << "plays on awake";
    // Three seconds is well past the one second lifetime, so births and deaths balance at 30 * 1.0
    // = 30 particles. The tolerance of 2 allows for births and deaths falling on frame boundaries.
    RunFor(3.0);
    EXPECT_TRUE(boost->isPlaying()) << "loops";
    EXPECT_NEAR(boost->particleCount(), 30, 2) << "a second's worth alive at 30 a second";

    boost->Stop();
    EXPECT_FALSE(boost->isPlaying());
    EXPECT_GT(boost->particleCount(), 0) << "particles in flight live out their time";

    // Hiding the object clears the particles that Stop had left in flight. Showing it again starts
    // the effect anew, with playOnAwake set, even though it had been stopped by hand.
    boost->gameObject().SetActive(false);
    EXPECT_EQ(boost->particleCount(), 0);
    boost->gameObject().SetActive(true);
    EXPECT_TRUE(boost->isPlaying());
}

}  // namespace
}  // namespace glumo
