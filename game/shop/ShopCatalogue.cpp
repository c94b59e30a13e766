/*
 * Maps shop item names and button names to positions in the catalogue lists, and positions to
 * selection-frame coordinates. All the name lookups share one linear search, and because the
 * tables are parallel, an index found from a button name also picks the item's name and frame.
 */
#include "game/shop/ShopCatalogue.hpp"

#include <span>

#include "game/shop/SaveKeys.hpp"

namespace glumo::game::catalogue {

namespace {

template <class Names>
std::optional<std::size_t> Find(const Names& names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The string_view on the left makes this compare characters; two const char* would compare
        // addresses.
        if (name == names[i]) return i;
    }
    return std::nullopt;
}

std::span<const char* const> ColourNames() {
    // The colour catalogue keeps names beside tints; a list of names reads the same way as the others.
    static const auto names = [] {
        // Static, because the returned span only points into this array.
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
std::optional<std::size_t> HatButtonIndex(std::string_view button) {
    return Find(kHatButtons, button);
}
std::optional<std::size_t> SkinIndex(std::string_view skin) {
    return Find(Skins(), skin);
}
std::optional<std::size_t> SkinButtonIndex(std::string_view button) {
    return Find(kSkinButtons, button);
}

glm::vec2 HatFrame(std::size_t hat) {
    // at() throws std::out_of_range for an index past the table.
    return {kHatFrameX, kHatFrameYs.at(hat)};
}
glm::vec2 SkinFrame(std::size_t skin) {
    return {kSkinFrameX, kSkinFrameYs.at(skin)};
}

}  // namespace glumo::game::catalogue
