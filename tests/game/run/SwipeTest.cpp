// Swipes from touches fed through the input queue, and the steering calls they turn into.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/KarakterHARAKET.hpp"
#include "game/run/Swipe.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

// Feeds finger positions into the input queue, steps whole frames and checks both ends of the
// path: the flags Swipe raises and what KarakterHARAKET then does to the ball. SetUp builds a
// small scene of just those parts and wires their references by hand. Frame turns one step's flags
// into a word, Drag plays a whole touch as a list of such words, and Swipes drops the empty ones.
// The flags last a single frame, so they are read after each step and not at the end of a drag.
constexpr glm::vec2 kStart{200.0f, 400.0f};

// The swipe a frame reported, as a word: "left", "right", "up", "down", or "" for none.
std::string Reported(const Swipe& swipe) {
    std::string found;
    const auto note = [&](bool flag, const char* name) {
        // Two flags raised in one frame come out joined, such as "left+up", which matches no
        // expected word, so a double report fails.
        if (flag) found += found.empty() ? name : std::string("+") + name;
    };
    note(swipe.SwipeLeft(), "left");
    note(swipe.SwipeRight(), "right");
    note(swipe.SwipeUp(), "up");
    note(swipe.SwipeDown(), "down");
    return found;
}

// The leading :: picks GoogleTest's namespace; inside glumo the plain testing is the project's
// own.
struct SwipeTest : ::testing::Test, testing::EngineFixture {
    GameObject* controls = nullptr;
    Swipe* swipe = nullptr;
    KarakterHARAKET* steering = nullptr;
    Karakter* ball = nullptr;

    void SetUp() override {
        Build([this](Scene& scene) {
            GameObject& ballObject = scene.CreateObject("ball");
            ballObject.transform().localPosition = {0.0f, 5.0f, 0.0f};
            ballObject.AddComponent<SphereCollider>();
            // Without gravity the ball's vertical speed changes only through a steering call, so
            // the tests can compare it with exact numbers.
            ballObject.AddComponent<Rigidbody>()->SetUseGravity(false);
            ball = ballObject.AddComponent<Karakter>();

            controls = &scene.CreateObject("swipe");
            swipe = controls->AddComponent<Swipe>();
            steering = controls->AddComponent<KarakterHARAKET>();
            steering->swipeControls = swipe;
            steering->k = ball;
            ball->s = steering;
        });
        // One frame passes without a touch before a test begins.
        Step();
    }

    // Steps one frame and returns the swipe it reported.
    std::string Frame() {
        Step();
        return Reported(*swipe);
    }

    // Finger 0 goes down at kStart, moves by each offset in turn (one frame each) and lifts.
    // Returns the swipe of every frame, the touch-down frame first.
    std::vector<std::string> Drag(const std::vector<glm::vec2>& offsets) {
        std::vector<std::string> frames;
        engine.input().BeginTouch(0, kStart);
        frames.push_back(Frame());
        glm::vec2 last = kStart;
        for (const glm::vec2& offset : offsets) {
            // Offsets count from kStart, not from the previous point: {0, 40} then {0, 120} ends
            // 120 pixels up, not 160.
            last = kStart + offset;
            engine.input().MoveTouch(0, last);
            frames.push_back(Frame());
        }
        // The finger lifts where it last was, so the lift adds no movement of its own; with no
        // offsets that is kStart.
        engine.input().EndTouch(0, last);
        frames.push_back(Frame());
        return frames;
    }
};

// Every swipe reported over the frames, in order.
std::vector<std::string> Swipes(const std::vector<std::string>& frames) {
    std::vector<std::string> found;
    for (const std::string& f : frames) {
        if (!f.empty()) found.push_back(f);
    }
    return found;
}

TEST_F(SwipeTest, ADragBeyondThirtyPixelsIsOneSwipeInItsMainDirection) {
    struct Case {
        const char* name;
        glm::vec2 drag;
        const char* expected;  // "" for no swipe
    };
    // The dead zone is a matter of length, not of either axis: {-25, 25} stays under 30 on both
    // axes but is about 35.4 long, so it counts. The larger axis then names the direction, and a
    // tie goes to the vertical one.
    const Case cases[] = {
        {"left 31", {-31.0f, 0.0f}, "left"},
        {"right 31", {31.0f, 0.0f}, "right"},
        {"up 31", {0.0f, 31.0f}, "up"},
        {"down 31", {0.0f, -31.0f}, "down"},
        {"exactly 30 is not a swipe", {30.0f, 0.0f}, ""},
        {"mostly sideways", {40.0f, -39.0f}, "right"},
        {"mostly down", {-39.0f, -40.0f}, "down"},
        {"equal diagonal up-left counts as up", {-25.0f, 25.0f}, "up"},
        {"equal diagonal down-right counts as down", {25.0f, -25.0f}, "down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> frames = Drag({c.drag});
        // No swipe has to become an empty list, since Swipes never returns an empty word.
        const std::vector<std::string> expected = std::string(c.expected).empty()
                                                      ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.expected};
        EXPECT_EQ(Swipes(frames), expected);
        // Recognised in the frame the drag crossed the dead zone, and only then.
        if (!expected.empty()) {
            // Frame 0 is the touch-down and frame 1 the move. With the comparison above, which
            // allows one report in all, this rules out a late report on the lift.
            EXPECT_EQ(frames[1], c.expected);
        }
        Step();
    }
}

TEST_F(SwipeTest, TapAndTheFlagsHoldForOneFrameOnly) {
    engine.input().BeginTouch(0, kStart);
    Step();
    EXPECT_TRUE(swipe->Tap());
    engine.input().MoveTouch(0, kStart + glm::vec2(10.0f, 5.0f));
    Step();
    EXPECT_FALSE(swipe->Tap());
    EXPECT_EQ(swipe->SwipeDelta(), glm::vec2(10.0f, 5.0f)) << "measured while under the dead zone";
    engine.input().MoveTouch(0, kStart + glm::vec2(-50.0f, 5.0f));
    EXPECT_EQ(Frame(), "left");
    EXPECT_EQ(swipe->SwipeDelta(), glm::vec2(0.0f)) << "a recognised swipe forgets the drag";
    EXPECT_EQ(Frame(), "") << "the finger stays down without moving";
}

// The second Drag uses finger 0 again, so what allows another swipe is the lift and the new touch,
// not a different finger.
TEST_F(SwipeTest, OneTouchGivesAtMostOneSwipeAndANewTouchAnother) {
    // Keeping the finger down and dragging on, even the other way, reports nothing more.
    EXPECT_EQ(Swipes(Drag({{0.0f, 40.0f}, {0.0f, 120.0f}, {-200.0f, 120.0f}, {0.0f, -300.0f}})),
              (std::vector<std::string>{"up"}));
    EXPECT_EQ(Swipes(Drag({{0.0f, -40.0f}})), (std::vector<std::string>{"down"}));
}

TEST_F(SwipeTest, OnlyTheFirstFingerIsRead) {
    engine.input().BeginTouch(0, kStart);
    Step();
    engine.input().BeginTouch(1, {600.0f, 400.0f});
    std::vector<std::string> frames{Frame()};
    // Finger 1 travels 300 pixels in six moves, ten times the dead zone, while finger 0 rests.
    for (float x = 650.0f; x <= 900.0f; x += 50.0f) {
        engine.input().MoveTouch(1, {x, 400.0f});
        frames.push_back(Frame());
    }
    engine.input().EndTouch(1, {900.0f, 400.0f});
    frames.push_back(Frame());
    EXPECT_TRUE(Swipes(frames).empty());

    // The first finger still swipes afterwards.
    engine.input().MoveTouch(0, kStart + glm::vec2(35.0f, 0.0f));
    // The 35 pixels are measured from finger 0's own start, so the other finger's travel has left
    // no trace in it.
    EXPECT_EQ(Frame(), "right");
}

TEST_F(SwipeTest, AnInactiveSwipeObjectDetectsNothing) {
    // Swipe and KarakterHARAKET share this object, so both are switched off; durum stays 1, the
    // middle lane.
    controls->SetActive(false);
    const std::vector<std::string> frames = Drag({{-80.0f, 0.0f}});
    EXPECT_TRUE(Swipes(frames).empty());
    EXPECT_EQ(steering->durum, 1);
}

TEST_F(SwipeTest, EachSwipeBecomesItsSteeringCall) {
    struct Case {
        const char* name;
        glm::vec2 drag;
        std::int32_t zipladurum;  // set before the swipe
        std::int32_t yeri;
        // Lanes run 0, 1, 2 from left to right, at x -1.5, 0 and 1.5.
        std::int32_t durum;  // expected after it
        float x;
        float velocityY;  // the ball floats without gravity: only a jump or a push moves it
        bool salla;       // set by the down-push
    };
    const Case cases[] = {
        {"left from the middle", {-40.0f, 0.0f}, 0, 0, 0, -1.5f, 0.0f, false},
        {"right from the middle", {40.0f, 0.0f}, 0, 0, 2, 1.5f, 0.0f, false},
        {"up on the road jumps", {0.0f, 40.0f}, 1, 0, 1, 0.0f, 15.0f, false},
        {"up in the air does nothing", {0.0f, 40.0f}, 0, 0, 1, 0.0f, 0.0f, false},
        {"down pushes", {0.0f, -40.0f}, 0, 0, 1, 0.0f, -20.0f, true},
        {"down in a jetpack flight does nothing", {0.0f, -40.0f}, 0, 1, 1, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reload has to come before the fields are set, and the builder from SetUp points ball
        // and steering at the new objects. Without it a case would start in the lane and at the
        // speed the last one left.
        engine.scenes().LoadNow("Test");  // a fresh ball and steering for each case
        Step();
        ball->zipladurum = c.zipladurum;
        ball->yeri = c.yeri;
        // The swipe falls in the second of Drag's three frames, so a lane change must be complete
        // by the frame after it.
        Drag({c.drag});
        EXPECT_EQ(steering->durum, c.durum);
        EXPECT_FLOAT_EQ(ball->transform().position().x, c.x);
        EXPECT_NEAR(ball->rb->velocity().y, c.velocityY, 1e-3f);
        EXPECT_EQ(ball->salla, c.salla);
    }
}

// The fixture is built by hand because SwipeTest's SetUp would wire the ball, and here k has to
// stay null.
TEST(SteeringWiringTest, AnUnwiredSteeringNamesWhatIsMissingAndDoesNothing) {
    testing::EngineFixture f;
    KarakterHARAKET* steering = nullptr;
    f.Build([&](Scene& scene) {
        GameObject& controls = scene.CreateObject("swipe");
        steering = controls.AddComponent<KarakterHARAKET>();
        steering->swipeControls = controls.AddComponent<Swipe>();
    });
    f.Step();
    EXPECT_EQ(f.log.Count("KarakterHARAKET on \"swipe\": the scene left k unset; no steering"), 1u);
    f.engine.input().BeginTouch(0, kStart);
    f.Step();
    // The drag is far past the dead zone: wired up, it would take durum from 1 to 0.
    f.engine.input().MoveTouch(0, kStart + glm::vec2(-80.0f, 0.0f));
    f.Step();
    EXPECT_EQ(steering->durum, 1);
}

}  // namespace
}  // namespace glumo::game
