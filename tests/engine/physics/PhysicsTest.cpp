// Bodies, gravity, forces and contacts on the real Bullet world, stepped by a real engine at 1/60 s.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

// Small scenes are built, stepped for a known time and compared with motion worked out by hand,
// with tolerances counted in steps where the moment of contact matters. MakeBall and MakeBox give
// their objects a ContactLog, which records each contact hook as it is called, and the tests read
// those entries afterwards. Entries are never cleared, so expected counts add up over a whole
// test. The fixture's ball must be assigned during Build before body() is used.
constexpr float kStep = 1.0f / 60.0f;

// Writes down every contact its object hears of: which hook, the other object's tag, when.
class ContactLog : public Component {
public:
    // The tag is copied as text, so an entry stays readable after the other object has been
    // destroyed.
    struct Entry {
        std::string hook;
        std::string tag;
        double time;
        bool otherHasBody;
    };
    // The moment comes from the engine's clock, so tests can compare it with a computed landing
    // time or with the other side's entry.
    void OnCollisionEnter(Collision& collision) override {
        entries.push_back(
            {"collision", collision.gameObject().tag(), time().time(), collision.rigidbody() != nullptr});
    }
    void OnTriggerEnter(Collider& other) override {
        entries.push_back(
            {"trigger", other.gameObject().tag(), time().time(), other.attachedRigidbody() != nullptr});
        // Comes after the entry is written, because the tag and the body are read from the object
        // about to be destroyed.
        if (destroyWhatITouch) scene().Destroy(other.gameObject());
    }
    // The name must match the text the hooks write, "collision" or "trigger"; any other name
    // counts as 0.
    [[nodiscard]] int Count(const std::string& hook) const {
        int n = 0;
        for (const Entry& e : entries) n += e.hook == hook ? 1 : 0;
        return n;
    }
    std::vector<Entry> entries;
    bool destroyWhatITouch = false;
};

// Carries its object forward every fixed step by moving the transform, as the run's speed step does.
class Carrier : public Component {
public:
    // 0.1 per step at 60 steps a second is 6 units a second, along the world's z whatever way the
    // object is turned.
    void FixedUpdate() override { transform().Translate({0.0f, 0.0f, 0.1f}, Space::World); }
};

// The position is the ball's centre, so its lowest point starts 0.5 below it.
GameObject& MakeBall(Scene& scene, glm::vec3 at) {
    GameObject& ball = scene.CreateObject("ball");
    ball.SetTag("Player");
    ball.transform().localPosition = at;
    ball.AddComponent<SphereCollider>();  // radius 0.5
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<ContactLog>();
    return ball;
}

// The tag doubles as the object's name. No Rigidbody is added, so the box stays where its
// transform puts it; a test that wants a body adds one. The size is the full extent, so a height
// of 1 reaches 0.5 to either side of the centre.
GameObject& MakeBox(Scene& scene, const std::string& tag, glm::vec3 at, glm::vec3 size, bool trigger) {
    GameObject& box = scene.CreateObject(tag);
    box.SetTag(tag);
    box.transform().localPosition = at;
    auto* collider = box.AddComponent<BoxCollider>();
    collider->size = size;
    collider->isTrigger = trigger;
    box.AddComponent<ContactLog>();
    return box;
}

struct PhysicsTest : ::testing::Test, testing::EngineFixture {
    GameObject* ball = nullptr;
    Rigidbody* body() const { return ball->GetComponent<Rigidbody>(); }
    ContactLog& contacts(GameObject* object) const { return *object->GetComponent<ContactLog>(); }
    // Runs frames until the object has heard of that many contacts of the hook, or the time is up.
    bool RunUntil(GameObject* object, const std::string& hook, int count, double seconds) {
        // The limit is in engine time, not wall time, so a contact that never comes ends the loop
        // after a fixed number of frames. It relies on the engine's clock moving forward.
        const double end = engine.time().time() + seconds;
        while (contacts(object).Count(hook) < count && engine.time().time() < end) Step();
        return contacts(object).Count(hook) >= count;
    }
};

TEST_F(PhysicsTest, ABallDropsOntoTheGroundRestsAndLandsAgainAfterAJump) {
    GameObject* ground = nullptr;
    Build([&](Scene& scene) {
        ground = &MakeBox(scene, "zemin", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}, false);  // top at y = 0
        ball = &MakeBall(scene, {0.0f, 3.0f, 0.0f});
    });
    // Its lowest point falls 2.5 under the default pull: t = sqrt(2h / g).
    const double expectedLanding = std::sqrt(2.0 * 2.5 / 9.81);
    // The wait of 2 s is generous: the landing is due after sqrt(5 / 9.81), about 0.71 s. The
    // precise moment is checked on the next line, within two steps.
    ASSERT_TRUE(RunUntil(ball, "collision", 1, 2.0));
    EXPECT_NEAR(contacts(ball).entries[0].time, expectedLanding, 2.0 * kStep);
    RunFor(1.0);
    EXPECT_EQ(contacts(ball).Count("collision"), 1) << "a resting contact begins only once";
    EXPECT_EQ(contacts(ball).entries[0].tag, "zemin");
    ASSERT_EQ(contacts(ground).Count("collision"), 1) << "the ground hears of it too";
    EXPECT_EQ(contacts(ground).entries[0].tag, "Player");
    EXPECT_TRUE(contacts(ground).entries[0].otherHasBody);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f) << "rests on top";
    EXPECT_NEAR(body()->velocity().y, 0.0f, 0.05f);

    // The jump: up at 15 against a pull of 40 comes back down after 2 * 15 / 40 = 0.75 s.
    engine.physics().SetGravity({0.0f, -40.0f, 0.0f});
    body()->SetVelocity({0.0f, 15.0f, 0.0f});
    const double jumpedAt = engine.time().time();
    // Waits for a count of 2 because the first landing is still in the log.
    ASSERT_TRUE(RunUntil(ball, "collision", 2, 2.0));
    EXPECT_NEAR(contacts(ball).entries[1].time - jumpedAt, 0.75, 3.0 * kStep);
    RunFor(0.5);
    EXPECT_EQ(contacts(ball).Count("collision"), 2);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);

    // Growing rebuilds the shape in Bullet; the contact that goes on is not a new one.
    ball->transform().localScale = glm::vec3(1.2f);
    RunFor(0.5);
    EXPECT_EQ(contacts(ball).Count("collision"), 2);
    EXPECT_NEAR(ball->transform().position().y, 0.6f, 0.05f);
    EXPECT_EQ(contacts(ball).Count("trigger"), 0);
}

// All the cases share one ball with nothing beneath it, so mass, gravity and velocity are set
// afresh for each. With a force of -1200, a step of 1/60 s and mass 1 the change is -20; mass 2
// halves it to -10. A gravity of -40 adds -40/60, giving about -20.67.
TEST_F(PhysicsTest, AForceChangesTheVelocityByForceTimesStepOverMassInOneStep) {
    struct Case {
        float mass;
        float gravity;
        float expected;
    };
    const Case cases[] = {
        {1.0f, 0.0f, -20.0f},
        {2.0f, 0.0f, -10.0f},
        {1.0f, -40.0f, -20.0f - 40.0f * kStep},  // gravity adds its own step on top
    };
    Build([&](Scene& scene) { ball = &MakeBall(scene, {0.0f, 100.0f, 0.0f}); });
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mass " << c.mass << ", gravity " << c.gravity);
        engine.physics().SetGravity({0.0f, c.gravity, 0.0f});
        body()->SetMass(c.mass);
        body()->SetVelocity(glm::vec3(0.0f));
        body()->AddForce({0.0f, -1200.0f, 0.0f});
        Step();
        EXPECT_NEAR(body()->velocity().y, c.expected, 1e-3f);
        // Velocity and gravity are both cleared, so any speed after the next step could come only
        // from a force left over from the one before.
        body()->SetVelocity(glm::vec3(0.0f));
        engine.physics().SetGravity(glm::vec3(0.0f));
        Step();
        EXPECT_EQ(body()->velocity().y, 0.0f) << "the force lasts one step";
    }
}

TEST_F(PhysicsTest, ATriggerReportsOnceToBothSidesAndNothingWhileTheOverlapLasts) {
    GameObject* obstacle = nullptr;
    Build([&](Scene& scene) {
        // Two units deep around z = 3, so it spans z = 2 to 4. A ball of radius 0.5 touches it
        // while its centre is between 1.5 and 4.5.
        obstacle = &MakeBox(scene, "ENGEL", {0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 2.0f}, true);
        ball = &MakeBall(scene, {0.0f, 0.0f, 0.0f});
    });
    engine.physics().SetGravity(glm::vec3(0.0f));
    body()->SetVelocity({0.0f, 0.0f, 1.0f});
    // At 1 unit a second the ball is at z = 3.5 when this ends, still inside, so a report repeated
    // during the overlap would be counted.
    RunFor(3.5);  // in at about z = 1.5, through the box until about z = 4.5
    EXPECT_EQ(contacts(ball).Count("trigger"), 1);
    EXPECT_EQ(contacts(obstacle).Count("trigger"), 1);
    ASSERT_EQ(contacts(ball).entries.size(), 1u);
    EXPECT_EQ(contacts(ball).entries[0].tag, "ENGEL");
    EXPECT_EQ(contacts(obstacle).entries[0].tag, "Player");
    EXPECT_EQ(contacts(ball).entries[0].time, contacts(obstacle).entries[0].time) << "in the same step";
    // Found in the first step that starts with the shapes overlapping (after z = 1.5).
    EXPECT_NEAR(contacts(ball).entries[0].time, 1.5, 3.0 * kStep);
    EXPECT_NEAR(body()->velocity().z, 1.0f, 1e-5f) << "a trigger does not push";

    // Brings the ball to about z = 5, past 4.5, so the first contact has ended before the teleport
    // starts another.
    RunFor(1.5);                                           // out the far side
    ball->transform().localPosition = {0.0f, 0.0f, 3.0f};  // and teleported back in
    Step();
    EXPECT_EQ(contacts(ball).Count("trigger"), 2) << "a contact that ended and begins again is new";
}

TEST_F(PhysicsTest, TwoBodylessTriggersMovedIntoEachOtherReport) {
    GameObject* row = nullptr;
    GameObject* gem = nullptr;
    GameObject* obstacle = nullptr;
    Build([&](Scene& scene) {
        obstacle = &MakeBox(scene, "ENGEL", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f), true);
        row = &scene.CreateObject("GEM1");
        row->transform().localPosition = {0.0f, -31.0f, 0.0f};  // parked
        // The gem hangs under the row, so moving only the row has to move the gem's collider as
        // well.
        gem = &scene.CreateObject("gem", row);
        gem->SetTag("gem");
        gem->AddComponent<SphereCollider>()->isTrigger = true;
        gem->AddComponent<ContactLog>();
    });
    // Long enough to show that parked triggers stay silent, with no body present to be woken or to
    // fall.
    RunFor(5.0);
    EXPECT_EQ(contacts(gem).entries.size(), 0u);

    row->transform().localPosition = {0.0f, 0.0f, 0.0f};  // the row is placed onto the obstacle
    Step();
    ASSERT_EQ(contacts(gem).Count("trigger"), 1);
    EXPECT_EQ(contacts(gem).entries[0].tag, "ENGEL");
    ASSERT_EQ(contacts(obstacle).Count("trigger"), 1);
    EXPECT_EQ(contacts(obstacle).entries[0].tag, "gem");
    EXPECT_FALSE(contacts(gem).entries[0].otherHasBody);

    // A spinning gem keeps overlapping: no new contact.
    for (int i = 0; i < 10; ++i) {
        gem->transform().Rotate({0.0f, 25.0f, 0.0f});
        Step();
    }
    EXPECT_EQ(contacts(gem).Count("trigger"), 1);

    // An inactive object takes no part; back in play while overlapping, it begins anew.
    obstacle->SetActive(false);
    Step();
    // Only the gem's collider is left in the world, so the inactive obstacle has been taken out
    // and not merely muted.
    EXPECT_EQ(engine.physics().colliderCount(), 1u);
    obstacle->SetActive(true);
    Step();
    EXPECT_EQ(contacts(gem).Count("trigger"), 2);
}

// Bullet treats a mass of zero as a static body, so a zero passed straight through would leave the
// ball hanging. The minimum mass keeps it falling: after 30 steps, half a second, its speed is
// about -4.9 and it has dropped more than 1 unit.
TEST_F(PhysicsTest, AMassOfZeroKeepsTheBodyDynamic) {
    Build([&](Scene& scene) { ball = &MakeBall(scene, {0.0f, 10.0f, 0.0f}); });
    body()->SetMass(0.0f);
    EXPECT_EQ(body()->mass(), Rigidbody::kMinimumMass);
    Step(30);
    EXPECT_NEAR(body()->velocity().y, -9.81f * 30.0f * kStep, 1e-3f);
    EXPECT_LT(ball->transform().position().y, 10.0f - 1.0f);
}

TEST_F(PhysicsTest, TransformMovesAreKeptAndTheBodyKeepsItsVelocity) {
    Build([&](Scene& scene) {
        ball = &MakeBall(scene, {0.0f, 10.0f, 0.0f});
        ball->AddComponent<Carrier>();
    });
    engine.physics().SetGravity({0.0f, -12.0f, 0.0f});
    Step(30);
    // 30 steps of 0.1 make 3.0. Only the transform moved it along z, so this fails if the body's
    // old position is written back over it.
    EXPECT_NEAR(ball->transform().position().z, 3.0f, 1e-4f) << "the solver does not drag it back";
    EXPECT_NEAR(body()->velocity().y, -12.0f * 30.0f * kStep, 1e-3f);
    EXPECT_NEAR(body()->velocity().z, 0.0f, 1e-6f) << "a carried object gains no speed of its own";

    // A lane change through the transform, in the middle of the carrying.
    const float vy = body()->velocity().y;
    // Carrier is still enabled, so the next step must keep the jump of 1.5 in x and also add 0.1
    // in z, from 3.0 to 3.1.
    ball->transform().SetPosition(ball->transform().position() + glm::vec3(1.5f, 0.0f, 0.0f));
    Step();
    EXPECT_EQ(ball->transform().position().x, 1.5f);
    EXPECT_NEAR(ball->transform().position().z, 3.1f, 1e-4f);
    EXPECT_NEAR(body()->velocity().y, vy - 12.0f * kStep, 1e-3f);

    // A move through the body waits for the next step and keeps the velocity too.
    ball->GetComponent<Carrier>()->SetEnabled(false);
    body()->MovePosition({-1.5f, 20.0f, 0.0f});
    // The body already answers with the requested place while the transform still shows the old
    // one, until the step brings them together.
    EXPECT_EQ(body()->position(), glm::vec3(-1.5f, 20.0f, 0.0f));
    EXPECT_EQ(ball->transform().position().x, 1.5f);
    Step();
    const glm::vec3 at = ball->transform().position();
    EXPECT_EQ(at.x, -1.5f);
    EXPECT_EQ(at.z, 0.0f);
    // The step starts from the requested 20 and then moves by the updated velocity, so the height
    // is not exactly 20.
    EXPECT_NEAR(at.y, 20.0f + body()->velocity().y * kStep, 1e-3f);
}

// Distances are counted in steps of 0.1. The pusher's front starts at -2.5, reaches the gate's
// near face at -1.6 after 9 steps and the ball's back at 0.5 after 30.
TEST_F(PhysicsTest, AKinematicBodyCarriedByItsTransformMeetsTriggersAndPushesABall) {
    GameObject* pusher = nullptr;
    GameObject* gate = nullptr;
    Build([&](Scene& scene) {
        pusher = &MakeBox(scene, "pusher", {0.0f, 0.0f, -3.0f}, glm::vec3(1.0f), false);  // front at -2.5
        pusher->AddComponent<Rigidbody>()->SetKinematic(true);
        pusher->AddComponent<Carrier>();
        gate = &MakeBox(scene, "gate", {0.0f, 0.0f, -1.5f}, {1.0f, 1.0f, 0.2f}, true);  // -1.6 to -1.4
        ball = &MakeBall(scene, {0.0f, 0.0f, 1.0f});                                    // back at 0.5
    });
    engine.physics().SetGravity(glm::vec3(0.0f));
    // The front is at -2.0 here, still 0.4 short of the gate.
    Step(5);
    EXPECT_EQ(contacts(gate).Count("trigger"), 0);
    Step(10);  // the front passes -1.6 after 9 steps
    ASSERT_EQ(contacts(gate).Count("trigger"), 1) << "its bounds follow the transform";
    EXPECT_EQ(contacts(gate).entries[0].tag, "pusher");
    EXPECT_TRUE(contacts(gate).entries[0].otherHasBody);

    ASSERT_TRUE(RunUntil(ball, "collision", 1, 1.0));
    EXPECT_EQ(contacts(ball).entries[0].tag, "pusher");
    Step(20);
    EXPECT_GT(ball->transform().position().z, 1.5f) << "pushed ahead";
    EXPECT_EQ(pusher->transform().position().y, 0.0f) << "nothing pushes a kinematic body back";
}

TEST_F(PhysicsTest, AFrozenAxisIsNeverMovedByTheSolverButStillByTheTransform) {
    // A ball landing on the edge of a box is pushed sideways, unless that axis is frozen.
    Build([&](Scene& scene) {
        ball = &MakeBall(scene, {0.9f, 2.0f, 0.0f});
        MakeBox(scene, "zemin", {0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f}, false);
    });
    // Only x is frozen, so the ball still falls and lands. The sideways velocity set next must
    // have no effect either, hence the exact comparison with 0.9.
    body()->SetFreezePosition({true, false, false});
    body()->SetVelocity({3.0f, 0.0f, 0.0f});
    RunFor(1.0);
    EXPECT_EQ(ball->transform().position().x, 0.9f);
    // Freezing binds the solver alone: a position written to the transform is taken as it is and
    // must survive the step.
    ball->transform().SetPosition({-1.5f, ball->transform().position().y, 0.0f});
    Step();
    EXPECT_EQ(ball->transform().position().x, -1.5f);
}

TEST_F(PhysicsTest, ShapesFollowTheWorldScale) {
    GameObject* gem = nullptr;
    Build([&](Scene& scene) {
        MakeBox(scene, "ENGEL", {1.3f, 0.0f, 0.0f}, glm::vec3(1.0f), true);  // near face at x = 0.8
        gem = &scene.CreateObject("gem");
        gem->AddComponent<SphereCollider>()->isTrigger = true;
        gem->AddComponent<ContactLog>();
    });
    Step(2);
    EXPECT_EQ(contacts(gem).Count("trigger"), 0) << "radius 0.5 falls short";
    // Only the scale changes. The radius grows from 0.5 to 1, past the face at x = 0.8, so the
    // shape has to be refreshed from the transform before contacts are looked for.
    gem->transform().localScale = glm::vec3(2.0f);
    Step();
    EXPECT_EQ(contacts(gem).Count("trigger"), 1) << "radius 1 reaches";
}

// Each report destroys the gem it names while contacts are being handed out, and the later gems
// must still be reported. At 6 units a second the ball travels 9 units in 1.5 s, beyond the last
// gem at z = 6.
TEST_F(PhysicsTest, HandlersMayDestroyWhatTheyTouch) {
    GameObject* gems[3] = {};
    Build([&](Scene& scene) {
        ball = &MakeBall(scene, {0.0f, 0.0f, 0.0f});
        for (int i = 0; i < 3; ++i) {
            gems[i] = &MakeBox(scene, "gem", {0.0f, 0.0f, 2.0f + 2.0f * static_cast<float>(i)},
                               glm::vec3(0.5f), true);
        }
    });
    contacts(ball).destroyWhatITouch = true;
    engine.physics().SetGravity(glm::vec3(0.0f));
    body()->SetVelocity({0.0f, 0.0f, 6.0f});
    RunFor(1.5);
    EXPECT_EQ(contacts(ball).Count("trigger"), 3);
    EXPECT_EQ(engine.scene().FindWithTag("gem").size(), 0u);
    // What remains is the ball's own collider; the destroyed gems left none behind in the world.
    EXPECT_EQ(engine.physics().colliderCount(), 1u);
}

}  // namespace
}  // namespace glumo
