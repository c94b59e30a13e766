// The run scene on a disk that gives out: a gem continue cut short at any write or sync leaves
// the gems on disk as they were (or wholly paid, never between), and a disk that fills during a
// run keeps the game playing, tells the player once and catches up when space returns.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "game/run/Score.hpp"
#include "game/scenes/run/RunGeometry.hpp"
#include "tests/support/DiskImage.hpp"
#include "tests/support/FaultVfs.hpp"
#include "tests/support/RunSceneFixture.hpp"

namespace glumo::game {
namespace {

using testing::DiskImage;
using testing::FaultVfs;

constexpr std::int32_t kWallet = 500;
constexpr std::int32_t kFirstPrice = 100;

// The run on a store opened through the fault-injecting VFS, its ball steered into an obstacle.
struct FaultyRun : testing::RunSceneFixture {
    explicit FaultyRun(const FaultVfs& disk) : RunSceneFixture(1, {.vfs = disk.name()}) {
        WriteFirstStartDefaults();
        store->Set(keys::kGem, kWallet);
        LoadRun();
        RunFor(0.2);
    }
    // Puts an obstacle just ahead in the ball's lane and rolls into it.
    void Die() {
        ClearField();
        const glm::vec3 at = ball().transform().position();
        Object(names::kObstacles[4]).transform().SetPosition({at.x, geometry::kRoadTop, at.z + 6.0f});
        ASSERT_TRUE(RunUntil([&] { return run().dead; }, 2.0));
    }
    void WaitForTheCountdown() {
        ASSERT_TRUE(RunUntil([&] { return !run().dead; }, 6.0));
    }
    std::int32_t GemsOnDisk() const {
        return std::get<std::int32_t>(DiskImage::Of(dir.path()).values.at(keys::kGem.name()));
    }
};

TEST(SaveFaultTest, AGemContinueCutShortAtAnyWriteLeavesTheGemsAsTheyWereOrWhollyPaid) {
    FaultVfs disk;
    int writes = 0;
    int syncs = 0;
    {
        FaultyRun r(disk);
        r.Die();
        disk.ResetCounts();
        r.run().gemrespawn();
        writes = disk.count(FaultVfs::Op::Write);
        syncs = disk.count(FaultVfs::Op::Sync);
    }
    ASSERT_GT(writes, 0);

    struct Fault {
        FaultVfs::Op op;
        int steps;
    };
    for (const Fault& fault : {Fault{FaultVfs::Op::Write, writes}, Fault{FaultVfs::Op::Sync, syncs}}) {
        for (int n = 1; n <= fault.steps; ++n) {
            SCOPED_TRACE((fault.op == FaultVfs::Op::Write ? "write " : "sync ") + std::to_string(n));
            FaultyRun r(disk);
            r.Die();
            const std::int32_t before = r.store->Get(keys::kGem);
            disk.FailFrom(fault.op, n);
            r.run().gemrespawn();

            EXPECT_EQ(r.store->Get(keys::kGem), before - kFirstPrice) << "paid in play";
            const std::int32_t onDisk = r.GemsOnDisk();
            if (fault.op == FaultVfs::Op::Write) {
                EXPECT_EQ(onDisk, before) << "a crash here leaves the gems as they were";
            } else {
                // A sync that fails after the commit reached the file: the continue is wholly paid.
                EXPECT_TRUE(onDisk == before || onDisk == before - kFirstPrice) << onDisk;
            }
            r.WaitForTheCountdown();
            EXPECT_TRUE(r.engine.storeNotice().current().visible);
            EXPECT_EQ(r.engine.storeNotice().current().text, "progress cannot be saved: the disk is full");

            disk.Heal();
            r.store->Save();  // as at the next scene change
            EXPECT_EQ(r.GemsOnDisk(), before - kFirstPrice) << "the disk catches up";
        }
    }
}

TEST(SaveFaultTest, ADiskThatFillsDuringARunKeepsItPlayingAndWarnsOnce) {
    FaultVfs disk;
    FaultyRun r(disk);
    disk.FailAll(FaultVfs::Op::Write);

    r.Die();  // credits the run's gems and writes the high score: both refused
    EXPECT_GT(r.store->Get(keys::kHighScore), 0.0f);
    EXPECT_TRUE(r.engine.storeNotice().current().visible);
    std::int32_t gems = r.store->Get(keys::kGem);
    r.run().gemrespawn();
    EXPECT_EQ(r.store->Get(keys::kGem), gems - kFirstPrice) << "play goes on with the values in memory";
    r.WaitForTheCountdown();
    const float scoreAtResume = r.Get<Score>(names::kScore).scoreartis;
    r.RunFor(7.0);  // the notice's time is up
    EXPECT_FALSE(r.engine.storeNotice().current().visible);
    EXPECT_GT(r.Get<Score>(names::kScore).scoreartis, scoreAtResume) << "the run goes on";
    r.Die();
    gems = r.store->Get(keys::kGem);
    r.run().gemrespawn();
    EXPECT_EQ(r.store->Get(keys::kGem), gems - 2 * kFirstPrice) << "the price doubled";
    r.WaitForTheCountdown();

    EXPECT_EQ(r.store->notices().size(), 1u);
    EXPECT_EQ(r.engine.storeNotice().shownCount(), 1u) << "the player is told once";
    EXPECT_FALSE(r.engine.storeNotice().current().visible);
    EXPECT_EQ(r.log.Count("settings could not be written to"), 1u);
    EXPECT_EQ(r.GemsOnDisk(), kWallet) << "the file as the disk filled";

    disk.Heal();
    r.RunFor(1.5);  // back on the road
    r.Die();        // the next write carries everything still unsaved
    const DiskImage image = DiskImage::Of(r.dir.path());
    EXPECT_EQ(image.values.at(keys::kGem.name()), SettingsStore::Value(r.store->Get(keys::kGem)));
    EXPECT_EQ(image.values.at(keys::kHighScore.name()), SettingsStore::Value(r.store->Get(keys::kHighScore)));
    EXPECT_TRUE(r.store->unsaved().empty());
}

}  // namespace
}  // namespace glumo::game
