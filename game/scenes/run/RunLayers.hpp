#pragma once

namespace glumo {
class Physics;
}  // namespace glumo

namespace glumo::game {

// The run scene's collision layers: every collider of the run is on one of them, and only the
// pairs that some component reacts to meet (SetUpRunLayers). Layer 0 is left as the engine has
// it, meeting everything, for anything built without a layer.
namespace layers {

inline constexpr int kBall = 1;      // the character's ball: touches everything it can react to
inline constexpr int kRoad = 2;      // road surfaces ("zemin"), the ball's solid ground
inline constexpr int kMarker = 3;    // leapfrog and theme markers on the segments
inline constexpr int kObstacle = 4;  // the nine obstacles ("ENGEL")
inline constexpr int kPickup = 5;   // gem rows, jetpack gems and the carrot: spinners that step off obstacles
inline constexpr int kJetpack = 6;  // the jetpack pickup: a spinner, and what other spinners step off
inline constexpr int kSpring = 7;   // the spring ("YAY"), which only the ball uses

}  // namespace layers

// Sets the layer matrix of the run: the ball meets the road, markers, obstacles and every
// pickup; the spinning pickups meet obstacles and the jetpack pickup, which meets obstacles too.
// No other pair of the run's layers meets: not two gems, two markers, or a trigger and the road.
void SetUpRunLayers(Physics& physics);

}  // namespace glumo::game
