// Frame order, hook order and fixed steps, watched by a component that records every hook.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

using Journal = std::vector<std::string>;

// Checks which hooks a component gets, in what order and in which frame. Recorder writes entries
// such as "a.Update" into a journal owned by the test, and the order tests step the engine and
// compare that journal with the expected list. StepCounter serves the two tests about time, which
// count fixed steps instead. Clearing the journal between steps narrows a check to what ran since.
// The components hold the journal by reference, so the engine must shut down while the journal
// still exists.
class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string id) : journal_(journal), id_(std::move(id)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        StartRoutine(FrameRoutine());
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Waits before its first note, so the frame that runs Start shows no "Routine" entry. From the
    // next frame on, each round notes once after Update and once after LateUpdate. The loop has no
    // exit of its own.
    Routine FrameRoutine() {
        for (;;) {
            co_await NextFrame();
            Note("Routine");
            co_await WaitForEndOfFrame();
            Note("EndOfFrame");
        }
    }
    void Note(const char* hook) { journal_.push_back(id_ + "." + hook); }

    Journal& journal_;
    std::string id_;
};

// Counts fixed steps and remembers what time looked like inside the last one.
class StepCounter : public Component {
public:
    void FixedUpdate() override {
        ++steps;
        // Inside a fixed step deltaTime() is the length of the step, not of the frame around it.
        fixedDelta = time().deltaTime();
    }
    int steps = 0;
    float fixedDelta = 0.0f;
};

// The journal is a member of the derived struct and would be destroyed before the engine in the
// EngineFixture base, hence the explicit shutdown in TearDown.
struct FrameOrderTest : ::testing::Test, testing::EngineFixture {
    Journal journal;
    // The components write into the journal until they are destroyed.
    void TearDown() override { engine.Shutdown(); }
};

TEST_F(FrameOrderTest, CreatedHooksRunInCreationOrderAfterTheWholeSceneIsBuilt) {
    Build([&](Scene& scene) {
        scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
        scene.CreateObject("b").AddComponent<Recorder>(journal, "b");
        // Pushed as the builder's last act, so finding it first in the journal shows that
        // AddComponent ran no hook itself.
        journal.push_back("built");
    });
    EXPECT_EQ(journal, (Journal{"built", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(FrameOrderTest, OneFrameRunsItsPassesInOrder) {
    Build([&](Scene& scene) {
        scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
        scene.CreateObject("b").AddComponent<Recorder>(journal, "b");
    });
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    journal.clear();
    Step();
    // Start does not come again, and the routines begun in the first frame now resume: NextFrame
    // between Update and LateUpdate, WaitForEndOfFrame after every LateUpdate.
    EXPECT_EQ(journal,
              (Journal{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.Routine", "b.Routine",
                       "a.LateUpdate", "b.LateUpdate", "a.EndOfFrame", "b.EndOfFrame"}));
}

TEST_F(FrameOrderTest, ALiveComponentDestroyedIsDisabledThenDestroyedAtTheFrameEnd) {
    struct Case {
        const char* what;
        void (*destroy)(Scene&, Recorder&);
    };
    const Case cases[] = {
        {"its object destroyed", [](Scene& scene, Recorder& r) { scene.Destroy(r.gameObject()); }},
        {"the component alone destroyed", [](Scene& scene, Recorder& r) { scene.Destroy(r); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder* doomed = nullptr;
        Build([&](Scene& scene) {
            doomed = scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
            scene.CreateObject("b").AddComponent<Recorder>(journal, "b");
        });
        // Gets Start out of the way and leaves the routine waiting, so the next frame can show
        // that a component marked for destruction still runs every pass, its routine included.
        Step();
        c.destroy(engine.scene(), *doomed);
        journal.clear();
        Step();
        EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.Routine",
                                    "b.Routine", "a.LateUpdate", "b.LateUpdate", "a.EndOfFrame",
                                    "b.EndOfFrame", "a.OnDisable", "a.OnDestroy"}));
        journal.clear();
    }
}

TEST_F(FrameOrderTest, FixedStepsFollowScaledTimeWhateverTheFrameRate) {
    StepCounter* counter = nullptr;
    Build([&](Scene& scene) { counter = scene.CreateObject("c").AddComponent<StepCounter>(); });

    struct Case {
        const char* what;
        double frame;
        int frames;
        int expectedSteps;
    };
    // All cases run on one engine, and each adds up to whole steps: 30 frames of 1/30 s make 1 s,
    // or 60 steps; a stall held to 1/3 s makes 20. The last case must be one that is held to the
    // maximum, because the unscaled delta is read after the loop.
    const Case cases[] = {
        {"30 fps: two steps a frame", 1.0 / 30.0, 30, 60},
        {"120 fps: a step every other frame", 1.0 / 120.0, 120, 60},
        {"a 5 s stall counts as 1/3 s", 5.0, 1, 20},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), 1, 0},
        {"negative", -1.0, 1, 0},
        {"infinite", std::numeric_limits<double>::infinity(), 1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        counter->steps = 0;
        for (int i = 0; i < c.frames; ++i) engine.Frame(c.frame);
        EXPECT_EQ(counter->steps, c.expectedSteps);
    }
    EXPECT_FLOAT_EQ(counter->fixedDelta, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), Time::kMaximumDeltaTime);
}

TEST_F(FrameOrderTest, TimeScaleZeroStopsFixedStepsAndScaledTimeOnly) {
    StepCounter* counter = nullptr;
    Build([&](Scene& scene) { counter = scene.CreateObject("c").AddComponent<StepCounter>(); });
    // Moves both clocks off zero, so that a frozen scaled time differs from one that was reset.
    Step(10);
    const double scaled = engine.time().time();
    const double real = engine.time().realtimeSinceStartup();
    engine.time().SetTimeScale(0.0f);
    counter->steps = 0;
    Step(60);
    EXPECT_EQ(counter->steps, 0);
    EXPECT_DOUBLE_EQ(engine.time().time(), scaled);
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.0f);
    // Sixty frames of 1/60 s still add one second of real time while the scale is zero.
    EXPECT_NEAR(engine.time().realtimeSinceStartup() - real, 1.0, 1e-9);
    EXPECT_NEAR(engine.time().unscaledDeltaTime(), 1.0 / 60.0, 1e-6);
}

TEST_F(FrameOrderTest, AwakeWaitsUntilAnInactiveObjectIsFirstActivated) {
    GameObject* hidden = nullptr;
    Build([&](Scene& scene) {
        hidden = &scene.CreateObject("hidden");
        hidden->AddComponent<Recorder>(journal, "h");
        // Switched off inside the builder, before any Awake is due, so there is no OnDisable to
        // note either.
        hidden->SetActive(false);
    });
    Step(3);
    EXPECT_TRUE(journal.empty());

    hidden->SetActive(true);
    // Awake and OnEnable run inside the SetActive call; Start waits for the next frame.
    EXPECT_EQ(journal, (Journal{"h.Awake", "h.OnEnable"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal.front(), "h.Start") << "Start comes before the first update";

    journal.clear();
    hidden->SetActive(false);
    hidden->SetActive(true);
    EXPECT_EQ(journal, (Journal{"h.OnDisable", "h.OnEnable"})) << "Awake and Start run once only";
}

TEST_F(FrameOrderTest, ADisabledComponentIsAwakeButGetsNoUpdates) {
    Recorder* recorder = nullptr;
    Build([&](Scene& scene) {
        recorder = scene.CreateObject("r").AddComponent<Recorder>(journal, "r");
        recorder->SetEnabled(false);
    });
    Step(2);
    EXPECT_EQ(journal, (Journal{"r.Awake"}));
    recorder->SetEnabled(true);
    Step();
    // The journal was not cleared, so entry 0 is still "r.Awake". Start, held back during the two
    // disabled frames, follows OnEnable.
    EXPECT_EQ(journal[1], "r.OnEnable");
    EXPECT_EQ(journal[2], "r.Start");
}

}  // namespace
}  // namespace glumo
