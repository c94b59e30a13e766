// Scenes: loading at the end of the frame, survivors, lookups, copies, transforms, weak handles.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

// Notes its destruction and can ask for a scene load from its Update.
class Witness : public Component {
public:
    // A null list is allowed and means that the destruction goes unrecorded.
    explicit Witness(std::vector<std::string>* destroyed = nullptr) : destroyed_(destroyed) {}
    void Update() override {
        if (!loadOnUpdate.empty()) {
            // The request comes first because it needs the name. Clearing it afterwards keeps the
            // next Update from asking again.
            scenes().LoadScene(loadOnUpdate);
            loadOnUpdate.clear();
        }
    }
    void OnDestroy() override {
        if (destroyed_ != nullptr) destroyed_->push_back(gameObject().name());
    }
    std::string loadOnUpdate;
    int value = 0;

private:
    std::vector<std::string>* destroyed_;
};

struct SceneTest : ::testing::Test, testing::EngineFixture {
    // Witnesses keep a pointer to this list, so TearDown shuts the engine down before the list is
    // destroyed.
    std::vector<std::string> destroyed;
    // LoadNow builds "first" at once, without waiting for a frame to end, so each test starts with
    // "stays", "goes" and its "child" in place. It also counts as a load.
    void SetUp() override {
        engine.scenes().Register("first", [this](Scene& scene) {
            scene.CreateObject("stays").AddComponent<Witness>(&destroyed);
            scene.DontDestroyOnLoad(*scene.Find("stays"));
            scene.CreateObject("goes").AddComponent<Witness>(&destroyed);
            scene.CreateObject("child", scene.Find("goes"));
        });
        engine.scenes().Register("second", [](Scene& scene) { scene.CreateObject("fresh"); });
        engine.scenes().LoadNow("first");
    }
    void TearDown() override { engine.Shutdown(); }
};

TEST_F(SceneTest, LoadHappensAtTheEndOfTheFrameAndKeepsSurvivors) {
    Witness* asker = engine.scene().Find("goes")->GetComponent<Witness>();
    asker->loadOnUpdate = "second";
    Step();
    EXPECT_EQ(engine.scenes().activeSceneName(), "second");
    EXPECT_NE(engine.scene().Find("stays"), nullptr);
    EXPECT_NE(engine.scene().Find("fresh"), nullptr);
    EXPECT_EQ(engine.scene().Find("goes"), nullptr);
    // Looked up with inactive objects included, so a null result means the child went with its
    // parent and is not merely hidden.
    EXPECT_EQ(engine.scene().FindIncludingInactive("child"), nullptr);
    // "child" carries no Witness and "stays" survived, which leaves one name.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"goes"}));
}

TEST_F(SceneTest, TheOldSceneLivesOnUntilTheFrameEnds) {
    Witness* asker = engine.scene().Find("goes")->GetComponent<Witness>();
    asker->loadOnUpdate = "second";
    Weak<GameObject> goes = engine.scene().Find("goes");
    Weak<Witness> weakAsker = asker;
    Step();
    EXPECT_FALSE(weakAsker);
    EXPECT_FALSE(goes) << "a weak handle reads as unset once its object is gone";
    // One load from LoadNow in SetUp and one asked for in Update.
    EXPECT_EQ(engine.scenes().loadCount(), 2);
}

TEST_F(SceneTest, AnUnknownSceneIsAnErrorAndNoLoad) {
    engine.scenes().LoadScene("nowhere");
    Step();
    EXPECT_EQ(engine.scenes().activeSceneName(), "first");
    // The failed request leaves exactly one message in the log and the running scene untouched.
    EXPECT_EQ(log.Count("no scene named \"nowhere\""), 1u);
}

TEST_F(SceneTest, FindSkipsInactiveObjectsUnlessAsked) {
    GameObject* goes = engine.scene().Find("goes");
    goes->SetActive(false);
    EXPECT_EQ(engine.scene().Find("child"), nullptr) << "inactive through its parent";
    EXPECT_NE(engine.scene().FindIncludingInactive("child"), nullptr);
    // FindChild, unlike Find, reaches a child under an inactive parent.
    EXPECT_EQ(goes->FindChild("child")->name(), "child");
}

TEST_F(SceneTest, DestroyIsDeferredToTheFrameEnd) {
    GameObject* goes = engine.scene().Find("goes");
    engine.scene().Destroy(*goes);
    // Destroy only marks the object; OnDestroy has not run when the call returns.
    EXPECT_TRUE(destroyed.empty());
    Step();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"goes"}));
    EXPECT_EQ(engine.scene().FindIncludingInactive("child"), nullptr);
}

TEST_F(SceneTest, InstantiateCopiesChildrenAndComponentSettings) {
    GameObject& original = *engine.scene().Find("goes");
    original.SetTag("ENGEL");
    original.transform().localPosition = {1.0f, 2.0f, 3.0f};
    original.GetComponent<Witness>()->value = 7;
    GameObject& copy = engine.scene().Instantiate(original);
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(copy.tag(), "ENGEL");
    EXPECT_EQ(copy.transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
    ASSERT_NE(copy.GetComponent<Witness>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Witness>()->value, 7);
    // The setting is copied but the component is a new one, so changing the copy leaves the
    // original alone.
    EXPECT_NE(copy.GetComponent<Witness>(), original.GetComponent<Witness>());
    ASSERT_NE(copy.FindChild("child"), nullptr);
    EXPECT_NE(copy.FindChild("child"), original.FindChild("child"));
}

// The passes walk only the components whose class has the hook; a hook reached through a base
// class, one kept private and one on a copy made by Instantiate must all still run.
struct CountsUpdates : Component {
    // Must be set before the first frame, since Update dereferences it unchecked. A copy made by
    // Instantiate keeps pointing at the same counter.
    int* ticks = nullptr;
    void Update() override { ++*ticks; }
};
// Declares no Update of its own, so the hook has to be found through its base.
struct InheritsUpdate : CountsUpdates {};
// Private overrides still run when called through the base class, because access is checked on the
// static type; outside code cannot name them through this class.
class HidesItsHooks : public Component {
public:
    int* ticks = nullptr;

private:
    void FixedUpdate() override { ++*ticks; }
    void LateUpdate() override { ++*ticks; }
};

TEST(ScenePasses, EveryHookAClassHasRunsWhereverItIsDeclared) {
    testing::EngineFixture f;
    int ticks = 0;
    f.Build([&ticks](Scene& scene) {
        GameObject& a = scene.CreateObject("a");
        a.AddComponent<CountsUpdates>()->ticks = &ticks;
        a.AddComponent<InheritsUpdate>()->ticks = &ticks;
        a.AddComponent<HidesItsHooks>()->ticks = &ticks;
        // A bare component overrides no hook and must add nothing to the count.
        a.AddComponent<Component>();
    });
    f.Step();
    EXPECT_EQ(ticks, 4);  // two updates, a fixed step's and a late update
    f.engine.scene().Instantiate(*f.engine.scene().Find("a"));
    ticks = 0;
    f.Step();
    // Four ticks from the original and four from the copy, which joins every pass in its first
    // frame.
    EXPECT_EQ(ticks, 8);
}

TEST(TransformTest, WorldValuesFollowTheParentChain) {
    testing::EngineFixture f;
    f.Build([](Scene& scene) {
        GameObject& parent = scene.CreateObject("parent");
        parent.transform().localPosition = {10.0f, 0.0f, 0.0f};
        parent.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        parent.transform().localScale = glm::vec3(2.0f);
        GameObject& child = scene.CreateObject("child", &parent);
        child.transform().localPosition = {0.0f, 0.0f, 1.0f};
    });
    Transform& child = f.engine.scene().Find("child")->transform();
    // Turned 90 degrees about y, +z becomes +x; scaled by 2.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.position(), glm::vec3(12.0f, 0.0f, 0.0f), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.lossyScale(), glm::vec3(2.0f), 1e-5f)));

    // The direction is turned by the parent but the distance is not scaled: x goes from 12 to 13,
    // not to 14.
    child.Translate({0.0f, 0.0f, 1.0f}, Space::Self);  // along its own (turned) forward
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.position(), glm::vec3(13.0f, 0.0f, 0.0f), 1e-5f)));
    child.Translate({0.0f, 0.0f, 1.0f}, Space::World);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.position(), glm::vec3(13.0f, 0.0f, 1.0f), 1e-5f)));

    // Sets the world position through the parent's transform: undoing the offset, turn and scale
    // gives a local position of (0, 2.5, -5).
    child.SetPosition({0.0f, 5.0f, 0.0f});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.position(), glm::vec3(0.0f, 5.0f, 0.0f), 1e-5f)));

    // With true the world pose is kept, so the child's own scale must take over the factor of 2 it
    // had from its parent.
    child.gameObject().SetParent(nullptr, true);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.position(), glm::vec3(0.0f, 5.0f, 0.0f), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.lossyScale(), glm::vec3(2.0f), 1e-5f)));
}

TEST(TransformTest, EulerAnglesTurnAboutZThenXThenY) {
    testing::EngineFixture f;
    f.Build([](Scene& scene) { scene.CreateObject("ball"); });
    Transform& t = f.engine.scene().Find("ball")->transform();
    // The airborne pose: (-40, 180, -180) about z, x, y is -140 degrees about x.
    t.SetLocalEulerAngles({-40.0f, 180.0f, -180.0f});
    const glm::quat expected = glm::angleAxis(glm::radians(-140.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(t.localRotation, expected)), 1.0f, 1e-5f);

    // Three different angles, with x well away from 90 degrees, have one reading and so must come
    // back as they were given.
    t.SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(t.localEulerAngles(), glm::vec3(10.0f, 20.0f, 30.0f), 1e-3f)));
}

}  // namespace
}  // namespace glumo
