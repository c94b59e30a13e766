// The first start's defaults and marker with the disk giving out at each write and each sync in
// turn: what a crash at that moment leaves is no default or every one, the marker never without
// them, and the game goes on with all of them in memory until the disk takes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/SaveKeys.hpp"
#include "tests/support/DiskImage.hpp"
#include "tests/support/FaultVfs.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo::game {
namespace {

namespace fs = std::filesystem;
using testing::DiskImage;
using testing::FaultVfs;

// How many of the first-start defaults the image holds with their first-start values, and
// whether it holds the marker.
struct Defaults {
    std::size_t written = 0;
    bool marker = false;
};
Defaults InImage(const DiskImage& image) {
    Defaults found;
    for (const SaveKey& key : AllSaveKeys()) {
        const auto it = image.values.find(key.name);
        if (it == image.values.end()) continue;
        if (key.firstStart == FirstStart::Default && it->second == key.firstStartValue) ++found.written;
        if (key.firstStart == FirstStart::Marker) found.marker = true;
    }
    return found;
}

TEST(FirstStartFaultTest, AFirstStartCutShortAtAnyWriteLeavesNoDefaultOrEveryOne) {
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    FaultVfs disk;
    const testing::TempDir temp;
    const fs::path dir = temp.path() / "save";
    std::size_t defaults = 0;
    for (const SaveKey& key : AllSaveKeys()) defaults += key.firstStart == FirstStart::Default ? 1 : 0;

    const auto fresh = [&] {
        fs::remove_all(dir);
        return SettingsStore::Open(dir, log, {.vfs = disk.name()});
    };
    int writes = 0;
    int syncs = 0;
    {
        auto store = fresh();
        disk.ResetCounts();
        WriteFirstStartDefaults(*store);
        WriteFirstStartMarker(*store);
        writes = disk.count(FaultVfs::Op::Write);
        syncs = disk.count(FaultVfs::Op::Sync);
    }
    ASSERT_GT(writes, 0);
    ASSERT_GT(syncs, 0);

    struct Fault {
        FaultVfs::Op op;
        int code;
        int steps;
    };
    for (const Fault& fault :
         {Fault{FaultVfs::Op::Write, SQLITE_FULL, writes}, Fault{FaultVfs::Op::Sync, SQLITE_IOERR, syncs}}) {
        for (int n = 1; n <= fault.steps; ++n) {
            SCOPED_TRACE((fault.op == FaultVfs::Op::Write ? "write " : "sync ") + std::to_string(n));
            auto store = fresh();
            ASSERT_TRUE(store->persistent());
            disk.FailFrom(fault.op, n, fault.code);

            WriteFirstStartDefaults(*store);
            const Defaults afterDefaults = InImage(DiskImage::Of(dir));
            EXPECT_TRUE(afterDefaults.written == 0 || afterDefaults.written == defaults)
                << afterDefaults.written;
            EXPECT_FALSE(afterDefaults.marker);

            WriteFirstStartMarker(*store);
            const DiskImage image = DiskImage::Of(dir);
            EXPECT_TRUE(image.intact);
            const Defaults afterMarker = InImage(image);
            if (afterMarker.marker) {
                EXPECT_EQ(afterMarker.written, defaults) << "the marker never lands without every default";
            } else {
                EXPECT_TRUE(afterMarker.written == 0 || afterMarker.written == defaults)
                    << afterMarker.written;
            }
            EXPECT_EQ(store->values().size(), defaults + 1) << "the game goes on with all of them";

            disk.Heal();
            store->Save();  // the disk is back: what was still unsaved goes now
            EXPECT_EQ(InImage(DiskImage::Of(dir)).written, defaults);
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace glumo::game
