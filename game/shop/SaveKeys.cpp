/*
 * Keeps the colour, hat and skin lists and derives from them the table of save keys that a first
 * start writes. An item added to a list gets its flag key and default without further code. The
 * marker has a row in the table too, but the defaults skip it and a separate function writes it,
 * so the caller decides when it lands.
 */
#include "game/shop/SaveKeys.hpp"

#include <array>
#include <vector>

#include "engine/store/SettingsStore.hpp"

namespace glumo::game {

namespace {

// Scales 0 to 255 down to 0 to 1 with full alpha: Bytes(0, 202, 204) gives about (0, 0.79, 0.8,
// 1).
constexpr glm::vec4 Bytes(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1.0f};
}

// Shop order, a colour family per two lines; the tints are the bytes the colour buttons show.
// clang-format off
constexpr std::array<ColourItem, 26> kColours{{
    {"mavi1", Bytes(204, 204, 204)}, {"mavi2", Bytes(0, 202, 204)}, {"mavi3", Bytes(50, 143, 255)},
    {"mavi4", Bytes(44, 82, 233)},
    {"kirmizi1", Bytes(229, 0, 0)}, {"kirmizi2", Bytes(144, 50, 50)}, {"kirmizi3", Bytes(161, 22, 22)},
    {"kirmizi4", Bytes(140, 34, 0)},
    {"turuncu1", Bytes(255, 138, 0)}, {"turuncu2", Bytes(231, 160, 93)}, {"turuncu3", Bytes(207, 128, 13)},
    {"turuncu4", Bytes(197, 153, 13)},
    {"yesil1", Bytes(0, 202, 0)}, {"yesil2", Bytes(0, 144, 37)}, {"yesil3", Bytes(67, 245, 0)},
    {"yesil4", Bytes(24, 99, 24)},
    {"sari1", Bytes(247, 255, 0)}, {"sari2", Bytes(249, 255, 105)}, {"sari3", Bytes(200, 193, 0)},
    {"sari4", Bytes(235, 255, 13)},
    {"mor1", Bytes(120, 0, 255)}, {"mor2", Bytes(110, 0, 144)}, {"mor3", Bytes(173, 0, 245)},
    {"mor4", Bytes(252, 0, 255)},
    {"beyaz", Bytes(255, 255, 255)}, {"siyah", Bytes(0, 0, 0)},
}};
// clang-format on

constexpr std::array<const char*, 7> kHats{"angel", "cicek", "sihir", "noel", "hasir", "kovboy", "lufi"};
constexpr std::array<const char*, 3> kSkins{"pumpkin", "orange", "baseball"};

// Lists the keys in the order the defaults are written: ten fixed keys and 35 ownership flags,
// from 25 colours for sale, 7 hats and 3 skins.
std::vector<SaveKey> BuildSaveKeys() {
    std::vector<SaveKey> all;
    // Write() goes by the type held in value, not by kind, so the two must agree: 0.0f for Float,
    // an integer for Int, a std::string for String.
    const auto add = [&all](std::string name, KeyKind kind, FirstStart when,
                            std::variant<std::int32_t, float, std::string> value) {
        all.push_back(SaveKey{std::move(name), kind, when, std::move(value)});
    };
    add(keys::kMustVote, KeyKind::String, FirstStart::Default, std::string(values::kIlk));
    add(keys::kMusic, KeyKind::String, FirstStart::Default, std::string(values::kOn));
    add(keys::kHighScore, KeyKind::Float, FirstStart::Default, 0.0f);
    add(keys::kRenk, KeyKind::String, FirstStart::Default, std::string(values::kDefaultColour));
    // Colours for sale read 1; the first colour is always owned and has no flag.
    for (std::size_t i = 1; i < kColours.size(); ++i) {
        add(keys::OwnershipKey(kColours[i].name), KeyKind::Int, FirstStart::Default, 1);
    }
    add(keys::kHat, KeyKind::String, FirstStart::Default, std::string(values::kNone));
    add(keys::kHatDurum, KeyKind::String, FirstStart::Default, std::string());
    // Hats and skins use the opposite sense: 1 is owned.
    for (const char* hat : kHats) add(keys::OwnershipKey(hat), KeyKind::Int, FirstStart::Default, 0);
    for (const char* skin : kSkins) add(keys::OwnershipKey(skin), KeyKind::Int, FirstStart::Default, 0);
    add(keys::kSkin, KeyKind::String, FirstStart::Default, std::string());
    add(keys::kGem, KeyKind::Int, FirstStart::Default, 0);
    // This row and the next are listed in the table, but WriteFirstStartDefaults() passes over
    // both because neither is marked Default.
    add(keys::kIlk, KeyKind::String, FirstStart::Marker, std::string(values::kIki));
    add(keys::kSkinDeger, KeyKind::Int, FirstStart::NotWritten, 0);
    return all;
}

// Picks the setter at compile time for each type the variant can hold; whatever is neither an
// integer nor a float takes the string branch.
void Write(SettingsStore& store, const SaveKey& key) {
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                store.SetInt(key.name, value);
            } else if constexpr (std::is_same_v<T, float>) {
                store.SetFloat(key.name, value);
            } else {
                store.SetString(key.name, value);
            }
        },
        key.firstStartValue);
}

}  // namespace

// Flags are found by this joined name alone, so a renamed item or a changed suffix would no longer
// find the flags already saved.
std::string keys::OwnershipKey(std::string_view itemName) {
    std::string key(itemName);
    key += kOwnershipSuffix;
    return key;
}

std::span<const SaveKey> AllSaveKeys() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const std::vector<SaveKey> all = BuildSaveKeys();
    return all;
}

void WriteFirstStartDefaults(SettingsStore& store) {
    {
        // One commit for the lot: a first start cut short leaves all of them or none.
        auto batch = store.BeginTransaction();
        // Existing values are not looked at: on a save already in use this would set the gems to 0
        // and put every colour with a flag back on sale.
        for (const SaveKey& key : AllSaveKeys()) {
            if (key.firstStart == FirstStart::Default) Write(store, key);
        }
    }
    // The inner block has ended by now, so the batch is closed before Save() runs.
    store.Save();
}

// Writes the same key and value as the Marker row in BuildSaveKeys(); keep the two in step.
void WriteFirstStartMarker(SettingsStore& store) {
    store.SetString(keys::kIlk, values::kIki);
    store.Save();
}

std::span<const ColourItem> Colours() {
    return kColours;
}
std::span<const char* const> Hats() {
    return kHats;
}
std::span<const char* const> Skins() {
    return kSkins;
}

// Needs the exact name, case included. An unknown name gives nullopt, which a caller can tell from
// the black of "siyah".
std::optional<glm::vec4> ColourTint(std::string_view name) {
    for (const ColourItem& colour : kColours) {
        if (name == colour.name) return colour.tint;
    }
    return std::nullopt;
}

std::int32_t PriceOf(ItemKind kind) {
    // Without a default case, compilers can warn when a new ItemKind has no price; the return
    // after the switch covers values outside the enumerators.
    switch (kind) {
        case ItemKind::Colour:
            return kColourPrice;
        case ItemKind::Hat:
            return kHatPrice;
        case ItemKind::Skin:
            return kSkinPrice;
    }
    return kColourPrice;
}

}  // namespace glumo::game
