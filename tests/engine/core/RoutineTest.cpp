// Timed routines: the five waits, running at once up to the first wait, and dying with their owner.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

// Each coroutine waits in one way and leaves a trace in the fields below. They use the component's
// fields after the wait, so none may be resumed once the component is freed.
class Waiter : public Component {
public:
    Routine Scaled(double seconds) {
        // Written before the wait, so it shows whether the body already ran inside StartRoutine.
        log.push_back("scaled:begin");
        co_await WaitForSeconds(seconds);
        log.push_back("scaled:end");
    }
    Routine Real(double seconds) {
        co_await WaitForSecondsRealtime(seconds);
        log.push_back("real:end");
    }
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        log.push_back("until:end");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
    // Waits a frame first so that the error leaves the routine while the engine is resuming it,
    // not inside StartRoutine.
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("bridge said no");
    }

    std::vector<std::string> log;
    bool flag = false;
    int ticks = 0;
};

struct RoutineTest : ::testing::Test, testing::EngineFixture {
    Waiter* waiter = nullptr;
    GameObject* object = nullptr;
    void SetUp() override {
        Build([this](Scene& scene) {
            object = &scene.CreateObject("w");
            waiter = object->AddComponent<Waiter>();
        });
        // One frame passes first, so each test begins with a scene that is already running.
        Step();
    }
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    waiter->StartRoutine(waiter->Scaled(1.0));
    EXPECT_EQ(waiter->log, (std::vector<std::string>{"scaled:begin"}));
}

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroWhileARealWaitCompletes) {
    waiter->StartRoutine(waiter->Scaled(1.0));
    waiter->StartRoutine(waiter->Real(1.0));
    engine.time().SetTimeScale(0.0f);
    // Three real seconds pass but no scaled time, so the scaled wait still has its whole second
    // ahead.
    RunFor(3.0);
    EXPECT_EQ(waiter->log, (std::vector<std::string>{"scaled:begin", "real:end"}));

    engine.time().SetTimeScale(1.0f);
    RunFor(0.9);
    EXPECT_EQ(waiter->log.size(), 2u) << "0.9 s of the second is not yet over";
    // 0.9 + 0.2 = 1.1 s of scaled time since the clock was released, which is past the one second
    // asked for.
    RunFor(0.2);
    EXPECT_EQ(waiter->log.back(), "scaled:end");
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFrameAfterTheConditionHolds) {
    waiter->StartRoutine(waiter->Until());
    Step(5);
    EXPECT_TRUE(waiter->log.empty());
    // Set between two frames, so the very next frame is the first that can see it.
    waiter->flag = true;
    Step();
    EXPECT_EQ(waiter->log, (std::vector<std::string>{"until:end"}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    waiter->StartRoutine(waiter->Forever());
    Step(10);
    EXPECT_EQ(waiter->ticks, 10);
}

TEST_F(RoutineTest, DiesWhenItsObjectIsDeactivatedAndStaysDead) {
    waiter->StartRoutine(waiter->Forever());
    Step(2);
    object->SetActive(false);
    // Reactivating brings the component back but not its routine: ticks stays at the 2 counted
    // before.
    object->SetActive(true);
    Step(5);
    EXPECT_EQ(waiter->ticks, 2);
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, DiesWithItsComponent) {
    waiter->StartRoutine(waiter->Forever());
    // A wait of 0.5 s would come due after about 30 frames, well within the 60 run after the
    // destruction.
    waiter->StartRoutine(waiter->Scaled(0.5));
    Step(2);
    // From the next frame's end the waiter pointer dangles, so the checks after it ask only the
    // engine.
    engine.scene().Destroy(*waiter);
    Step(60);  // ASan would catch a resumed routine of a freed component
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, StopEndsOneRoutineOnly) {
    const RoutineId forever = waiter->StartRoutine(waiter->Forever());
    waiter->StartRoutine(waiter->Until());
    // Stopped before any frame ran, while still at its first wait, so it never counts a tick.
    waiter->StopRoutine(forever);
    waiter->flag = true;
    Step(3);
    EXPECT_EQ(waiter->ticks, 0);
    EXPECT_EQ(waiter->log, (std::vector<std::string>{"until:end"}));
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineWithALogLine) {
    waiter->StartRoutine(waiter->Throws());
    Step(2);
    // This is the engine's log from the fixture, not the waiter's own list of the same name.
    EXPECT_EQ(log.Count("bridge said no"), 1u);
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    object->SetActive(false);
    // An id of 0 means that no routine was started.
    EXPECT_EQ(waiter->StartRoutine(waiter->Forever()), 0u);
    EXPECT_EQ(engine.routines().count(), 0u);
}

}  // namespace
}  // namespace glumo
