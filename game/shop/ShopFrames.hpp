#pragma once

#include <array>
#include <cstddef>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

#include "game/common/ShopCatalogue.hpp"

namespace glumo::game::catalogue {

// Where the shop's selection frames stand and what its item buttons are called. Frame positions
// are the anchored positions of the frame in its panel's layout, exact values of that layout (the
// slight differences within a column are the layout's own). Every table is parallel to the
// catalogue's list of that kind (game/common/ShopCatalogue.hpp), in the shop's order.

// The colour frame on each colour; the colour buttons are named as the colours.
// clang-format off
inline constexpr std::array<glm::vec2, 26> kColourFrames{{
    {-62.29659f, 121.6f}, {-19.0f, 121.6f}, {24.0f, 121.6f}, {70.4f, 121.6f},      // mavi 1-4
    {-62.3f, 82.4f}, {-19.0f, 82.4f}, {24.0f, 82.4f}, {70.4f, 82.4f},              // kirmizi 1-4
    {-62.29659f, 42.5f}, {-19.0f, 42.5f}, {24.0f, 42.5f}, {70.4f, 42.5f},          // turuncu 1-4
    {-62.3f, 9.4f}, {-18.19f, 9.4f}, {24.0f, 9.4f}, {70.0f, 9.4f},                 // yesil 1-4
    {-62.5f, -26.5f}, {-18.19f, -26.5f}, {24.0f, -26.5f}, {70.0f, -26.5f},         // sari 1-4
    {-62.5f, -59.3f}, {-19.0f, -59.3f}, {24.3f, -59.3f}, {70.0f, -59.3f},          // mor 1-4
    {-17.3f, -96.60001f}, {29.5f, -96.89999f},                                     // beyaz, siyah
}};
// clang-format on

// The hat frame: one x for every hat, a y per hat, and the no-hat button's place above them.
inline constexpr float kHatFrameX = 42.89999f;
inline constexpr std::array<float, 7> kHatFrameYs{91.69993f, 31.5f,   -33.6f, -101.4f,
                                                  -162.2f,   -224.4f, -294.3f};
inline constexpr glm::vec2 kNoHatFrame{42.8f, 144.3f};
// The hat buttons' object names; "cicek"'s carries a "t" the others do not.
inline constexpr std::array<const char*, 7> kHatButtons{"angelbtn", "cicektbtn", "sihirbtn", "noelbtn",
                                                        "hasirbtn", "kovboybtn", "lufibtn"};

// The skin frame: one x for every row, the no-skin row first.
inline constexpr float kSkinFrameX = 42.0f;
inline constexpr float kNoSkinFrameY = 72.0f;
inline constexpr std::array<float, 3> kSkinFrameYs{-3.0f, -80.0f, -153.0f};
// The skin buttons' object names.
inline constexpr std::array<const char*, 3> kSkinButtons{"pumpkinbtn", "orangebtn", "baseballbtn"};

// The position of an item button in its list, matched exactly; nullopt for any other name.
[[nodiscard]] std::optional<std::size_t> HatButtonIndex(std::string_view button);
[[nodiscard]] std::optional<std::size_t> SkinButtonIndex(std::string_view button);

// The frame positions of the hat and the skin at an index of their lists.
[[nodiscard]] glm::vec2 HatFrame(std::size_t hat);
[[nodiscard]] glm::vec2 SkinFrame(std::size_t skin);
[[nodiscard]] inline glm::vec2 NoSkinFrame() {
    return {kSkinFrameX, kNoSkinFrameY};
}

}  // namespace glumo::game::catalogue
