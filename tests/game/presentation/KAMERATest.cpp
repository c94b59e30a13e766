// The camera keeps the offset it had from the ball at start, including this frame's lane change.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "game/presentation/KAMERA.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

// Moves the ball in Update, as a lane change does.
class LaneHop : public Component {
public:
    glm::vec3 step{0.0f};
    void Update() override { transform().SetPosition(transform().position() + step); }
};

struct KAMERATest : ::testing::Test, testing::EngineFixture {
    GameObject* ball = nullptr;
    GameObject* camera = nullptr;
    LaneHop* hop = nullptr;
    KAMERA* follow = nullptr;

    void SetUp() override {
        // The camera comes first, so only a follow after every Update can see this frame's move.
        Build([this](Scene& scene) {
            camera = &scene.CreateObject("Main Camera");
            camera->transform().SetPosition({0.0f, 3.5f, 4.0f});
            camera->transform().SetEulerAngles({15.0f, 0.0f, 0.0f});
            follow = camera->AddComponent<KAMERA>();
            ball = &scene.CreateObject("kure");
            ball->transform().SetPosition({0.0f, 0.5f, 10.0f});
            hop = ball->AddComponent<LaneHop>();
            follow->kure = ball;
        });
    }
};

TEST_F(KAMERATest, KeepsTheStartOffsetInTheSameFrameAsTheBallMoves) {
    Step();
    EXPECT_EQ(follow->aradakifark, glm::vec3(0.0f, 3.0f, -6.0f));

    hop->step = {1.5f, 0.0f, 0.25f};
    Step(4);
    EXPECT_EQ(ball->transform().position(), glm::vec3(6.0f, 0.5f, 11.0f));
    EXPECT_EQ(camera->transform().position(), glm::vec3(6.0f, 3.5f, 5.0f));
}

TEST_F(KAMERATest, CopiesPositionOnlyAndLeavesTheRotationToTheScene) {
    const glm::quat rotation = camera->transform().rotation();
    hop->step = {0.0f, 1.0f, 2.0f};
    Step(10);
    EXPECT_EQ(camera->transform().rotation(), rotation);
}

}  // namespace
}  // namespace glumo::game
