// The sky turn: "_Rotation" follows scaled time since start-up, so a pause holds it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/RenderWorld.hpp"
#include "game/presentation/skyboxharaket.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

struct skyboxharaketTest : ::testing::Test, testing::EngineFixture {};

TEST_F(skyboxharaketTest, RotationIsScaledTimeTimesSpeedAndHoldsInAPause) {
    auto sky = std::make_shared<Material>("sky", "Skybox");
    Build([&](Scene& scene) {
        scene.services().render.settings().skybox = sky;
        scene.CreateObject("sky").AddComponent<skyboxharaket>()->skyspeed = 3.0f;
    });

    RunFor(2.0);
    const auto scaledNow = [&] { return static_cast<float>(engine.time().time() * 3.0); };
    EXPECT_FLOAT_EQ(sky->GetFloat(RenderSettings::kSkyRotation), scaledNow());
    EXPECT_NEAR(sky->GetFloat(RenderSettings::kSkyRotation), 6.0f, 0.06f);

    const float held = sky->GetFloat(RenderSettings::kSkyRotation);
    engine.time().SetTimeScale(0.0f);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(sky->GetFloat(RenderSettings::kSkyRotation), held);

    engine.time().SetTimeScale(1.0f);
    RunFor(0.5);
    EXPECT_NEAR(sky->GetFloat(RenderSettings::kSkyRotation), held + 1.5f, 0.06f);
}

// The sky is looked up every frame: none is no fault, and one put up later turns from then on.
TEST_F(skyboxharaketTest, WithoutASkyNothingTurnsAndASkyPutUpLaterTurns) {
    Build([](Scene& scene) { scene.CreateObject("sky").AddComponent<skyboxharaket>()->skyspeed = 3.0f; });
    RunFor(0.5);
    auto sky = std::make_shared<Material>("sky", "Skybox");
    engine.render().settings().skybox = sky;
    RunFor(0.5);
    EXPECT_FLOAT_EQ(sky->GetFloat(RenderSettings::kSkyRotation),
                    static_cast<float>(engine.time().time() * 3.0));
    EXPECT_GT(sky->GetFloat(RenderSettings::kSkyRotation), 2.9f);
}

}  // namespace
}  // namespace glumo::game
