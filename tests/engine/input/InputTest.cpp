// Touches fed through the queue and read back frame by frame from a real engine.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

struct InputTest : ::testing::Test, testing::EngineFixture {
    InputTest() {
        // An empty scene is enough, since touches are read from the engine and need no object.
        Build([](Scene&) {});
    }
    Input& input() { return engine.input(); }
};

// What one touch must read as in one frame: where it ended up, and how far that is from its place
// in the frame before.
struct Expected {
    TouchPhase phase;
    glm::vec2 position;
    glm::vec2 delta;
};

TEST_F(InputTest, ASwipeReadsBackWithItsPhasesFrameByFrame) {
    // An upward swipe of finger 3: what the platform posts before each frame, what the game reads.
    struct Frame {
        std::vector<std::pair<char, glm::vec2>> events;  // b(egin), m(ove), e(nd)
        std::vector<Expected> touches;
    };
    // Moves within one frame are merged: from (200, 300) through (202, 320) to (204, 345) reads as
    // a single Moved with delta (4, 45). A move to the same place reads as Stationary. The end
    // still reports its last stretch, 400 to 410, and the touch is gone a frame later.
    const std::vector<Frame> frames = {
        {{}, {}},
        {{{'b', {200, 300}}}, {{TouchPhase::Began, {200, 300}, {0, 0}}}},
        {{}, {{TouchPhase::Stationary, {200, 300}, {0, 0}}}},
        {{{'m', {202, 320}}, {'m', {204, 345}}}, {{TouchPhase::Moved, {204, 345}, {4, 45}}}},
        {{{'m', {204, 345}}}, {{TouchPhase::Stationary, {204, 345}, {0, 0}}}},
        {{{'m', {205, 400}}}, {{TouchPhase::Moved, {205, 400}, {1, 55}}}},
        {{{'e', {205, 410}}}, {{TouchPhase::Ended, {205, 410}, {0, 10}}}},
        {{}, {}},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "frame " << i);
        // Everything is posted before the step, because the step turns the queued events into the
        // touches of that frame.
        for (const auto& [kind, at] : frames[i].events) {
            if (kind == 'b') input().BeginTouch(3, at);
            if (kind == 'm') input().MoveTouch(3, at);
            if (kind == 'e') input().EndTouch(3, at);
        }
        Step();
        // Asserted, not just expected, since the loop below uses the same index on both lists.
        ASSERT_EQ(input().touchCount(), static_cast<int>(frames[i].touches.size()));
        for (std::size_t t = 0; t < frames[i].touches.size(); ++t) {
            const Touch& touch = input().GetTouch(static_cast<int>(t));
            EXPECT_EQ(touch.fingerId, 3);
            EXPECT_EQ(touch.phase, frames[i].touches[t].phase);
            EXPECT_EQ(touch.position, frames[i].touches[t].position);
            EXPECT_EQ(touch.deltaPosition, frames[i].touches[t].delta);
        }
    }
    // An ordinary swipe, with its repeated position and its empty frames, must not write a single
    // log line.
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(InputTest, EventsOfOneFrameAreSpreadOverFramesAndNoneIsLost) {
    // A quick tap and, beside it, a finger that comes down and slides within one frame.
    input().BeginTouch(0, {10, 10});
    input().EndTouch(0, {10, 10});
    input().BeginTouch(1, {50, 50});
    input().MoveTouch(1, {60, 50});
    input().EndTouch(1, {70, 50});
    // A finger shows one phase a frame and later events wait. Finger 0 needs two frames for begin
    // and end; finger 1 needs three, for begin, move and end. In the second row finger 0 ends
    // while finger 1 moves.
    const std::vector<std::vector<TouchPhase>> expected = {
        {TouchPhase::Began, TouchPhase::Began},
        {TouchPhase::Ended, TouchPhase::Moved},
        {TouchPhase::Ended},
        {},
    };
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        SCOPED_TRACE(::testing::Message() << "frame " << frame);
        Step();
        // Comparing whole lists checks the number of touches and their order along with the
        // phases.
        std::vector<TouchPhase> phases;
        for (const Touch& touch : input().touches()) phases.push_back(touch.phase);
        EXPECT_EQ(phases, expected[frame]);
    }
}

// A driver or a script sending bad positions every frame fills no log: one line, then a count.
TEST(InputDrops, ManyTouchesThatAreNotFiniteLogOneLineAndACount) {
    Log counted{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    {
        Input input(counted);
        for (int i = 0; i < 5000; ++i) input.MoveTouch(0, {std::numeric_limits<float>::infinity(), 1.0f});
        input.BeginFrame();
        EXPECT_EQ(counted.lines().size(), 1u);
    }
    EXPECT_EQ(counted.Count(
                  "4999 more touches were dropped for a position that is not a finite number (5000 in all)"),
              1u);
    EXPECT_EQ(counted.lines().size(), 2u);
}

TEST_F(InputTest, BadTouchDataIsDroppedAndNotFatal) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    input().BeginTouch(0, {nan, 10});
    input().BeginTouch(1, {10, -inf});
    input().EndTouch(2, {5, 5});   // never began
    input().MoveTouch(3, {5, 5});  // never began
    Step();
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_EQ(log.Count("not a finite number"), 1u) << "one line, the rest counted";

    input().BeginTouch(0, {10, 10});
    input().MoveTouch(0, {nan, nan});  // a bad move of a good finger: the finger stays put
    Step();
    Step();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input().GetTouch(0).position, glm::vec2(10, 10));
    EXPECT_EQ(input().GetTouch(5).fingerId, 0) << "an index out of range reads as an empty touch";
}

TEST_F(InputTest, LosingFocusCancelsEveryFingerThatIsDown) {
    input().BeginTouch(0, {10, 10});
    input().BeginTouch(1, {20, 20});
    // Both fingers must have been read as down before the focus goes, so there is something to
    // cancel.
    Step();
    engine.PostFocusChanged(false);
    Step();
    // A canceled touch is still listed for one frame, so the game can react to it before it
    // disappears.
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::Canceled);
    input().EndTouch(0, {10, 10});  // the platform's late release finds nothing down
    Step();
    EXPECT_EQ(input().touchCount(), 0);
}

}  // namespace
}  // namespace glumo
