#pragma once

namespace glumo {
class Scene;
}

namespace glumo::game {

// Builds the run scene "OYUN": the road, the ball, the field of obstacles and pickups, camera and
// sky, sounds, every screen of widgets, and the components of the run wired to all of them.
void BuildRunScene(Scene& scene);

}  // namespace glumo::game
