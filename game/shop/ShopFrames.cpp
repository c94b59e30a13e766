/*
 * Looks up shop buttons by name and frame positions by index; the index found for a button also
 * fits the frame table of its kind.
 */
#include "game/shop/ShopFrames.hpp"

namespace glumo::game::catalogue {

namespace {

template <class Names>
std::optional<std::size_t> Find(const Names& names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Compares the characters, not the pointers, since `name` is a string_view.
        if (name == names[i]) return i;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> HatButtonIndex(std::string_view button) {
    return Find(kHatButtons, button);
}
std::optional<std::size_t> SkinButtonIndex(std::string_view button) {
    return Find(kSkinButtons, button);
}

glm::vec2 HatFrame(std::size_t hat) {
    // at() throws std::out_of_range for a hat index above 6.
    return {kHatFrameX, kHatFrameYs.at(hat)};
}
glm::vec2 SkinFrame(std::size_t skin) {
    return {kSkinFrameX, kSkinFrameYs.at(skin)};
}

}  // namespace glumo::game::catalogue
