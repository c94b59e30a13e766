// The menu's backdrop: its camera looks at the display ball. The turn is written as a figure (a
// compiler working atan2 out while building would round it otherwise than the run-time library);
// this checks the figure against the two places it joins.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/scenes/menu/MenuObjectNames.hpp"
#include "tests/support/MenuSceneFixture.hpp"

namespace glumo {
namespace {

TEST(MenuBackdrop, TheCameraLooksStraightAtTheBallFromTheSide) {
    testing::MenuSceneFixture fixture;
    fixture.LoadMenu();
    GameObject* camera = fixture.engine.scene().FindIncludingInactive(game::menunames::kCamera);
    GameObject* ball = fixture.engine.scene().FindIncludingInactive(game::menunames::kBall);
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(ball, nullptr);
    const glm::vec3 offset = ball->transform().position() - camera->transform().position();
    const glm::vec3 forward = camera->transform().forward();
    // Seen from above, the camera's heading and the way to the ball agree to a hundred-thousandth of a
    // radian.
    const float heading = std::atan2(forward.x, forward.z);
    const float toBall = std::atan2(offset.x, offset.z);
    EXPECT_NEAR(heading, toBall, 1e-5f);
    EXPECT_GT(std::abs(toBall), 0.1f) << "the camera stands to one side of the ball";
}

}  // namespace
}  // namespace glumo
