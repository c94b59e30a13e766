// SDL events as the game sees them: fingers and the mouse as touches, keys as drags, the advert
// panel taking taps. No window: events are made by hand and the engine runs headless.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "engine/sdk/RewardedAd.hpp"
#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "platform/sdl/EventMapper.hpp"
#include "platform/sdl/OverlayLayout.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

constexpr glm::vec2 kWindow{540.0f, 960.0f};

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

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    return event;
}

struct EventMapperTest : ::testing::Test, testing::EngineFixture {
    EventMapper mapper;

    void SetUp() override {
        Build([](Scene&) {});
    }
    void Send(const SDL_Event& event) { mapper.Handle(event, engine, kWindow); }
    // One platform frame: the mapper's step, then the engine's.
    const std::vector<Touch>& Frame() {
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
        Send(Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, c.x, c.y));
        EXPECT_EQ(Frame().at(0).phase, TouchPhase::Ended);
        EXPECT_TRUE(Frame().empty());
    }
}

TEST_F(EventMapperTest, MouseEventsAreNotCountedBesideTheFingerSdlMakesOfThem) {
    // SDL sends the button and the finger it makes of it; only the finger counts.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 200));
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
    Send(Finger(SDL_FINGERDOWN, kScreen, 123456789, 0.1f, 0.1f));
    Send(Finger(SDL_FINGERDOWN, kScreen, 42, 0.9f, 0.9f));
    const auto& both = Frame();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].fingerId, 0);
    EXPECT_EQ(both[1].fingerId, 1);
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
        while (!ended && frames++ < 20) {
            for (const Touch& t : Frame()) {
                ASSERT_EQ(t.fingerId, EventMapper::kKeyFinger);
                if (t.phase == TouchPhase::Began) start = t.position;
                ASSERT_TRUE(start.has_value()) << "a drag starts with a finger going down";
                const glm::vec2 moved = t.position - *start;
                // The swipe reading sees the finger still down beyond the dead zone, along the key's way.
                if (t.phase == TouchPhase::Moved && glm::length(moved) > 30.0f) {
                    passed = true;
                    EXPECT_GT(glm::dot(moved, c.direction), 30.0f);
                    EXPECT_NEAR(glm::dot(moved, glm::vec2(c.direction.y, -c.direction.x)), 0.0f, 1e-3f);
                }
                ended = t.phase == TouchPhase::Ended;
            }
        }
        EXPECT_EQ(*start, kWindow * 0.5f);
        EXPECT_TRUE(passed);
        EXPECT_TRUE(ended);
        EXPECT_LE(frames, 2 + EventMapper::kKeyDragMoves);
        EXPECT_TRUE(Frame().empty()) << "one drag per press";
    }
}

TEST_F(EventMapperTest, FullScreenKeyFocusAndQuitGoWhereTheyBelong) {
    EXPECT_EQ(mapper.Handle(Key(SDLK_F11), engine, kWindow), EventMapper::Action::ToggleFullscreen);
    EXPECT_EQ(mapper.Handle(Key(SDLK_F3), engine, kWindow), EventMapper::Action::ToggleFrameRate);
    EXPECT_EQ(mapper.Handle(Key(SDLK_SPACE), engine, kWindow), EventMapper::Action::None);

    Send(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f));
    Send(Key(SDLK_LEFT));
    Frame();
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(lost);
    Frame();
    EXPECT_FALSE(engine.application().isFocused());
    EXPECT_EQ(mapper.fingersDown(), 0u) << "nothing stays down while the game cannot see it";
    SDL_Event gained = lost;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Send(gained);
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
    RunFor(SimulatedAdSettings{}.loadDelaySeconds + 0.1);
    ASSERT_NE(advert, nullptr);
    advert->Show([](const Reward&) {});
    ASSERT_TRUE(ads.rewardedPanel().visible);
    EXPECT_EQ(Frame().at(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Frame().empty());

    Send(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f));  // on the panel, not the X
    Send(Key(SDLK_UP));
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(ads.rewardedPanel().visible);

    const glm::vec2 x = OverlayLayout::AdvertClose(kWindow).center();
    Send(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, x.x / kWindow.x, 1.0f - x.y / kWindow.y));
    EXPECT_TRUE(Frame().empty()) << "the tap on the X is the panel's, not the game's";
    EXPECT_FALSE(ads.rewardedPanel().visible);
}

}  // namespace
}  // namespace glumo
