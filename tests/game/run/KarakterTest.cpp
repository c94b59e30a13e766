// The character: lanes, jumps from the road, the down-push and hard landing, the pickups, the
// jetpack flight in scaled time and the jump boost in real time, and the roll animator's pose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vector_relational.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/Tags.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/KarakterHARAKET.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/ScoreXhizlanma.hpp"
#include "game/run/Swipe.hpp"
#include "game/run/enemySpawn.hpp"
#include "game/run/karakterani.hpp"
#include "game/run/musicCHECK.hpp"
#include "game/scenes/run/RunGeometry.hpp"
#include "tests/support/EngineFixture.hpp"
#include "tests/support/RunPartsFixture.hpp"

namespace glumo::game {
namespace {

// Where a Flick's finger goes down; the swipe is read from the offset, so tests vary only that.
constexpr glm::vec2 kFinger{200.0f, 400.0f};
// Where a collected carrot or jetpack pickup is sent at contact. A gem goes to its own spot, (0,
// -31, 0).
const glm::vec3 kPickupParking{0.0f, 0.3f, -18.492f};

// How the scene under test starts.
struct Layout {
    bool road = true;          // the road under the ball; without it nothing ends a fall
    float above = 0.0f;        // how far above its rest on the road the ball starts
    std::string sound = "on";  // the in-run sound switch
};

// The real run scene, from its own builder, with the ball kept where it is along the road: its
// forward roll is the speed levels', not the character's, so nothing of the field comes to it
// but the pickups a test puts on it.
struct KarakterTest : ::testing::Test, testing::RunPartsFixture {
    // These pointers do not own anything. Start assigns them again from the scene it has just
    // built, so a pointer copied out before a second Start must not be used after it.
    GameObject* ball = nullptr;
    Karakter* k = nullptr;
    // Stays null until Start has run the first step, because it is copied from k->rb afterwards.
    Rigidbody* body = nullptr;
    karakterani* model = nullptr;
    KarakterHARAKET* steering = nullptr;
    SONSUZYOL* run = nullptr;
    GameObject* camera = nullptr;
    // The flight test watches this one obstacle to see the field being moved.
    GameObject* e1 = nullptr;
    GameObject* gem = nullptr;
    GameObject* spring = nullptr;
    GameObject* jetpackPickup = nullptr;
    GameObject* carrot = nullptr;

    void Start(const Layout& layout = {}) {
        // The lambda takes its own copy of the layout, so it does not depend on the caller's
        // temporary. Its edits are made while the scene is being built, before the step below.
        BuildRun([layout](Scene&, RunSceneParts& p) {
            p.speed->SetEnabled(false);
            // The height is added to the rest height, so above = 0 starts the ball just touching
            // the road and 2.5 starts it 2.5 units over it.
            p.karkter->transform().localPosition.y = geometry::kBallRestY + layout.above;
            if (!layout.road) {
                for (const auto& pair : p.segments) {
                    for (GameObject* segment : pair) segment->SetActive(false);
                }
            }
        });
        ball = parts.karkter;
        k = parts.karakter;
        model = parts.roll;
        steering = parts.steering;
        run = parts.run;
        camera = &parts.camera->gameObject();
        e1 = parts.obstacles[0];
        gem = parts.jetpackGems[0];
        spring = parts.spring;
        jetpackPickup = parts.jetpackPickup;
        carrot = parts.carrot;
        Step();  // Starts run before the first fixed step
        body = k->rb;
        // Set after the first step because musicCHECK fills kontrol from the saved switch as the
        // scene starts; an earlier value could be overwritten. Sounds that play later read this
        // one.
        k->musicCheck->kontrol = layout.sound;
    }

    // Puts the pickup on the ball; the next physics step reports the contact.
    void Touch(GameObject* pickupObject) {
        // Uses the ball's position at the time of the call, so it works at rest, falling or
        // flying. The one step makes the contact's effects readable on return.
        pickupObject->transform().SetPosition(ball->transform().position());
        Step();
    }

    // A quick flick of finger 0 through the input queue.
    void Flick(glm::vec2 offset) {
        // Down, move and up each get their own frame so that the swipe code sees them as separate
        // phases. A flick therefore takes three frames, and a launch it causes has already lost
        // some speed to gravity when the caller reads it.
        engine.input().BeginTouch(0, kFinger);
        Step();
        engine.input().MoveTouch(0, kFinger + offset);
        Step();
        engine.input().EndTouch(0, kFinger + offset);
        Step();
    }

    // Runs frames until the ball is on the road again, at most for that many seconds.
    bool RunUntilLanded(double seconds) {
        // The limit is on the platform's real clock. If zipladurum is already 1 no frame is run at
        // all, so a caller waiting for a new landing must first have the ball in the air.
        const double end = platform.clock().Now() + seconds;
        while (k->zipladurum != 1 && platform.clock().Now() < end) Step();
        // The flag is read again because the loop also ends on a timeout; a landing in the very
        // last frame still counts.
        return k->zipladurum == 1;
    }

    // Gravity belongs to the whole physics world, and the character changes it by state: -40 after
    // a jump, -12 after a spring or a finished flight, 0 during the flight.
    [[nodiscard]] glm::vec3 gravity() { return engine.physics().gravity(); }

    // The largest turn of the camera away from `rest` over the next 12 frames, in degrees.
    float LargestCameraTurn(const glm::quat& rest) {
        float largest = 0.0f;
        for (int frame = 0; frame < 12; ++frame) {
            Step();
            // Multiplying by the inverse of the rest rotation leaves only the turn away from it,
            // and the angle of that is its size about whatever axis. The peak is kept because a
            // shake returns to rest.
            const glm::quat turn = camera->transform().rotation() * glm::inverse(rest);
            largest = std::max(largest, glm::degrees(glm::angle(turn)));
        }
        return largest;
    }
};

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected) {
    // Applied to each component separately, not to the distance between the points.
    constexpr float kTolerance = 1e-4f;
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec3(kTolerance)))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

TEST_F(KarakterTest, LaneChangesFollowTheSwipesAndStopAtTheRoadEdges) {
    const glm::vec2 left{-31.0f, 0.0f};
    const glm::vec2 right{31.0f, 0.0f};
    struct Case {
        const char* name;
        std::vector<glm::vec2> flicks;
        // Lanes count from the left: 0, 1 in the middle, 2. The expected x is (durum - 1) * 1.5,
        // so lane 0 is at -1.5.
        std::int32_t durum;
        float x;
    };
    // The longer rows show that a swipe past an edge is dropped, not stored. Left, left, right,
    // right goes 1, 0, 0, 1, 2; if the second left had counted, the two rights would end in the
    // middle.
    const std::vector<Case> cases{
        {"left", {left}, 0, -1.5f},
        {"left twice stays on the left edge", {left, left}, 0, -1.5f},
        {"right", {right}, 2, 1.5f},
        {"right three times stays on the right edge", {right, right, right}, 2, 1.5f},
        {"left and back", {left, right}, 1, 0.0f},
        {"from the left edge across the road", {left, left, right, right}, 2, 1.5f},
        {"from the right edge back to the middle", {right, left}, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so the ball starts in the middle lane again.
        Start();
        const glm::vec3 before = ball->transform().position();
        for (const glm::vec2& flick : c.flicks) Flick(flick);
        EXPECT_EQ(steering->durum, c.durum);
        const glm::vec3 after = ball->transform().position();
        // The ball rests on the road, so the solver may nudge it by a hair.
        EXPECT_NEAR(after.x, c.x, 1e-3f);
        EXPECT_NEAR(after.y, before.y, 1e-3f) << "the lane change keeps the height";
        EXPECT_NEAR(after.z, before.z, 1e-3f);
    }
}

TEST_F(KarakterTest, ALaneChangeWorksInTheAir) {
    Start({.road = false, .above = 4.5f});
    // With no gravity and no starting speed, a jump is the only thing that could give the ball
    // vertical speed, so the check below can compare with exactly 0.
    body->SetUseGravity(false);
    body->SetVelocity(glm::vec3(0.0f));
    Flick({0.0f, 40.0f});
    EXPECT_EQ(body->velocity().y, 0.0f) << "no jump in the air";
    Flick({-40.0f, 0.0f});
    EXPECT_FLOAT_EQ(ball->transform().position().x, -1.5f);
}

TEST_F(KarakterTest, JumpsOnlyFromTheRoad) {
    Start({.above = 1.0f});
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(k->zipladurum, 0) << "the scene starts the ball in the air";

    Flick({0.0f, 40.0f});
    EXPECT_LE(body->velocity().y, 0.0f) << "an up swipe before the first landing does nothing";

    ASSERT_TRUE(RunUntilLanded(2.0));
    EXPECT_EQ(k->ii, 0);
    EXPECT_EQ(model->s, 0.0f);

    // Taken before the flick, so the measured time includes the flick's own frames; the 0.1 s
    // tolerance covers them.
    const double swiped = platform.clock().Now();
    Flick({0.0f, 40.0f});
    EXPECT_EQ(k->zipladurum, 0);
    EXPECT_EQ(k->ii, 1);
    EXPECT_EQ(model->s, 1.0f);
    EXPECT_TRUE(Near(gravity(), {0.0f, -40.0f, 0.0f}));
    const float rising = body->velocity().y;
    EXPECT_GT(rising, 10.0f) << "launched at 15, a step or two of gravity ago";

    // A second up swipe in the air does not launch again.
    Flick({0.0f, 40.0f});
    // Only gravity acted during the second flick, so the speed must be lower; a second launch
    // would have set it back towards 15.
    EXPECT_LT(body->velocity().y, rising);
    // 15 up against 40 down comes back to the road 0.75 s later.
    ASSERT_TRUE(RunUntilLanded(2.0));
    EXPECT_NEAR(platform.clock().Now() - swiped, 0.75, 0.1);
    EXPECT_EQ(k->ii, 0);
}

TEST_F(KarakterTest, SpringAndDownPushNumbersWithAndWithoutTheBoost) {
    struct Case {
        bool boosted;
        float springLaunch;
        float pushDelta;  // velocity change of one 1/60 s step on mass 1
    };
    // The push is a force on mass 1 for 1/60 s: 1200 / 60 gives 20 down, and with the boost 1800 /
    // 60 gives 30. The boosted spring launches at 35 / 1.5, about 23.33, not at the full jump
    // power.
    const Case cases[] = {{false, 15.0f, -1200.0f / 60.0f}, {true, 35.0f / 1.5f, -1800.0f / 60.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boosted ? "boosted" : "normal");
        Start({.road = false, .above = 4.5f});
        // The carrot has to come before the spring, since the launch depends on the jump power at
        // the contact.
        if (c.boosted) Touch(carrot);
        EXPECT_EQ(k->jumpPower, c.boosted ? 35.0f : 15.0f);

        Touch(spring);
        // One step of the spring's gravity would take off 12 / 60 = 0.2, far more than the
        // tolerance, so this must be read right after the contact's step.
        EXPECT_NEAR(body->velocity().y, c.springLaunch, 1e-4f);
        EXPECT_EQ(k->zipladurum, 0);
        EXPECT_EQ(k->ii, 1);
        EXPECT_TRUE(Near(gravity(), {0.0f, -12.0f, 0.0f}));
        const float angle =
            glm::angle(model->transform().rotation() *
                       glm::inverse(glm::angleAxis(glm::radians(-140.0f), glm::vec3(1.0f, 0.0f, 0.0f))));
        EXPECT_NEAR(angle, 0.0f, 1e-3f) << "the spring sets the airborne pose";

        // Clears what the spring left behind, so the speed read at the end comes from the push
        // alone.
        engine.physics().SetGravity(glm::vec3(0.0f));
        body->SetVelocity(glm::vec3(0.0f));
        Step();
        k->yerin();
        // The push sets this flag and the landing clears it, which is how one push gives one
        // shake.
        EXPECT_TRUE(k->salla);
        Step();
        EXPECT_NEAR(body->velocity().y, c.pushDelta, 1e-3f);
    }
}

TEST_F(KarakterTest, AHardLandingShakesTheCameraOnceAndASoftOneDoesNot) {
    Start({.above = 2.5f});
    // Taken before the push, as the pose all later turns are measured from.
    const glm::quat rest = camera->transform().rotation();
    k->yerin();  // pushed down from the air
    ASSERT_TRUE(RunUntilLanded(1.0));
    EXPECT_FALSE(k->salla);
    EXPECT_GT(LargestCameraTurn(rest), 0.0f);
    EXPECT_LE(LargestCameraTurn(rest), 0.86f + 1e-3f) << "at most the shake's strength";
    EXPECT_EQ(glm::angle(camera->transform().rotation() * glm::inverse(rest)), 0.0f)
        << "the 0.12 s shake ends where it began";

    // A plain jump lands softly.
    k->zipla();
    // Gets the ball off the road first; RunUntilLanded would return at once while zipladurum is
    // still 1.
    Step();
    ASSERT_TRUE(RunUntilLanded(1.0));
    EXPECT_EQ(LargestCameraTurn(rest), 0.0f);
}

TEST_F(KarakterTest, GemsAreCountedAndParkedUntilTheSpawnerPlacesThemAgain) {
    Start({.road = false, .above = 4.5f});
    Touch(gem);
    EXPECT_EQ(k->i, 1);
    EXPECT_EQ(k->t->text, "1");
    EXPECT_TRUE(Near(gem->transform().position(), {0.0f, -31.0f, 0.0f}));
    // The gem is moved away but not switched off, so moving it back is enough to make it
    // collectable again, as the second Touch does.
    EXPECT_TRUE(gem->activeSelf());
    EXPECT_TRUE(k->gemVFX->isPlaying());

    Touch(gem);
    EXPECT_EQ(k->t->text, "2");
    // Resets the count and the shown text within the call; no frame runs before the checks.
    k->isifirla();
    EXPECT_EQ(k->i, 0);
    EXPECT_EQ(k->t->text, "0");
}

TEST_F(KarakterTest, TheSoundSwitchGatesEverySoundButNothingElse) {
    // The empty switch is what a run has when nothing was saved, and it must be as silent as
    // "off".
    for (const char* sound : {"on", "off", ""}) {
        SCOPED_TRACE(std::string("switch \"") + sound + "\"");
        const bool on = std::string(sound) == values::kOn;
        // Dropped from 0.5 so that the ball is still falling when Start sets the switch, and the
        // landing sound is decided by it.
        Start({.above = 0.5f, .sound = sound});
        ASSERT_TRUE(RunUntilLanded(1.0));
        EXPECT_EQ(run->cimensss->activeSelf(), on);
        EXPECT_EQ(k->cimenses->isPlaying(), on);

        // Called directly, with no step before the checks, so the sounds must change inside the
        // call itself.
        k->zipla();
        EXPECT_EQ(k->ziplasesobjcet->activeSelf(), on);
        EXPECT_EQ(k->ziplases->isPlaying(), on);
        EXPECT_FALSE(k->cimenses->isPlaying()) << "a jump stops the rolling sound";

        Touch(gem);
        EXPECT_EQ(k->gemsesObject->activeSelf(), on);
        EXPECT_EQ(k->gemsesSound->isPlaying(), on);
        EXPECT_EQ(k->i, 1) << "the gem counts either way";

        // The other pickups, each from silence.
        const auto quiet = [this] {
            // The gem, the carrot and the jetpack share one sound object and source. Without this
            // reset the checks after a later pickup would pass on what an earlier one left active.
            for (AudioSource* source : {k->ziplases, k->gemsesSound, k->jetsfx}) source->Stop();
            k->gemsesObject->SetActive(false);
        };
        quiet();
        Touch(carrot);
        EXPECT_EQ(k->gemsesObject->activeSelf(), on);
        EXPECT_EQ(k->gemsesSound->isPlaying(), on);
        EXPECT_EQ(k->jumpPower, 35.0f) << "the boost starts either way";
        quiet();
        Touch(jetpackPickup);
        EXPECT_EQ(k->gemsesObject->activeSelf(), on);
        EXPECT_EQ(k->gemsesSound->isPlaying(), on);
        EXPECT_EQ(k->jetsfx->isPlaying(), on);
        EXPECT_EQ(k->yeri, 1) << "the flight starts either way";
        quiet();
        Touch(spring);
        EXPECT_EQ(k->ziplases->isPlaying(), on);
        // The flight before it had set gravity to 0, so -12 can only come from the spring.
        EXPECT_TRUE(Near(gravity(), {0.0f, -12.0f, 0.0f})) << "the spring bounces either way";
    }
}

TEST_F(KarakterTest, AStoppedRunLandsWithoutTheRollingSound) {
    Start({.above = 0.5f});
    // Set while the ball is still in the air, so the landing finds the run already stopped.
    run->dead = true;
    ASSERT_TRUE(RunUntilLanded(1.0));
    EXPECT_FALSE(run->cimensss->activeSelf());
    EXPECT_FALSE(k->cimenses->isPlaying());
    EXPECT_EQ(k->zipladurum, 1) << "the landing itself still counts";
}

TEST_F(KarakterTest, TheJetpackFlightLastsBekletimeOfScaledTimeAndAPauseLengthensIt) {
    struct Case {
        double pause;  // seconds at time scale 0, a quarter into the flight
    };
    for (const Case c : {Case{0.0}, Case{2.0}}) {
        SCOPED_TRACE(c.pause);
        Start({.road = false});
        // Read from the component, so the waits below follow the scene's value.
        const double flight = k->bekletime;  // the scene's, in nine equal waits
        const float obstacleZ = e1->transform().position().z;
        Touch(jetpackPickup);
        EXPECT_EQ(k->yeri, 1);
        EXPECT_EQ(k->zipladurum, 0);
        EXPECT_TRUE(k->jetpeck->activeSelf()) << "the jetpack is worn";
        EXPECT_TRUE(Near(gravity(), glm::vec3(0.0f)));
        EXPECT_TRUE(Near(jetpackPickup->transform().position(), kPickupParking));

        // Two ninths are one wait past the first, which leaves a whole ninth of margin for the
        // field to be moved.
        RunFor(flight * 2.0 / 9.0);
        // The ball does not roll here, so the whole change in z is the spawner's shift, made
        // exactly once.
        EXPECT_FLOAT_EQ(e1->transform().position().z, obstacleZ + parts.spawner->ileri)
            << "the field is cleared after the first ninth";
        EXPECT_TRUE(Near(jetpackPickup->transform().position(), glm::vec3(0.0f)))
            << "and the pickup put away";
        engine.time().SetTimeScale(0.0f);
        // These seconds pass on the real clock only. If the flight counted real time, the 2 s case
        // would be over before the check at 0.05 s to go.
        RunFor(c.pause);
        engine.time().SetTimeScale(1.0f);

        // 2/9 + 7/9 - 0.05 leaves 0.05 s of scaled flight; the 0.3 s run further down then ends
        // 0.25 s past it.
        RunFor(flight * 7.0 / 9.0 - 0.05);
        EXPECT_EQ(k->yeri, 1) << "0.05 s before the flight's end";
        EXPECT_NEAR(ball->transform().position().y, 4.25f, 1e-3f) << "flying at the column's height";
        RunFor(0.3);
        EXPECT_EQ(k->yeri, 0) << "the flight is over";
        EXPECT_FALSE(k->jetpeck->activeSelf());
        EXPECT_FALSE(k->jetsfx->isPlaying());
        EXPECT_TRUE(Near(gravity(), {0.0f, -12.0f, 0.0f}));
        EXPECT_EQ(k->ii, 1) << "falling back to the road";
    }
}

TEST_F(KarakterTest, TheJumpBoostCountsRealTimeEvenWhilePaused) {
    Start({.road = false, .above = 4.5f});
    Touch(carrot);
    EXPECT_EQ(k->jumpPower, 35.0f);
    EXPECT_TRUE(k->jumpBoost->activeSelf());
    EXPECT_TRUE(k->jumpBoostVFX->isPlaying());
    EXPECT_EQ(k->jumpboosttxt->text, "6");
    EXPECT_TRUE(Near(carrot->transform().position(), kPickupParking));

    engine.time().SetTimeScale(0.0f);  // a pause does not hold the boost
    RunFor(2.5);
    // The number is rounded up: 6 - 2.5 leaves 3.5 s and shows 4, and the last moments before the
    // end show 1.
    EXPECT_EQ(k->jumpboosttxt->text, "4");
    carrot->transform().SetPosition({1.5f, 0.0f, 40.0f});  // the spawner places a carrot
    Step();
    EXPECT_TRUE(Near(carrot->transform().position(), kPickupParking)) << "no carrot during a boost";

    // 2.5 s, one frame and 3.45 s make about 5.97 s, still inside the boost; the next 0.1 s takes
    // it to about 6.07 s.
    RunFor(3.45);
    EXPECT_EQ(k->jumpPower, 35.0f) << "just under 6 s";
    EXPECT_EQ(k->jumpboosttxt->text, "1");
    RunFor(0.1);
    EXPECT_EQ(k->jumpPower, 15.0f);
    EXPECT_FALSE(k->jumpBoost->activeSelf());
    EXPECT_FALSE(k->jumpBoostVFX->isEmitting());
    // Back to zero, so the next boost starts counting afresh.
    EXPECT_EQ(k->sayac, 0.0f);
}

TEST_F(KarakterTest, AStalledFrameCannotStretchTheJumpBoost) {
    Start({.road = false, .above = 4.5f});
    Touch(carrot);
    // An ordinary frame first, so the boost is already running when the stall comes.
    Step();
    // Moving the clock outside Step makes the next frame see all six seconds at once. The boost
    // must end in that frame, so it has to follow real elapsed time and not a shortened frame
    // time.
    platform.clock().Advance(6.0);  // one frame that took six real seconds
    Step();
    EXPECT_EQ(k->jumpPower, 15.0f);
    EXPECT_FALSE(k->jumpBoost->activeSelf());
}

TEST_F(KarakterTest, TheModelRollsOnTheRoadAndHoldsTheAirbornePoseElsewhere) {
    // Built here from the angle, not taken from AirbornePose, so the first check pins the pose's
    // actual value.
    const glm::quat airborne = glm::angleAxis(glm::radians(-140.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    const auto degreesFrom = [](const glm::quat& a, const glm::quat& b) {
        return glm::degrees(glm::angle(a * glm::inverse(b)));
    };
    EXPECT_NEAR(degreesFrom(karakterani::AirbornePose(), airborne), 0.0f, 1e-3f);

    Start({.road = false, .above = 4.5f});
    EXPECT_NEAR(degreesFrom(model->transform().rotation(), airborne), 0.0f, 1e-2f) << "in the air";

    // Set by hand with no road in the scene: the roll depends on this flag, not on touching
    // anything.
    k->zipladurum = 1;
    const glm::quat before = model->transform().rotation();
    Step(3);
    // Without this, a model that stands still would pass the next check as 0 = 0.
    ASSERT_GT(model->dönme, 0.0f);
    EXPECT_NEAR(degreesFrom(model->transform().rotation(), before), 3.0f * model->dönme, 1e-2f)
        << "dönme degrees a fixed step about its own x axis";

    // zipladurum is still 1, so this value alone must override the roll.
    model->s = 1.0f;  // held, as during a continue countdown
    Step();
    EXPECT_NEAR(degreesFrom(model->transform().rotation(), airborne), 0.0f, 1e-2f);
}

}  // namespace
}  // namespace glumo::game
