// The shadows the renderer lays under the run's pickups, gathered from the real run scene as the
// renderer gathers them: each lies on the road right under its pickup and follows it, fades and
// widens as it rises, and goes when the pickup is taken or shrinks away. No display needed.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/Transform.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderWorld.hpp"
#include "game/run/enemySpawn.hpp"
#include "game/scenes/run/RunGeometry.hpp"
#include "platform/gles/DropShadows.hpp"
#include "tests/support/RunSceneFixture.hpp"

namespace glumo {
namespace {

namespace geo = game::geometry;
namespace names = game::names;

struct DropShadowsTest : ::testing::Test, testing::RunSceneFixture {
    DropShadows shadows;

    void SetUp() override {
        WriteFirstStartDefaults();
        LoadRun();
        ClearField();  // the obstacles stand far ahead, out of the way
    }
    // What the renderer would lay this frame, from every renderer drawn.
    void Gather() {
        shadows.Clear();
        engine.render().ForEachVisibleRenderer([this](MeshRenderer& renderer) {
            shadows.Add(renderer.transform().WorldMatrix(), *renderer.sharedMaterial());
        });
    }
    // The shadow lying under that point of the road, if there is one.
    std::optional<DropShadows::Shadow> Under(const glm::vec3& at) {
        Gather();
        for (const DropShadows::Shadow& s : shadows.shadows()) {
            if (std::abs(s.center.x - at.x) < 0.01f && std::abs(s.center.z - at.z) < 0.01f) return s;
        }
        return std::nullopt;
    }
    // The shadow the named pickup casts now, if it casts one.
    std::optional<DropShadows::Shadow> ShadowOf(const char* name) {
        DropShadows own;
        auto* renderer = Object(name).GetComponent<MeshRenderer>();
        if (renderer == nullptr || !renderer->visible()) return std::nullopt;
        own.Add(renderer->transform().WorldMatrix(), *renderer->sharedMaterial());
        if (own.shadows().empty()) return std::nullopt;
        return own.shadows().front();
    }
    void Place(const char* name, const glm::vec3& at) { Object(name).transform().SetPosition(at); }
};

TEST_F(DropShadowsTest, EachPickupHasAShadowOnTheRoadUnderItThatFollowsIt) {
    const glm::vec3 start = ball().transform().position();
    const struct {
        const char* name;
        glm::vec3 at;
    } pickups[] = {
        {names::kGemRows[0], {geo::kLaneSpacing, geo::kLowGemY, start.z + 20.0f}},
        {names::kYay, {-geo::kLaneSpacing, geo::kRoadTop, start.z + 25.0f}},
        {names::kJetpeck, {0.0f, geo::kJetpackPickupY, start.z + 30.0f}},
        {names::kHavucObject, {geo::kLaneSpacing, 0.0f, start.z + 35.0f}},
    };
    for (const auto& pickup : pickups) {
        SCOPED_TRACE(pickup.name);
        Place(pickup.name, pickup.at);
        Step();
        const glm::vec3 at = Object(pickup.name).transform().position();
        const auto shadow = Under(at);
        ASSERT_TRUE(shadow.has_value()) << "no shadow under it";
        EXPECT_NEAR(shadow->center.y, geo::kRoadTop, 0.05f) << "on the road";
        EXPECT_GT(shadow->strength, 0.2f);
        EXPECT_GT(shadow->halfWidth, 0.1f);
        EXPECT_LT(shadow->halfWidth, 1.0f) << "about its own size";

        // Moved to another lane further on, the shadow goes along and none stays behind.
        const glm::vec3 moved = at + glm::vec3(-geo::kLaneSpacing, 0.0f, 5.0f);
        Place(pickup.name, moved);
        Step();
        EXPECT_TRUE(Under(Object(pickup.name).transform().position()).has_value());
        EXPECT_FALSE(Under(at).has_value()) << "a shadow was left behind";
    }
    // A gem row's shadow runs along the row.
    const auto row = Under(Object(names::kGemRows[0]).transform().position());
    ASSERT_TRUE(row.has_value());
    EXPECT_GT(row->halfLength, row->halfWidth * 3.0f);
}

TEST_F(DropShadowsTest, AShadowFadesAsItsGemRisesAndGoesWhenTheGemIsTakenOrShrinksAway) {
    const glm::vec3 start = ball().transform().position();
    const glm::vec3 low{0.0f, geo::kLowGemY, start.z + 30.0f};
    Place(names::kJetpackGems[0], low);
    Place(names::kJetpackGems[1], {geo::kLaneSpacing, geo::kJetpackColumnY, low.z});
    Step();
    const auto near = Under(low);
    const auto high = Under({geo::kLaneSpacing, 0.0f, low.z});
    ASSERT_TRUE(near.has_value());
    ASSERT_TRUE(high.has_value());
    EXPECT_LT(high->strength, near->strength * 0.6f) << "fainter from high up";
    EXPECT_GT(high->halfWidth, near->halfWidth) << "and softer, wider";

    // Taken: the gem is parked under the road, and its shadow is gone.
    Place(names::kJetpackGems[0], ball().transform().position());
    RunFor(0.1);
    EXPECT_LT(Object(names::kJetpackGems[0]).transform().position().y, geo::kRoadTop) << "taken and parked";
    EXPECT_FALSE(Under(low).has_value());
    EXPECT_FALSE(ShadowOf(names::kJetpackGems[0]).has_value()) << "a shadow cast from under the road";
    EXPECT_FALSE(Under(ball().transform().position()).has_value());

    // Shrunk to nothing around a jetpack flight, the spring casts no shadow either.
    const glm::vec3 spring{-geo::kLaneSpacing, geo::kRoadTop, start.z + 40.0f};
    Place(names::kYay, spring);
    Step();
    ASSERT_TRUE(Under(spring).has_value());
    spawner().kucult();
    RunFor(0.6);
    EXPECT_FALSE(ShadowOf(names::kYay).has_value());
    EXPECT_FALSE(Under(spring).has_value());
}

}  // namespace
}  // namespace glumo
