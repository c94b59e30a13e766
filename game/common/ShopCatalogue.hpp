#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <string_view>

namespace glumo::game {

// What the shop sells: the colours, hats and skins in shop order and their prices. The save keys'
// ownership flags, the run's ball and the shop all read these lists.
enum class ItemKind { Colour, Hat, Skin };

inline constexpr std::int32_t kColourPrice = 250;
inline constexpr std::int32_t kHatPrice = 1500;
inline constexpr std::int32_t kSkinPrice = 3000;

// A colour of the character with the tint it gives the ball's material.
struct ColourItem {
    const char* name;
    glm::vec4 tint;  // RGBA, each channel a byte / 255
};

// The 26 colours in shop order; the first, "mavi1", is always owned and has no ownership key.
[[nodiscard]] std::span<const ColourItem> Colours();
// The 7 hats in shop order ("angel" ... "lufi"); the names are also the hats' scene objects.
[[nodiscard]] std::span<const char* const> Hats();
// The 3 skins in shop order: "pumpkin", "orange", "baseball" (stored under "skindeger" as 1, 2, 3).
[[nodiscard]] std::span<const char* const> Skins();

// The tint of a colour name compared exactly; nullopt for a name that is not in the catalogue.
[[nodiscard]] std::optional<glm::vec4> ColourTint(std::string_view name);
// The price of one item of the kind.
[[nodiscard]] std::int32_t PriceOf(ItemKind kind);

namespace catalogue {

// The position of an item in its list, matched exactly; nullopt for any other name.
[[nodiscard]] std::optional<std::size_t> ColourIndex(std::string_view colour);
[[nodiscard]] std::optional<std::size_t> HatIndex(std::string_view hat);
[[nodiscard]] std::optional<std::size_t> SkinIndex(std::string_view skin);

}  // namespace catalogue

}  // namespace glumo::game
