// The run scene's collision layers keep exactly the contacts its components react to: pairs
// that nothing handles (two gems, a gem in a marker, a trigger on the road, the spring on an
// obstacle) are never reported, while a spinning pickup on an obstacle or on the jetpack pickup
// still is, and parks itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "game/common/Tags.hpp"
#include "game/presentation/PickupSpinner.hpp"
#include "game/scenes/run/RunGeometry.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "tests/support/RunSceneFixture.hpp"

namespace glumo::game {
namespace {

namespace geo = geometry;

// The tags of everything its object hears of.
class Heard : public Component {
public:
    void OnTriggerEnter(Collider& other) override { tags.push_back(other.gameObject().tag()); }
    void OnCollisionEnter(Collision& collision) override { tags.push_back(collision.gameObject().tag()); }
    std::vector<std::string> tags;
};

struct RunLayersTest : ::testing::Test, testing::RunSceneFixture {
    Heard& Listen(GameObject& object) {
        auto* heard = object.GetComponent<Heard>();
        return heard != nullptr ? *heard : *object.AddComponent<Heard>();
    }
    // The segment marker of that name on the first grass segment.
    GameObject& Marker(const char* name) {
        GameObject* marker = Object(names::kSegments[0][0]).FindChild(name);
        if (marker == nullptr) throw std::runtime_error("no marker");
        return *marker;
    }
};

TEST_F(RunLayersTest, OnlyThePairsSomeComponentReactsToAreReported) {
    WriteFirstStartDefaults();
    LoadRun();
    RunFor(0.2);
    ClearField();
    ClearField();
    // Beside the ball's lane and well ahead of it, on the road.
    const glm::vec3 ahead{geo::kLaneSpacing, 0.0f, ball().transform().position().z + 30.0f};
    const glm::vec3 onRoad{ahead.x, geo::kRoadTop, ahead.z};

    struct Case {
        const char* what;
        const char* moved;  // placed at `at`
        glm::vec3 at;
        const char* other;  // already there (or placed at `at` as well when `placeOther`)
        bool placeOther;
        const char* heard;  // the tag `moved` hears, or nullptr for nothing at all
    };
    const glm::vec3 markerAt =
        Marker(names::kLeapfrogMarker).transform().position() + glm::vec3(0.0f, 2.0f, 0.0f);
    const Case cases[] = {
        {"two gem rows", names::kGemRows[0], ahead, names::kGemRows[1], true, nullptr},
        {"a gem row on the road",
         names::kGemRows[2],
         {ahead.x, geo::kRoadTop, ahead.z},
         nullptr,
         false,
         nullptr},
        {"a jetpack gem in a marker", names::kJetpackGems[0], markerAt, nullptr, false, nullptr},
        {"an obstacle on the road", names::kObstacles[0], onRoad, nullptr, false, nullptr},
        {"the spring on an obstacle", names::kYay, onRoad, names::kObstacles[1], true, nullptr},
        {"a gem row on an obstacle", names::kGemRows[3], ahead, names::kObstacles[2], true, tags::kEngel},
        {"the carrot on the jetpack pickup", names::kHavucObject, ahead, names::kJetpeck, true,
         tags::kJetpeck},
        {"the jetpack pickup on an obstacle", names::kJetpeck, ahead, names::kObstacles[4], true,
         tags::kEngel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& moved = Object(c.moved);
        Heard& movedHeard = Listen(moved);
        Heard* otherHeard = c.other != nullptr ? &Listen(Object(c.other)) : nullptr;
        if (c.placeOther) Object(c.other).transform().SetPosition(c.at);
        moved.transform().SetPosition(c.at);
        Step(3);

        if (c.heard == nullptr) {
            EXPECT_TRUE(movedHeard.tags.empty()) << c.moved << " heard " << movedHeard.tags.front();
            if (otherHeard != nullptr) {
                EXPECT_TRUE(otherHeard->tags.empty());
            }
        } else {
            // First the contact; once parked it may meet other parked pickups as well.
            ASSERT_FALSE(movedHeard.tags.empty());
            EXPECT_EQ(movedHeard.tags[0], c.heard);
            EXPECT_EQ(moved.transform().position(), PickupSpinner::kParking) << "it stepped out of the way";
        }
        // Out of the way of the next case, far behind the ball.
        moved.transform().SetPosition({-20.0f, -50.0f, -500.0f});
        if (c.placeOther) Object(c.other).transform().SetPosition({20.0f, -50.0f, -500.0f});
        Step();
        movedHeard.tags.clear();
        if (otherHeard != nullptr) otherHeard->tags.clear();
    }
    EXPECT_FALSE(run().dead);
}

}  // namespace
}  // namespace glumo::game
