// The follower: damped catch-up per axis, snapping when damping is off or the step is long.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <ostream>
#include <string>

#include "game/presentation/Follower.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

struct Case {
    // Becomes the test's suffix through the generator at the end, so it has to be unique and hold
    // only characters that googletest allows in test names.
    std::string name;
    bool x, y, z;
    float damping;
    float expectedShare;  // of the way to the wanted position covered by one 1/60 s frame
};

// Googletest finds this by argument-dependent lookup and prints a failing case by its name instead
// of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

struct FollowerTest : ::testing::TestWithParam<Case>, testing::EngineFixture {};

TEST_P(FollowerTest, OneFrameMovesTheFollowedAxesTheExpectedShareOfTheWay) {
    const Case& c = GetParam();
    const glm::vec3 start{1.0f, 2.0f, 3.0f};
    const glm::vec3 targetAt{10.0f, 20.0f, 30.0f};
    // Non-zero on y and z, so a follower that ignored the offset would miss the expected place on
    // those axes.
    const glm::vec3 offset{0.0f, 4.0f, -6.0f};
    GameObject* follower = nullptr;
    Build([&](Scene& scene) {
        GameObject& target = scene.CreateObject("target");
        target.transform().SetPosition(targetAt);
        follower = &scene.CreateObject("follower");
        follower->transform().SetPosition(start);
        auto* f = follower->AddComponent<Follower>();
        f->target = &target;
        f->x = c.x, f->y = c.y, f->z = c.z;
        f->offset = offset;
        f->damping = c.damping;
    });
    Step();

    // Comes to (10, 24, 24). With damping 30 the share is 30/60 = 0.5, so x goes from 1 to 5.5, y
    // from 2 to 13 and z from 3 to 13.5.
    const glm::vec3 wanted = targetAt + offset;
    const bool follows[3] = {c.x, c.y, c.z};
    const glm::vec3 now = follower->transform().position();
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        // An axis that is not followed must keep its start value, so expectedShare has no effect
        // in the two NoAxis cases.
        const float expected =
            follows[axis] ? start[axis] + (wanted[axis] - start[axis]) * c.expectedShare : start[axis];
        EXPECT_NEAR(now[axis], expected, 1e-4f);
    }
}

// Damping 1000 would give 1000/60, about 16.7 times the way; the expected share of 1 demands a
// stop at the target, not an overshoot.
INSTANTIATE_TEST_SUITE_P(
    Cases, FollowerTest,
    ::testing::Values(Case{"NoDampingSnaps", true, true, true, 0.0f, 1.0f},
                      Case{"NegativeDampingSnaps", true, true, true, -3.0f, 1.0f},
                      Case{"DampingOneCoversOneSixtieth", true, true, true, 1.0f, 1.0f / 60.0f},
                      Case{"DampingThirtyCoversHalf", true, true, true, 30.0f, 0.5f},
                      Case{"LargeDampingIsLimitedToASnap", true, true, true, 1000.0f, 1.0f},
                      Case{"OnlyTheFlaggedAxisFollows", false, true, false, 0.0f, 1.0f},
                      Case{"NoAxisNeverMoves", false, false, false, 0.0f, 1.0f},
                      Case{"NoAxisNeverMovesDamped", false, false, false, 5.0f, 1.0f}),
    [](const ::testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
}  // namespace glumo::game
