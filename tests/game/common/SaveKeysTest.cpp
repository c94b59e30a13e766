// The save format: the key table, the first-start defaults on a real SQLite file, the catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/ShopCatalogue.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo::game {
namespace {

namespace fs = std::filesystem;

// Pins the save format from three sides: the table of keys, what a first start leaves on disk, and
// the shop's names, prices and tints. Expected values are written as literals instead of being
// taken from the table, so the two must agree independently. The disk test writes through one
// store, lets it go and reads through a second one opened on the same directory. The fixture is
// built anew for each test, so no test sees another's files.
struct SaveKeysTest : ::testing::Test {
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    testing::TempDir temp_;
    fs::path dir;

    void SetUp() override { dir = temp_.path(); }
};

// Written out by hand, in the menu's order, so a slip in the table shows up here.
const std::vector<std::string> kDefaultOrder = {
    "mustvote",      "music",         "HighScore",     "renk",          "mavi2durum",    "mavi3durum",
    "mavi4durum",    "kirmizi1durum", "kirmizi2durum", "kirmizi3durum", "kirmizi4durum", "turuncu1durum",
    "turuncu2durum", "turuncu3durum", "turuncu4durum", "yesil1durum",   "yesil2durum",   "yesil3durum",
    "yesil4durum",   "sari1durum",    "sari2durum",    "sari3durum",    "sari4durum",    "mor1durum",
    "mor2durum",     "mor3durum",     "mor4durum",     "beyazdurum",    "siyahdurum",    "HAT",
    "HATDURUM",      "angeldurum",    "cicekdurum",    "sihirdurum",    "noeldurum",     "hasirdurum",
    "kovboydurum",   "lufidurum",     "pumpkindurum",  "orangedurum",   "baseballdurum", "skin",
    "GEM",
};

TEST_F(SaveKeysTest, TableHoldsTheFortyFiveKeysWithDefaultsInMenuOrder) {
    std::vector<std::string> defaults;
    std::set<std::string> names;
    // One pass collects two things: the distinct names, which would number fewer than the table's
    // entries if one were repeated, and the default keys in table order, so the comparison below
    // fails on a swapped pair as well as on a missing key.
    for (const SaveKey& key : AllSaveKeys()) {
        names.insert(key.name);
        if (key.firstStart == FirstStart::Default) defaults.push_back(key.name);
    }
    EXPECT_EQ(AllSaveKeys().size(), 45u);
    EXPECT_EQ(names.size(), 45u) << "a key appears twice";
    EXPECT_EQ(defaults, kDefaultOrder);
    // The 43 defaults, the marker and skindeger make 45. This has to be an ASSERT, because the
    // lines below index entries 43 and 44 directly.
    ASSERT_EQ(AllSaveKeys().size(), kDefaultOrder.size() + 2);
    EXPECT_EQ(AllSaveKeys()[43].name, "ilk");
    EXPECT_EQ(AllSaveKeys()[43].firstStart, FirstStart::Marker);
    EXPECT_EQ(AllSaveKeys()[44].name, "skindeger");
    EXPECT_EQ(AllSaveKeys()[44].firstStart, FirstStart::NotWritten);
    EXPECT_EQ(AllSaveKeys()[44].kind, KeyKind::Int);
}

TEST_F(SaveKeysTest, FirstStartWritesEveryKeyButSkindegerDurably) {
    {
        // This store lives only until the end of the block, so the one opened after it starts from
        // the file and not from values still in memory. Without a persistent store that second
        // look would prove nothing.
        auto store = SettingsStore::Open(dir, log);
        ASSERT_TRUE(store->persistent());
        // A fresh installation: colours read owned, the sound switch reads silent.
        EXPECT_EQ(store->Get(keys::OwnershipKey("mavi2")), 0);
        EXPECT_EQ(store->Get(keys::kMusic), "");
        WriteFirstStartDefaults(*store);
        EXPECT_FALSE(store->Has(keys::kIlk)) << "the marker comes after the defaults";
        WriteFirstStartMarker(*store);
    }
    auto store = SettingsStore::Open(dir, log);
    // 43 defaults and the marker. With this count fixed and each of the 44 names looked up below,
    // a stray extra key cannot go unnoticed.
    EXPECT_EQ(store->values().size(), 44u);
    EXPECT_FALSE(store->HasKey("skindeger"));
    // Each value and its type, by hand: a slip in the table that wrote them shows up here.
    const std::set<std::string> hatsAndSkins = {"angeldurum",  "cicekdurum",   "sihirdurum", "noeldurum",
                                                "hasirdurum",  "kovboydurum",  "lufidurum",  "pumpkindurum",
                                                "orangedurum", "baseballdurum"};
    // Holds the keys with a value of their own, numbers such as HighScore and GEM included, not
    // just text.
    const std::map<std::string, SettingsStore::Value> strings = {
        {"mustvote", std::string("ilk")}, {"music", std::string("on")}, {"HighScore", 0.0f},
        {"renk", std::string("mavi1")},   {"HAT", std::string("none")}, {"HATDURUM", std::string()},
        {"skin", std::string()},          {"GEM", std::int32_t{0}},     {"ilk", std::string("iki")}};
    std::vector<std::string> written = kDefaultOrder;
    written.push_back("ilk");
    for (const std::string& name : written) {
        SCOPED_TRACE(name);
        const auto it = store->values().find(name);
        // Stops the test before a missing key's end iterator is dereferenced below.
        ASSERT_NE(it, store->values().end());
        // The special values are tried first, then the hats and skins at 0, and what remains must
        // be 1. Of the 44 names, 9 are in the map and 10 in the set, which leaves the 25 colour
        // keys. A new key that is neither a colour nor listed above would therefore be expected to
        // hold 1.
        const SettingsStore::Value expected = strings.contains(name) ? strings.at(name)
                                              : hatsAndSkins.contains(name)
                                                  ? SettingsStore::Value(std::int32_t{0})
                                                  : SettingsStore::Value(std::int32_t{1});
        EXPECT_EQ(it->second, expected);
    }
    EXPECT_EQ(store->GetString("ilk"), "iki");
    EXPECT_EQ(store->GetString("mustvote"), "ilk");
    EXPECT_EQ(store->GetString("music"), "on");
    EXPECT_EQ(store->GetString("renk"), "mavi1");
    EXPECT_EQ(store->GetString("HAT"), "none");
    EXPECT_EQ(store->GetInt("GEM"), 0);
    EXPECT_EQ(store->GetFloat("HighScore"), 0.0f);
    EXPECT_TRUE(store->HasKey("HATDURUM"));
    EXPECT_TRUE(store->HasKey("skin"));
    // Colours: 1 means for sale. Hats and skins: 1 means owned.
    for (std::size_t i = 1; i < Colours().size(); ++i) {
        EXPECT_EQ(store->Get(keys::OwnershipKey(Colours()[i].name)), 1) << Colours()[i].name;
    }
    // The first colour has no ownership key, so the loop above starts at index 1. From 0 it would
    // read the absent key as 0 and fail.
    EXPECT_FALSE(store->HasKey("mavi1durum"));
    for (const char* hat : Hats()) EXPECT_EQ(store->Get(keys::OwnershipKey(hat)), 0) << hat;
    for (const char* skin : Skins()) EXPECT_EQ(store->Get(keys::OwnershipKey(skin)), 0) << skin;
}

TEST_F(SaveKeysTest, CatalogueNamesKeysAndTints) {
    // The key is the item's name with "durum" added, with no check that such an item exists: even
    // an empty name yields a key. Colours, hats and skins share the one suffix, so a name used in
    // two of the lists would share its ownership too.
    EXPECT_EQ(keys::OwnershipKey("mavi2").name(), "mavi2durum");
    EXPECT_EQ(keys::OwnershipKey("angel").name(), "angeldurum");
    EXPECT_EQ(keys::OwnershipKey("orange").name(), "orangedurum");
    EXPECT_EQ(keys::OwnershipKey("").name(), "durum");

    // 26 colours are the 25 with a key plus mavi1, and the 7 hats and 3 skins are the 10 keys that
    // start at 0. The sizes are asserted before the ends of each list are read.
    ASSERT_EQ(Colours().size(), 26u);
    EXPECT_STREQ(Colours().front().name, "mavi1");
    EXPECT_STREQ(Colours().back().name, "siyah");
    ASSERT_EQ(Hats().size(), 7u);
    EXPECT_STREQ(Hats().front(), "angel");
    EXPECT_STREQ(Hats().back(), "lufi");
    ASSERT_EQ(Skins().size(), 3u);
    EXPECT_STREQ(Skins()[0], "pumpkin");
    EXPECT_STREQ(Skins()[2], "baseball");
    // The price depends on the kind alone, so all items of a kind cost the same.
    EXPECT_EQ(PriceOf(ItemKind::Colour), 250);
    EXPECT_EQ(PriceOf(ItemKind::Hat), 1500);
    EXPECT_EQ(PriceOf(ItemKind::Skin), 3000);

    struct Case {
        const char* name;
        glm::vec4 tint;
    };
    const Case cases[] = {
        {"mavi1", {0.8f, 0.8f, 0.8f, 1.0f}},  // light grey, not a blue
        {"mavi2", {0.0f, 0.7921569f, 0.8f, 1.0f}},
        {"kirmizi2", {0.5647059f, 0.19607843f, 0.19607843f, 1.0f}},
        {"turuncu3", {0.8117647f, 0.5019608f, 0.050980393f, 1.0f}},
        {"sari2", {0.9764706f, 1.0f, 0.4117647f, 1.0f}},
        {"mor4", {0.9882353f, 0.0f, 1.0f, 1.0f}},
        {"siyah", {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        const auto tint = ColourTint(c.name);
        ASSERT_TRUE(tint.has_value()) << c.name;
        // Compared exactly, with no tolerance, so a tint that is merely close fails.
        EXPECT_EQ(*tint, c.tint) << c.name;
    }
    // An unknown name gives no tint instead of a fallback colour. The match is case-sensitive, and
    // mavi5 is one past the last of its family.
    EXPECT_FALSE(ColourTint("").has_value());
    EXPECT_FALSE(ColourTint("Mavi1").has_value());
    EXPECT_FALSE(ColourTint("mavi5").has_value());
}

}  // namespace
}  // namespace glumo::game
