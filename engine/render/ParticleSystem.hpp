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
class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        glm::vec4 color{1.0f};
        float size = 0.1f;
        float age = 0.0f;
        float lifetime = 1.0f;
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
    [[nodiscard]] const std::vector<Particle>& particles() const { return state_.particles; }

    // Advances the simulation by that many seconds (Update does, with the scaled frame time).
    void Simulate(float seconds);

private:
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
    };

    void Emit(int count);
    [[nodiscard]] float Uniform(float low, float high);

    State state_;
};

}  // namespace glumo
