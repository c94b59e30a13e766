// The whole game played without a mouse: the real scenes on the headless platform, driven only by
// synthetic key presses, or only by a synthetic pad, through the event mapper. From a fresh
// install: the menu and its rating prompt, a run steered and paused, game over, retry, game over
// again and back to the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "game/run/KarakterHARAKET.hpp"
#include "game/scenes/shop/ShopObjectNames.hpp"
#include "platform/sdl/EventMapper.hpp"
#include "tests/platform/sdl/SdlEvents.hpp"
#include "tests/support/MenuSceneFixture.hpp"

namespace glumo {
namespace {

using testing::Key;
using testing::PadButton;

namespace names = game::names;
namespace menunames = game::menunames;

// What each way of playing sends for the few things a player does.
struct Controls {
    const char* name;
    SDL_Event press, back, left;
    std::vector<SDL_Event> toMenu;  // from the game-over screen's first focus, "retry", to "menu"
    std::vector<SDL_Event> toShop;  // from the menu's first focus, play, to the shop button
};

class KeyboardPlayTest : public ::testing::TestWithParam<Controls>, public testing::MenuSceneFixture {
public:
    EventMapper mapper;

    // One platform frame, as the window runs it: the mapper's step, then the engine's.
    void Frame() {
        mapper.BeforeFrame(engine, engine.ui().screenSize());
        Step();
    }
    void Send(const SDL_Event& event) {
        mapper.Handle(event, engine, engine.ui().screenSize());
        for (int i = 0; i < 2 + EventMapper::kKeyDragMoves; ++i) Frame();
    }
    void Send(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events) Send(event);
    }
    template <class Condition>
    bool Until(Condition done, double seconds) {
        const double end = platform.clock().Now() + seconds;
        while (!done()) {
            if (platform.clock().Now() >= end) return false;
            Frame();
        }
        return true;
    }
    std::string Focused() {
        const Button* shown = engine.ui().focus().shown();
        return shown != nullptr ? shown->gameObject().name() : "none";
    }
    bool InScene(const char* scene) { return engine.scenes().activeSceneName() == scene; }
    bool GameOver() { return Object(names::kBittiscreen).activeInHierarchy(); }
};

TEST_P(KeyboardPlayTest, FromTheMenuThroughARunGameOverAndRetryBackToTheMenu) {
    const Controls& c = GetParam();
    LoadMenu();
    Send(c.press);
    ASSERT_TRUE(Shown(menunames::kMustvote))
        << "the first press shows the focus on play and presses it; a fresh install asks for a rating first";
    EXPECT_EQ(Focused(), menunames::kMustvotetiklandi);
    Send(c.press);
    EXPECT_FALSE(Shown(menunames::kMustvote));
    EXPECT_EQ(opened.size(), 1u) << "the store page";
    EXPECT_EQ(Focused(), menunames::kBtn);
    Send(c.press);
    ASSERT_TRUE(Until([&] { return InScene(game::kRunScene); }, 3.0));

    // Steering: one lane to the left.
    Frame();
    auto& steering = Get<game::KarakterHARAKET>(names::kSwittt);
    EXPECT_EQ(steering.durum, 1);
    Send(c.left);
    EXPECT_EQ(steering.durum, 0);

    // Back pauses, and back again resumes through the countdown.
    Send(c.back);
    ASSERT_TRUE(Object(names::kPausedpanel).activeInHierarchy());
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_EQ(Focused(), names::kDevam);
    Send(c.back);
    EXPECT_FALSE(Object(names::kPausedpanel).activeInHierarchy());
    ASSERT_TRUE(Until([&] { return !run().dead; }, 5.0));

    // Left alone the ball dies; the focus waits on retry, not on the advert.
    ASSERT_TRUE(Until([&] { return GameOver(); }, 30.0));
    Frame();
    EXPECT_EQ(Focused(), names::kTekrar);
    Send(c.press);
    ASSERT_TRUE(Until([&] { return !GameOver(); }, 3.0)) << "retry loads a fresh run";
    EXPECT_TRUE(InScene(game::kRunScene));

    ASSERT_TRUE(Until([&] { return GameOver(); }, 30.0));
    Frame();
    Send(c.toMenu);
    EXPECT_EQ(Focused(), names::kBacktomenuobejct);
    Send(c.press);
    ASSERT_TRUE(Until([&] { return InScene(game::kMenuScene); }, 3.0));
    EXPECT_EQ(log.Count("[error]"), 0u);
}

TEST_P(KeyboardPlayTest, TheShopsPanelsOpenAndCloseAndTheShopIsLeft) {
    const Controls& c = GetParam();
    WriteFirstStartDefaults();
    game::WriteFirstStartMarker(*store);
    store->Set(game::keys::kMustVote, game::values::kIki);  // rated already
    LoadMenu();
    Send(c.toShop);
    EXPECT_EQ(Focused(), menunames::kMarketbtn) << "the first key shows the focus on play and moves it on";
    Send(c.press);
    ASSERT_TRUE(Until([&] { return InScene(game::kShopScene); }, 3.0));
    Frame();
    EXPECT_EQ(Focused(), game::shopnames::kColorbtn) << "the focus lands on the first category";
    Send(c.press);
    ASSERT_TRUE(Shown(game::shopnames::kColorPanel));
    EXPECT_NE(Focused(), game::shopnames::kColorbtn) << "it follows into the panel";
    Send(c.back);
    EXPECT_FALSE(Shown(game::shopnames::kColorPanel)) << "back closes the panel";
    EXPECT_EQ(Focused(), game::shopnames::kColorbtn);
    Send(c.back);
    ASSERT_TRUE(Until([&] { return InScene(game::kMenuScene); }, 3.0)) << "back again leaves the shop";
    EXPECT_EQ(log.Count("[error]"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    KeysOrPad, KeyboardPlayTest,
    ::testing::Values(
        Controls{
            "keyboard", Key(SDLK_RETURN), Key(SDLK_ESCAPE), Key(SDLK_LEFT), {Key(SDLK_TAB)}, {Key(SDLK_TAB)}},
        Controls{"pad",
                 PadButton(SDL_CONTROLLER_BUTTON_A),
                 PadButton(SDL_CONTROLLER_BUTTON_B),
                 PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                 {PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)},
                 {PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN)}}),
    [](const ::testing::TestParamInfo<Controls>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace glumo
