#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <random>
#include <vector>

#include "engine/core/Component.hpp"

namespace glumo {

// A simple emitter of particles from its object's position: a burst when it starts playing and/or
// a continuous rate, each particle flying out in a random direction for its lifetime. It runs on
// scaled time, so a paused game freezes it. Particles live in world space.
//
// Ages, deaths and emission are worked out every frame; the particles' flight only when they are
// read (particles()), by replaying the frames since, the same sums in the same order. So a frame
// that draws sees what stepping them every frame would give, and nothing is spent on flights that
// nobody draws (headless, where nothing reads them).
class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        glm::vec4 color{1.0f};
        float size = 0.1f;
        float age = 0.0f;
        float lifetime = 1.0f;
        std::uint32_t movedTo = 0;  // the system's own: the step its position and velocity are at
    };

    // Settings, set by the scene.
    float duration = 1.0f;       // seconds of emission per cycle
    bool looping = false;        // emits again and again until stopped
    bool playOnAwake = false;    // plays each time it becomes enabled on an active object
    int burstCount = 0;          // particles emitted at once when it starts playing
    float rateOverTime = 0.0f;   // particles per second while emitting
    float startLifetime = 1.0f;  // seconds
    float startSpeed = 3.0f;     // units per second
    float startSize = 0.2f;      // units
    glm::vec4 startColor{1.0f};
    float gravityModifier = 0.0f;  // times the standard 9.81 downwards
    float shapeRadius = 0.0f;      // particles start within this distance of the position
    int maxParticles = 200;
    std::uint32_t randomSeed = 1;  // own random sequence: effects never disturb the game's draws

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Starts emitting from the beginning of a cycle (with the burst); no change while emitting.
    void Play();
    // Stops emitting; particles in flight live out their lifetime.
    void Stop();
    // Removes every particle in flight.
    void Clear();
    // From Play until stopped, or, without looping, until the cycle has ended and the last
    // particle has died.
    [[nodiscard]] bool isPlaying() const { return state_.playing; }
    [[nodiscard]] bool isEmitting() const { return state_.emitting; }
    [[nodiscard]] int particleCount() const { return static_cast<int>(state_.particles.size()); }
    // The particles in flight, brought up to the last step first.
    [[nodiscard]] const std::vector<Particle>& particles() const;

    // Advances the simulation by that many seconds (Update does, with the scaled frame time).
    void Simulate(float seconds);

private:
    // What one step does to a particle in flight.
    struct Step {
        float seconds;
        float gravityModifier;
    };
    // Run-time state; a copied system starts without it, like a fresh one.
    struct State {
        State() = default;
        State(const State& /*other*/) {}
        State& operator=(const State& /*other*/) { return *this; }
        bool playing = false;
        bool emitting = false;
        float elapsed = 0.0f;
        float owed = 0.0f;  // fraction of a particle carried to the next step
        std::vector<Particle> particles;
        std::minstd_rand random;
        // The steps some particle has not flown yet, from step pendingFirst to step steps.
        std::vector<Step> pending;
        std::uint32_t pendingFirst = 0;
        std::uint32_t steps = 0;  // steps taken with particles in flight (wraps)
    };

    // The parts of a step: the particles' ages and deaths, the whole particles owed, the end
    // of a cycle.
    void Age(float seconds);
    void EmitOwed();
    void EndCycle();
    void Emit(int count);
    // Flies every particle through the steps it has not taken yet; pending empties.
    void Fly() const;
    // Lets go of the steps older than the oldest particle's.
    void DropFlownSteps();
    [[nodiscard]] float Uniform(float low, float high);

    mutable State state_;  // mutable: particles() brings the flights up to date
};

}  // namespace glumo
