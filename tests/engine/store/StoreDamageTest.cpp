// Bad save files through the real store: each is kept aside byte for byte with what lay beside
// it, the log says what was wrong and where each file went, and the game starts, from the last
// good copy when there is one.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>

#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;

// Plants damaged save files in a temporary folder, opens the store over them and compares what is
// left on disk, in the log and in the player's notices with what lay there before. A table runs
// each kind of damage twice, without and with a last good copy; the tests after it cover a newer
// format, the age of the restored copy and a copy that is bad as well. Files are compared as whole
// byte strings, so a single altered byte shows. A file that cannot be opened reads as an empty
// string here.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Binary mode keeps newline bytes as they are, and trunc drops the old content, so the file ends
// up holding exactly these bytes; an empty string makes a file of length 0.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// sqlite3_open creates a missing file, which the cases that build a database from nothing depend
// on. A failed ASSERT leaves only this function; the calling test carries on.
void Sql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

struct StoreDamageTest : ::testing::Test {
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    testing::TempDir temp_;
    fs::path dir;

    void SetUp() override {
        dir = temp_.path();
        Reset();
    }
    // Lets one test run many cases in the same folder; files set aside in an earlier case would
    // otherwise be counted in the next.
    void Reset() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    std::unique_ptr<SettingsStore> Open() { return SettingsStore::Open(dir, log); }
    fs::path file() const { return dir / SettingsStore::kFileName; }
    fs::path lastGood() const { return dir / "settings.db.last-good"; }

    // A store of many keys folded into its file, closed, without its last good copy.
    void MakeStore(int keys = 400) {
        Log quiet{Log::Options{.toStderr = false, .filePath = {}, .capture = false}};
        {
            auto store = SettingsStore::Open(dir, quiet);
            auto batch = store->BeginTransaction();
            for (int i = 0; i < keys; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'x'));
        }
        fs::remove(lastGood());
    }
    // The files of an open store as a crash would leave them: the store with a hot WAL (one
    // more write after a checkpoint), copied while it is open.
    void MakeHotStore() {
        MakeStore();
        Log quiet{Log::Options{.toStderr = false, .filePath = {}, .capture = false}};
        const fs::path live = dir / "live";
        fs::create_directories(live);
        fs::rename(file(), live / SettingsStore::kFileName);
        {
            auto store = SettingsStore::Open(live, quiet);
            store->SetString("key1", "changed");
            fs::copy_file(live / "settings.db", file());
            fs::copy_file(live / "settings.db-wal", file().string() + "-wal");
        }
        fs::remove_all(live);
    }
    // Every file of the save folder whose name starts so, by the rest of its name.
    std::map<std::string, std::string> Files(const std::string& prefix) const {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            // The folder's lock file belongs to no save and is never kept aside.
            if (name.starts_with(prefix) && !name.ends_with(SaveFolder::kLockSuffix))
                found[name.substr(prefix.size())] = Bytes(entry.path());
        }
        return found;
    }
};

TEST_F(StoreDamageTest, ABadFileIsKeptAsideWholeAndTheGameStartsFromTheCopyOrFresh) {
    struct Case {
        const char* what;
        // Runs in a folder that Reset has just emptied, and must leave at least one file whose
        // name starts with settings.db.
        std::function<void(StoreDamageTest&)> make;
        const char* logged;  // what was wrong, in words
    };
    const Case cases[] = {
        {"garbage", [](StoreDamageTest& t) { WriteBytes(t.file(), std::string(5000, '\x5a')); },
         "file is not a database"},
        {"truncated",
         [](StoreDamageTest& t) {
             t.MakeStore();
             // Half the length plus 100 bytes ends inside a page. The header at the front
             // survives, so the file still passes for a database but lacks pages it refers to.
             fs::resize_file(t.file(), fs::file_size(t.file()) / 2 + 100);
         },
         "malformed"},
        {"empty", [](StoreDamageTest& t) { WriteBytes(t.file(), ""); }, "it is empty"},
        {"another program's database",
         [](StoreDamageTest& t) {
             Sql(t.file(), "CREATE TABLE photos (id INTEGER); INSERT INTO photos VALUES (1)");
         },
         "a database of another program"},
        {"a table that is not STRICT, with a NULL type",
         [](StoreDamageTest& t) {
             // With application_id and user_version set, the complaint is about the table's
             // definition and not about a foreign program.
             Sql(t.file(),
                 "PRAGMA application_id = 1196182863; PRAGMA user_version = 1; "
                 "CREATE TABLE settings (key TEXT PRIMARY KEY, type TEXT, value); "
                 "INSERT INTO settings VALUES ('GEM', NULL, 5)");
         },
         "not STRICT"},
        {"a row of a kind the store does not know",
         [](StoreDamageTest& t) {
             t.MakeStore(3);
             Sql(t.file(),
                 "PRAGMA ignore_check_constraints = 1; INSERT INTO settings VALUES ('GEM', 'money', 5)");
         },
         "it is damaged: CHECK constraint failed in settings"},
        {"a hot -wal over a bad page, and a -shm",
         [](StoreDamageTest& t) {
             t.MakeHotStore();
             // Page 2, the table's root, lies only in the file: the WAL holds the changed leaf.
             std::fstream page(t.file(), std::ios::binary | std::ios::in | std::ios::out);
             // SQLite numbers pages from 1, so with pages of 4096 bytes page 2 begins at offset
             // 4096.
             page.seekp(4096);
             page << std::string(4096, '\x33');
             page.close();
             // Planted last, after the raw page write; its junk bytes must turn up aside unchanged
             // like the other two files.
             WriteBytes(t.file().string() + "-shm", "another program's shared memory");
         },
         "it is damaged: Page 2: btreeInitPage() returns error code 11"},
        {"a -wal of another database",
         [](StoreDamageTest& t) {
             t.MakeStore(3);
             const fs::path other = t.dir / "other";
             fs::create_directories(other);
             sqlite3* db = nullptr;
             sqlite3_open((other / "photos.db").c_str(), &db);
             sqlite3_exec(db,
                          "PRAGMA journal_mode = WAL; CREATE TABLE photos (id INTEGER); "
                          "INSERT INTO photos VALUES (1)",
                          nullptr, nullptr, nullptr);
             // Copied before sqlite3_close, since closing the last connection would normally fold
             // this -wal into photos.db and delete it.
             fs::copy_file(other / "photos.db-wal", t.file().string() + "-wal");
             sqlite3_close(db);
             fs::remove_all(other);
         },
         "a database of another program"},
        {"an orphan -wal",
         [](StoreDamageTest& t) {
             t.MakeHotStore();
             // The main file goes and its -wal stays, so what is set aside here has no main file
             // among it.
             fs::remove(t.file());
         },
         "its -wal or -shm lies there without the file itself"},
    };
    // A sound save of another start, to plant as the last good copy.
    const fs::path sound = dir.string() + "-sound";
    fs::remove_all(sound);
    { SettingsStore::Open(sound, log)->SetInt("GEM", 900); }
    // Held in memory, as the file is deleted next and every round with a copy plants these bytes
    // anew.
    const std::string copy = Bytes(sound / SettingsStore::kFileName);
    fs::remove_all(sound);

    for (const Case& c : cases) {
        for (const bool withCopy : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (withCopy ? ", with a last good copy" : ", with no copy"));
            Reset();
            c.make(*this);
            // Taken before the copy is planted, so the last good copy is not among the files
            // expected aside.
            const auto before = Files("settings.db");
            ASSERT_FALSE(before.empty());
            if (withCopy) WriteBytes(lastGood(), copy);
            // The counts further down cover only what the store says from here on.
            log.Clear();

            auto store = Open();
            ASSERT_TRUE(store->persistent());
            if (withCopy) {
                EXPECT_EQ(store->GetInt("GEM"), 900) << "the copy stands in";
                EXPECT_EQ(store->values().size(), 1u);
                EXPECT_EQ(store->notices().size(), 1u);
            } else {
                EXPECT_TRUE(store->values().empty()) << "a fresh start";
                EXPECT_TRUE(store->notices().empty());
            }
            store->SetInt("GEM", 3);
            store.reset();
            EXPECT_EQ(Open()->GetInt("GEM"), 3) << "the new store keeps what is written";

            // Whatever lay there before is aside under one name, each file as it was.
            const auto aside = Files("settings.db.corrupt-");
            ASSERT_EQ(aside.size(), before.size());
            // Names aside read stamp, stamp-wal and stamp-shm. The first entry is cut at its dash;
            // without a dash, find gives npos and substr keeps the whole name. The orphan case
            // needs the cut, as its first entry already ends in -wal.
            const std::string stamp = aside.begin()->first.substr(0, aside.begin()->first.find('-'));
            for (const auto& [suffix, bytes] : before) {
                const auto kept = aside.find(stamp + suffix);
                ASSERT_NE(kept, aside.end()) << "settings.db" << suffix << " was not kept aside";
                EXPECT_TRUE(kept->second == bytes) << "settings.db" << suffix << " changed on its way aside";
                EXPECT_EQ(log.Count((dir / ("settings.db.corrupt-" + stamp + suffix)).string()), 1u)
                    << "the log says where settings.db" << suffix << " went";
            }
            // The store has been opened twice since log.Clear(), so a count of 1 also shows that
            // the second opening found nothing wrong.
            EXPECT_EQ(log.Count(c.logged), 1u) << "the log says what was wrong";
            EXPECT_EQ(log.Count("kept it aside"), 1u);
        }
    }
}

TEST_F(StoreDamageTest, AFileOfANewerVersionIsLeftAsItIsAndPlayGoesOnInMemory) {
    MakeStore(3);
    Sql(file(), "PRAGMA user_version = 99");
    const auto before = Files("settings.db");
    auto store = Open();
    EXPECT_FALSE(store->persistent());
    // A store can also be non-persistent because another one holds the save; this tells the two
    // reasons apart.
    EXPECT_FALSE(store->inUse());
    store->SetInt("GEM", 1);
    EXPECT_EQ(store->GetInt("GEM"), 1);
    // Closed before the comparison, so that anything written on closing would show as well.
    store.reset();
    // Names and bytes are compared together, so a new -wal or last good copy beside the file would
    // fail this too.
    EXPECT_EQ(Files("settings.db"), before) << "not a byte changed, nothing kept aside";
    EXPECT_EQ(log.Count("written by a newer version of the game (format 99"), 1u);
}

// Every start whose file is sound leaves a last good copy beside it; a bad file later gives way
// to it, the player is told on screen, and a fresh start comes only when the copy is bad too.
TEST_F(StoreDamageTest, TheLastGoodCopyStandsInForABadFile) {
    {
        auto store = Open();
        store->SetInt("GEM", 1234);
        store->SetFloat("HighScore", 77.0f);
    }
    { Open()->SetInt("GEM", 1300); }  // this start's copy holds 1234; 1300 comes after it
    ASSERT_TRUE(fs::exists(lastGood()));
    const std::string copy = Bytes(lastGood());

    WriteBytes(file(), "damaged by a crash of the disk");
    log.Clear();
    auto store = Open();
    ASSERT_TRUE(store->persistent());
    // 1234 and not 1300: the copy was made when the second start opened the file, before that
    // start wrote its own value.
    EXPECT_EQ(store->GetInt("GEM"), 1234);
    EXPECT_EQ(store->GetFloat("HighScore"), 77.0f);
    EXPECT_EQ(Files("settings.db.corrupt-").size(), 1u) << "the bad file is kept aside as ever";
    EXPECT_EQ(Bytes(lastGood()), copy) << "the copy stays as it was, to fall back on again";
    ASSERT_EQ(store->notices().size(), 1u);
    const std::string& notice = store->notices().front();
    // The time differs from run to run, so only its shape is matched; regex_match has to cover the
    // whole notice, with nothing before or after.
    EXPECT_TRUE(std::regex_match(notice, std::regex("your saved game was damaged; restored the copy from "
                                                    "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d")))
        << notice;
    EXPECT_EQ(log.Count("restored " + file().string() + " from the last good copy"), 1u);

    // The player sees it on screen for a while, then it goes.
    HeadlessPlatform platform;
    Engine engine(platform.clock(), log, *store, 1);
    engine.scenes().Register("A", [](Scene&) {});
    engine.scenes().LoadNow("A");
    platform.Step(engine);
    EXPECT_TRUE(engine.storeNotice().current().visible);
    EXPECT_EQ(engine.storeNotice().current().text, notice);
    // 60 * 7 is 420 more frames, which must outlast the time the notice stays up.
    for (int i = 0; i < 60 * 7; ++i) platform.Step(engine);
    EXPECT_FALSE(engine.storeNotice().current().visible);

    // A restored store has to save like any other: after a reopen the value is this 1240, not the
    // 1234 from the copy.
    store->SetInt("GEM", 1240);
    store.reset();
    EXPECT_EQ(Open()->GetInt("GEM"), 1240);
}

TEST_F(StoreDamageTest, WhenTheCopyIsBadTooTheGameStartsFresh) {
    { Open()->SetInt("GEM", 5); }
    { Open()->SetInt("GEM", 6); }
    WriteBytes(file(), "damaged");
    WriteBytes(lastGood(), "damaged as well");
    auto store = Open();
    ASSERT_TRUE(store->persistent());
    EXPECT_TRUE(store->values().empty());
    // The player is given no notice here, unlike after a restore; what happened is found in the
    // log.
    EXPECT_TRUE(store->notices().empty());
    EXPECT_EQ(log.Count("the last good copy " + lastGood().string() + " cannot stand in"), 1u);
    store.reset();
    // A SQLite database file begins with this text, so finding it shows that the damaged words
    // have given way to a real database.
    EXPECT_TRUE(Bytes(lastGood()).starts_with("SQLite format 3")) << "the fresh start's copy replaces it";
}

}  // namespace
}  // namespace glumo
