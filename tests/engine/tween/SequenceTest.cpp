// Sequences: intervals and callbacks in order, on scaled time, as the scene changes use them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenManager.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

// Plays sequences on a stepped engine and records which callbacks ran, and in what order. Tests
// append intervals and callbacks, advance time by frames, then compare the shared calls list or a
// counter with what should have happened by then. The scene is left empty, since a sequence needs
// no target object.
struct SequenceTest : ::testing::Test, testing::EngineFixture {
    std::vector<std::string> calls;
    void SetUp() override {
        Build([](Scene&) {});
        Step();
    }
    // The label is copied into the callback but the list is reached through this, so the callback
    // must not run after the fixture is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(SequenceTest, AnIntervalDoesNotAdvanceAtTimeScaleZeroAndCompletesOnceItIsBack) {
    int loads = 0;
    engine.time().SetTimeScale(0.0f);
    engine.tweens().CreateSequence().AppendInterval(0.9f).AppendCallback([&loads] { ++loads; });
    RunFor(5.0);
    EXPECT_EQ(loads, 0);

    engine.time().SetTimeScale(1.0f);
    // 0.85 s is 51 frames and the next 0.05 s adds 3, which makes the 54 that 0.9 s needs.
    RunFor(0.85);
    EXPECT_EQ(loads, 0);
    RunFor(0.05);
    EXPECT_EQ(loads, 1) << "0.9 s of scaled time: 54 frames";
    RunFor(2.0);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(SequenceTest, CallbacksRunInOrderAtTheirTimesThenTheCompletion) {
    Sequence sequence = engine.tweens().CreateSequence();
    sequence.AppendCallback(Note("at 0")).AppendInterval(0.5f).AppendCallback(Note("at 0.5"));
    sequence.AppendCallback(Note("also at 0.5")).AppendInterval(0.5f).AppendCallback(Note("at 1"));
    sequence.OnComplete(Note("complete"));
    // A callback appended before any interval still waits for the first frame.
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0"}));
    RunFor(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0", "at 0.5", "also at 0.5"}));
    RunFor(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0", "at 0.5", "also at 0.5", "at 1", "complete"}));
}

TEST_F(SequenceTest, ACallbackThatKillsItsSequenceStopsTheRest) {
    Sequence sequence = engine.tweens().CreateSequence();
    sequence.AppendInterval(0.1f).AppendCallback([this, &sequence] {
        calls.push_back("kills");
        // "after" is due at the same 0.1 s, so the kill has to take effect within the running
        // pass. The handle is captured by reference and outlives the RunFor below.
        sequence.Kill();
    });
    sequence.AppendCallback(Note("after")).OnComplete(Note("complete"));
    RunFor(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"kills"}));
}

TEST_F(SequenceTest, ASceneChangeLoadsWhenTheIntervalIsOver) {
    engine.scenes().Register("Next", [this](Scene& scene) {
        scene.CreateObject("next");
        calls.push_back("built");
    });
    engine.tweens().KillAll();
    engine.tweens().CreateSequence().AppendInterval(0.9f).AppendCallback(
        [this] { engine.scenes().LoadScene("Next"); });
    // The builder has run by the end of the 54th frame, and engine.scene() then gives the new
    // scene.
    RunFor(0.9);
    EXPECT_EQ(calls, (std::vector<std::string>{"built"}));
    EXPECT_NE(engine.scene().Find("next"), nullptr);
}

}  // namespace
}  // namespace glumo
