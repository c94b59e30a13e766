// The places a save can find itself in: a read-only folder, a folder that cannot be entered, a
// folder whose name cannot be flushed, and paths near SQLite's limit. Each is made for real (a
// read-only mount, or a player without the rights); a test that cannot make its place skips and
// says why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "tests/support/FaultVfs.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;
constexpr uid_t kNobody = 65534;

Log Captured() {
    return Log(Log::Options{.toStderr = false, .filePath = {}, .capture = true});
}

// Runs `check` as a player without root's rights (in a child process when this one is root);
// the check returns what went wrong, empty when nothing did.
std::string AsPlayer(const std::function<std::string()>& check) {
    if (::geteuid() != 0) return check();
    int ends[2];
    if (::pipe(ends) != 0) return "no pipe";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        std::string failure =
            ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 ? check() : "cannot become nobody";
        const ssize_t written = ::write(ends[1], failure.data(), failure.size());
        std::_Exit(written == static_cast<ssize_t>(failure.size()) ? 0 : 1);
    }
    ::close(ends[1]);
    std::string failure;
    char buffer[512];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        failure.append(buffer, static_cast<std::size_t>(got));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failure += " (the player's process failed)";
    return failure;
}

struct StorePlaceTest : ::testing::Test {
    testing::TempDir temp;
    fs::path dir = temp.path() / "save";

    void SetUp() override {
        // The player's process must reach the folder to be denied only what each test denies.
        fs::permissions(temp.path(), fs::perms::all);
    }
    void MakeSave() const {
        Log log = Captured();
        auto store = SettingsStore::Open(dir, log);
        store->SetInt("GEM", 900);
        store->SetFloat("HighScore", 5727.0f);
        store->SetString("HAT", "sapka");
    }
};

// A read-only folder (a read-only mount when this runs as root, whom permissions do not stop).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& folder) : view_(folder.string() + "-ro") {
        fs::create_directories(view_);
        if (::geteuid() == 0) {
            mounted_ = ::mount(folder.c_str(), view_.c_str(), nullptr, MS_BIND, nullptr) == 0;
            if (!mounted_) {
                reason_ = "this system lets no folder be mounted read-only here";
                return;
            }
            if (::mount(nullptr, view_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                reason_ = "this system lets no folder be mounted read-only here";
        } else {
            fs::remove(view_);
            fs::rename(folder, view_);
            for (const auto& entry : fs::directory_iterator(view_))
                fs::permissions(entry.path(), fs::perms::owner_read, fs::perm_options::replace);
            fs::permissions(view_, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        }
    }
    ~ReadOnlyFolder() {
        if (mounted_) {
            ::umount2(view_.c_str(), MNT_DETACH);
        } else {
            std::error_code ignored;
            fs::permissions(view_, fs::perms::owner_all, fs::perm_options::replace, ignored);
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    [[nodiscard]] const fs::path& path() const { return view_; }
    [[nodiscard]] const std::string& whyNot() const { return reason_; }

private:
    fs::path view_;
    bool mounted_ = false;
    std::string reason_;
};

TEST_F(StorePlaceTest, AReadOnlySaveLoadsEveryValueAndPlaysWithTheNotice) {
    MakeSave();
    const ReadOnlyFolder readOnly(dir);
    if (!readOnly.whyNot().empty()) GTEST_SKIP() << readOnly.whyNot();
    const auto before = fs::last_write_time(readOnly.path() / SettingsStore::kFileName);

    Log log = Captured();
    auto store = SettingsStore::Open(readOnly.path(), log);
    EXPECT_FALSE(store->inUse());
    EXPECT_EQ(store->GetInt("GEM"), 900);
    EXPECT_EQ(store->GetFloat("HighScore"), 5727.0f);
    EXPECT_EQ(store->GetString("HAT"), "sapka");
    ASSERT_EQ(store->notices().size(), 1u);
    EXPECT_EQ(store->notices()[0],
              std::string(SettingsStore::kCannotSaveNotice) + SettingsStore::kReadOnlyReason);
    store->SetInt("GEM", 950);
    EXPECT_EQ(store->GetInt("GEM"), 950) << "play goes on in memory";
    store.reset();
    EXPECT_EQ(fs::last_write_time(readOnly.path() / SettingsStore::kFileName), before);
}

TEST_F(StorePlaceTest, AFolderThatCannotBeEnteredIsRefusedAndNothingIsMadeElsewhere) {
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::none, fs::perm_options::replace);
    const fs::path working = temp.path() / "working";
    fs::create_directories(working);
    fs::permissions(working, fs::perms::all);
    const std::string failure = AsPlayer([&]() -> std::string {
        if (::chdir(working.c_str()) != 0) return "cannot enter the working folder";
        if (::access(dir.c_str(), X_OK) == 0) return "SKIP";
        Log log = Captured();
        testing::FaultVfs disk;
        auto store = SettingsStore::Open(dir, log, {.vfs = disk.name()});
        store->SetInt("GEM", 5);
        std::string wrong;
        if (store->persistent()) wrong += "it saves; ";
        if (log.Count("the folder cannot be entered") != 1) wrong += "the log does not say so; ";
        if (disk.count(testing::FaultVfs::Op::Open) != 0) wrong += "SQLite opened a file; ";
        if (store->notices().size() != 1) wrong += "no notice; ";
        if (store->GetInt("GEM") != 5) wrong += "the value is lost; ";
        return wrong;
    });
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
    if (failure == "SKIP") GTEST_SKIP() << "a folder without rights can still be entered here";
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(fs::is_empty(working)) << "nothing was made in the working folder";
}

// A link to nothing where the save should be is kept aside like a bad file, never renamed over.
TEST_F(StorePlaceTest, ALinkToNothingIsKeptAsideAndSaid) {
    fs::create_directories(dir);
    const fs::path gone = temp.path() / "elsewhere" / "settings.db";
    fs::create_symlink(gone, dir / SettingsStore::kFileName);
    Log log = Captured();
    {
        auto store = SettingsStore::Open(dir, log);
        EXPECT_TRUE(store->persistent());
        store->SetInt("GEM", 3);
    }
    EXPECT_EQ(log.Count("it is a link to a file that does not exist"), 1u);
    std::size_t links = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (fs::is_symlink(entry.symlink_status())) {
            ++links;
            EXPECT_NE(entry.path().filename().string().find(".corrupt-"), std::string::npos);
            EXPECT_EQ(fs::read_symlink(entry.path()), gone) << "the link is kept as it was";
        }
    }
    EXPECT_EQ(links, 1u);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / SettingsStore::kFileName)));
}

// A save the player may not read is left where it is and said, never replaced by a fresh one.
TEST_F(StorePlaceTest, ASaveThePlayerCannotReadIsLeftAndSaid) {
    MakeSave();
    fs::permissions(dir, fs::perms::all);
    const fs::path file = dir / SettingsStore::kFileName;
    const std::string bytesBefore = std::to_string(fs::file_size(file));
    fs::permissions(file, fs::perms::none, fs::perm_options::replace);
    const std::string failure = AsPlayer([&]() -> std::string {
        if (::access(file.c_str(), R_OK) == 0) return "SKIP";
        Log log = Captured();
        auto store = SettingsStore::Open(dir, log);
        store->SetInt("GEM", 1);
        std::string wrong;
        if (store->persistent()) wrong += "it saves; ";
        if (log.Count("settings cannot be read from " + file.string() + " (Permission denied); it is left") !=
            1)
            wrong += "the log does not say so; ";
        if (store->notices().size() != 1) wrong += "no notice; ";
        return wrong;
    });
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    if (failure == "SKIP") GTEST_SKIP() << "a file without rights can still be read here";
    EXPECT_EQ(failure, "");
    EXPECT_EQ(std::to_string(fs::file_size(file)), bytesBefore);
    Log log = Captured();
    EXPECT_EQ(SettingsStore::Open(dir, log)->GetInt("GEM"), 900) << "the save is as it was";
}

// A folder whose entries can be written but not read: a rename lands, and flushing the folder
// (which needs it open) fails. The store says the file is in place, and uses it.
TEST_F(StorePlaceTest, ARenameTheDiskDidNotConfirmIsSaidAsItIs) {
    fs::create_directories(dir);
    fs::permissions(
        dir,
        fs::perms::owner_write | fs::perms::owner_exec | fs::perms::others_write | fs::perms::others_exec,
        fs::perm_options::replace);
    const std::string failure = AsPlayer([&]() -> std::string {
        if (::open(dir.c_str(), O_RDONLY) >= 0) return "SKIP";
        Log log = Captured();
        {
            auto store = SettingsStore::Open(dir, log);
            store->SetInt("GEM", 7);
            if (!store->persistent()) return "the fresh store is not used";
            if (log.Count("settings cannot be created") != 0) return "the log says it was not created";
            if (log.Count("is in place and its bytes are on the disk, but the disk did not confirm") == 0)
                return "the log does not say what is true";
        }
        Log again = Captured();
        if (SettingsStore::Open(dir, again)->GetInt("GEM") != 7) return "the value is lost";
        return {};
    });
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
    if (failure == "SKIP") GTEST_SKIP() << "a folder without read rights can still be read here";
    EXPECT_EQ(failure, "");
}

// Paths near SQLite's limit of 512 bytes: said once, clearly, at start.
TEST_F(StorePlaceTest, APathNearSQLitesLimitIsSaidOnceAtStart) {
    struct Case {
        std::size_t fileBytes;  // the length of the store file's path
        bool saves;
        const char* said;
    };
    const Case cases[] = {
        {489, true, "no last good copy is kept beside"},
        {505, false, "and SQLite opens no path of 512 bytes or more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileBytes);
        // Folders of at most 200 bytes each, the last one long enough to reach the length asked.
        fs::path folder = temp.path() / std::to_string(c.fileBytes);
        const std::size_t tail = std::strlen("/settings.db");
        while (folder.string().size() + tail + 201 < c.fileBytes) folder /= std::string(200, 'd');
        folder /= std::string(c.fileBytes - tail - folder.string().size() - 1, 'e');
        ASSERT_EQ((folder / SettingsStore::kFileName).string().size(), c.fileBytes);
        for (int start = 0; start < 2; ++start) {
            Log log = Captured();
            auto store = SettingsStore::Open(folder, log);
            store->SetInt("GEM", 10 + start);
            EXPECT_EQ(store->persistent(), c.saves);
            EXPECT_EQ(log.Count(c.said), 1u);
            std::size_t errors = 0;
            for (const Log::Line& line : log.lines()) errors += line.level == LogLevel::Error ? 1 : 0;
            EXPECT_EQ(errors, 1u) << "one line says it all";
        }
    }
}

}  // namespace
}  // namespace glumo
