#pragma once

namespace glumo::game::tuning {

// Values of the run scene's components that their levels do not set. The speed levels take
// over from the second level on; these are the first level's, in line with the levels' steps.

// Seconds a jetpack flight lasts (3.85 at level 2, then 3.3, 2.8 ...).
inline constexpr float kFirstLevelFlightSeconds = 4.4f;
// Degrees the ball model rolls per fixed step (14 at level 2, then 15, 15, 17, 18).
inline constexpr float kFirstLevelRollStep = 13.0f;
// Pitch of the rolling and jump sounds (0.8 at level 2, up to 1.0 at level 6).
inline constexpr float kFirstLevelSoundPitch = 0.75f;

// The sky turns this many degrees per second.
inline constexpr float kSkyDegreesPerSecond = 1.0f;

// Loudness of the run's sounds: the effects and the roll play under the music.
inline constexpr float kMusicVolume = 0.6f;
inline constexpr float kRollingVolume = 0.35f;
inline constexpr float kEffectVolume = 0.6f;

// Fog: linear, so the road fades out where the next segment is still being laid.
inline constexpr float kFogStart = 40.0f;
inline constexpr float kFogEnd = 150.0f;

// The curved world. Beyond the flat margin the road falls by curvature x 0.00001 x (distance)^2,
// so seen from the camera's height (about 2.9 above the road) the horizon lies at
// sqrt(height / k + margin^2), about 90 units ahead here: the road rolls away like a small
// planet, and every obstacle the spawner has laid within reach still shows over it.
inline constexpr float kCurvature = 80.0f;
inline constexpr float kFlatMargin = 8.0f;
// A slow swell in the fall, so the far land rises and sinks a little like hills.
inline constexpr bool kHorizonWaves = true;
inline constexpr float kHorizonWaveFrequency = 0.06f;

}  // namespace glumo::game::tuning
