// The settings store on real SQLite files in a temporary directory.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <concepts>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "tests/support/DiskImage.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;

// Opens the settings store on a temporary folder, writes, closes and reopens it to see what
// reached the disk. Where the store itself cannot produce a state, a test goes to the file with
// plain SQLite, to plant odd rows, a version or a failing write, or to read what is there. All
// tests share the folder and a captured log whose lines they count. A store has to be closed
// before the same folder is opened again, because a second one is refused while the first lives.
struct SettingsStoreTest : ::testing::Test {
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    testing::TempDir temp_;
    fs::path dir;

    void SetUp() override { dir = temp_.path(); }

    std::unique_ptr<SettingsStore> Open() { return SettingsStore::Open(dir, log); }
    fs::path file() const { return dir / SettingsStore::kFileName; }
    int CorruptCopies() const {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            // A save may be set aside together with its -wal and -shm files. Skipping those two
            // makes one damaged save count as 1 and not as up to 3.
            if (name.starts_with("settings.db.corrupt-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm"))
                ++n;
        }
        return n;
    }
};

TEST_F(SettingsStoreTest, EachTypeSurvivesAReopen) {
    {
        auto store = Open();
        ASSERT_TRUE(store->persistent());
        // The two ends of the 32-bit range, which any narrowing on the way to the file or back
        // would change.
        store->SetInt("GEM", std::numeric_limits<std::int32_t>::max());
        store->SetInt("low", std::numeric_limits<std::int32_t>::min());
        store->SetFloat("HighScore", 1234.5f);
        store->SetString("renk", "mavi1");
        // The quotes and the SQL in this key would break a statement built by pasting text
        // together; the key has to travel as plain data.
        store->SetString("quoted'key\"; DROP TABLE settings; --", "çiçek ☂ ünlü");
        store->SetString("empty", "");
    }  // no Save(): every write is already committed
    auto store = Open();
    EXPECT_EQ(store->GetInt("GEM"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store->GetInt("low"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->GetFloat("HighScore"), 1234.5f);
    EXPECT_EQ(store->GetString("renk"), "mavi1");
    EXPECT_EQ(store->GetString("quoted'key\"; DROP TABLE settings; --"), "çiçek ☂ ünlü");
    // GetString gives an empty string for an absent key too, so only HasKey shows that the empty
    // value was stored.
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty"), "");
    EXPECT_EQ(CorruptCopies(), 0);
}

// A typed key reads and writes only its own type: anything else does not compile.
template <class K, class V>
concept Writes = requires(SettingsStore& s, const K& key, V value) {
    // The concept holds only if this call compiles, so the assertions below can state which calls
    // must be rejected.
    s.Set(key, value);
};
template <class K, class V>
concept ReadsAs = requires(const SettingsStore& s, const K& key) {
    { s.Get(key) } -> std::same_as<V>;
};
// C++ would silently turn a float into an int here; the key's type has to forbid that conversion.
static_assert(Writes<Key<std::int32_t>, std::int32_t> && !Writes<Key<std::int32_t>, float> &&
              !Writes<Key<std::int32_t>, const char*>);
static_assert(Writes<Key<float>, float> && !Writes<Key<float>, double> && !Writes<Key<float>, std::int32_t>);
static_assert(Writes<Key<std::string>, const char*> && !Writes<Key<std::string>, std::int32_t>);
static_assert(ReadsAs<Key<std::int32_t>, std::int32_t> && ReadsAs<Key<float>, float> &&
              ReadsAs<Key<std::string>, std::string>);

TEST_F(SettingsStoreTest, TypedKeysReachTheSameRowsAsTheirNames) {
    const Key<std::int32_t> gem{"GEM"};
    const Key<std::string> renk{"renk"};
    {
        auto store = Open();
        // Crossed on purpose: one value is written by typed key and read by name, the other
        // written by name and read by typed key.
        store->Set(gem, 42);
        store->SetString("renk", "mor2");
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("GEM"), 42);
    EXPECT_EQ(store->Get(renk), "mor2");
    EXPECT_TRUE(store->Has(gem));
    EXPECT_FALSE(store->Has(Key<float>{"HighScore"}));
}

TEST_F(SettingsStoreTest, AbsentAndMismatchedReadsGiveTheEmptyValue) {
    auto store = Open();
    store->SetInt("music", 1);
    struct Case {
        const char* key;
    };
    // One key is absent and the other holds an int; a float or string read gives the same empty
    // value for both.
    for (const char* key : {"never-written", "music"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store->GetFloat(key), 0.0f);
        EXPECT_EQ(store->GetString(key), "");
    }
    EXPECT_EQ(store->GetInt("never-written"), 0);
    EXPECT_FALSE(store->HasKey("never-written"));
    EXPECT_TRUE(store->HasKey("music"));

    EXPECT_EQ(log.Count("the setting \"music\" holds the int 1, not a float"), 1u) << "once per key";
    // The shorter text would also match a complaint from the GetString call, so a count of 1 shows
    // that the second mismatch on this key stayed silent.
    EXPECT_EQ(log.Count("the setting \"music\" holds the int 1"), 1u);

    store->SetString("music", "on");  // a later write of another type replaces the value
    EXPECT_EQ(store->GetInt("music"), 0);
    // Closed first, since the store opened on the next line would otherwise be refused.
    store.reset();
    EXPECT_EQ(Open()->GetString("music"), "on");
}

TEST_F(SettingsStoreTest, NanIsRefusedAndTheOldValueStays) {
    auto store = Open();
    store->SetFloat("HighScore", 10.0f);
    // The write is dropped with one log line. NaN compares false with every number, so a stored
    // one could not be beaten by any score.
    store->SetFloat("HighScore", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store->GetFloat("HighScore"), 10.0f);
    EXPECT_EQ(log.Count("NaN"), 1u);
    store.reset();
    EXPECT_EQ(Open()->GetFloat("HighScore"), 10.0f);
}

TEST_F(SettingsStoreTest, ATransactionCommitsItsWritesTogether) {
    auto store = Open();
    {
        // The writes belong to this object's scope: its end commits them, and until then the file
        // shows none.
        auto purchase = store->BeginTransaction();
        store->SetInt("GEM", 50);
        store->SetInt("mavi2durum", 0);
        store->SetString("renk", "mavi2");
        // A crash before the scope ends would leave none of it.
        EXPECT_TRUE(testing::DiskImage::Of(dir).values.empty());
    }
    EXPECT_EQ(testing::DiskImage::Of(dir).values.size(), 3u);
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("GEM"), 50);
    EXPECT_EQ(reopened->GetString("renk"), "mavi2");
    EXPECT_TRUE(reopened->HasKey("mavi2durum"));
}

TEST_F(SettingsStoreTest, ATransactionThatLosesOneWriteLeavesTheFileAsItWas) {
    {
        auto store = Open();
        store->SetInt("GEM", 300);
        // This row has to exist already: the trigger below fires on updates, and a first write of
        // the key would be an insert.
        store->SetInt("mavi2durum", 1);
    }
    // The file refuses one key, as a full disk would refuse a page.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().string().c_str(), &db), SQLITE_OK);
    // RAISE(ABORT) undoes only the failing statement and leaves the transaction open, so the write
    // of GEM before it disappears only if the whole transaction is rolled back.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE UPDATE ON settings WHEN NEW.key = 'mavi2durum' "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    {
        auto store = Open();
        {
            auto purchase = store->BeginTransaction();
            store->SetInt("GEM", 50);           // written before the failure
            store->SetInt("mavi2durum", 0);     // refused
            store->SetString("renk", "mavi2");  // after it
        }
        // Memory and file part ways here: the running store says 50 while the file keeps 300,
        // which the reopen below reads.
        EXPECT_EQ(store->GetInt("GEM"), 50) << "play goes on with the values in memory";
        EXPECT_EQ(log.Count("could not be written"), 1u);
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("GEM"), 300);
    EXPECT_EQ(reopened->GetInt("mavi2durum"), 1);
    // This write came after the refused one and was not refused itself, yet it is lost with the
    // rest.
    EXPECT_FALSE(reopened->HasKey("renk"));
}

TEST_F(SettingsStoreTest, SaveCheckpointsIntoTheMainFile) {
    auto store = Open();
    store->SetInt("GEM", 5);
    store->Save();
    // A plain checkpoint leaves the WAL at its old length for reuse; a size of 0 means it was also
    // truncated.
    EXPECT_EQ(fs::file_size(dir / "settings.db-wal"), 0u);
}

TEST_F(SettingsStoreTest, AFileOfANewerVersionIsLeftUntouched) {
    { Open()->SetInt("GEM", 9); }
    sqlite3* db = nullptr;
    sqlite3_open(file().c_str(), &db);
    // user_version is a number in the database header that SQLite leaves to the application; here
    // it stands for a format newer than the store knows.
    sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    auto store = Open();
    EXPECT_FALSE(store->persistent());
    store->SetInt("GEM", 1);
    EXPECT_EQ(store->GetInt("GEM"), 1) << "play goes on in memory";
    EXPECT_EQ(CorruptCopies(), 0);
    // Read past the store while it is still open: the file must say 9 although the store answers
    // 1.
    sqlite3_open(file().c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = 'GEM'", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 9);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(SettingsStoreTest, AnUnwritablePlaceKeepsValuesInMemoryAndSaysSoOnce) {
    // A regular file where the directory should be: unwritable even for root.
    std::ofstream(dir / "not-a-dir") << "x";
    auto store = SettingsStore::Open(dir / "not-a-dir" / "glumo", log);
    EXPECT_FALSE(store->persistent());
    store->SetInt("GEM", 100);
    store->SetString("music", "off");
    store->Save();
    EXPECT_EQ(store->GetInt("GEM"), 100);
    EXPECT_EQ(store->GetString("music"), "off");
    // One line for the failed open; the two writes and the Save add no more.
    EXPECT_EQ(log.lines().size(), 1u);
}

// Rows the game cannot read as their type says: each is logged once with its key and what it
// holds; a float past the 32-bit range reads as the largest finite float, so it can be beaten.
TEST_F(SettingsStoreTest, UnreadableValuesAreLoggedWithWhatTheyHold) {
    { Open()->SetInt("GEM", 7); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    // Three rows do not fit their type: text as an int, 5000000000 above the int maximum of
    // 2147483647, and binary data as a string. The other three are floats out of range; 9e999 is
    // too large even for a double, so SQLite reads it as infinity.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO settings VALUES ('words', 'int', 'abc'), ('big', 'int', 5000000000), "
                           "('blob', 'string', x'00ff'), ('HighScore', 'float', 1e300), "
                           "('low', 'float', -1e300), ('endless', 'float', 9e999)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto store = Open();
    ASSERT_TRUE(store->persistent());
    // Bad rows do not spoil the good ones: the file stays in use and this value loads as written.
    EXPECT_EQ(store->GetInt("GEM"), 7);
    struct Case {
        const char* key;
        const char* logged;
    };
    const Case unreadable[] = {
        {"words", "\"words\" should hold an int but holds the text \"abc\""},
        {"big", "\"big\" should hold an int but holds the integer 5000000000"},
        {"blob", "\"blob\" should hold a string but holds binary data of 2 bytes"},
    };
    for (const Case& c : unreadable) {
        SCOPED_TRACE(c.key);
        // A value that cannot be read counts as absent, unlike the floats below, which are kept at
        // the nearest limit.
        EXPECT_FALSE(store->HasKey(c.key));
        EXPECT_EQ(log.Count(c.logged), 1u);
    }
    constexpr float kMax = std::numeric_limits<float>::max();
    EXPECT_EQ(store->GetFloat("HighScore"), kMax);
    // Clamping keeps the sign, so the lower limit is the negated maximum.
    EXPECT_EQ(store->GetFloat("low"), -kMax);
    EXPECT_EQ(store->GetFloat("endless"), kMax);
    EXPECT_EQ(log.Count("beyond the range of a float"), 3u);
    EXPECT_EQ(log.Count("\"HighScore\" holds the number 1e+300"), 1u);
}

// One store per save, in one process as across processes: the second one touches nothing.
TEST_F(SettingsStoreTest, ASecondStoreOnTheSameSaveIsRefusedUntilTheFirstCloses) {
    auto first = Open();
    first->SetInt("GEM", 40);
    auto second = Open();
    EXPECT_TRUE(second->inUse());
    EXPECT_FALSE(second->persistent());
    EXPECT_FALSE(second->HasKey("GEM")) << "nothing is loaded";
    // Goes to the second store's memory only; the final read gives 41 and not this 1.
    second->SetInt("GEM", 1);
    EXPECT_EQ(log.Count("is already open in this program"), 1u);
    EXPECT_NE(log.Count(dir.string()), 0u) << "the line names the folder";
    first->SetInt("GEM", 41);
    // The refused store closes while the first is still open, and its leftover value must not
    // reach the file at that moment.
    second.reset();
    first.reset();
    auto third = Open();
    EXPECT_FALSE(third->inUse());
    EXPECT_EQ(third->GetInt("GEM"), 41);
}

// The WAL is folded into the file at every scene change, so it never grows through a session.
TEST_F(SettingsStoreTest, ASceneChangeFoldsTheWalIntoTheFile) {
    auto store = Open();
    HeadlessPlatform platform;
    Engine engine(platform.clock(), log, *store, 1);
    engine.scenes().Register("A", [](Scene&) {});
    engine.scenes().Register("B", [](Scene&) {});
    ASSERT_TRUE(engine.scenes().LoadNow("A"));
    // Written after scene A was entered, so that change cannot have folded them and the WAL is
    // sure to hold something.
    for (int i = 0; i < 50; ++i) store->SetInt("key" + std::to_string(i), i);
    const fs::path wal = dir / "settings.db-wal";
    EXPECT_GT(fs::file_size(wal), 0u);
    platform.Step(engine);
    EXPECT_GT(fs::file_size(wal), 0u) << "a frame alone leaves it";
    // Unlike LoadNow, this only asks for the change; the next step carries it out and folds the
    // WAL.
    engine.scenes().LoadScene("B");
    platform.Step(engine);
    EXPECT_EQ(fs::file_size(wal), 0u);
    EXPECT_EQ(store->GetInt("key49"), 49);
}

}  // namespace
}  // namespace glumo
