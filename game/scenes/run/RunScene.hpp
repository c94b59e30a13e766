#pragma once

namespace glumo {
class Scene;
}

namespace glumo::game {

struct RunSceneParts;

// Builds the run scene "OYUN": the road, the ball, the field of obstacles and pickups, camera and
// sky, sounds, every screen of widgets, and the components of the run wired to all of them.
void BuildRunScene(Scene& scene);
// The same, handing back in `parts` what each area made: a test reaches the run's components
// through it.
void BuildRunSceneParts(Scene& scene, RunSceneParts& parts);

}  // namespace glumo::game
