#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace glumo::game::shoptuning {

// The shop's layout, in canvas units of the portrait reference resolution (1080 x 1920), and its
// colours. The item panels lay their buttons out in the catalogue's own units (where the frame
// positions are given, ShopCatalogue.hpp), scaled up into the panel by the factors below.

// The screen: a bar along the top, the 3D stage with the ball, and the deck of buttons and panels.
// Portrait stacks stage over deck; landscape puts the stage on the left.
inline constexpr float kTopBarHeight = 170.0f;
// Room for the banner advert: a phone's 50 density-independent pixels are 150 of the canvas, and a
// little air above it.
inline constexpr float kBottomMargin = 170.0f;
inline constexpr glm::vec2 kDeckSize{1040.0f, 1020.0f};
inline constexpr float kMinStageHeight = 420.0f;
inline constexpr float kLandscapeStageShare = 0.42f;  // of the width
inline constexpr float kBallShareOfStage = 0.36f;
inline constexpr float kBallLift = -0.1f;  // hats reach high: the ball stands low

// The colour grid: swatches on the frame positions, 3.3 canvas units per catalogue unit.
inline constexpr float kColourGridScale = 3.3f;
// The rows of the catalogue's colour frames stand 32.8 units apart at the closest: a swatch and
// the tag under it fit in that, clear of the next row's swatch.
inline constexpr float kSwatch = 23.0f;       // diameter, catalogue units
inline constexpr float kColourFrame = 30.0f;  // the frame ring's diameter
inline constexpr glm::vec2 kColourTag{30.0f, 9.0f};
inline constexpr float kColourTagGap = 0.4f;  // between a swatch and its tag

// The hat and skin columns: rows on the frame positions.
inline constexpr float kHatColumnScale = 1.7f;
inline constexpr glm::vec2 kHatRow{420.0f, 46.0f};
inline constexpr float kSkinColumnScale = 2.4f;
inline constexpr glm::vec2 kSkinRow{360.0f, 62.0f};
inline constexpr float kRowFrameMargin = 5.0f;  // the frame stands this far outside its row

// The 3D stage: the camera looks a little down on the ball turning on its pedestal, through a long
// lens, so the ball keeps its round shape away from the middle of a wide window.
inline constexpr glm::vec3 kCameraPosition{0.0f, 1.6f, -8.0f};
inline constexpr float kCameraPitchDegrees = 10.0f;
inline constexpr float kCameraFieldOfView = 24.0f;
inline constexpr float kBallDepth = 14.0f;
inline constexpr float kBallRadius = 1.0f;
inline constexpr float kBallTurnDegreesPerSecond = 35.0f;

// The collection badge's arc: the segmented bar's own defaults (the gap at the bottom).
inline constexpr int kArcSegments = 5;
inline constexpr float kArcStart = 40.0f;
inline constexpr float kArcEnd = 320.0f;
inline constexpr float kArcNotch = 5.0f;

// Sound volumes, as in the run.
inline constexpr float kEffectVolume = 0.5f;

// Colours beyond the game's palette.
inline constexpr glm::vec4 kPlate{0.0f, 0.0f, 0.0f, 0.62f};
inline constexpr glm::vec4 kCard{0.13f, 0.16f, 0.26f, 1.0f};
inline constexpr glm::vec4 kFrame{1.0f, 0.84f, 0.18f, 1.0f};
inline constexpr glm::vec4 kSkinsPlum{0.60f, 0.22f, 0.58f, 1.0f};  // a plum, apart from the gems' amber
inline constexpr glm::vec4 kTrack{1.0f, 1.0f, 1.0f, 0.22f};
inline constexpr glm::vec4 kTrackOnCard{0.30f, 0.33f, 0.45f, 1.0f};
inline constexpr glm::vec4 kTextDim{1.0f, 1.0f, 1.0f, 0.75f};
inline constexpr glm::vec4 kToast{0.08f, 0.45f, 0.18f, 0.95f};

}  // namespace glumo::game::shoptuning
