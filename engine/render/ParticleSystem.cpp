#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Services.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/RenderWorld.hpp"

namespace glumo {
namespace {
constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};
}

void ParticleSystem::Awake() {
    state_.random.seed(randomSeed);
    services().render.Add(*this);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnDestroy() {
    services().render.Remove(*this);
}

void ParticleSystem::Update() {
    Simulate(time().deltaTime());
}

void ParticleSystem::Play() {
    if (state_.emitting) return;
    state_.playing = true;
    state_.emitting = true;
    state_.elapsed = 0.0f;
    state_.owed = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    state_.emitting = false;
    state_.playing = false;
}

void ParticleSystem::Clear() {
    state_.particles.clear();
}

void ParticleSystem::Simulate(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) return;
    for (Particle& p : state_.particles) {
        p.velocity += kGravity * gravityModifier * seconds;
        p.position += p.velocity * seconds;
        p.age += seconds;
    }
    std::erase_if(state_.particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (state_.emitting) {
        state_.elapsed += seconds;
        if (rateOverTime > 0.0f && std::isfinite(rateOverTime)) {
            state_.owed += rateOverTime * seconds;
            const float whole = std::floor(state_.owed);
            state_.owed -= whole;
            Emit(static_cast<int>(std::min(whole, static_cast<float>(maxParticles))));
        }
        if (state_.elapsed >= duration) {
            if (looping) {
                state_.elapsed = std::fmod(state_.elapsed, std::max(duration, 1e-3f));
                Emit(burstCount);
            } else {
                state_.emitting = false;
            }
        }
    }
    if (!state_.emitting && state_.particles.empty()) state_.playing = false;
}

void ParticleSystem::Emit(int count) {
    const int room = maxParticles - particleCount();
    count = std::min(count, room);
    if (count <= 0) return;
    const glm::vec3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        // A uniform direction: z uniform in -1..1 and an angle around it.
        const float z = Uniform(-1.0f, 1.0f);
        const float angle = Uniform(0.0f, 6.2831853f);
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const glm::vec3 direction{ring * std::cos(angle), ring * std::sin(angle), z};
        Particle p;
        p.position = origin + direction * (shapeRadius * std::cbrt(Uniform(0.0f, 1.0f)));
        p.velocity = direction * startSpeed;
        p.color = startColor;
        p.size = startSize;
        p.lifetime = std::max(startLifetime, 1e-3f);
        state_.particles.push_back(p);
    }
}

float ParticleSystem::Uniform(float low, float high) {
    // Worked out here rather than by std::uniform_real_distribution, whose output differs between
    // standard libraries: the numbers libstdc++ gives, on every build.
    constexpr float kRange = static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min() + 1);
    float unit = static_cast<float>(state_.random() - std::minstd_rand::min()) / kRange;
    if (unit >= 1.0f) unit = std::nextafter(1.0f, 0.0f);
    return unit * (high - low) + low;
}

}  // namespace glumo
