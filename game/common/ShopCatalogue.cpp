/*
 * Holds the shop's colours, hats and skins as constant tables in shop order and answers questions
 * about them. The list functions hand out spans over those tables without copying. Lookups by name
 * walk a table from the front and report a miss as nullopt. A position found here counts from 0
 * and follows the table's order, so moving an entry changes the index of its neighbours.
 */
#include "game/common/ShopCatalogue.hpp"

namespace glumo::game {

namespace {

// Turns byte channels into the 0..1 range with full alpha: 202 becomes about 0.792. Values are not
// clamped, so keep them within 0..255.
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

}  // namespace

std::span<const ColourItem> Colours() {
    return kColours;
}
std::span<const char* const> Hats() {
    return kHats;
}
std::span<const char* const> Skins() {
    return kSkins;
}

// Black is a real tint (0, 0, 0, 1), so test the optional itself, not the colour, to detect an
// unknown name.
std::optional<glm::vec4> ColourTint(std::string_view name) {
    for (const ColourItem& colour : kColours) {
        if (name == colour.name) return colour.tint;
    }
    return std::nullopt;
}

std::int32_t PriceOf(ItemKind kind) {
    switch (kind) {
        case ItemKind::Colour:
            return kColourPrice;
        case ItemKind::Hat:
            return kHatPrice;
        case ItemKind::Skin:
            return kSkinPrice;
    }
    // Reached only by a value outside the three enumerators.
    return kColourPrice;
}

namespace catalogue {

namespace {

template <class Names>
std::optional<std::size_t> Find(const Names& names, std::string_view name) {
    // The string_view on the left makes this compare characters, not pointers. "noel" among the
    // hats gives 3.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) return i;
    }
    return std::nullopt;
}

std::span<const char* const> ColourNames() {
    // The colour catalogue keeps names beside tints; a list of names reads the same way as the others.
    static const auto names = [] {
        // This size must match kColours: a longer catalogue would lose its last names here, and a
        // shorter one would leave null entries for Find to compare. Being static, the array
        // outlives the span returned.
        std::array<const char*, 26> all{};
        const auto colours = Colours();
        for (std::size_t i = 0; i < all.size() && i < colours.size(); ++i) all[i] = colours[i].name;
        return all;
    }();
    return names;
}

}  // namespace

std::optional<std::size_t> ColourIndex(std::string_view colour) {
    return Find(ColourNames(), colour);
}
std::optional<std::size_t> HatIndex(std::string_view hat) {
    return Find(Hats(), hat);
}
std::optional<std::size_t> SkinIndex(std::string_view skin) {
    return Find(Skins(), skin);
}

}  // namespace catalogue

}  // namespace glumo::game
