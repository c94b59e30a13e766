// Taps on buttons: touches fed through the Input queue, frames stepped on the headless platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

// The game's own touch reading, which must see touches whether or not they land on a button.
class TouchWatcher : public Component {
public:
    void Update() override {
        for (const Touch& touch : input().touches()) phases.push_back(touch.phase);
    }
    std::vector<TouchPhase> phases;
};

class Counter : public Component {
public:
    void Clicked() { ++clicks; }
    int clicks = 0;
};

// A portrait canvas at scale 1 (window = reference), so canvas units are window pixels.
GameObject& MakeCanvas(Scene& scene) {
    GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    return root;
}

GameObject& MakeWidget(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center,
                       glm::vec2 size) {
    GameObject& object = scene.CreateObject(name, &parent);
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchoredPosition(center);
    rect->SetSizeDelta(size);
    object.AddComponent<Image>();
    return object;
}

struct ButtonTest : ::testing::Test, testing::EngineFixture {
    static constexpr glm::vec2 kMiddle{540.0f, 960.0f};  // the window's centre
    static constexpr glm::vec2 kOnB{540.0f, 1360.0f};
    static constexpr glm::vec2 kAway{100.0f, 100.0f};

    GameObject* canvas = nullptr;
    GameObject* buttonA = nullptr;  // 200 x 100 in the middle of the window
    GameObject* buttonB = nullptr;  // 200 x 100, 400 pixels above A
    Counter* counter = nullptr;
    TouchWatcher* watcher = nullptr;

    void SetUp() override {
        Build([this](Scene& scene) {
            canvas = &MakeCanvas(scene);
            counter = scene.CreateObject("counter").AddComponent<Counter>();
            watcher = scene.CreateObject("watcher").AddComponent<TouchWatcher>();
            buttonA = &MakeWidget(scene, *canvas, "A", {0.0f, 0.0f}, {200.0f, 100.0f});
            buttonA->AddComponent<Button>()->AddListener(*counter, &Counter::Clicked);
            buttonB = &MakeWidget(scene, *canvas, "B", {0.0f, 400.0f}, {200.0f, 100.0f});
            buttonB->AddComponent<Button>()->AddListener(*counter, &Counter::Clicked);
        });
        Step();
    }

    Button& A() const { return *buttonA->GetComponent<Button>(); }
    void Press(glm::vec2 at) {
        engine.input().BeginTouch(0, at);
        Step();
    }
    void MoveTo(glm::vec2 at) {
        engine.input().MoveTouch(0, at);
        Step();
    }
    void Release(glm::vec2 at) {
        engine.input().EndTouch(0, at);
        Step();
    }
};

TEST_F(ButtonTest, PressAndReleaseOverTheSameButtonClicksAndTheGameStillSeesTheTouch) {
    Press(kMiddle);
    EXPECT_EQ(counter->clicks, 0) << "a press alone is not a click";
    EXPECT_TRUE(A().pressed());
    Release(kMiddle + glm::vec2(90.0f, 40.0f));  // still inside A, near its corner
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_FALSE(A().pressed());
    EXPECT_EQ(watcher->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(ButtonTest, AGestureThatLeavesOrNeverStartsOnTheButtonDoesNotClick) {
    struct Case {
        const char* what;
        glm::vec2 press, via, release;
    };
    const Case cases[] = {
        {"released outside", kMiddle, kMiddle, kAway},
        {"pressed outside, released on it", kAway, kMiddle, kMiddle},
        {"pressed on A, released on B", kMiddle, kOnB, kOnB},
        {"pressed on B, released on A", kOnB, kMiddle, kMiddle},
    };
    for (const Case& c : cases) {
        Press(c.press);
        MoveTo(c.via);
        Release(c.release);
        EXPECT_EQ(counter->clicks, 0) << c.what;
    }
    // Sliding off and back on before letting go is still a tap, as on a phone.
    Press(kMiddle);
    MoveTo(kAway);
    EXPECT_FALSE(A().pressed()) << "not shown pressed while the finger is off it";
    MoveTo(kMiddle);
    EXPECT_TRUE(A().pressed());
    Release(kMiddle);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(ButtonTest, InactiveOrNonInteractableButtonsIgnoreTaps) {
    buttonA->SetActive(false);
    Press(kMiddle);
    Release(kMiddle);
    EXPECT_EQ(counter->clicks, 0) << "hidden button";

    buttonA->SetActive(true);
    Press(kMiddle);
    buttonA->SetActive(false);
    Release(kMiddle);
    EXPECT_EQ(counter->clicks, 0) << "hidden between press and release";

    buttonA->SetActive(true);
    A().interactable = false;
    Press(kMiddle);
    Release(kMiddle);
    EXPECT_EQ(counter->clicks, 0) << "not interactable";

    canvas->SetActive(false);
    A().interactable = true;
    Press(kMiddle);
    Release(kMiddle);
    EXPECT_EQ(counter->clicks, 0) << "whole canvas hidden";
}

TEST_F(ButtonTest, TheTopmostWidgetTakesTheTouch) {
    // A label on the button passes its touches to the button it belongs to.
    GameObject& label = engine.scene().CreateObject("label", buttonA);
    label.AddComponent<RectTransform>();
    label.AddComponent<Text>()->text = "Play";
    Press(kMiddle);
    Release(kMiddle);
    EXPECT_EQ(counter->clicks, 1) << "label on the button";

    // A panel drawn later, over the button, blocks it until it stops being a target.
    GameObject& panel = MakeWidget(engine.scene(), *canvas, "panel", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    Press(kMiddle);
    Release(kMiddle);
    EXPECT_EQ(counter->clicks, 1) << "covered by the panel";

    panel.GetComponent<Image>()->raycastTarget = false;
    Press(kMiddle);
    Release(kMiddle);
    EXPECT_EQ(counter->clicks, 2) << "panel that is not a target";

    // A canvas sorted below draws first, so its widgets sit under this one's.
    GameObject& front = MakeCanvas(engine.scene());
    GameObject& cover = MakeWidget(engine.scene(), front, "cover", {0.0f, 0.0f}, {400.0f, 400.0f});
    front.GetComponent<Canvas>()->sortingOrder = -1;
    Press(kMiddle);
    Release(kMiddle);
    EXPECT_EQ(counter->clicks, 3) << "the other canvas is behind";
    front.GetComponent<Canvas>()->sortingOrder = 1;
    Press(kMiddle);
    Release(kMiddle);
    EXPECT_EQ(counter->clicks, 3) << "the other canvas is in front";
    EXPECT_EQ(engine.ui().Raycast(kMiddle), cover.GetComponent<Image>());
}

TEST_F(ButtonTest, ClickByNameClicksOnlyAnActiveInteractableButton) {
    EXPECT_TRUE(engine.ui().ClickByName("A"));
    EXPECT_EQ(counter->clicks, 1);

    buttonB->SetActive(false);
    EXPECT_FALSE(engine.ui().ClickByName("B"));
    EXPECT_FALSE(engine.ui().ClickByName("nothing"));
    EXPECT_EQ(log.Count("no active object named 'B'"), 1u);
    EXPECT_EQ(counter->clicks, 1);

    // A listener bound to a destroyed component is skipped, not called on a dangling object.
    engine.scene().Destroy(counter->gameObject());
    Step();
    EXPECT_TRUE(engine.ui().ClickByName("A"));
}

}  // namespace
}  // namespace glumo
