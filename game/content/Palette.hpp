#pragma once

#include <array>
#include <glm/vec4.hpp>

namespace glumo::game::content {

// The game's own colours, RGBA 0..1. Meshes carry them as vertex colours; materials stay white
// unless the game tints them (the ball's shop colour).
namespace palette {

inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kBallBand{0.40f, 0.40f, 0.44f, 1.0f};  // the ball's dark wedges
inline constexpr glm::vec4 kShadow{0.05f, 0.05f, 0.08f, 0.45f};

inline constexpr glm::vec4 kBarrierRed{0.86f, 0.16f, 0.14f, 1.0f};
inline constexpr glm::vec4 kBarrierWhite{0.96f, 0.96f, 0.94f, 1.0f};
inline constexpr glm::vec4 kBarrierPost{0.35f, 0.35f, 0.38f, 1.0f};
inline constexpr glm::vec4 kWideBarrierYellow{0.98f, 0.78f, 0.10f, 1.0f};
inline constexpr glm::vec4 kWideBarrierDark{0.15f, 0.15f, 0.17f, 1.0f};
inline constexpr glm::vec4 kRock{0.48f, 0.45f, 0.43f, 1.0f};
inline constexpr glm::vec4 kRockDark{0.36f, 0.34f, 0.33f, 1.0f};

inline constexpr glm::vec4 kGem{0.20f, 0.90f, 1.00f, 1.0f};
inline constexpr glm::vec4 kGemLight{0.75f, 1.00f, 1.00f, 1.0f};
inline constexpr glm::vec4 kSpringMetal{0.70f, 0.72f, 0.76f, 1.0f};
inline constexpr glm::vec4 kSpringPlate{0.20f, 0.55f, 0.95f, 1.0f};
inline constexpr glm::vec4 kJetpackBody{0.85f, 0.20f, 0.20f, 1.0f};
inline constexpr glm::vec4 kJetpackTank{0.80f, 0.82f, 0.86f, 1.0f};
inline constexpr glm::vec4 kFlame{1.00f, 0.62f, 0.10f, 1.0f};
inline constexpr glm::vec4 kCarrot{1.00f, 0.50f, 0.08f, 1.0f};
inline constexpr glm::vec4 kLeaf{0.22f, 0.70f, 0.20f, 1.0f};

// Effects.
inline constexpr glm::vec4 kSparkGem{0.55f, 1.00f, 1.00f, 1.0f};
inline constexpr glm::vec4 kSparkJet{1.00f, 0.60f, 0.15f, 1.0f};
inline constexpr glm::vec4 kSparkCarrot{1.00f, 0.65f, 0.20f, 1.0f};
inline constexpr glm::vec4 kSparkBoost{0.45f, 1.00f, 0.40f, 1.0f};

// Screens.
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr glm::vec4 kPanel{0.13f, 0.16f, 0.26f, 0.96f};
inline constexpr glm::vec4 kPanelLight{0.95f, 0.96f, 1.00f, 1.0f};
inline constexpr glm::vec4 kButtonGreen{0.22f, 0.74f, 0.33f, 1.0f};
inline constexpr glm::vec4 kButtonBlue{0.20f, 0.50f, 0.92f, 1.0f};
inline constexpr glm::vec4 kButtonGold{0.96f, 0.70f, 0.12f, 1.0f};
inline constexpr glm::vec4 kButtonGrey{0.40f, 0.42f, 0.50f, 1.0f};
inline constexpr glm::vec4 kButtonRed{0.86f, 0.24f, 0.22f, 1.0f};
inline constexpr glm::vec4 kTextLight{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kTextGem{0.45f, 0.95f, 1.00f, 1.0f};
inline constexpr glm::vec4 kCountdownYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr glm::vec4 kBarTrack{0.25f, 0.27f, 0.35f, 1.0f};
inline constexpr glm::vec4 kBarFill{0.30f, 0.85f, 0.45f, 1.0f};
inline constexpr glm::vec4 kLoadingBackground{0.10f, 0.12f, 0.20f, 1.0f};

// The look of one scenery theme: the road, the land beside it and its decoration.
struct ThemeLook {
    glm::vec4 road;
    glm::vec4 roadStripe;
    glm::vec4 roadEdge;
    glm::vec4 ground;
    glm::vec4 groundAlt;  // the second segment of a theme, a shade apart, so the leapfrog shows
    glm::vec4 decorA;
    glm::vec4 decorB;
    glm::vec4 decorC;
};

// By theme index: 0 grass, 1 snow, 2 desert, 3 hell, 4 heaven.
inline constexpr std::array<ThemeLook, 5> kThemeLooks{{
    // grass: grey road, green fields, trees
    {{0.38f, 0.39f, 0.42f, 1},
     {0.95f, 0.95f, 0.90f, 1},
     {0.85f, 0.85f, 0.85f, 1},
     {0.36f, 0.72f, 0.28f, 1},
     {0.40f, 0.76f, 0.30f, 1},
     {0.45f, 0.30f, 0.18f, 1},
     {0.18f, 0.55f, 0.20f, 1},
     {0.95f, 0.85f, 0.30f, 1}},
    // snow: blue-grey road, white fields, snowy pines and snowmen
    {{0.50f, 0.56f, 0.66f, 1},
     {0.90f, 0.95f, 1.00f, 1},
     {0.75f, 0.82f, 0.92f, 1},
     {0.93f, 0.96f, 1.00f, 1},
     {0.88f, 0.92f, 0.98f, 1},
     {0.12f, 0.38f, 0.26f, 1},
     {1.00f, 1.00f, 1.00f, 1},
     {1.00f, 0.45f, 0.10f, 1}},
    // desert: sandy road, dunes, cacti and pyramids
    {{0.78f, 0.62f, 0.40f, 1},
     {0.96f, 0.88f, 0.66f, 1},
     {0.66f, 0.50f, 0.30f, 1},
     {0.95f, 0.80f, 0.48f, 1},
     {0.92f, 0.76f, 0.44f, 1},
     {0.24f, 0.58f, 0.26f, 1},
     {0.86f, 0.70f, 0.42f, 1},
     {0.70f, 0.54f, 0.34f, 1}},
    // hell: black road, dark red land, spikes and lava
    {{0.14f, 0.10f, 0.10f, 1},
     {1.00f, 0.40f, 0.05f, 1},
     {0.40f, 0.08f, 0.06f, 1},
     {0.42f, 0.10f, 0.08f, 1},
     {0.48f, 0.12f, 0.09f, 1},
     {0.18f, 0.06f, 0.06f, 1},
     {1.00f, 0.45f, 0.05f, 1},
     {0.60f, 0.10f, 0.08f, 1}},
    // heaven: golden road over white clouds, pillars
    {{0.96f, 0.86f, 0.52f, 1},
     {1.00f, 1.00f, 1.00f, 1},
     {0.90f, 0.76f, 0.38f, 1},
     {0.92f, 0.95f, 1.00f, 1},
     {0.86f, 0.91f, 1.00f, 1},
     {1.00f, 1.00f, 1.00f, 1},
     {0.98f, 0.92f, 0.70f, 1},
     {0.80f, 0.88f, 1.00f, 1}},
}};

}  // namespace palette

}  // namespace glumo::game::content
