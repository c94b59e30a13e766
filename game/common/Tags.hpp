#pragma once

#include <array>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace glumo::game {

// The tags of the run scene's colliders. Each collider carries at most one; they compare exactly.
namespace tags {

inline constexpr const char* kZemin = "zemin";                // road surface: landing (solid contact)
inline constexpr const char* kGem = "gem";                    // gem rows and jetpack gems: collected
inline constexpr const char* kYay = "YAY";                    // the spring: bounce
inline constexpr const char* kJetpeck = "jetpeck";            // the jetpack pickup: flight
inline constexpr const char* kHavuc = "havuc";                // the carrot: jump boost
inline constexpr const char* kEngel = "ENGEL";                // the nine obstacles: death
inline constexpr const char* kYol1Engel = "yol1engel";        // marker on every segment 1: leapfrog
inline constexpr const char* kYol2Engel = "yol2engel";        // marker on every segment 2: leapfrog
inline constexpr const char* kCimenTema = "cimentema";        // grass theme marker
inline constexpr const char* kKarliTema = "karlitema";        // snow theme marker
inline constexpr const char* kColTema = "coltema";            // desert theme marker
inline constexpr const char* kCehennemTema = "cehennemtema";  // hell theme marker
inline constexpr const char* kCennetTema = "cennettema";      // heaven theme marker

}  // namespace tags

// One scenery theme: the marker its segments carry, the fog it brings and the sky's "_Tint".
struct Theme {
    const char* name;
    const char* markerTag;
    glm::vec4 fog;
    glm::vec4 skyTint;
};

// The five themes by index `Tema`: 0 grass, 1 snow, 2 desert, 3 hell, 4 heaven.
// (Which road segments belong to each theme is the run controller's wiring.)
inline constexpr std::array<Theme, 5> kThemes{{
    {"grass",
     tags::kCimenTema,
     {0.5529f, 0.9176f, 0.9608f, 1.0f},
     {0.5019608f, 0.5019608f, 0.5019608f, 1.0f}},
    {"snow", tags::kKarliTema, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
    {"desert",
     tags::kColTema,
     {0.9607843f, 0.6666667f, 0.023529412f, 1.0f},
     {0.85882354f, 0.44313726f, 0.21568628f, 1.0f}},
    {"hell",
     tags::kCehennemTema,
     {0.5019608f, 0.5019608f, 0.5019608f, 1.0f},
     {0.9529412f, 0.050980393f, 0.050980393f, 1.0f}},
    {"heaven",
     tags::kCennetTema,
     {0.5254902f, 0.9764706f, 1.0f, 1.0f},
     {0.41568628f, 0.5764706f, 0.9254902f, 1.0f}},
}};

inline constexpr int kThemeCount = static_cast<int>(kThemes.size());

// The theme whose marker carries this tag, compared exactly; nullopt for any other tag.
[[nodiscard]] constexpr std::optional<int> ThemeOfMarker(std::string_view tag) {
    for (int i = 0; i < kThemeCount; ++i) {
        if (tag == kThemes[static_cast<std::size_t>(i)].markerTag) return i;
    }
    return std::nullopt;
}

}  // namespace glumo::game
