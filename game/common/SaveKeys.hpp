#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace glumo {
class SettingsStore;
}

namespace glumo::game {

// Every key of the save file, its kind and its first-start value.
// Nothing else in the game spells a key: readers and writers use the names below.
namespace keys {

inline constexpr const char* kGem = "GEM";              // int: the gem balance
inline constexpr const char* kHighScore = "HighScore";  // float: the best score of any run
inline constexpr const char* kMusic = "music";          // string: the sound switch, "on" / "off"
inline constexpr const char* kMustVote = "mustvote";    // string: "ilk" until the rating prompt is pressed
inline constexpr const char* kIlk = "ilk";              // string: the first-start marker (presence only)
inline constexpr const char* kRenk = "renk";            // string: the selected colour's name
inline constexpr const char* kHat = "HAT";              // string: the worn hat, or "none"
inline constexpr const char* kHatDurum = "HATDURUM";    // string: the hat last tapped in the hat shop
inline constexpr const char* kSkin = "skin";            // string: the worn skin, "" for none
inline constexpr const char* kSkinDeger = "skindeger";  // int: the skin waiting to be bought, 1..3

// The suffix that turns an item's name into its ownership flag key.
inline constexpr const char* kOwnershipSuffix = "durum";

// The item's ownership flag key: its name followed by "durum".
[[nodiscard]] std::string OwnershipKey(std::string_view itemName);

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
// Writes the first-start marker ("ilk" = "iki") and saves: the defaults are then never repeated.
void WriteFirstStartMarker(SettingsStore& store);

}  // namespace glumo::game
