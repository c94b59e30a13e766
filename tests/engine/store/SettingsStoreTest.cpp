// The settings store on real SQLite files in a temporary directory.
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;

struct SettingsStoreTest : ::testing::Test {
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    fs::path dir;

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("glumo-store-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::unique_ptr<SettingsStore> Open() { return SettingsStore::Open(dir, log); }
    fs::path file() const { return dir / SettingsStore::kFileName; }
    int CorruptCopies() const {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("settings.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) ++n;
        }
        return n;
    }
};

TEST_F(SettingsStoreTest, EachTypeSurvivesAReopen) {
    {
        auto store = Open();
        ASSERT_TRUE(store->persistent());
        store->SetInt("GEM", std::numeric_limits<std::int32_t>::max());
        store->SetInt("low", std::numeric_limits<std::int32_t>::min());
        store->SetFloat("HighScore", 1234.5f);
        store->SetString("renk", "mavi1");
        store->SetString("quoted'key\"; DROP TABLE settings; --", "çiçek ☂ ünlü");
        store->SetString("empty", "");
    }  // no Save(): every write is already committed
    auto store = Open();
    EXPECT_EQ(store->GetInt("GEM"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store->GetInt("low"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->GetFloat("HighScore"), 1234.5f);
    EXPECT_EQ(store->GetString("renk"), "mavi1");
    EXPECT_EQ(store->GetString("quoted'key\"; DROP TABLE settings; --"), "çiçek ☂ ünlü");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty"), "");
    EXPECT_EQ(CorruptCopies(), 0);
}

TEST_F(SettingsStoreTest, AbsentAndMismatchedReadsGiveTheEmptyValue) {
    auto store = Open();
    store->SetInt("music", 1);
    struct Case {
        const char* key;
    };
    for (const char* key : {"never-written", "music"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store->GetFloat(key), 0.0f);
        EXPECT_EQ(store->GetString(key), "");
    }
    EXPECT_EQ(store->GetInt("never-written"), 0);
    EXPECT_FALSE(store->HasKey("never-written"));
    EXPECT_TRUE(store->HasKey("music"));

    store->SetString("music", "on");  // a later write of another type replaces the value
    EXPECT_EQ(store->GetInt("music"), 0);
    EXPECT_EQ(Open()->GetString("music"), "on");
}

TEST_F(SettingsStoreTest, NanIsRefusedAndTheOldValueStays) {
    auto store = Open();
    store->SetFloat("HighScore", 10.0f);
    store->SetFloat("HighScore", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store->GetFloat("HighScore"), 10.0f);
    EXPECT_EQ(log.Count("NaN"), 1u);
    EXPECT_EQ(Open()->GetFloat("HighScore"), 10.0f);
}

TEST_F(SettingsStoreTest, ATransactionCommitsItsWritesTogether) {
    auto store = Open();
    {
        auto purchase = store->BeginTransaction();
        store->SetInt("GEM", 50);
        store->SetInt("mavi2durum", 0);
        store->SetString("renk", "mavi2");
        // Another connection sees none of it before the scope ends.
        auto other = Open();
        EXPECT_FALSE(other->HasKey("GEM"));
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("GEM"), 50);
    EXPECT_EQ(reopened->GetString("renk"), "mavi2");
    EXPECT_TRUE(reopened->HasKey("mavi2durum"));
}

TEST_F(SettingsStoreTest, ATransactionThatLosesOneWriteLeavesTheFileAsItWas) {
    {
        auto store = Open();
        store->SetInt("GEM", 300);
        store->SetInt("mavi2durum", 1);
    }
    // The file refuses one key, as a full disk would refuse a page.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().string().c_str(), &db), SQLITE_OK);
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
        EXPECT_EQ(store->GetInt("GEM"), 50) << "play goes on with the values in memory";
        EXPECT_EQ(log.Count("could not be written"), 1u);
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("GEM"), 300);
    EXPECT_EQ(reopened->GetInt("mavi2durum"), 1);
    EXPECT_FALSE(reopened->HasKey("renk"));
}

TEST_F(SettingsStoreTest, SaveCheckpointsIntoTheMainFile) {
    auto store = Open();
    store->SetInt("GEM", 5);
    store->Save();
    EXPECT_EQ(fs::file_size(dir / "settings.db-wal"), 0u);
}

TEST_F(SettingsStoreTest, AnUnreadableFileIsKeptAsideAndAFreshStoreIsUsed) {
    struct Case {
        const char* what;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& p) { std::ofstream(p, std::ios::binary) << std::string(5000, '\x5a'); }},
        {"a truncated store",
         [](const fs::path& p) {
             Log quiet{Log::Options{.toStderr = false, .filePath = {}, .capture = false}};
             {
                 auto s = SettingsStore::Open(p.parent_path(), quiet);
                 for (int i = 0; i < 400; ++i) s->SetString("key" + std::to_string(i), std::string(100, 'x'));
                 s->Save();
             }
             fs::resize_file(p, fs::file_size(p) / 2 + 100);
         }},
        {"another program's database",
         [](const fs::path& p) {
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE photos (id INTEGER); INSERT INTO photos VALUES (1);", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(file());
        const auto original = fs::file_size(file());

        auto store = Open();
        EXPECT_TRUE(store->persistent());
        EXPECT_FALSE(store->HasKey("key1"));
        store->SetInt("GEM", 3);
        EXPECT_EQ(Open()->GetInt("GEM"), 3);

        ASSERT_EQ(CorruptCopies(), 1);
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("settings.db.corrupt-") && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos) {
                EXPECT_EQ(fs::file_size(entry.path()), original) << "kept aside as it was";
                EXPECT_GE(log.Count(entry.path().string()), 1u) << "the log names where it went";
            }
        }
    }
}

TEST_F(SettingsStoreTest, AFileOfANewerVersionIsLeftUntouched) {
    { Open()->SetInt("GEM", 9); }
    sqlite3* db = nullptr;
    sqlite3_open(file().c_str(), &db);
    sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    auto store = Open();
    EXPECT_FALSE(store->persistent());
    store->SetInt("GEM", 1);
    EXPECT_EQ(store->GetInt("GEM"), 1) << "play goes on in memory";
    EXPECT_EQ(CorruptCopies(), 0);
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
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace glumo
