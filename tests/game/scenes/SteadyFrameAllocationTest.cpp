// The run scene in a steady stretch of play allocates nothing: once it has warmed up, frames
// with a lane change, a jump, a gem taken and a jetpack flight make no call to operator new from
// our code, and neither does the recording of its replay (inputs, clock ticks, a checkpoint of the
// state every second, a block written after each). The counter replaces operator new for this
// executable only.
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "app/Replays.hpp"
#include "engine/replay/ReplayWriter.hpp"
#include "engine/replay/StateHash.hpp"
#include "game/scenes/run/RunGeometry.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "tests/support/AllocationCounter.hpp"
#include "tests/support/RunSceneFixture.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo::game {
namespace {

namespace geo = geometry;

struct SteadyFrameAllocationTest : ::testing::Test, testing::RunSceneFixture {
    // What one stretch of play did, so that the test knows it covered what it claims.
    struct Played {
        bool changedLane = false;
        bool jumped = false;
        bool tookGem = false;
        bool flew = false;
    };

    // A lane change (to the side given), a jump, once landed a gem row in the ball's lane, then
    // the jetpack pickup and its whole flight (a routine, tweens, the field cleared and regrown).
    Played PlayStretch(float side) {
        Played played;
        const float laneBefore = ball().transform().position().x;
        Swipe({120.0f * side, 0.0f});
        RunFor(0.3);
        played.changedLane = ball().transform().position().x != laneBefore;

        Swipe({0.0f, 120.0f});
        played.jumped =
            RunUntil([&] { return ball().transform().position().y > geo::kBallRestY + 1.0f; }, 1.0) &&
            RunUntil([&] { return karakter().zipladurum == 1; }, 2.0);

        const int gems = karakter().i;
        const glm::vec3 at = ball().transform().position();
        Object(names::kGemRows[0]).transform().SetPosition({at.x, geo::kLowGemY, at.z + 6.0f});
        played.tookGem = RunUntil([&] { return karakter().i > gems; }, 2.0);
        RunFor(0.5);

        const glm::vec3 here = ball().transform().position();
        Object(names::kJetpeck).transform().SetPosition({here.x, geo::kJetpackPickupY, here.z + 6.0f});
        played.flew = RunUntil([&] { return karakter().yeri == 1; }, 2.0) &&
                      RunUntil([&] { return karakter().yeri == 0; }, 10.0) &&
                      RunUntil([&] { return karakter().zipladurum == 1; }, 4.0);
        RunFor(0.5);
        return played;
    }
};

struct Recorded {
    Recorded(Engine& engine, const std::filesystem::path& file)
        : state({engine.scene(), engine.time(), engine.random(), engine.store(), engine.scenes()}) {
        app::RegisterComponentHashes(state);
        writer.emplace(replay::ReplayWriter::Parts{state, engine.time(), engine.ui(), engine.application(),
                                                   engine.clock(), engine.log()},
                       std::vector{file}, replay::ReplayHeader{"test", 1, "OYUN", 0, {}});
        engine.SetRecorder(&*writer);
    }
    replay::StateHash state;
    std::optional<replay::ReplayWriter> writer;
};

TEST_F(SteadyFrameAllocationTest, LaneChangesJumpsAndGemsAllocateNothingOnceWarm) {
    WriteFirstStartDefaults();  // sound on: the jump and gem sounds play too
    const testing::TempDir folder;
    const std::filesystem::path file = folder.path() / "steady.glumo-replay";
    const Recorded recorded(engine, file);
    LoadRun();
    RunFor(1.0);
    ClearField();
    ClearField();  // the obstacles now stand far beyond what the stretches roll over

    // Warm-up: every buffer reaches the size a stretch needs.
    const Played warm = PlayStretch(1.0f);
    ASSERT_TRUE(warm.changedLane && warm.jumped && warm.tookGem && warm.flew);

    testing::AllocationCounter::Start();
    const Played counted = PlayStretch(-1.0f);
    RunFor(3.0);  // and on down the road, past segment and theme markers
    const testing::AllocationCounter::Report report = testing::AllocationCounter::Stop();

    EXPECT_TRUE(counted.changedLane);
    EXPECT_TRUE(counted.jumped);
    EXPECT_TRUE(counted.tookGem);
    EXPECT_TRUE(counted.flew);
    EXPECT_FALSE(run().dead);
    EXPECT_EQ(report.count, 0u) << "first allocation from " << report.firstCallSite << "\n"
                                << report.firstStack;
    EXPECT_TRUE(recorded.writer->writing());
    engine.SetRecorder(nullptr);
}

}  // namespace
}  // namespace glumo::game
