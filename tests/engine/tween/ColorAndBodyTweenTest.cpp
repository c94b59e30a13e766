// Colour tweens of a material property and tweens of a physics body's position.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Material.hpp"
#include "engine/tween/TweenManager.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

// Runs colour tweens on materials and position tweens on a kinematic body through a stepped
// engine, then checks the values they leave. SetUp builds the ball and steps one frame, so each
// test starts on a running scene. A test starts its tweens, advances time, then reads the
// material, body or transform. Two tests free the target midway and expect the tween to vanish
// with it.
struct ColorAndBodyTweenTest : ::testing::Test, testing::EngineFixture {
    GameObject* ball = nullptr;
    Rigidbody* body = nullptr;
    void SetUp() override {
        Build([this](Scene& scene) {
            ball = &scene.CreateObject("ball");
            body = ball->AddComponent<Rigidbody>();
            body->SetKinematic(true);  // moved only by the tween, so the numbers are exact
        });
        Step();
    }
};

TEST_F(ColorAndBodyTweenTest, ANamedColourAndTheMainColourFadeToTheirTargets) {
    auto sky = std::make_shared<Material>("sky", "Skybox");
    sky->SetColor("_Tint", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    const glm::vec4 grass(0.5019608f, 0.5019608f, 0.5019608f, 1.0f);
    engine.tweens().Color(*sky, "_Tint", grass, 1.0f).SetEase(Ease::Linear);
    // With no property name the tween drives the main colour. Its 0.1 s is over by the first
    // check, while the linear _Tint fade on the same material is halfway, at about 0.251.
    engine.tweens().Color(*sky, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f), 0.1f);
    RunFor(0.5);
    EXPECT_NEAR(sky->GetColor("_Tint").r, grass.r * 0.5f, 1e-4f);
    EXPECT_EQ(sky->color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    RunFor(0.5);
    EXPECT_EQ(sky->GetColor("_Tint"), grass);
}

TEST_F(ColorAndBodyTweenTest, AMaterialReleasedMidTweenIsNotTouched) {
    auto material = std::make_shared<Material>();
    engine.tweens().Color(*material, glm::vec4(0.0f), 1.0f);
    RunFor(0.2);
    material.reset();
    RunFor(1.0);  // AddressSanitizer catches a write to the freed material
    EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(ColorAndBodyTweenTest, ABodyMovesThroughTheBodyOneAxisOrAll) {
    ball->transform().SetPosition({1.5f, 0.0f, 4.0f});
    Step();
    // 0.01 s is shorter than a frame of 1/60 s, so this move is due in the first step.
    engine.tweens().MoveBody(*body, Axis::Y, -0.39f, 0.01f);
    Step(2);
    EXPECT_NEAR(ball->transform().position().y, -0.39f, 1e-5f);
    EXPECT_NEAR(ball->transform().position().x, 1.5f, 1e-5f);

    engine.tweens().MoveBody(*body, glm::vec3(0.0f, 2.0f, 10.0f), 0.5f).SetEase(Ease::Linear);
    RunFor(0.5);
    EXPECT_EQ(body->position(), glm::vec3(0.0f, 2.0f, 10.0f));
    Step();
    EXPECT_NEAR(glm::length(ball->transform().position() - glm::vec3(0.0f, 2.0f, 10.0f)), 0.0f, 1e-4f);
}

TEST_F(ColorAndBodyTweenTest, ABodyDestroyedMidTweenEndsItsTween) {
    bool completed = false;
    engine.tweens().MoveBody(*body, Axis::Z, 20.0f, 1.0f).OnComplete([&completed] { completed = true; });
    RunFor(0.3);
    // Only the component is destroyed, the ball stays. The move has 0.7 s left, so the second that
    // follows would complete it if it still ran.
    engine.scene().Destroy(*body);
    RunFor(1.0);  // AddressSanitizer catches a use of the freed body
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.tweens().count(), 0u);
}

}  // namespace
}  // namespace glumo
