// Watching a replay in a window: the window's own fingers, keys, focus and size never reach the
// game, which plays only what the replay feeds it, and Escape ends the watching. Needs a display
// (scripts/test runs it under Xvfb).
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/common/SceneNames.hpp"
#include "game/scenes/Scenes.hpp"
#include "tests/platform/sdl/SdlEvents.hpp"
#include "tests/platform/sdl/WindowFixture.hpp"

namespace glumo {
namespace {

using testing::Key;
using testing::WindowChange;

using WatchOnlyWindowTest = testing::WindowFixture;

TEST_F(WatchOnlyWindowTest, TheWindowsOwnInputIsIgnoredAndEscapeEndsTheWatching) {
    game::RegisterScenes(engine->scenes());
    ASSERT_TRUE(engine->scenes().LoadNow(game::kRunScene));
    platform->SetWatchOnly(true);

    int frames = 0;
    int touchesSeen = 0;
    bool focusKept = true;
    platform->Run(*engine, 10.0, [&] {
        ++frames;
        touchesSeen += engine->input().touchCount();
        focusKept = focusKept && engine->application().isFocused();
        if (frames == 3) {
            SDL_Event finger{};
            finger.type = SDL_FINGERDOWN;
            finger.tfinger.x = 0.5f;
            finger.tfinger.y = 0.5f;
            SDL_PushEvent(&finger);
            SDL_Event left = Key(SDLK_LEFT);
            SDL_PushEvent(&left);
            SDL_Event lost = WindowChange(SDL_WINDOWEVENT_FOCUS_LOST);
            SDL_PushEvent(&lost);
        }
        if (frames == 12) {
            SDL_Event escape = Key(SDLK_ESCAPE);
            SDL_PushEvent(&escape);
        }
    });
    EXPECT_TRUE(engine->application().quitRequested());
    EXPECT_LT(frames, 20) << "Escape ended the watching";
    EXPECT_EQ(touchesSeen, 0);
    EXPECT_TRUE(focusKept);
    EXPECT_EQ(engine->ui().screenSize(), UiSystem::kDefaultScreenSize)
        << "the window's size is not the game's";
}

}  // namespace
}  // namespace glumo
