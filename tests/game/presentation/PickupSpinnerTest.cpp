// The spinning pickups: rate and axis of each, standing still in a pause, and parking when they
// overlap an obstacle or the jetpack pickup (real trigger contacts).
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "game/common/Tags.hpp"
#include "game/presentation/PickupSpinner.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

// The axis must be of unit length and carry the sign of the turn, since TurnedAbout projects on it
// without normalising; the -1 on y for havucani makes its opposite turn read as a positive angle.
struct Spinner {
    std::string name;
    std::function<PickupSpinner*(GameObject&)> add;
    glm::vec3 axis;
};

const Spinner kSpinners[] = {
    {"gemAni", [](GameObject& o) -> PickupSpinner* { return o.AddComponent<gemAni>(); }, {0, 1, 0}},
    {"gercekGEMANi",
     [](GameObject& o) -> PickupSpinner* { return o.AddComponent<gercekGEMANi>(); },
     {0, 0, 1}},
    {"havucani", [](GameObject& o) -> PickupSpinner* { return o.AddComponent<havucani>(); }, {0, -1, 0}},
};

struct PickupSpinnerTest : ::testing::Test, testing::EngineFixture {
    GameObject* pickup = nullptr;

    // A pickup with a trigger at the origin and, when tagged, a solid box overlapping it.
    void BuildPickup(const Spinner& spinner, const char* otherTag = nullptr) {
        Build([&](Scene& scene) {
            pickup = &scene.CreateObject(spinner.name);
            pickup->transform().SetPosition({1.5f, 0.0f, 40.0f});
            pickup->AddComponent<SphereCollider>()->isTrigger = true;
            spinner.add(*pickup);
            if (otherTag != nullptr) {
                GameObject& other = scene.CreateObject("other");
                other.SetTag(otherTag);
                // The centres lie about 0.36 apart, 0.2 up and 0.3 ahead, so the shapes overlap
                // without sharing a centre.
                other.transform().SetPosition({1.5f, 0.2f, 40.3f});
                other.AddComponent<BoxCollider>();
            }
        });
    }

    // The angle turned so far about the axis, in degrees.
    float TurnedAbout(const glm::vec3& axis) const {
        const glm::quat q = pickup->transform().localRotation;
        // A unit quaternion for a turn a keeps axis * sin(a/2) in x, y, z and cos(a/2) in w, so
        // atan2 gives half the angle: 62.5 degrees here means 125 turned. A turn the other way
        // comes out negative.
        return glm::degrees(2.0f * std::atan2(glm::dot(glm::vec3(q.x, q.y, q.z), axis), q.w));
    }
};

TEST_F(PickupSpinnerTest, EachSpinsAboutItsOwnAxisAt250DegreesASecondAndStopsInAPause) {
    for (const Spinner& spinner : kSpinners) {
        SCOPED_TRACE(spinner.name);
        BuildPickup(spinner);
        Step(30);  // half a second
        EXPECT_NEAR(TurnedAbout(spinner.axis), 125.0f, 0.01f);
        const glm::quat q = pickup->transform().localRotation;
        // The projection on the axis equals the whole length of the vector part only when nothing
        // points across the axis; abs lets either sign pass.
        EXPECT_NEAR(std::abs(glm::dot(glm::vec3(q.x, q.y, q.z), spinner.axis)),
                    glm::length(glm::vec3(q.x, q.y, q.z)), 1e-5f)
            << "about that axis only";

        engine.time().SetTimeScale(0.0f);
        Step(30);
        EXPECT_NEAR(TurnedAbout(spinner.axis), 125.0f, 0.01f);
        // The next spinner runs on the same engine and would stand still if the scale stayed 0.
        engine.time().SetTimeScale(1.0f);
    }
}

TEST_F(PickupSpinnerTest, ParksOnlyWhenItOverlapsAnObstacleOrTheJetpackPickup) {
    struct Case {
        const char* tag;
        bool parks;
    };
    // The literal "engel" must not park while tags::kEngel does, so the two strings have to
    // differ.
    const Case cases[] = {{tags::kEngel, true},  {tags::kJetpeck, true}, {tags::kGem, false},
                          {tags::kHavuc, false}, {"engel", false},       {"Untagged", false}};
    for (const Spinner& spinner : kSpinners) {
        for (const Case& c : cases) {
            SCOPED_TRACE(spinner.name + " touching " + c.tag);
            BuildPickup(spinner, c.tag);
            Step(3);
            // A pickup that does not park must still be exactly where BuildPickup put it, as
            // spinning changes the rotation alone.
            const glm::vec3 expected = c.parks ? PickupSpinner::kParking : glm::vec3(1.5f, 0.0f, 40.0f);
            EXPECT_EQ(pickup->transform().position(), expected);
        }
    }
}

}  // namespace
}  // namespace glumo::game
