// Value tweens: eases, time scale, frame order, completion order, kills, and targets that die.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/tween/OwnedTweens.hpp"
#include "engine/tween/TweenManager.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

// Records the target's x as Update (before the tweens) and LateUpdate (after them) see it.
class Watcher : public Component {
public:
    void Update() override { seenInUpdate = transform().position().x; }
    void LateUpdate() override { seenInLateUpdate = transform().position().x; }
    // The ball starts at x = 0, so -1 means that the hook has not run yet.
    float seenInUpdate = -1.0f;
    float seenInLateUpdate = -1.0f;
};

// Steps one scene holding a ball that carries a Watcher. Tests start tweens on the ball, advance
// frames, then compare its transform and the order of the notes in calls.
struct TweenManagerTest : ::testing::Test, testing::EngineFixture {
    GameObject* ball = nullptr;
    Watcher* watcher = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        Build([this](Scene& scene) {
            ball = &scene.CreateObject("ball");
            watcher = ball->AddComponent<Watcher>();
        });
        Step();
    }
    TweenManager& tweens() { return engine.tweens(); }
    Transform& at() { return ball->transform(); }
    // The returned callback owns its copy of the text but points back at this fixture, so it must
    // not run after the fixture is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST(Ease, HandWorkedMidpoints) {
    const struct {
        Ease ease;
        float atHalf;
    } cases[] = {
        {Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f}, {Ease::InCubic, 0.125f},  {Ease::OutCubic, 0.875f},
        {Ease::InOutSine, 0.5f}, {Ease::OutBack, 1.0877f},  // overshoots: 1 - (s + 1) / 8 + s / 4, s
                                                            // = 1.70158
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-3f);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
    }
    // 1 - (1 - 0.1)^2 = 0.19, where linear would give 0.1.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.1f), 0.19f) << "out-quad starts fast";
}

TEST_F(TweenManagerTest, OutQuadIsTheDefaultAndIsThreeQuartersThereAtHalfTime) {
    // No SetEase here, so the 7.5 at half time comes from the default: 10 * (1 - 0.5^2).
    tweens().Move(at(), Axis::X, 10.0f, 1.0f);
    RunFor(0.5);
    EXPECT_NEAR(at().position().x, 7.5f, 1e-3f);
    RunFor(0.5);
    EXPECT_EQ(at().position().x, 10.0f) << "ends exactly on the target";
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenManagerTest, RunsBetweenUpdateAndLateUpdate) {
    // Linear over 60 frames moves 6 / 60 = 0.1 per frame. In the same frame Update must still see
    // 0 and LateUpdate already 0.1.
    tweens().Move(at(), glm::vec3(6.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    Step();
    EXPECT_EQ(watcher->seenInUpdate, 0.0f);
    EXPECT_NEAR(watcher->seenInLateUpdate, 0.1f, 1e-4f);
}

TEST_F(TweenManagerTest, OneAxisLeavesTheOthersFreeToChange) {
    ball->transform().SetPosition({0.0f, 0.0f, 5.0f});
    tweens().Move(at(), Axis::Y, 3.0f, 0.25f);
    // The move lasts 15 frames, so after 5 it is still running when x changes. A tween that wrote
    // the whole position would put x back to 0.
    Step(5);
    at().SetPosition({1.5f, at().position().y, at().position().z});  // a lane change meanwhile
    RunFor(0.5);
    EXPECT_EQ(at().position(), glm::vec3(1.5f, 3.0f, 5.0f));
}

TEST_F(TweenManagerTest, ScaleUniformAndPerAxisFromTheCurrentScale) {
    at().localScale = glm::vec3(2.0f);
    // Halfway from 2, the axes stand at (2 + 1) / 2 = 1.5, (2 + 0) / 2 = 1 and (2 + 4) / 2 = 3.
    tweens().Scale(at(), glm::vec3(1.0f, 0.0f, 4.0f), 1.0f).SetEase(Ease::Linear);
    RunFor(0.5);
    EXPECT_NEAR(at().localScale.x, 1.5f, 1e-4f);
    EXPECT_NEAR(at().localScale.y, 1.0f, 1e-4f);
    EXPECT_NEAR(at().localScale.z, 3.0f, 1e-4f);
    RunFor(0.5);
    tweens().Scale(at(), 0.0f, 1.0f);
    RunFor(1.0);
    EXPECT_EQ(at().localScale, glm::vec3(0.0f));
}

TEST_F(TweenManagerTest, TimeScaleZeroFreezesScaledTweensOnly) {
    GameObject& other = engine.scene().CreateObject("other");
    tweens().Move(at(), Axis::X, 1.0f, 1.0f);
    tweens().Move(other.transform(), Axis::X, 1.0f, 1.0f).SetUnscaled();
    engine.time().SetTimeScale(0.0f);
    // Frames go on while scaled time stands still, so only the unscaled move gets its second.
    RunFor(2.0);
    EXPECT_EQ(at().position().x, 0.0f);
    EXPECT_EQ(other.transform().position().x, 1.0f);
    engine.time().SetTimeScale(1.0f);
    // The frozen move still has its full second to run, and gets it now.
    RunFor(1.0);
    EXPECT_EQ(at().position().x, 1.0f);
}

TEST_F(TweenManagerTest, CompletionsOfOneFrameRunInCreationOrder) {
    // Created first but ending last: creation order decides only between tweens that finish in the
    // same frame, as "first" and "second" do.
    tweens().Move(at(), Axis::Z, 1.0f, 0.5f).OnComplete(Note("long"));
    tweens().Scale(at(), 2.0f, 0.25f).OnComplete(Note("first"));
    tweens().Move(at(), Axis::X, 1.0f, 0.25f).OnComplete(Note("second"));
    tweens().Move(at(), Axis::Y, 1.0f, 0.0f).OnComplete(Note("instant"));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"instant"}));
    RunFor(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"instant", "first", "second", "long"}));
}

TEST_F(TweenManagerTest, AChainStartedFromCompletionCallbacksLosesNoTime) {
    // A button pulse: grow, then shrink from the completion callback, then grow again.
    std::function<void()> grow;
    // The callbacks hold grow by reference, so no tween of the chain may complete after this
    // function returns; the KillAll below sees to that.
    grow = [this, &grow] {
        tweens().Scale(at(), 0.43f, 1.0f).OnComplete([this, &grow] {
            tweens().Scale(at(), 0.33f, 1.0f).OnComplete(grow);
        });
    };
    grow();
    RunFor(1.0);
    EXPECT_EQ(at().localScale, glm::vec3(0.43f));
    // The shrink began inside the callback that ended the grow. If that handover cost a frame, the
    // scale would not be exactly 0.33 after this second.
    RunFor(1.0);
    EXPECT_EQ(at().localScale, glm::vec3(0.33f));
    EXPECT_EQ(tweens().count(), 1u) << "the next grow is under way";
    tweens().KillAll();
    const glm::vec3 held = at().localScale;
    RunFor(3.0);
    EXPECT_EQ(at().localScale, held) << "killed: the chain ends for good where it was";
}

TEST_F(TweenManagerTest, KillOneStopsItWhereItIsWithoutCompleting) {
    Tween moving = tweens().Move(at(), Axis::X, 10.0f, 1.0f).OnComplete(Note("moving"));
    tweens().Scale(at(), 3.0f, 1.0f).OnComplete(Note("scaling"));
    RunFor(0.5);
    // Killed at half time, the move stays near 7.5 and does not jump to its target of 10.
    moving.Kill();
    EXPECT_FALSE(moving.active());
    const float held = at().position().x;
    RunFor(1.0);
    EXPECT_EQ(at().position().x, held);
    EXPECT_EQ(calls, (std::vector<std::string>{"scaling"}));
    moving.Kill();  // a second kill, and a handle to nothing, do nothing
    // A default-made handle refers to no tween.
    Tween().Kill();
}

TEST_F(TweenManagerTest, KillAllCompletesNothingAndSparesWhatIsMadeAfterIt) {
    tweens().Move(at(), Axis::X, 10.0f, 1.0f).OnComplete(Note("move"));
    tweens().ShakeScale(at(), 1.0f, 1.0f).OnComplete(Note("shake"));
    // Its step is due at 0.5 s, after the kill at 0.25 s, so neither "step" nor "sequence" may be
    // noted.
    tweens().CreateSequence().AppendInterval(0.5f).AppendCallback(Note("step")).OnComplete(Note("sequence"));
    Tween notYetStarted = tweens().Scale(at(), 5.0f, 1.0f).OnComplete(Note("scale"));
    RunFor(0.25);
    tweens().KillAll();
    EXPECT_FALSE(notYetStarted.active());
    // Made after KillAll, so it must run: "load" is due 0.9 s into the 2 s that follow.
    tweens().CreateSequence().AppendInterval(0.9f).AppendCallback(Note("load"));
    const glm::vec3 heldPosition = at().position();
    const glm::vec3 heldScale = at().localScale;
    RunFor(2.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"load"}));
    EXPECT_EQ(at().position(), heldPosition);
    EXPECT_EQ(at().localScale, heldScale);
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenManagerTest, KillAllInsideACallbackOfThePass) {
    // Both moves end in the same frame and this one was created first, so its KillAll must also
    // stop the other one's completion, due later in that pass. The tween made after the KillAll
    // must live on and finish 0.5 s later.
    tweens().Move(at(), Axis::X, 1.0f, 0.5f).OnComplete([this] {
        calls.push_back("first");
        tweens().KillAll();
        tweens().Move(at(), Axis::Y, 2.0f, 0.5f).OnComplete(Note("made in callback"));
    });
    tweens().Move(at(), Axis::Z, 1.0f, 0.5f).OnComplete(Note("same frame, later"));
    RunFor(1.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "made in callback"}));
    EXPECT_EQ(at().position().y, 2.0f);
}

TEST_F(TweenManagerTest, ATargetDestroyedMidTweenIsNeverTouchedAgain) {
    GameObject& doomed = engine.scene().CreateObject("doomed");
    // A move, a shake and a scale on the doomed object, plus one on the ball, show that losing a
    // target ends its own tweens and no others.
    tweens().Move(doomed.transform(), glm::vec3(5.0f), 1.0f).OnComplete(Note("move"));
    tweens().ShakeRotation(doomed.transform(), 1.0f, 30.0f).OnComplete(Note("shake"));
    tweens().Scale(doomed.transform(), 0.0f, 1.0f).OnComplete(Note("scale"));
    tweens().Scale(at(), 2.0f, 1.0f).OnComplete(Note("survivor"));
    RunFor(0.3);
    // The doomed reference must not be used from here on.
    engine.scene().Destroy(doomed);
    RunFor(1.0);  // AddressSanitizer catches any write to the freed object
    EXPECT_EQ(calls, (std::vector<std::string>{"survivor"}));
    // Tweens whose target died must also leave the manager, not linger uncounted for as finished.
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenManagerTest, AnOwnedTweenDiesWithItsOwner) {
    GameObject& screen = engine.scene().CreateObject("screen");
    auto* owner = screen.AddComponent<Watcher>();
    bool ran = false;
    // A sequence of an interval and a callback moves no object, so it has no target to die with;
    // SetOwner is what ties it to the component.
    tweens()
        .CreateSequence()
        .AppendInterval(0.9f)
        .AppendCallback([owner, &ran] {
            ran = owner->seenInUpdate >= -1.0f;  // would read a freed component
        })
        .SetOwner(*owner);
    // The owner goes at 0.5 s, before the callback is due at 0.9 s.
    RunFor(0.5);
    engine.scene().Destroy(screen);
    RunFor(1.0);
    // The callback's comparison holds for every value the Watcher can have here, so ran stays
    // false only if the callback never ran.
    EXPECT_FALSE(ran);
    EXPECT_EQ(tweens().count(), 0u);
}

// A component's tweens() ties each tween to it, even one that moves another object: destroying
// the component alone ends them. What the engine makes unowned runs on. Value tweens,
// shakes and sequences each start their own way, so each is here.
TEST_F(TweenManagerTest, AComponentsTweensDieWithItAndItsEngineTweensDoNot) {
    GameObject& screen = engine.scene().CreateObject("screen");
    auto* starter = screen.AddComponent<Watcher>();
    GameObject& other = engine.scene().CreateObject("other");
    // Moves the ball, which outlives the starter, so only the tie to the component can stop it.
    starter->tweens().Move(at(), Axis::X, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("owned move"));
    starter->tweens().ShakeScale(at(), 1.0f, 0.5f).OnComplete(Note("owned shake"));
    starter->tweens().CreateSequence().AppendInterval(0.9f).AppendCallback(Note("owned sequence"));
    engine.tweens().Move(other.transform(), Axis::X, 10.0f, 1.0f).OnComplete(Note("engine move"));
    engine.tweens().ShakeScale(other.transform(), 1.0f, 0.5f).OnComplete(Note("engine shake"));
    RunFor(0.5);
    // Destroys the component alone; its screen object stays.
    engine.scene().Destroy(*starter);
    Step();  // the component goes at the end of this frame
    // Read after that frame, since the move may still advance during it. Linear at about half time
    // puts x near 5.
    const float reached = at().position().x;
    EXPECT_GT(reached, 0.0f) << "the owned move ran while its component lived";
    RunFor(1.0);
    EXPECT_EQ(at().position().x, reached) << "the owned move stopped with its component";
    EXPECT_EQ(other.transform().position().x, 10.0f);
    // The engine's two tweens end in the same frame, so their notes come in creation order.
    EXPECT_EQ(calls, (std::vector<std::string>{"engine move", "engine shake"}));
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenManagerTest, ABadDurationIsLoggedAndRunsAsZero) {
    // Every ordered comparison with NaN is false, so a check such as duration < 0 would let it
    // through, and dividing by it would spread NaN into the position.
    tweens().Move(at(), Axis::X, 4.0f, std::numeric_limits<float>::quiet_NaN()).OnComplete(Note("done"));
    Step();
    EXPECT_EQ(at().position().x, 4.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
    // Logged once for the tween, not once per frame.
    EXPECT_EQ(log.Count("duration"), 1u);
}

}  // namespace
}  // namespace glumo
