// A purchase is one change of the save: when the file refuses any one of its writes (a full disk,
// a broken card), the file keeps the gems, the ownership flag and the choice as they were, so no
// purchase can take the gems without granting the item or grant it without taking them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/ShopSceneFixture.hpp"

namespace glumo::game {
namespace {

namespace sn = shopnames;

// Runs purchases through the real shop against a real SQLite file and then reads that file back
// through a fresh store. Each Purchase gives the taps that make it, the key whose write is
// refused, and the flag and choice as they stand beforehand. Prepare builds the save and plants
// the fault, the shop runs in an inner scope, and the store is reopened only after that scope has
// closed, so the final checks see the file and not the shop's memory. The same cases run once with
// the fault and once without.
struct Purchase {
    const char* what;
    // In order: the button that opens the panel, the item, then the buy button.
    std::vector<const char*> taps;
    std::string refusedKey;  // the one write the file refuses
    std::string flagKey;
    // 1 for a colour still for sale but 0 for a hat or skin not yet owned, as the two kinds of
    // flag run opposite ways.
    std::int32_t flagBefore;
    std::string choiceKey;
    const char* choiceBefore;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const Purchase& purchase, std::ostream* out) {
    *out << purchase.what;
}

class PurchaseTransactionTest : public ::testing::TestWithParam<Purchase> {
protected:
    testing::TempDir data;
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};

    // The save before the purchase, then a trigger that refuses every later update of one key.
    void Prepare(const std::string& refusedKey) {
        {
            // The inner scope lets go of this store before a second connection opens the same
            // file.
            auto store = SettingsStore::Open(data.path(), log);
            WriteFirstStartDefaults(*store);
            // More than enough for the dearest hat at 1500, so a purchase here cannot be refused
            // for lack of gems.
            store->Set(keys::kGem, 5000);
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data.path() / SettingsStore::kFileName).string().c_str(), &db), SQLITE_OK);
        // A trigger is stored in the database itself, so it also fires for the connection the shop
        // opens later. It watches updates and not inserts, so the refused key must already have a
        // row, which the defaults and the gems set above provide. RAISE(ABORT) fails and undoes
        // just the statement that fired it; earlier writes of the same transaction stay until
        // someone rolls them back, and that is what the test is after.
        const std::string trigger = "CREATE TRIGGER refuse BEFORE UPDATE ON settings WHEN NEW.key = '" +
                                    refusedKey + "' BEGIN SELECT RAISE(ABORT, 'disk full'); END";
        ASSERT_EQ(sqlite3_exec(db, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
};

TEST_P(PurchaseTransactionTest, AFailedWriteLeavesGemsFlagAndChoiceOnDiskAsTheyWere) {
    const Purchase& p = GetParam();
    Prepare(p.refusedKey);
    {
        testing::ShopSceneFixture shop(&data.path());
        shop.LoadShop();
        for (const char* tap : p.taps) ASSERT_TRUE(shop.Tap(tap)) << tap;
        // Play goes on with the purchase in memory; the file is what a restart sees.
        EXPECT_LT(shop.store->Get(keys::kGem), 5000);
        // One purchase gives one warning, not one for each key it writes.
        EXPECT_EQ(shop.log.Count("could not be written"), 1u);
    }
    // The trigger is still in the file, but reading does not fire it.
    auto reopened = SettingsStore::Open(data.path(), log);
    EXPECT_EQ(reopened->Get(keys::kGem), 5000);
    EXPECT_EQ(reopened->GetInt(p.flagKey), p.flagBefore);
    EXPECT_EQ(reopened->GetString(p.choiceKey), p.choiceBefore);
}

TEST_P(PurchaseTransactionTest, WithoutAFaultTheWholePurchaseReachesTheFile) {
    const Purchase& p = GetParam();
    // No case writes a key of this name, so the trigger exists but stays quiet and the setup is
    // otherwise the same as in the faulty run.
    Prepare("nothing");
    {
        testing::ShopSceneFixture shop(&data.path());
        shop.LoadShop();
        for (const char* tap : p.taps) ASSERT_TRUE(shop.Tap(tap)) << tap;
    }
    auto reopened = SettingsStore::Open(data.path(), log);
    EXPECT_LT(reopened->Get(keys::kGem), 5000);
    // Compared by difference because a colour's flag goes from 1 to 0 and a hat's from 0 to 1.
    EXPECT_NE(reopened->GetInt(p.flagKey), p.flagBefore);
    EXPECT_NE(reopened->GetString(p.choiceKey), p.choiceBefore);
}

// Between them the cases refuse the flag, the choice and the gems, so the rollback is tried from
// different points of the purchase.
INSTANTIATE_TEST_SUITE_P(EachKind, PurchaseTransactionTest,
                         ::testing::Values(Purchase{"colour, flag refused",
                                                    {sn::kColorbtn, "mavi2", sn::kRenkal},
                                                    "mavi2durum",
                                                    "mavi2durum",
                                                    1,
                                                    keys::kRenk.name(),
                                                    "mavi1"},
                                           Purchase{"colour, choice refused",
                                                    {sn::kColorbtn, "yesil4", sn::kRenkal},
                                                    keys::kRenk.name(),
                                                    "yesil4durum",
                                                    1,
                                                    keys::kRenk.name(),
                                                    "mavi1"},
                                           Purchase{"hat, gems refused",
                                                    {sn::kHatbtn, "sihirbtn", sn::kHATsatinalBTN},
                                                    keys::kGem.name(),
                                                    "sihirdurum",
                                                    0,
                                                    keys::kHat.name(),
                                                    "none"},
                                           Purchase{"skin, flag refused",
                                                    {sn::kSkinsbtn, "pumpkinbtn", sn::kSKinAL},
                                                    "pumpkindurum",
                                                    "pumpkindurum",
                                                    0,
                                                    keys::kSkin.name(),
                                                    ""}),
                         [](const ::testing::TestParamInfo<Purchase>& param) {
                             std::string name;
                             for (const char* c = param.param.what; *c != '\0'; ++c) {
                                 // GoogleTest accepts no spaces or commas in these names, so "hat,
                                 // gems refused" becomes "hatgemsrefused". Labels must still
                                 // differ once stripped. The cast is needed because isalnum is
                                 // undefined for a negative char.
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace glumo::game
