#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/store/Key.hpp"

namespace glumo {
class SettingsStore;
}

namespace glumo::game {

// Every key of the save file, its kind and its first-start value.
// Nothing else in the game spells a key: readers and writers use the names below.
namespace keys {

inline const Key<std::int32_t> kGem{"GEM"};              // the gem balance
inline const Key<float> kHighScore{"HighScore"};         // the best score of any run
inline const Key<std::string> kMusic{"music"};           // the sound switch, "on" / "off"
inline const Key<std::string> kMustVote{"mustvote"};     // "ilk" until the rating prompt is pressed
inline const Key<std::string> kIlk{"ilk"};               // the first-start marker (presence only)
inline const Key<std::string> kRenk{"renk"};             // the selected colour's name
inline const Key<std::string> kHat{"HAT"};               // the worn hat, or "none"
inline const Key<std::string> kHatDurum{"HATDURUM"};     // the hat last tapped in the hat shop
inline const Key<std::string> kSkin{"skin"};             // the worn skin, "" for none
inline const Key<std::int32_t> kSkinDeger{"skindeger"};  // the skin waiting to be bought, 1..3

// The suffix that turns an item's name into its ownership flag key.
inline constexpr const char* kOwnershipSuffix = "durum";

// The item's ownership flag key: its name followed by "durum".
[[nodiscard]] Key<std::int32_t> OwnershipKey(std::string_view itemName);

}  // namespace keys

// Values that the game compares or writes under the string keys above.
namespace values {

inline constexpr const char* kOn = "on";                // "music": sound on; anything else is silence
inline constexpr const char* kOff = "off";              // "music": sound off
inline constexpr const char* kIlk = "ilk";              // "mustvote": the rating prompt is still to be shown
inline constexpr const char* kIki = "iki";              // "mustvote" after the prompt; the first-start marker
inline constexpr const char* kNone = "none";            // "HAT": no hat worn
inline constexpr const char* kDefaultColour = "mavi1";  // "renk" at first start; always owned

}  // namespace values

enum class KeyKind { Int, Float, String };

// When the first start writes a key: among the defaults, as the marker written after them, or never.
enum class FirstStart { Default, Marker, NotWritten };

// One key of the save file.
struct SaveKey {
    std::string name;
    KeyKind kind;
    FirstStart firstStart;
    std::variant<std::int32_t, float, std::string> firstStartValue;  // meaningless for NotWritten
};

// The 45 keys: first the defaults in the order the first start writes them, then the marker "ilk",
// then "skindeger", which the first start leaves absent.
[[nodiscard]] std::span<const SaveKey> AllSaveKeys();

// Writes every first-start default, in order, then saves the store. The marker is not written here.
void WriteFirstStartDefaults(SettingsStore& store);
// The first start on a save that may already hold progress (one made before the menu ever ran, or
// by an older build): writes, in one commit, the default of each key that holds no value of its
// kind, never replacing one that is there, then saves. Returns how many defaults it wrote.
int WriteMissingFirstStartDefaults(SettingsStore& store);
// Whether the key holds a value of its own kind (one that reads as itself).
[[nodiscard]] bool HoldsReadableValue(const SettingsStore& store, const SaveKey& key);
// Writes the first-start marker ("ilk" = "iki") and saves: the defaults are then never repeated.
void WriteFirstStartMarker(SettingsStore& store);

}  // namespace glumo::game
