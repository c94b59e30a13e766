#pragma once

#include <glm/vec3.hpp>

#include "game/run/Karakter.hpp"
#include "game/run/Paused.hpp"
#include "game/run/enemySpawn.hpp"

namespace glumo::game::geometry {

// The few numbers the run scene's geometry hangs on. The components' own fixed heights and speeds
// are read from them here, never copied, so the checks below are about what the game really does;
// everything else is sized to meet them.
// World axes: the road runs along +z, y is up, the lanes lie across x.

// Lane centres are at -1.5, 0 and 1.5 (the character's and the spawner's lane spacing).
inline constexpr float kLaneSpacing = Karakter::kLaneSpacing;

// The top of the road surface. The spawner stands obstacles and the spring at y = -0.73, so
// their meshes have their foot on their origin and stand on the road.
inline constexpr float kRoadTop = enemySpawn::kStandHeight;
// The ball. Resting on the road its centre is at -0.73 + 0.34 = -0.39: the height the spring's
// dip moves the body to, so the dip is no jolt.
inline constexpr float kBallRadius = 0.34f;
inline constexpr float kBallRestY = kRoadTop + kBallRadius;
static_assert(Karakter::kSpringHeight - kBallRestY < 1e-5f && kBallRestY - Karakter::kSpringHeight < 1e-5f,
              "the spring's dip puts the body at its rest height");
// The ball starts 20 units down the road: clear of the places near z = 0 where pickups are put
// out of play (the field clearing leaves the jetpack at the origin).
inline constexpr float kBallStartZ = 20.0f;

// A jump leaves at 15 under a gravity of 40: the centre rises 15² / 80 = 2.81 above rest.
inline constexpr float kJumpSpeed = Karakter::kNormalJumpPower;
inline constexpr float kJumpGravity = Karakter::kJumpGravity;
inline constexpr float kJumpApex = kBallRestY + kJumpSpeed * kJumpSpeed / (2.0f * kJumpGravity);

// Gems are placed at y = 0 on the road and at y = 2 over the wide barrier; their colliders reach
// this far up and down. At 0 they reach below the rolling ball's top (-0.05); at 2 they start at
// 1.7, which only a jump's ball (up to 2.08 .. 2.76) meets.
inline constexpr float kGemHalfHeight = 0.3f;
inline constexpr float kLowGemY = 0.0f;
inline constexpr float kHighGemY = enemySpawn::kLiftedGemHeight;
static_assert(kBallRestY + kBallRadius > kLowGemY - kGemHalfHeight, "a rolling ball must reach a road gem");
static_assert(kBallRestY + kBallRadius < kHighGemY - kGemHalfHeight,
              "a rolling ball must pass under a high gem");
static_assert(kJumpApex + kBallRadius > kHighGemY - kGemHalfHeight, "a jump must reach a high gem");

// The jetpack lifts the ball to 4.25 and lays its gem column at 4.3: they overlap.
inline constexpr float kFlightY = Karakter::kFlightHeight;
inline constexpr float kJetpackColumnY = enemySpawn::kJetpackColumnHeight;
static_assert(kJetpackColumnY - kFlightY < kBallRadius + kGemHalfHeight, "the flight must meet the column");
// A continue brings the ball back at y = 3, well above the road, and lets it drop.
inline constexpr float kContinueY = Paused::kRespawnHeight;
static_assert(kContinueY - kBallRadius > kRoadTop, "a continue must start above the road");

// Obstacles (full widths). Barriers and rocks fill one lane and can be jumped; the wide barrier
// spans the road and must be jumped, with the lifted gem row above it as the reward.
inline constexpr glm::vec3 kBarrierSize{1.3f, 1.0f, 0.4f};
inline constexpr glm::vec3 kWideBarrierSize{4.6f, 0.8f, 0.5f};
inline constexpr glm::vec3 kRockSize{1.2f, 1.3f, 1.2f};
static_assert(kBarrierSize.x * 0.5f < kLaneSpacing - kBallRadius, "a barrier must leave the next lane free");
static_assert(kRockSize.x * 0.5f < kLaneSpacing - kBallRadius, "a rock must leave the next lane free");
static_assert(kRoadTop + kRockSize.y < kJumpApex - kBallRadius, "a jump must clear every obstacle");
static_assert(kRoadTop + kWideBarrierSize.y < kHighGemY - kGemHalfHeight,
              "the lifted gems float over the barrier");

// Pickups. The jetpack pickup lies at 0.22 and the carrot at 0: their colliders reach down
// below the rolling ball's top.
inline constexpr glm::vec3 kSpringSize{0.9f, 0.5f, 0.9f};
inline constexpr float kGemSize = 0.5f;
inline constexpr int kGemsPerRow = 4;
inline constexpr float kGemRowSpacing = 1.0f;
inline constexpr float kPickupSize = 0.8f;
inline constexpr float kJetpackPickupY = enemySpawn::kJetpackHeight;
static_assert(kBallRestY + kBallRadius > kJetpackPickupY - kPickupSize * 0.5f,
              "a rolling ball must take the jetpack");

// The road: segments of this length laid end to end. The run controller's `ikiyolarasi` is the
// same number, so a leapfrogged segment starts exactly where the one before it ends.
inline constexpr float kSegmentLength = 150.0f;
inline constexpr float kRoadWidth = 4.8f;
inline constexpr float kSurfaceThickness = 2.0f;  // deep enough that a hard landing never falls through
// The first grass segment starts behind the ball, so the camera looks along road from the start.
inline constexpr float kFirstSegmentZ = kBallStartZ - 20.0f;
// The camera rides behind and above the ball, looking a little down the road.
inline constexpr glm::vec3 kCameraOffset{0.0f, 2.6f, -6.0f};
inline constexpr float kCameraPitchDegrees = 14.0f;
// Each segment's leapfrog marker is just past the place where the camera has left the segment
// behind, so that one goes out of sight unseen and the next one goes down a whole segment ahead:
// the road never ends nearer than a segment less this, past the bent horizon and deep in the fog.
// Its theme marker is at its start.
inline constexpr float kLeapfrogMarkerZ = -kCameraOffset.z + 4.0f;
static_assert(kLeapfrogMarkerZ > -kCameraOffset.z, "the camera must have left the segment behind");
inline constexpr float kThemeMarkerZ = 1.0f;
// Markers are deep enough to be met at top speed (0.75 units a step) and tall enough to be met
// in the air: a boosted spring throws the ball about 23 units up.
inline constexpr float kMarkerDepth = 2.0f;
inline constexpr float kMarkerHeight = 60.0f;
// Segments not in use wait far behind the start, apart from each other and from every parking
// place of the pickups.
inline constexpr glm::vec3 kSpareSegmentStart{0.0f, 0.0f, -2000.0f};
inline constexpr float kSpareSegmentSpacing = -300.0f;

// Out of play before the spawner first places them: the gem parking of the character and the
// pickup parking of the carrot and the jetpack.
inline constexpr glm::vec3 kParkedGem = Karakter::kGemParking;
inline constexpr glm::vec3 kParkedPickup = Karakter::kPickupParking;

}  // namespace glumo::game::geometry
