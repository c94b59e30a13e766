// Every scene the player can reach paces its own frames: walked from the menu through the shop
// and back to a run by the player's own buttons, each scene, left alone on the simulated clock,
// shows 60 frames a second. A scene without a pacer would run unpaced at whatever cap the scene
// before it left behind (the clock would not move at all here).
#include <gtest/gtest.h>

#include "game/common/SaveKeys.hpp"
#include "game/common/SceneNames.hpp"
#include "game/scenes/menu/MenuObjectNames.hpp"
#include "game/scenes/shop/ShopObjectNames.hpp"
#include "tests/support/MenuSceneFixture.hpp"

namespace glumo::game {
namespace {

using testing::MenuSceneFixture;

// Real seconds that `frames` frames of the active scene take when the platform itself never
// waits: all of it is the scene's own pacing.
double PacedSeconds(MenuSceneFixture& f, int frames) {
    const double start = f.platform.clock().Now();
    for (int i = 0; i < frames; ++i) f.engine.Frame();
    return f.platform.clock().Now() - start;
}

TEST(ScenePacing, EverySceneThePlayerReachesShowsSixtyFramesASecond) {
    MenuSceneFixture f;
    f.WriteFirstStartDefaults();
    WriteFirstStartMarker(*f.store);
    f.store->Set(keys::kMustVote, values::kIki);  // past the rating prompt
    f.LoadMenu();

    struct Visit {
        const char* scene;
        const char* button;  // the button that leaves it for the next visit's scene
    };
    const Visit visits[] = {
        {kMenuScene, menunames::kMarketbtn},
        {kShopScene, shopnames::kBactomenu},
        {kMenuScene, menunames::kBtn},
        {kRunScene, nullptr},
    };
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.scene);
        ASSERT_TRUE(f.RunUntilScene(visit.scene, 5.0));
        f.Step(5);  // settled in
        EXPECT_NEAR(PacedSeconds(f, 60), 1.0, 1e-3);
        if (visit.button != nullptr) f.Tap(visit.button);
    }
}

}  // namespace
}  // namespace glumo::game
