// Collision layers: colliders whose layers the world's matrix keeps apart never hear of each
// other, bodies pass through what they do not meet, and each scene starts from "everything meets".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

// Counts the contact hooks its object hears of.
class Hooks : public Component {
public:
    void OnTriggerEnter(Collider& /*other*/) override { ++triggers; }
    void OnCollisionEnter(Collision& /*collision*/) override { ++collisions; }
    int triggers = 0;
    int collisions = 0;
};

// Two different layers inside 0 to 31, and neither is 0. That leaves layer 0 free to stand for a
// third layer, and for the one that strays fall back to.
constexpr int kA = 3;
constexpr int kB = 9;

struct CollisionLayersTest : ::testing::Test, testing::EngineFixture {
    // A box on its layer at a place, listening.
    static GameObject& Box(Scene& scene, const char* name, int layer, glm::vec3 at, bool trigger) {
        // Everything is set before the first step, so the collider enters the world with its final
        // layer and trigger flag. The returned reference belongs to the scene, so it must not be
        // used after the next Build.
        GameObject& object = scene.CreateObject(name);
        object.transform().localPosition = at;
        auto* box = object.AddComponent<BoxCollider>();
        box->isTrigger = trigger;
        box->layer = layer;
        object.AddComponent<Hooks>();
        return object;
    }
    // Dereferences without a check, so it may be called only for an object that was given Hooks,
    // by Box or by hand.
    static Hooks& HooksOf(GameObject& object) { return *object.GetComponent<Hooks>(); }
};

TEST_F(CollisionLayersTest, TwoOverlappingTriggersReportOnlyWhenTheirLayersMeet) {
    struct Case {
        const char* name;
        int layerA;
        int layerB;
        bool apart;  // the matrix keeps kA and kB apart
        int expected;
    };
    // The middle rows pass the pair in both orders, because the matrix has to be symmetric. The
    // last two show that parting 3 from 9 leaves 3 with 3, and 3 with 0, as they were.
    const Case cases[] = {
        {"every layer meets at first", kA, kB, false, 1},
        {"kept apart", kA, kB, true, 0},
        {"kept apart, either order", kB, kA, true, 0},
        {"one layer meets itself", kA, kA, true, 1},
        {"others still meet", kA, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* first = nullptr;
        GameObject* second = nullptr;
        Build([&](Scene& scene) {
            // Has to happen inside the build: a new scene starts with every layer meeting, so a
            // pair parted beforehand would be joined again.
            if (c.apart) scene.services().physics.SetLayersMeet(kA, kB, false);
            first = &Box(scene, "first", c.layerA, glm::vec3(0.0f), true);
            second = &Box(scene, "second", c.layerB, {0.5f, 0.0f, 0.0f}, true);
        });
        // One step would be enough for the first report; the further steps make a repeated report
        // show up as a count above 1.
        Step(3);
        EXPECT_EQ(HooksOf(*first).triggers, c.expected);
        EXPECT_EQ(HooksOf(*second).triggers, c.expected);
    }
}

TEST_F(CollisionLayersTest, ABodyFallsThroughGroundItsLayerDoesNotMeet) {
    struct Case {
        bool meet;
        bool landed;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.meet ? "meeting" : "apart");
        GameObject* ball = nullptr;
        GameObject* ground = nullptr;
        Build([&](Scene& scene) {
            scene.services().physics.SetLayersMeet(kA, kB, c.meet);
            ground = &Box(scene, "ground", kB, {0.0f, -0.5f, 0.0f}, false);
            // One unit high and centred at -0.5, so the top lies at y = 0 and a ball of radius 0.5
            // rests with its centre at 0.5.
            ground->GetComponent<BoxCollider>()->size = {10.0f, 1.0f, 10.0f};
            ball = &scene.CreateObject("ball");
            ball->transform().localPosition = {0.0f, 2.0f, 0.0f};
            ball->AddComponent<SphereCollider>()->layer = kA;
            ball->AddComponent<Rigidbody>();
            ball->AddComponent<Hooks>();
        });
        // The ball's lowest point is 1.5 above the ground, a fall of about 0.55 s, which leaves
        // time to settle. With nothing in the way it falls about 11 units instead, far below the
        // limit of -2.
        RunFor(1.5);
        EXPECT_EQ(HooksOf(*ball).collisions, c.landed ? 1 : 0);
        EXPECT_EQ(HooksOf(*ground).collisions, c.landed ? 1 : 0);
        if (c.landed) {
            EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
        } else {
            EXPECT_LT(ball->transform().position().y, -2.0f) << "nothing held it up";
        }
    }
}

TEST_F(CollisionLayersTest, ChangingTheMatrixEndsAndBeginsContactsOfOverlappingColliders) {
    GameObject* first = nullptr;
    Build([&](Scene& scene) {
        first = &Box(scene, "first", kA, glm::vec3(0.0f), true);
        Box(scene, "second", kB, {0.5f, 0.0f, 0.0f}, true);
    });
    Physics& physics = engine.physics();
    Step();
    ASSERT_EQ(HooksOf(*first).triggers, 1);

    physics.SetLayersMeet(kA, kB, false);
    // Asked with the layers swapped, to show that one call parts both orders.
    EXPECT_FALSE(physics.LayersMeet(kB, kA));
    Step(3);
    EXPECT_EQ(HooksOf(*first).triggers, 1) << "nothing while apart";

    physics.SetLayersMeet(kA, kB, true);  // still overlapping: a new contact
    Step(3);
    EXPECT_EQ(HooksOf(*first).triggers, 2);

    // The next scene starts with every layer meeting again.
    physics.SetLayersMeet(kA, kB, false);
    Build([](Scene&) {}, "Next");
    EXPECT_TRUE(physics.LayersMeet(kA, kB));
}

TEST_F(CollisionLayersTest, LayersOutOfRangeAreRefusedOrCountAsLayerZero) {
    Physics& physics = engine.physics();
    physics.SetLayersMeet(-1, kA, false);
    physics.SetLayersMeet(kA, Physics::kLayerCount, false);
    EXPECT_EQ(log.Count("layers are 0 to 31"), 2u);
    // The refused -1 was not taken for layer 0, or this pair would now be apart.
    EXPECT_TRUE(physics.LayersMeet(0, kA));
    EXPECT_FALSE(physics.LayersMeet(Physics::kLayerCount, kA)) << "no such layer meets anything";

    // A collider on a layer that does not exist sits on layer 0, and says so.
    GameObject* stray = nullptr;
    Build([&](Scene& scene) {
        // Parting layer 0 from kB makes the fallback visible: a stray treated as layer 0 hears of
        // "third" but not of "other", although it overlaps both.
        scene.services().physics.SetLayersMeet(0, kB, false);
        stray = &Box(scene, "stray", 40, glm::vec3(0.0f), true);
        Box(scene, "other", kB, {0.5f, 0.0f, 0.0f}, true);
        Box(scene, "third", kA, {-0.5f, 0.0f, 0.0f}, true);
    });
    Step(2);
    EXPECT_EQ(HooksOf(*stray).triggers, 1) << "meets kA only, as layer 0 does";
    EXPECT_EQ(log.Count("on a layer outside 0 to 31"), 1u);
}

}  // namespace
}  // namespace glumo
