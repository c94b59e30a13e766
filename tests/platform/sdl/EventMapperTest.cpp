// SDL events as the game sees them: fingers and the mouse as touches, keys as drags, the advert
// panel taking taps. No window: events are made by hand and the engine runs headless.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "engine/sdk/RewardedAd.hpp"
#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "platform/gles/OverlayLayout.hpp"
#include "platform/sdl/EventMapper.hpp"
#include "tests/platform/sdl/SdlEvents.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

using testing::Key;
using testing::PadButton;
using testing::WindowChange;

// A standing window in pixels. Being twice 270 by 480, it keeps the expected positions below
// exact, and every event sent through Send is scaled by it.
constexpr glm::vec2 kWindow{540.0f, 960.0f};

// Here x and y are fractions of the window with y down, as SDL gives them for touches, not pixels.
// The type is written twice because the members of SDL_Event share their first bytes. The
// initialiser zeroes the rest, so no field holds a stray value.
SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Unlike Finger, this takes whole pixels, as SDL's mouse events do. The which field tells a real
// mouse from SDL_TOUCH_MOUSEID, the mark SDL puts on mouse events it makes from touches. The state
// must agree with the type, as it would in an event from SDL itself.
SDL_Event MouseButton(Uint32 type, Uint32 which, Sint32 x, Sint32 y) {
    SDL_Event event{};
    event.type = type;
    event.button.type = type;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The value runs from -32768 to 32767, with 0 at rest. Tests send these events without opening a
// pad first, so the mapper's steering is tested apart from any device.
SDL_Event PadAxis(Uint8 axis, Sint16 value, SDL_JoystickID pad = 0) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = pad;
    event.caxis.axis = axis;
    event.caxis.value = value;
    return event;
}

// GoogleTest makes a new fixture for each test, so the mapper's fingers, queued drags and stick
// positions start fresh and do not carry over from one test to the next.
struct EventMapperTest : ::testing::Test, testing::EngineFixture {
    EventMapper mapper;

    void SetUp() override {
        Build([](Scene&) {});
    }
    // Drops the action that Handle returns. A test that cares about it, such as the one for the
    // full screen key, calls the mapper directly.
    void Send(const SDL_Event& event) { mapper.Handle(event, engine, kWindow); }
    // One platform frame: the mapper's step, then the engine's.
    const std::vector<Touch>& Frame() {
        // The mapper goes first so that what it feeds in, such as the next step of a key's drag,
        // is seen by the engine in this same frame. The list returned belongs to the engine's
        // input, so read it before calling Frame again.
        mapper.BeforeFrame(engine, kWindow);
        Step();
        return engine.input().touches();
    }
};

TEST_F(EventMapperTest, TheMouseFingerIsTouchZeroWithYUpAndClampedToTheWindow) {
    struct Case {
        float x, y;  // SDL's fractions of the window, y down
        glm::vec2 expected;
    };
    // The game's y points up, so a fraction is flipped before it is scaled: 0.25 down the window
    // gives (1 - 0.25) * 960 = 720. Fractions beyond 0 to 1 stop at the edge. NaN compares false
    // with everything, so an ordinary clamp could let it through; here it must come out as 0.
    const Case cases[] = {
        {0.5f, 0.25f, {270.0f, 720.0f}}, {0.0f, 0.0f, {0.0f, 960.0f}},  // upper left corner
        {1.0f, 1.0f, {540.0f, 0.0f}},                                   // lower right corner
        {-0.3f, 1.7f, {0.0f, 0.0f}},  // dragged out of the window, lower left
        {1.4f, -0.2f, {540.0f, 960.0f}}, {NAN, 0.5f, {0.0f, 480.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        Send(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, c.x, c.y));
        const auto& down = Frame();
        ASSERT_EQ(down.size(), 1u);
        EXPECT_EQ(down[0].fingerId, 0);
        EXPECT_EQ(down[0].phase, TouchPhase::Began);
        EXPECT_FLOAT_EQ(down[0].position.x, c.expected.x);
        EXPECT_FLOAT_EQ(down[0].position.y, c.expected.y);
        // The release is reported for one frame and then the list is empty. The next case needs
        // that, as it uses the same finger again and expects it to begin.
        Send(Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, c.x, c.y));
        EXPECT_EQ(Frame().at(0).phase, TouchPhase::Ended);
        EXPECT_TRUE(Frame().empty());
    }
}

TEST_F(EventMapperTest, MouseEventsAreNotCountedBesideTheFingerSdlMakesOfThem) {
    // SDL sends the button and the finger it makes of it; only the finger counts.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 200));
    // The same point as the button event above, turned from pixels into fractions. Flipped, its y
    // is 960 - 200 = 760.
    Send(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 100.0f / 540.0f, 200.0f / 960.0f));
    // Mouse events that SDL would make of a real finger are ignored as well.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 300, 300));
    const auto& touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].fingerId, 0);
    EXPECT_FLOAT_EQ(touches[0].position.y, 760.0f);
    Send(MouseButton(SDL_MOUSEBUTTONUP, 0, 100, 200));
    EXPECT_EQ(Frame().at(0).phase, TouchPhase::Stationary) << "the button's release is not a touch's";
}

TEST_F(EventMapperTest, RealFingersGetSmallIdsOfTheirOwnAndEndTheirOwnTouch) {
    constexpr SDL_TouchID kScreen = 77;
    // SDL's finger ids can be large and in no order. The game gets small ones in the order the
    // fingers went down, so 123456789 becomes 0 and 42 becomes 1.
    Send(Finger(SDL_FINGERDOWN, kScreen, 123456789, 0.1f, 0.1f));
    Send(Finger(SDL_FINGERDOWN, kScreen, 42, 0.9f, 0.9f));
    const auto& both = Frame();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].fingerId, 0);
    EXPECT_EQ(both[1].fingerId, 1);
    // Both events fall in one frame, so mixing up the ids would give the wrong finger the end. The
    // second finger moves to 0.8 * 540 = 432.
    Send(Finger(SDL_FINGERMOTION, kScreen, 42, 0.8f, 0.9f));
    Send(Finger(SDL_FINGERUP, kScreen, 123456789, 0.1f, 0.1f));
    const auto& next = Frame();
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0].phase, TouchPhase::Ended);
    EXPECT_EQ(next[1].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(next[1].position.x, 432.0f);
    // Moves and ends of a finger that never went down are dropped.
    Send(Finger(SDL_FINGERMOTION, kScreen, 5, 0.5f, 0.5f));
    Send(Finger(SDL_FINGERUP, kScreen, 6, 0.5f, 0.5f));
    // The one touch left is finger 42, still down. The first finger's end was reported the frame
    // before, and the two strangers added nothing.
    EXPECT_EQ(Frame().size(), 1u);
}

TEST_F(EventMapperTest, ArrowKeysAndWasdDragPastA30PixelDeadZoneAndLetGo) {
    struct Case {
        SDL_Keycode key;
        glm::vec2 direction;
    };
    const Case cases[] = {
        {SDLK_LEFT, {-1, 0}}, {SDLK_RIGHT, {1, 0}}, {SDLK_UP, {0, 1}}, {SDLK_DOWN, {0, -1}},
        {SDLK_a, {-1, 0}},    {SDLK_d, {1, 0}},     {SDLK_w, {0, 1}},  {SDLK_s, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        Send(Key(c.key));
        Send(Key(c.key, 1));  // held keys repeat; a repeat is no new drag
        std::optional<glm::vec2> start;
        bool passed = false;
        bool ended = false;
        int frames = 0;
        // The limit of 20 frames turns a drag that never ends into a failed check instead of a
        // test that hangs.
        while (!ended && frames++ < 20) {
            for (const Touch& t : Frame()) {
                ASSERT_EQ(t.fingerId, EventMapper::kKeyFinger);
                EXPECT_TRUE(t.gesture) << "steering is a gesture: it presses no button";
                if (t.phase == TouchPhase::Began) start = t.position;
                ASSERT_TRUE(start.has_value()) << "a drag starts with a finger going down";
                const glm::vec2 moved = t.position - *start;
                // The swipe reading sees the finger still down beyond the dead zone, along the key's way.
                if (t.phase == TouchPhase::Moved && glm::length(moved) > 30.0f) {
                    passed = true;
                    EXPECT_GT(glm::dot(moved, c.direction), 30.0f);
                    // The second vector is the key's direction turned by a quarter: for up, (0,
                    // 1), it is (1, 0). A product near zero means the drag does not drift
                    // sideways, which could be read as a swipe another way.
                    EXPECT_NEAR(glm::dot(moved, glm::vec2(c.direction.y, -c.direction.x)), 0.0f, 1e-3f);
                }
                ended = t.phase == TouchPhase::Ended;
            }
        }
        EXPECT_EQ(*start, kWindow * 0.5f);
        EXPECT_TRUE(passed);
        EXPECT_TRUE(ended);
        // One frame for the finger going down, one for each move and one for its end. A longer
        // drag would make steering answer late.
        EXPECT_LE(frames, 2 + EventMapper::kKeyDragMoves);
        EXPECT_TRUE(Frame().empty()) << "one drag per press";
    }
}

TEST_F(EventMapperTest, FullScreenKeyFocusAndQuitGoWhereTheyBelong) {
    // These two keys come back as actions for the caller to carry out. Space gives None because
    // there is nothing for the caller to do, even though the interface may use the key to press a
    // button.
    EXPECT_EQ(mapper.Handle(Key(SDLK_F11), engine, kWindow), EventMapper::Action::ToggleFullscreen);
    EXPECT_EQ(mapper.Handle(Key(SDLK_F3), engine, kWindow), EventMapper::Action::ToggleFrameRate);
    EXPECT_EQ(mapper.Handle(Key(SDLK_SPACE), engine, kWindow), EventMapper::Action::None);

    // A held finger and a key's drag are both under way when the focus goes, so losing it has to
    // clear the two of them.
    Send(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f));
    Send(Key(SDLK_LEFT));
    Frame();
    Send(WindowChange(SDL_WINDOWEVENT_FOCUS_LOST));
    Frame();
    EXPECT_FALSE(engine.application().isFocused());
    EXPECT_EQ(mapper.fingersDown(), 0u) << "nothing stays down while the game cannot see it";
    Send(WindowChange(SDL_WINDOWEVENT_FOCUS_GAINED));
    Frame();
    EXPECT_TRUE(engine.application().isFocused());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    Frame();
    EXPECT_TRUE(engine.application().quitRequested());
}

TEST_F(EventMapperTest, TheAdvertPanelTakesEveryTapAndItsXClosesIt) {
    SimulatedAdNetwork& ads = *engine.sdk().simulatedAds();
    std::shared_ptr<RewardedAd> advert;
    ads.LoadRewardedAd(
        "unit", AdRequest{},
        [&](std::shared_ptr<RewardedAd> loaded, const std::optional<AdError>&) { advert = loaded; });
    // A finger held on the game when the advert opens is taken back from it.
    Send(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f));
    // The advert arrives through the callback only after the simulated delay, so the run goes a
    // little past it. Until then the pointer is null.
    RunFor(SimulatedAdSettings{}.loadDelaySeconds + 0.1);
    ASSERT_NE(advert, nullptr);
    advert->Show([](const Reward&) {});
    ASSERT_TRUE(ads.rewardedPanel().visible);
    // The finger is canceled, not ended, so that the game does not take the advert's opening for
    // the player letting go and finishing a tap.
    EXPECT_EQ(Frame().at(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Frame().empty());

    Send(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f));  // on the panel, not the X
    Send(Key(SDLK_UP));
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(ads.rewardedPanel().visible);

    // The layout's rectangle has y up, in pixels, while SDL's finger wants fractions with y down,
    // hence the division and the flip. No release is sent: the panel closes as the finger goes
    // down.
    const glm::vec2 x = OverlayLayout::AdvertClose(kWindow).center();
    Send(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, x.x / kWindow.x, 1.0f - x.y / kWindow.y));
    EXPECT_TRUE(Frame().empty()) << "the tap on the X is the panel's, not the game's";
    EXPECT_FALSE(ads.rewardedPanel().visible);
}

TEST_F(EventMapperTest, GoingBackClosesTheAdvertPanelAsItsXDoes) {
    SimulatedAdNetwork& ads = *engine.sdk().simulatedAds();
    std::shared_ptr<RewardedAd> advert;
    ads.LoadRewardedAd(
        "unit", AdRequest{},
        [&](std::shared_ptr<RewardedAd> loaded, const std::optional<AdError>&) { advert = loaded; });
    RunFor(SimulatedAdSettings{}.loadDelaySeconds + 0.1);
    ASSERT_NE(advert, nullptr);
    advert->Show([](const Reward&) {});
    ASSERT_TRUE(ads.rewardedPanel().visible);
    // Confirming must not close the advert. Only then does the B button below prove that it is
    // going back that closes it, and not just any press.
    Send(Key(SDLK_RETURN));  // nothing on the panel to press
    Send(PadButton(SDL_CONTROLLER_BUTTON_A));
    Frame();
    EXPECT_TRUE(ads.rewardedPanel().visible);
    Send(PadButton(SDL_CONTROLLER_BUTTON_B));
    Frame();
    EXPECT_FALSE(ads.rewardedPanel().visible);
}

}  // namespace
}  // namespace glumo

namespace glumo {
namespace {

// The buttons' listeners add their names here in the order pressed, so a test can check the order
// and the number of presses at once.
class Presses : public Component {
public:
    std::vector<std::string> names;
};

// A screen whose "play" button covers the middle of the window, where steering drags start, with
// "quit" below it and a panel that opens over both with its way back, "close".
struct KeyAndPadTest : EventMapperTest {
    // The scene owns both objects. These pointers are set by SetUp and are good while that scene
    // lives.
    Presses* presses = nullptr;
    GameObject* panel = nullptr;

    // The listener copies the name, as the argument may be gone when the button is pressed, and
    // reaches the list through the fixture when it runs. The button is returned so that the caller
    // can set more on it, as SetUp does with back.
    Button& AddButton(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 at,
                      glm::vec2 size) {
        GameObject& object = scene.CreateObject(name, &parent);
        auto* rect = object.AddComponent<RectTransform>();
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
        object.AddComponent<Image>();
        auto* button = object.AddComponent<Button>();
        button->AddListener([this, name] { presses->names.push_back(name); });
        return *button;
    }

    // Stands in for the base SetUp instead of calling it, since this scene takes the place of the
    // empty one. The screen size is set first so that the canvas is built with the window's size
    // already known.
    void SetUp() override {
        engine.ui().SetScreenSize(kWindow);
        Build([this](Scene& scene) {
            GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<RectTransform>();
            canvas.AddComponent<Canvas>();
            presses = scene.CreateObject("presses").AddComponent<Presses>();
            AddButton(scene, canvas, "play", {0.0f, 0.0f}, {800.0f, 600.0f});
            AddButton(scene, canvas, "quit", {0.0f, -600.0f}, {400.0f, 200.0f});
            panel = &scene.CreateObject("panel", &canvas);
            panel->AddComponent<RectTransform>()->SetSizeDelta({1080.0f, 1920.0f});
            panel->AddComponent<Image>();
            // The back flag makes this the button that Escape, B and Start press. Without such a
            // button in view, going back presses nothing.
            AddButton(scene, *panel, "close", {0.0f, 0.0f}, {300.0f, 200.0f}).back = true;
            panel->SetActive(false);
        });
        Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Gives "none" while no focus is shown, so a failed check prints a word instead of reading
    // through a null pointer.
    std::string Focused() {
        const Button* shown = engine.ui().focus().shown();
        return shown != nullptr ? shown->gameObject().name() : "none";
    }
};

TEST_F(KeyAndPadTest, SteeringKeysAndPadsDragWithoutPressingTheButtonUnderTheDrag) {
    for (const SDL_Event& steer : {Key(SDLK_UP), Key(SDLK_LEFT), PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
                                   PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000)}) {
        Send(steer);
        // Long enough for one whole drag, so each ends before the next way of steering is tried.
        // Left and right find no button on their side, so they leave the focus where it was.
        Frames(2 + EventMapper::kKeyDragMoves);
    }
    EXPECT_TRUE(presses->names.empty()) << "a drag that starts and ends on play is still no tap";
    EXPECT_EQ(Focused(), "quit") << "but it moves the focus: up shows it on play, down takes it to quit";
}

TEST_F(KeyAndPadTest, KeysReachEveryButtonAndGoBack) {
    struct Step {
        SDL_Event event;
        const char* focused;
        std::vector<std::string> pressed;
    };
    SDL_Event shiftTab = Key(SDLK_TAB);
    shiftTab.key.keysym.mod = KMOD_LSHIFT;
    const Step steps[] = {
        {Key(SDLK_RETURN), "play", {"play"}},  // the first key shows the focus and presses
        {Key(SDLK_TAB), "quit", {"play"}},
        {Key(SDLK_SPACE), "quit", {"play", "quit"}},
        {shiftTab, "play", {"play", "quit"}},
        {Key(SDLK_KP_ENTER), "play", {"play", "quit", "play"}},
        {Key(SDLK_ESCAPE), "play", {"play", "quit", "play"}},  // this screen has no way back
    };
    // Each step's list is the whole history so far, not just that step's press, so an extra press
    // shows up at the step that caused it.
    for (const Step& step : steps) {
        Send(step.event);
        Frame();
        EXPECT_EQ(Focused(), step.focused) << SDL_GetKeyName(step.event.key.keysym.sym);
        EXPECT_EQ(presses->names, step.pressed) << SDL_GetKeyName(step.event.key.keysym.sym);
    }
    panel->SetActive(true);
    Frame();
    // The focus was on play, which the panel now covers, so it has to move to a button the player
    // can reach without another key being sent.
    EXPECT_EQ(Focused(), "close");
    Send(Key(SDLK_ESCAPE));
    Frame();
    EXPECT_EQ(presses->names.back(), "close");
}

TEST_F(KeyAndPadTest, APadPressesWithAGoesBackWithBOrStartAndItsStickSteersOncePerLean) {
    panel->SetActive(true);
    Frame();
    Send(PadButton(SDL_CONTROLLER_BUTTON_A));
    Frame();
    EXPECT_EQ(Focused(), "close");
    EXPECT_EQ(presses->names, (std::vector<std::string>{"close"}))
        << "the first A shows the focus and presses";
    Send(PadButton(SDL_CONTROLLER_BUTTON_A));
    Frame();
    Send(PadButton(SDL_CONTROLLER_BUTTON_B));
    Frame();
    Send(PadButton(SDL_CONTROLLER_BUTTON_START));
    Frame();
    // Two from A, one from B and one from Start. The listener only records the press and leaves
    // the panel open, so close can be pressed again each time.
    EXPECT_EQ(presses->names, (std::vector<std::string>{"close", "close", "close", "close"}));

    // Leaning further, or easing off only a little, is the same push; back near the middle, the
    // next lean steers again. Down on the stick is positive, which the game reads as down.
    const auto drags = [this](std::initializer_list<Sint16> values, Uint8 axis) {
        // All the values go in before the first frame runs. The mapper keeps how far each axis
        // leans between calls, so the checks below depend on their order.
        for (const Sint16 value : values) Send(PadAxis(axis, value));
        int began = 0;
        std::optional<glm::vec2> start;
        // Time for four whole drags, as many as the longest list has values, so even a drag
        // wrongly started by every value would be counted.
        for (int i = 0; i < 4 * (2 + EventMapper::kKeyDragMoves); ++i) {
            for (const Touch& t : Frame()) {
                if (t.phase == TouchPhase::Began) {
                    ++began;
                    start = t.position;
                }
                if (t.phase == TouchPhase::Ended && axis == SDL_CONTROLLER_AXIS_LEFTY) {
                    EXPECT_LT(t.position.y, start->y) << "a stick pushed down drags down";
                }
            }
        }
        return began;
    };
    // 20000 starts the drag, 32767 leans further, and 12000 is not near enough to the middle to
    // count as letting go, so 25000 is still the same push. In the next check 5000 does let go,
    // and 20000 then steers anew.
    EXPECT_EQ(drags({20000, 32767, 12000, 25000}, SDL_CONTROLLER_AXIS_LEFTX), 1);
    EXPECT_EQ(drags({5000, 20000}, SDL_CONTROLLER_AXIS_LEFTX), 1);
    // The stick jumps from 20000 to -20000 with no value near the middle between them. A change of
    // side counts as a new push by itself.
    EXPECT_EQ(drags({-20000}, SDL_CONTROLLER_AXIS_LEFTX), 1) << "the other way at once";
    EXPECT_EQ(drags({30000}, SDL_CONTROLLER_AXIS_LEFTY), 1);
    EXPECT_EQ(drags({30000}, SDL_CONTROLLER_AXIS_RIGHTX), 0) << "the right stick does not steer";
}

// A pad plugged in while the game runs: SDL's own virtual pad, so no device is needed.
TEST_F(KeyAndPadTest, APadPluggedInWhileTheGameRunsIsOpenedPlaysAndIsClosedWhenUnplugged) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // Empties SDL's queue into the mapper and then runs one frame, as the platform's loop would.
    // Attaching, pressing and detaching reach the game only through here.
    const auto pump = [this] {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) Send(event);
        Frame();
    };
    pump();
    EXPECT_EQ(mapper.padsConnected(), 1u);
    EXPECT_EQ(log.Count("gamepad connected: test pad"), 1u);

    // The index names a place in SDL's device list, so it is turned into the instance id first.
    // SDL finds only opened joysticks by that id, so a result also shows that the mapper opened
    // the pad. The mapper keeps it open; the test does not close it.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr);
    panel->SetActive(true);
    Frame();
    for (const int state : {SDL_PRESSED, SDL_RELEASED, SDL_PRESSED, SDL_RELEASED}) {
        // Setting the button only stores its state; the update turns a change into an event. The
        // releases between are needed because SDL reports no second press for a button that is
        // already down.
        SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, static_cast<Uint8>(state));
        SDL_JoystickUpdate();
        pump();
    }
    EXPECT_EQ(presses->names, (std::vector<std::string>{"close", "close"}))
        << "each A presses, the first showing the focus too";

    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_EQ(mapper.padsConnected(), 0u);
    EXPECT_EQ(log.Count("gamepad disconnected"), 1u);
    // Comes after the removal has been pumped, so the mapper has closed its pad before the
    // subsystem goes, and it balances the start at the top of the test.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST_F(KeyAndPadTest, APadThatCannotBeOpenedIsLoggedAndAnUnknownRemovalIgnored) {
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // When a pad is added, which is a place in the device list. There is no device 99, so opening
    // it fails and must leave the count at zero.
    added.cdevice.which = 99;
    Send(added);
    EXPECT_EQ(mapper.padsConnected(), 0u);
    EXPECT_EQ(log.Count("gamepad 99 could not be opened"), 1u);
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // For a removal, which is an instance id instead. None of the mapper's pads has this one, so
    // there is nothing to close.
    removed.cdevice.which = 1234;
    Send(removed);
    EXPECT_EQ(mapper.padsConnected(), 0u);
}

}  // namespace
}  // namespace glumo
