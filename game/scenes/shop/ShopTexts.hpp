/*
 * Holds the shop's wording as compile-time constants in one place. The single strings are labels,
 * while the three arrays are read by position: ShopTryOn finds an item's place in the catalogue
 * and uses that number here without a further check. An item added to the catalogue or moved there
 * therefore needs the same change in its array.
 */
#pragma once

#include <array>

namespace glumo::game::shoptexts {

// What the shop says, beside the numbers it shows. The item names are the shop's own for the
// catalogue's items (SaveKeys.hpp), in the catalogue's order.

inline constexpr const char* kTitle = "shop";
inline constexpr const char* kBack = "<";
inline constexpr const char* kColours = "colours";
inline constexpr const char* kGems = "gems";
inline constexpr const char* kHats = "hats";
inline constexpr const char* kSkins = "skins";
inline constexpr const char* kClose = "X";
inline constexpr const char* kBuy = "buy";
inline constexpr const char* kNoHat = "no hat";
inline constexpr const char* kNoSkin = "no skin";
inline constexpr const char* kCollection = "collection";
inline constexpr const char* kCollectionHint = "colours, hats and skins you own";
inline constexpr const char* kFreeGems = "free gems";
// The 50 is written out here, in kWatch and in kRewarded, so the three have to change together.
inline constexpr const char* kGemOffer = "watch a short video\nand earn 50 gems";
inline constexpr const char* kWatch = "watch  +50";
inline constexpr const char* kBuyColour = "new colour";
inline constexpr const char* kBuyHat = "new hat";
inline constexpr const char* kBuySkin = "new skin";
inline constexpr const char* kNoGems = "not enough gems";
inline constexpr const char* kNoGemsHint = "watch videos in the gem shop\nto earn more";
inline constexpr const char* kOk = "ok";
inline constexpr const char* kPurchased = "purchased!";
inline constexpr const char* kRewarded = "+50 gems";
inline constexpr const char* kLoading = "loading";

// With the size fixed, a list that is too short still compiles and ends in null pointers, which
// ShopTryOn skips, leaving the previous name standing.
inline constexpr std::array<const char*, 26> kColourNames{
    "silver",  "aqua",  "blue",    "royal blue", "red",     "rosewood", "crimson", "rust",   "orange",
    "apricot", "amber", "mustard", "green",      "emerald", "lime",     "forest",  "yellow", "lemon",
    "olive",   "neon",  "violet",  "plum",       "purple",  "magenta",  "white",   "black"};
inline constexpr std::array<const char*, 7> kHatNames{"halo",      "flower crown", "wizard hat", "santa hat",
                                                      "straw hat", "cowboy hat",   "pirate hat"};
// Indexed from zero, while the stored number of the waiting skin counts from one: 2 means
// "orange".
inline constexpr std::array<const char*, 3> kSkinNames{"pumpkin", "orange", "baseball"};

}  // namespace glumo::game::shoptexts
