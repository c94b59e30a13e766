// Keys and a pad as the game saw them: the desktop's event mapper turns them into focus moves,
// presses, backs and keyboard drags; recorded with a window focus change, then played into a fresh
// engine through the replay player, they make the same game: from the menu's rating prompt into a
// run, a lane to the left and a pause, every checkpoint and the end state agreeing.
#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "app/Replays.hpp"
#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/replay/Checkpoint.hpp"
#include "engine/replay/ReplayPlayer.hpp"
#include "engine/replay/ReplayWriter.hpp"
#include "engine/replay/StateHash.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/SceneNames.hpp"
#include "game/scenes/Scenes.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "platform/sdl/EventMapper.hpp"
#include "tests/platform/sdl/SdlEvents.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo::app {
namespace {

using testing::Key;
using testing::PadButton;
using testing::WindowChange;

using Kind = InputEvent::Kind;

// One session of the game on the headless platform, as the program builds it.
struct Session {
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    std::unique_ptr<SettingsStore> store = SettingsStore::InMemory(log);
    HeadlessPlatform platform;
    Engine engine{platform.clock(), log, *store, 3};
    replay::StateHash state{
        {engine.scene(), engine.time(), engine.random(), engine.store(), engine.scenes()}};

    Session() {
        game::RegisterScenes(engine.scenes());
        RegisterComponentHashes(state);
    }
    [[nodiscard]] std::uint64_t Root() {
        replay::CheckpointTable table;
        table.Take(state);
        return table.root();
    }
};

TEST(ReplayInputTest, KeysPadAndFocusReplayIntoAFreshEngineToTheSameGame) {
    const testing::TempDir temp;
    const std::filesystem::path file = temp.path() / "keys.glumo-replay";
    Session recorded;
    std::uint64_t endState = 0;
    {
        replay::ReplayWriter writer({recorded.state, recorded.engine.time(), recorded.engine.ui(),
                                     recorded.engine.application(), recorded.engine.clock(), recorded.log},
                                    {file}, replay::ReplayHeader{"test", 3, game::kMenuScene, 0, {}});
        recorded.engine.SetRecorder(&writer);
        ASSERT_TRUE(recorded.engine.scenes().LoadNow(game::kMenuScene));
        EventMapper mapper;
        const auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                mapper.BeforeFrame(recorded.engine, recorded.engine.ui().screenSize());
                recorded.platform.Step(recorded.engine);
            }
        };
        // Show the focus, answer the rating prompt, play; then a lane left, a pause, a lost window.
        const std::vector<SDL_Event> events{Key(SDLK_RETURN),
                                            Key(SDLK_RETURN),
                                            PadButton(SDL_CONTROLLER_BUTTON_A),
                                            Key(SDLK_SPACE),
                                            Key(SDLK_LEFT),
                                            Key(SDLK_TAB),
                                            PadButton(SDL_CONTROLLER_BUTTON_B),
                                            WindowChange(SDL_WINDOWEVENT_FOCUS_LOST),
                                            WindowChange(SDL_WINDOWEVENT_FOCUS_GAINED),
                                            Key(SDLK_ESCAPE)};
        for (const SDL_Event& event : events) {
            mapper.Handle(event, recorded.engine, recorded.engine.ui().screenSize());
            frames(40);
        }
        frames(120);
        EXPECT_EQ(recorded.engine.scenes().activeSceneName(), game::kRunScene) << "the keys started a run";
        writer.Finish();
        recorded.engine.SetRecorder(nullptr);
        endState = recorded.Root();
    }

    std::string error;
    const auto replay = replay::ReadReplay(file, KnownSettings(), error);
    ASSERT_TRUE(replay) << error;
    std::set<Kind> kinds;
    for (const replay::Record& r : replay->records) {
        if (r.type == replay::Record::Type::Event) kinds.insert(r.event.kind);
    }
    for (const Kind kind : {Kind::FocusMove, Kind::FocusPress, Kind::FocusBack, Kind::GestureBegin,
                            Kind::TouchMove, Kind::TouchEnd, Kind::AppFocus})
        EXPECT_TRUE(kinds.contains(kind)) << "input kind " << static_cast<int>(kind) << " was not recorded";

    Session played;
    replay::ReplayPlayer player(
        {played.engine.input(), played.engine.ui(), played.engine.sdk(), played.engine.store(),
         played.engine.application(), played.engine.clock(), played.engine.time(), played.state,
         [&](bool focused) { played.engine.PostFocusChanged(focused); }},
        *replay, false);
    player.PrepareStore();
    played.engine.SetRecorder(&player);
    ASSERT_TRUE(played.engine.scenes().LoadNow(replay->header.scene));
    while (player.BeforeFrame()) played.platform.Step(played.engine);
    played.engine.SetRecorder(nullptr);
    EXPECT_FALSE(player.mismatch()) << *player.mismatch();
    EXPECT_TRUE(player.complete());
    EXPECT_EQ(player.checkpointsPassed(), replay->checkpoints);
    EXPECT_GE(replay->checkpoints, 4u);  // game time stands while the run is paused
    EXPECT_EQ(played.Root(), endState);
}

}  // namespace
}  // namespace glumo::app
