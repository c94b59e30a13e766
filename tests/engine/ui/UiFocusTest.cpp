// The keyboard and pad focus: which buttons it visits, how it moves, presses and goes back, and
// that steering gestures never press a button. A real engine on the headless platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

class Clicks : public Component {
public:
    std::vector<std::string> names;
};

GameObject& Widget(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center,
                   glm::vec2 size) {
    GameObject& object = scene.CreateObject(name, &parent);
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchoredPosition(center);
    rect->SetSizeDelta(size);
    object.AddComponent<Image>();
    return object;
}

// A portrait canvas at scale 1: a menu of three rows (play; shop; left, right) and a hidden
// full-screen panel with two buttons of its own, "ok" being its way back.
struct UiFocusTest : ::testing::Test, testing::EngineFixture {
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    Clicks* clicks = nullptr;

    Button& AddButton(GameObject& parent, const std::string& name, glm::vec2 center) {
        Button* button =
            Widget(engine.scene(), parent, name, center, {300.0f, 120.0f}).AddComponent<Button>();
        button->AddListener([this, name] { clicks->names.push_back(name); });
        return *button;
    }

    void SetUp() override {
        Build([this](Scene& scene) {
            canvas = &scene.CreateObject("Canvas");
            canvas->AddComponent<RectTransform>();
            canvas->AddComponent<Canvas>();
            clicks = scene.CreateObject("clicks").AddComponent<Clicks>();
            AddButton(*canvas, "play", {0.0f, 300.0f});
            AddButton(*canvas, "shop", {0.0f, 0.0f});
            // A row whose middles differ a little still reads left to right.
            AddButton(*canvas, "left", {-300.0f, -290.0f});
            AddButton(*canvas, "right", {300.0f, -300.0f});
            panel = &Widget(scene, *canvas, "panel", {0.0f, 0.0f}, {1080.0f, 1920.0f});
            AddButton(*panel, "buy", {0.0f, 200.0f});
            AddButton(*panel, "ok", {0.0f, -200.0f}).back = true;
            panel->SetActive(false);
        });
        Step();
    }

    UiFocus& focus() { return engine.ui().focus(); }
    std::string Shown() {
        const Button* shown = focus().shown();
        return shown != nullptr ? shown->gameObject().name() : "none";
    }
    std::vector<std::string> Targets() {
        std::vector<std::string> names;
        for (const Button* b : focus().Targets()) names.push_back(b->gameObject().name());
        return names;
    }
    void Tap(glm::vec2 at) {
        engine.input().BeginTouch(0, at);
        Step();
        engine.input().EndTouch(0, at);
        Step();
    }
};

TEST_F(UiFocusTest, TheFocusWalksTheButtonsInReadingOrderAndByDirection) {
    EXPECT_EQ(Targets(), (std::vector<std::string>{"play", "shop", "left", "right"}));
    EXPECT_EQ(Shown(), "none") << "nothing shows before a key is used";

    struct Case {
        FocusMove move;
        const char* expected;
    };
    const Case cases[] = {
        {FocusMove::Down, "shop"},  // the first key shows the focus on play and moves it
        {FocusMove::Down, "left"},   {FocusMove::Right, "right"},
        {FocusMove::Right, "right"},  // nothing further that way: it stays
        {FocusMove::Up, "shop"},     {FocusMove::Up, "play"},
        {FocusMove::Up, "play"},     {FocusMove::Previous, "right"},  // Shift+Tab wraps round
        {FocusMove::Next, "play"},   {FocusMove::Next, "shop"},
    };
    for (const Case& c : cases) {
        focus().Move(c.move);
        Step();
        EXPECT_EQ(Shown(), c.expected);
    }
    EXPECT_TRUE(clicks->names.empty()) << "moving presses nothing";
}

TEST_F(UiFocusTest, PressClicksTheFocusFromTheFirstKeyOnAndAFingerHidesIt) {
    focus().Press();
    Step();
    EXPECT_EQ(clicks->names, (std::vector<std::string>{"play"}))
        << "the first press shows the focus and presses";
    EXPECT_EQ(Shown(), "play");
    focus().Move(FocusMove::Next);
    Step();
    EXPECT_EQ(Shown(), "shop");

    Tap({100.0f, 100.0f});  // the mouse, on nothing
    EXPECT_EQ(Shown(), "none");
    focus().Press();
    Step();
    EXPECT_EQ(clicks->names, (std::vector<std::string>{"play", "shop"}))
        << "after a finger, the first press shows the focus again where it was, and presses";
    EXPECT_EQ(Shown(), "shop");
}

// A screen can say where its focus starts: a key there presses that button, not the first one,
// and a focus that follows to the screen lands on it.
TEST_F(UiFocusTest, TheFocusStartsWhereTheScreenMarksIt) {
    engine.scene().FindIncludingInactive("ok")->GetComponent<Button>()->focusStart = true;
    panel->SetActive(true);
    Step();
    focus().Press();
    Step();
    EXPECT_EQ(clicks->names, (std::vector<std::string>{"ok"})) << "pressed at once, though buy comes first";

    panel->SetActive(false);
    Step();
    EXPECT_EQ(Shown(), "play");
    panel->SetActive(true);
    Step();
    EXPECT_EQ(Shown(), "ok") << "a shown focus follows to where the screen starts it";
}

TEST_F(UiFocusTest, ThePanelInFrontTakesTheFocusAndBackPressesItsBackButton) {
    focus().Move(FocusMove::Next);
    Step();
    focus().Back();
    Step();
    EXPECT_TRUE(clicks->names.empty()) << "the menu has no way back";

    panel->SetActive(true);
    Step();
    EXPECT_EQ(Targets(), (std::vector<std::string>{"buy", "ok"})) << "the covered menu is out of reach";
    EXPECT_EQ(Shown(), "buy") << "a shown focus follows to the screen in front";
    focus().Back();
    Step();
    EXPECT_EQ(clicks->names, (std::vector<std::string>{"ok"}));

    // The panel closes itself: the focus comes back to the menu's first button.
    panel->SetActive(false);
    Step();
    EXPECT_EQ(Shown(), "play");

    // A panel that lets the menu show beside it is still the screen in front.
    panel->GetComponent<RectTransform>()->SetSizeDelta({400.0f, 700.0f});
    panel->SetActive(true);
    Step();
    EXPECT_EQ(Targets(), (std::vector<std::string>{"buy", "ok"}));
}

TEST_F(UiFocusTest, ButtonsThatAreNotFocusableStillDecideTheScreenAndGoBack) {
    // Like the pause button of a run: Escape presses it, the steering keys never light it.
    for (const char* name : {"play", "shop", "left", "right"}) {
        canvas->FindChild(name)->GetComponent<Button>()->focusable = false;
    }
    canvas->FindChild("shop")->GetComponent<Button>()->back = true;
    focus().Move(FocusMove::Up);
    Step();
    EXPECT_EQ(Shown(), "none");
    focus().Press();
    Step();
    EXPECT_TRUE(clicks->names.empty());
    focus().Back();
    Step();
    EXPECT_EQ(clicks->names, (std::vector<std::string>{"shop"}));
}

TEST_F(UiFocusTest, GestureTouchesNeverPressAButton) {
    // A drag from the middle of the window, as the steering keys make it, over "shop".
    const glm::vec2 middle(540.0f, 960.0f);
    engine.input().BeginGesture(9, middle);
    Step();
    EXPECT_TRUE(engine.input().GetTouch(0).gesture) << "the game reads it, marked as a gesture";
    engine.input().MoveTouch(9, middle + glm::vec2(40.0f, 0.0f));
    Step();
    engine.input().EndTouch(9, middle + glm::vec2(40.0f, 0.0f));
    Step();
    EXPECT_TRUE(clicks->names.empty());
    EXPECT_FALSE(canvas->FindChild("shop")->GetComponent<Button>()->pressed());

    // The same drag by a finger is a tap on "shop".
    engine.input().BeginTouch(0, middle);
    Step();
    EXPECT_FALSE(engine.input().GetTouch(0).gesture);
    engine.input().EndTouch(0, middle + glm::vec2(40.0f, 0.0f));
    Step();
    EXPECT_EQ(clicks->names, (std::vector<std::string>{"shop"}));
}

}  // namespace
}  // namespace glumo
