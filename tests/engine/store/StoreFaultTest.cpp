// The store on a disk that lets it down, through a VFS that fails chosen writes, syncs and opens:
// play goes on with the values in memory, every failure is counted in the log, the player is told
// once, and the file never holds half of a commit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/store/StoreNotice.hpp"
#include "tests/support/DiskImage.hpp"
#include "tests/support/FaultVfs.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;
using testing::DiskImage;
using testing::FaultVfs;
using Op = FaultVfs::Op;

struct StoreFaultTest : ::testing::Test {
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    FaultVfs disk;
    testing::TempDir temp_;
    fs::path dir;

    void SetUp() override {
        dir = temp_.path();
        Reset();
    }
    void Reset() {
        disk.Heal();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    std::unique_ptr<SettingsStore> Open() { return SettingsStore::Open(dir, log, {.vfs = disk.name()}); }
    // Files the store left behind under temporary names.
    int Leftovers() const {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            n += name.find(".new") != std::string::npos || name.find("-new") != std::string::npos ||
                         name.find(".restoring") != std::string::npos ||
                         name.find(".corrupt-") != std::string::npos
                     ? 1
                     : 0;
        }
        return n;
    }
};

TEST_F(StoreFaultTest, AFullDiskKeepsPlayGoingSaysSoOnceAndCatchesUpWhenSpaceReturns) {
    for (const int code : {SQLITE_FULL, SQLITE_IOERR}) {
        SCOPED_TRACE(code);
        Reset();
        log.Clear();
        auto store = Open();
        ASSERT_TRUE(store->persistent());
        store->SetInt("GEM", 10);

        disk.FailAll(Op::Write, code);
        for (int i = 1; i <= 100; ++i) {
            store->SetInt("GEM", 10 + i);
            store->SetFloat("HighScore", static_cast<float>(i));
        }
        EXPECT_EQ(store->GetInt("GEM"), 110) << "play goes on with the values in memory";
        EXPECT_EQ(store->GetFloat("HighScore"), 100.0f);
        // 200 failures: the first at once, then one line at every doubling, each with the count.
        EXPECT_EQ(log.Count("settings could not be written to"), 1u);
        EXPECT_EQ(log.Count("writes have failed so far"), 7u);
        EXPECT_EQ(log.Count("128 writes have failed so far"), 1u);
        ASSERT_EQ(store->notices().size(), 1u) << "the player is told once";
        EXPECT_EQ(store->notices()[0], code == SQLITE_FULL ? "progress cannot be saved: the disk is full"
                                                           : "progress cannot be saved");
        EXPECT_EQ(DiskImage::Of(dir).values.at("GEM"), SettingsStore::Value(10)) << "the file as it was";

        disk.Heal();
        store->SetString("music", "on");  // the next write carries every value still unsaved
        EXPECT_TRUE(store->unsaved().empty());
        EXPECT_EQ(log.Count("settings reach"), 1u);
        EXPECT_EQ(log.Count("200 writes had failed"), 1u);
        const DiskImage image = DiskImage::Of(dir);
        EXPECT_TRUE(image.intact);
        EXPECT_EQ(image.values.at("GEM"), SettingsStore::Value(110));
        EXPECT_EQ(image.values.at("HighScore"), SettingsStore::Value(100.0f));
        EXPECT_EQ(image.values.at("music"), SettingsStore::Value(std::string("on")));

        ASSERT_EQ(store->notices().size(), 2u);
        EXPECT_TRUE(store->noticeOver(0)) << "the notice goes when writes succeed again";
        EXPECT_EQ(store->notices()[1], SettingsStore::kSavedAgainNotice);

        disk.FailAll(Op::Write, code);
        store->SetInt("GEM", 1);
        EXPECT_EQ(store->notices().size(), 3u) << "a new run of failures is told again";
        EXPECT_FALSE(store->noticeOver(2));
        disk.Heal();
    }
}

TEST_F(StoreFaultTest, AFailedSyncLosesNothing) {
    auto store = Open();
    store->SetInt("GEM", 1);
    disk.FailNth(Op::Sync, 1, SQLITE_IOERR);
    store->SetInt("GEM", 2);
    EXPECT_EQ(log.Count("could not be written"), 1u);
    store->SetString("renk", "mavi2");
    EXPECT_TRUE(store->unsaved().empty());
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("GEM"), 2);
    EXPECT_EQ(reopened->GetString("renk"), "mavi2");
}

// A commit whose bytes were written but whose flush failed: the log says so as it is (written, not
// confirmed), and the next change writes it again.
TEST_F(StoreFaultTest, ACommitWhoseFlushFailedIsSaidAsItIs) {
    auto store = Open();
    store->SetInt("GEM", 1);
    disk.FailNth(Op::Sync, 1, SQLITE_IOERR_FSYNC);
    store->SetInt("GEM", 2);
    EXPECT_EQ(log.Count("settings could not be written"), 0u);
    EXPECT_EQ(log.Count("settings were written to " + store->path().string() +
                        ", but the disk did not confirm that they are kept (disk I/O error); they are "
                        "written again with the next change"),
              1u);
    EXPECT_EQ(DiskImage::Of(dir).values.at("GEM"), SettingsStore::Value(2)) << "the bytes are there";
    EXPECT_TRUE(store->notices().empty()) << "nothing the player should worry about yet";
    store->SetString("renk", "mavi2");
    EXPECT_TRUE(store->unsaved().empty());
    store.reset();
    EXPECT_EQ(log.Count("were not saved"), 0u);
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("GEM"), 2);
}

// A save on a disk with no room left still loads: the store needs no shared-memory file, and what
// cannot be written is said in so many words.
TEST_F(StoreFaultTest, OnAFullDiskAtStartTheSavedValuesStillLoad) {
    {
        auto store = Open();
        store->SetInt("GEM", 900);
        store->SetFloat("HighScore", 5727.0f);
    }
    disk.FailAll(Op::Write);
    disk.FailAll(Op::ShmMap);
    disk.ResetCounts();
    log.Clear();
    auto store = Open();
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->GetInt("GEM"), 900);
    EXPECT_EQ(store->GetFloat("HighScore"), 5727.0f);
    EXPECT_EQ(disk.count(Op::ShmMap), 0) << "no shared memory is ever asked for";
    EXPECT_EQ(log.Count("the last good copy of " + store->path().string() +
                        " could not be refreshed (database or disk is full)"),
              1u);
    EXPECT_EQ(log.Count("could not be written"), 0u) << "nothing was written yet";
    EXPECT_EQ(Leftovers(), 0);
    store->SetInt("GEM", 800);
    EXPECT_EQ(log.Count("settings could not be written to " + store->path().string() +
                        " (database or disk is full)"),
              1u);
}

// A disk with a little room left: the game's own WAL is folded and cut back, so it never fills
// the disk; a commit that still finds no room is tried again once the WAL is folded, and when
// there is truly no room the notice goes as soon as writes reach the file again.
TEST_F(StoreFaultTest, ANearlyFullDiskIsNeverFilledByTheGamesOwnLog) {
    auto store = Open();
    for (int i = 0; i < 40; ++i) store->SetInt("item" + std::to_string(i) + "durum", 0);
    store->Save();
    // Less room than the WAL may hold before it is folded: a commit runs out of space.
    disk.LimitSpace(disk.used() + SettingsStore::kWalBytesKept / 2);
    const fs::path wal = dir / "settings.db-wal";
    std::uintmax_t longest = 0;
    for (int i = 1; i <= 600; ++i) {
        store->SetInt("GEM", i);
        store->SetFloat("HighScore", static_cast<float>(i));
        longest = std::max(longest, fs::exists(wal) ? fs::file_size(wal) : 0);
    }
    EXPECT_GT(disk.failures(), 0) << "the disk did run out of room";
    EXPECT_TRUE(store->unsaved().empty()) << "every write reached the file";
    EXPECT_EQ(log.Count("could not be written"), 0u);
    EXPECT_TRUE(store->notices().empty());
    EXPECT_LE(longest, static_cast<std::uintmax_t>(SettingsStore::kWalBytesKept)) << "the WAL stays bounded";
    const DiskImage image = DiskImage::Of(dir);
    EXPECT_TRUE(image.intact);
    EXPECT_EQ(image.values.at("GEM"), SettingsStore::Value(600));

    // No room at all: the notice, and it goes when writes succeed again.
    store->Save();
    disk.LimitSpace(disk.used());
    StoreFaultTest::log.Clear();
    for (int i = 1; i <= 10; ++i) store->SetInt("GEM", 1000 + i);
    ASSERT_EQ(store->notices().size(), 1u);
    EXPECT_EQ(store->notices()[0], "progress cannot be saved: the disk is full");
    SimulatedClock clock;
    StoreNotice notice(*store, clock);
    notice.Update();
    EXPECT_TRUE(notice.current().visible);
    clock.Advance(1.0);
    disk.Heal();
    store->SetInt("GEM", 2000);
    EXPECT_TRUE(store->unsaved().empty());
    EXPECT_TRUE(store->noticeOver(0));
    ASSERT_EQ(store->notices().size(), 2u);
    notice.Update();
    EXPECT_EQ(notice.current().text, SettingsStore::kSavedAgainNotice) << "the notice went at once";
    EXPECT_EQ(DiskImage::Of(dir).values.at("GEM"), SettingsStore::Value(2000));
}

// A notice still waiting behind another is never shown once its condition is over.
TEST_F(StoreFaultTest, AQueuedNoticeNeverOutlastsItsCondition) {
    auto store = Open();
    SimulatedClock clock;
    StoreNotice notice(*store, clock);
    disk.FailAll(Op::Write);
    store->SetInt("GEM", 1);
    disk.Heal();
    store->SetInt("GEM", 2);
    disk.FailAll(Op::Write);
    store->SetInt("GEM", 3);
    disk.Heal();
    store->SetInt("GEM", 4);
    ASSERT_EQ(store->notices().size(), 4u);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60; ++frame) {
        const std::size_t before = notice.shownCount();
        notice.Update();
        if (notice.shownCount() > before) shown.push_back(notice.current().text);
        clock.Advance(1.0);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{SettingsStore::kSavedAgainNotice, SettingsStore::kSavedAgainNotice}));
}

// Every open, write and sync of a first start, failed in turn: the game always starts (on a store
// that works, or in memory with the notice), and what is on disk is a sound store or nothing.
TEST_F(StoreFaultTest, AFreshStartCutShortAtAnyStepLeavesNothingHalfMade) {
    disk.ResetCounts();
    { Open()->SetInt("GEM", 1); }
    const std::pair<Op, int> kinds[] = {{Op::Open, disk.count(Op::Open)},
                                        {Op::Write, disk.count(Op::Write)},
                                        {Op::Sync, disk.count(Op::Sync)}};
    for (const auto& [op, steps] : kinds) {
        ASSERT_GT(steps, 0);
        for (int n = 1; n <= steps + 1; ++n) {
            SCOPED_TRACE(std::to_string(static_cast<int>(op)) + ", step " + std::to_string(n));
            Reset();
            disk.FailNth(op, n, SQLITE_IOERR);
            {
                auto store = Open();
                EXPECT_TRUE(store->persistent() || !store->notices().empty());
                store->SetInt("GEM", 1);
                EXPECT_EQ(store->GetInt("GEM"), 1);
            }
            disk.Heal();
            EXPECT_EQ(Leftovers(), 0);
            if (fs::exists(dir / "settings.db.last-good")) {
                const fs::path copy = dir / "copy";
                fs::create_directories(copy);
                fs::copy_file(dir / "settings.db.last-good", copy / SettingsStore::kFileName);
                const DiskImage image = DiskImage::Of(copy);
                EXPECT_TRUE(image.intact && !image.keptAside) << "the last good copy is sound";
                fs::remove_all(copy);
            }
            if (fs::exists(dir / SettingsStore::kFileName)) {
                auto store = Open();
                EXPECT_TRUE(store->persistent());
                EXPECT_EQ(Leftovers(), 0) << "the file it left opens as a sound store";
            }
        }
    }
}

}  // namespace
}  // namespace glumo
