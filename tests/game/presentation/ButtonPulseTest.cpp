// The button pulses: two scale tweens chained by their completion, absolute scales, ended for good
// by killing every tween; and the run's pause button, which breathes without leaving the screen.
#include <gtest/gtest.h>

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/presentation/ButtonPulse.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "tests/support/EngineFixture.hpp"
#include "tests/support/RunSceneFixture.hpp"

namespace glumo::game {
namespace {

struct BKaniTest : ::testing::Test, testing::EngineFixture {
    Transform* button = nullptr;

    void SetUp() override {
        Build([this](Scene& scene) {
            GameObject& object = scene.CreateObject("btn");
            auto* pulse = object.AddComponent<BKani>();
            pulse->pbtn = object.AddComponent<RectTransform>();
            button = &object.transform();
        });
    }
    [[nodiscard]] float scale() const { return button->localScale.x; }
};

TEST_F(BKaniTest, APulseTakesTwoSecondsFromTheButtonsOwnScale) {
    RunFor(0.5);
    // Half-way through the grow from 1, on the default out-quad ease.
    EXPECT_NEAR(scale(), 1.0f - 0.57f * 0.75f, 1e-4f);
    RunFor(0.5);
    EXPECT_NEAR(scale(), 0.43f, 1e-5f);
    RunFor(0.5);
    EXPECT_GT(scale(), 0.33f);
    EXPECT_LT(scale(), 0.43f);
    RunFor(0.5);
    EXPECT_NEAR(scale(), 0.33f, 1e-5f);
    EXPECT_FLOAT_EQ(button->localScale.y, button->localScale.x);
    EXPECT_FLOAT_EQ(button->localScale.z, button->localScale.x);
    // And again, without end.
    RunFor(1.0);
    EXPECT_NEAR(scale(), 0.43f, 1e-5f);
    RunFor(1.0);
    EXPECT_NEAR(scale(), 0.33f, 1e-5f);
}

TEST_F(BKaniTest, KillingEveryTweenLeavesTheButtonAtItsScaleForGood) {
    RunFor(2.4);
    engine.tweens().KillAll();
    const float held = scale();
    EXPECT_GT(held, 0.33f);
    EXPECT_LT(held, 0.43f);
    RunFor(5.0);
    EXPECT_FLOAT_EQ(scale(), held);
    EXPECT_EQ(engine.tweens().count(), 0u);
}

struct PauseaniInTheRun : ::testing::Test, testing::RunSceneFixture {
    void SetUp() override {
        WriteFirstStartDefaults();
        LoadRun();
        ClearField();  // nothing ends the run while the button is watched
    }
    Transform& pauseButton() { return Object(names::kPausebtn).transform(); }
};

TEST_F(PauseaniInTheRun, ThePauseButtonPulsesBetweenItsTwoScales) {
    Pauseani& pulse = Get<Pauseani>(names::kPausebtn);
    EXPECT_EQ(pulse.pbtn, Object(names::kPausebtn).GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(pulse.animasyonSuresi, 1.0f);
    // The first frame of the run has already gone by.
    RunFor(1.0 - platform.frameTime());
    EXPECT_NEAR(pauseButton().localScale.x, 1.5f, 1e-5f);
    RunFor(1.0);
    EXPECT_NEAR(pauseButton().localScale.x, 1.114132f, 1e-5f);
}

// Whether two rectangles given by their corners (lower left first, upper right third) overlap.
bool Overlap(const std::array<glm::vec3, 4>& a, const std::array<glm::vec3, 4>& b) {
    return a[0].x < b[2].x && b[0].x < a[2].x && a[0].y < b[2].y && b[0].y < a[2].y;
}

TEST_F(PauseaniInTheRun, AtItsLargestThePauseButtonStaysOnScreenAndClearOfTheScore) {
    engine.tweens().KillAll();
    pauseButton().localScale = glm::vec3(Pauseani::kGrow);
    for (const glm::vec2 screen : {glm::vec2{1080.0f, 1920.0f}, glm::vec2{540.0f, 960.0f},
                                   glm::vec2{1920.0f, 1080.0f}, glm::vec2{800.0f, 360.0f}}) {
        SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y);
        engine.ui().SetScreenSize(screen);
        Step();
        const auto button = Get<RectTransform>(names::kPausebtn).WorldCorners();
        for (const glm::vec3& corner : button) {
            EXPECT_GT(corner.x, 0.0f);
            EXPECT_LT(corner.y, screen.y);
        }
        EXPECT_FALSE(Overlap(button, Get<RectTransform>(names::kScorePlate).WorldCorners()));
    }
}

}  // namespace
}  // namespace glumo::game
