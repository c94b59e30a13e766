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
inline constexpr glm::vec4 kTrimGold{0.96f, 0.70f, 0.12f, 1.0f};  // the shop's pedestal rims, its sparkles
inline constexpr glm::vec4 kCarrot{1.00f, 0.50f, 0.08f, 1.0f};
inline constexpr glm::vec4 kLeaf{0.22f, 0.70f, 0.20f, 1.0f};

// Effects.
inline constexpr glm::vec4 kSparkGem{0.55f, 1.00f, 1.00f, 1.0f};
inline constexpr glm::vec4 kSparkJet{1.00f, 0.60f, 0.15f, 1.0f};
inline constexpr glm::vec4 kSparkCarrot{1.00f, 0.65f, 0.20f, 1.0f};
inline constexpr glm::vec4 kSparkBoost{0.45f, 1.00f, 0.40f, 1.0f};

// Screens. Every button face is deep enough for white text at 4.5:1 (tests/game/scenes measure
// every text against its plate).
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr glm::vec4 kPanel{0.13f, 0.16f, 0.26f, 0.96f};
inline constexpr glm::vec4 kPanelLight{0.95f, 0.96f, 1.00f, 1.0f};
inline constexpr glm::vec4 kButtonGreen{0.10f, 0.50f, 0.20f, 1.0f};
inline constexpr glm::vec4 kButtonBlue{0.13f, 0.40f, 0.80f, 1.0f};
inline constexpr glm::vec4 kButtonGold{0.75f, 0.33f, 0.02f, 1.0f};
inline constexpr glm::vec4 kButtonGrey{0.40f, 0.42f, 0.50f, 1.0f};
inline constexpr glm::vec4 kButtonRed{0.80f, 0.20f, 0.18f, 1.0f};
// The dark strip under counters over the world: white at 4.5:1 and the gem colour at 3:1 over the
// brightest snow or heaven.
inline constexpr glm::vec4 kCounterPlate{0.0f, 0.0f, 0.0f, 0.62f};
inline constexpr glm::vec4 kTextLight{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kTextGem{0.45f, 0.95f, 1.00f, 1.0f};
inline constexpr glm::vec4 kTextStar{1.00f, 0.78f, 0.15f, 1.0f};  // the rating prompt's stars
inline constexpr glm::vec4 kCountdownYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr glm::vec4 kBarTrack{0.25f, 0.27f, 0.35f, 1.0f};
inline constexpr glm::vec4 kBarFill{0.30f, 0.85f, 0.45f, 1.0f};
inline constexpr glm::vec4 kLoadingBackground{0.10f, 0.12f, 0.20f, 1.0f};

// The look of one scenery theme: the road, the land beside it, its decoration and the hills or
// mountains far out that draw the horizon against the sky (the fog and the sky's tint are the
// run's and cannot carry the contrast).
struct ThemeLook {
    glm::vec4 road;
    glm::vec4 roadStripe;
    glm::vec4 roadEdge;  // the kerb, in blocks of this and kerbAlt
    glm::vec4 kerbAlt;
    glm::vec4 ground;
    glm::vec4 groundAlt;    // the second segment of a theme, a shade apart, so the leapfrog shows
    glm::vec4 groundShade;  // patches on the land: darker grass, blue-grey snow shadows, rippled sand
    glm::vec4 decorA;
    glm::vec4 decorB;
    glm::vec4 decorC;
    glm::vec4 hills;     // the far hills' flanks
    glm::vec4 hillsTop;  // and their tops: snow caps, lava glow, gold
};

// By theme index: 0 grass, 1 snow, 2 desert, 3 hell, 4 heaven.
inline constexpr std::array<ThemeLook, 5> kThemeLooks{{
    // grass: grey road with red and white kerbs, meadow green fields, trees, rolling dark hills
    {{0.36f, 0.37f, 0.40f, 1},
     {0.95f, 0.95f, 0.90f, 1},
     {0.86f, 0.18f, 0.16f, 1},
     {0.95f, 0.95f, 0.93f, 1},
     {0.33f, 0.62f, 0.24f, 1},
     {0.36f, 0.66f, 0.26f, 1},
     {0.22f, 0.47f, 0.17f, 1},
     {0.45f, 0.30f, 0.18f, 1},
     {0.18f, 0.55f, 0.20f, 1},
     {0.95f, 0.85f, 0.30f, 1},
     {0.16f, 0.38f, 0.18f, 1},
     {0.26f, 0.50f, 0.22f, 1}},
    // snow: blue-grey road, white fields with blue-grey shadows, snowy pines and snowmen, slate
    // mountains with white caps
    {{0.46f, 0.52f, 0.62f, 1},
     {0.90f, 0.95f, 1.00f, 1},
     {0.20f, 0.40f, 0.75f, 1},
     {0.92f, 0.95f, 1.00f, 1},
     {0.88f, 0.92f, 0.98f, 1},
     {0.84f, 0.89f, 0.97f, 1},
     {0.62f, 0.70f, 0.84f, 1},
     {0.12f, 0.38f, 0.26f, 1},
     {1.00f, 1.00f, 1.00f, 1},
     {1.00f, 0.45f, 0.10f, 1},
     {0.30f, 0.36f, 0.50f, 1},
     {0.95f, 0.97f, 1.00f, 1}},
    // desert: sandy road, dunes with rippled shade, cacti and pyramids, red-brown mesas
    {{0.74f, 0.58f, 0.38f, 1},
     {0.96f, 0.88f, 0.66f, 1},
     {0.60f, 0.42f, 0.24f, 1},
     {0.92f, 0.80f, 0.56f, 1},
     {0.93f, 0.78f, 0.46f, 1},
     {0.90f, 0.74f, 0.42f, 1},
     {0.80f, 0.60f, 0.34f, 1},
     {0.24f, 0.58f, 0.26f, 1},
     {0.86f, 0.70f, 0.42f, 1},
     {0.70f, 0.54f, 0.34f, 1},
     {0.50f, 0.26f, 0.14f, 1},
     {0.66f, 0.38f, 0.20f, 1}},
    // hell: black road with glowing kerbs, dark red land with lava cracks, spikes and lava,
    // black crags glowing at the top
    {{0.14f, 0.10f, 0.10f, 1},
     {1.00f, 0.40f, 0.05f, 1},
     {1.00f, 0.45f, 0.05f, 1},
     {0.30f, 0.07f, 0.05f, 1},
     {0.36f, 0.09f, 0.07f, 1},
     {0.40f, 0.10f, 0.08f, 1},
     {0.62f, 0.16f, 0.05f, 1},
     {0.18f, 0.06f, 0.06f, 1},
     {1.00f, 0.45f, 0.05f, 1},
     {0.60f, 0.10f, 0.08f, 1},
     {0.10f, 0.05f, 0.05f, 1},
     {1.00f, 0.50f, 0.08f, 1}},
    // heaven: golden road with white and gold kerbs over white clouds, pillars, golden cloud banks
    {{0.96f, 0.86f, 0.52f, 1},
     {1.00f, 1.00f, 1.00f, 1},
     {1.00f, 0.80f, 0.25f, 1},
     {1.00f, 1.00f, 1.00f, 1},
     {0.94f, 0.96f, 1.00f, 1},
     {0.88f, 0.92f, 1.00f, 1},
     {0.78f, 0.84f, 0.98f, 1},
     {1.00f, 1.00f, 1.00f, 1},
     {0.98f, 0.92f, 0.70f, 1},
     {0.80f, 0.88f, 1.00f, 1},
     {0.86f, 0.62f, 0.20f, 1},
     {1.00f, 0.86f, 0.45f, 1}},
}};

}  // namespace palette

}  // namespace glumo::game::content
