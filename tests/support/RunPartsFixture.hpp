#pragma once

#include <functional>
#include <utility>

#include "engine/core/Scene.hpp"
#include "game/scenes/run/RunScene.hpp"
#include "game/scenes/run/RunSceneParts.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::testing {

// The run scene as its own builder makes and wires it, area by area, on a fresh engine with an
// in-memory store, with what each area made at hand in `parts`: a test of one component meets the
// others through the scene's own wiring, so its rig cannot drift from the real scene. `isolate`
// changes the built scene before any hook runs (holds the ball still, takes the road away ...).
struct RunPartsFixture : EngineFixture {
    game::RunSceneParts parts;

    void BuildRun(std::function<void(Scene&, game::RunSceneParts&)> isolate = {}) {
        Build([this, isolate = std::move(isolate)](Scene& scene) {
            parts = {};
            game::BuildRunSceneParts(scene, parts);
            if (isolate) isolate(scene, parts);
        });
    }
};

}  // namespace glumo::testing
