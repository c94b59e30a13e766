/*
 * Emits particles in bursts and at a steady rate, ages them each step and puts off their flight
 * until someone reads them. Simulate ages first, then emits, then ends the cycle, so a new
 * particle starts at age 0 and misses the step it was born in. Age queues each step in pending,
 * and Fly replays the queue. The two agree through one rule: pending holds exactly the steps from
 * pendingFirst up to steps, and no particle's movedTo lies before pendingFirst.
 */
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
    // Seeded once here, so enabling the system again carries on the random sequence instead of
    // repeating it.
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
    // Tests emitting, not playing: a one-shot whose last particles are still in flight can start
    // again, and those particles still count towards maxParticles.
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
    state_.pending.clear();
    // Moving pendingFirst along with the emptied list keeps later step numbers pointing at the
    // right entries.
    state_.pendingFirst = state_.steps;
}

const std::vector<ParticleSystem::Particle>& ParticleSystem::particles() const {
    Fly();
    return state_.particles;
}

void ParticleSystem::Simulate(float seconds) {
    // Most systems, most frames, only count towards their next particle: that path stays short.
    if (!std::isfinite(seconds) || seconds <= 0.0f) return;
    if (!state_.particles.empty()) Age(seconds);
    if (state_.emitting) {
        state_.elapsed += seconds;
        if (rateOverTime > 0.0f && std::isfinite(rateOverTime)) {
            state_.owed += rateOverTime * seconds;
            // Below one, the floor is zero and takes nothing off.
            if (state_.owed >= 1.0f) EmitOwed();
        }
        // Comes after the rate emission, so the frame that crosses the end of a cycle still emits
        // for its full length.
        if (state_.elapsed >= duration) EndCycle();
    }
    if (!state_.emitting && state_.particles.empty()) state_.playing = false;
}

// The gravity setting is stored with each step, so changing it later does not alter flights still
// to be replayed.
void ParticleSystem::Age(float seconds) {
    // The flight waits for a reader (particles()); the age cannot, deaths are counted now.
    state_.pending.push_back({seconds, gravityModifier});
    ++state_.steps;
    bool died = false;
    for (Particle& p : state_.particles) {
        p.age += seconds;
        died |= p.age >= p.lifetime;
    }
    if (!died) return;
    std::erase_if(state_.particles, [](const Particle& p) { return p.age >= p.lifetime; });
    DropFlownSteps();
}

void ParticleSystem::EmitOwed() {
    const float whole = std::floor(state_.owed);
    state_.owed -= whole;
    // With 2.5 owed, 2 are emitted and 0.5 is carried on. Capping before the cast keeps a huge
    // rate within int; whole particles that find no room are dropped, not owed again.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(maxParticles))));
}

void ParticleSystem::EndCycle() {
    if (looping) {
        // Keeps the overshoot: a duration of 1 and 2.3 elapsed leaves 0.3, with a single burst
        // however many cycles went by. The lower bound avoids fmod by zero.
        state_.elapsed = std::fmod(state_.elapsed, std::max(duration, 1e-3f));
        Emit(burstCount);
    } else {
        state_.emitting = false;
    }
}

void ParticleSystem::Fly() const {
    for (Particle& p : state_.particles) {
        // Compared with != because the step counter wraps, and a < would then skip steps. The
        // unsigned subtraction below gives the right index across the wrap too.
        for (std::uint32_t step = p.movedTo; step != state_.steps; ++step) {
            const Step& s = state_.pending[step - state_.pendingFirst];
            // Velocity changes before position; swapping the two lines would change every path.
            p.velocity += kGravity * s.gravityModifier * s.seconds;
            p.position += p.velocity * s.seconds;
        }
        p.movedTo = state_.steps;
    }
    state_.pending.clear();
    state_.pendingFirst = state_.steps;
}

void ParticleSystem::DropFlownSteps() {
    if (state_.particles.empty()) {
        state_.pending.clear();
        state_.pendingFirst = state_.steps;
        return;
    }
    // Particles are in the order they were born, and the oldest has the most steps to fly.
    const std::uint32_t flown = state_.particles.front().movedTo - state_.pendingFirst;
    if (flown == 0) return;
    // With pendingFirst at 10 and the oldest particle at 13, the first 3 entries go. This relies
    // on particles being appended at the back and erase_if keeping their order.
    state_.pending.erase(state_.pending.begin(), state_.pending.begin() + flown);
    state_.pendingFirst = state_.particles.front().movedTo;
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
        // The cube root spreads starts evenly through the ball: a draw of 0.125 gives half the
        // radius, which encloses an eighth of the volume. Reusing the direction makes each
        // particle fly straight away from the centre.
        p.position = origin + direction * (shapeRadius * std::cbrt(Uniform(0.0f, 1.0f)));
        p.velocity = direction * startSpeed;
        p.color = startColor;
        p.size = startSize;
        p.lifetime = std::max(startLifetime, 1e-3f);
        p.movedTo = state_.steps;
        state_.particles.push_back(p);
    }
}

float ParticleSystem::Uniform(float low, float high) {
    // Worked out here rather than by std::uniform_real_distribution, whose output differs between
    // standard libraries: the numbers libstdc++ gives, on every build.
    constexpr float kRange = static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min() + 1);
    float unit = static_cast<float>(state_.random() - std::minstd_rand::min()) / kRange;
    // The largest draws round up to the range itself as floats, giving exactly 1; this keeps unit
    // below it.
    if (unit >= 1.0f) unit = std::nextafter(1.0f, 0.0f);
    return unit * (high - low) + low;
}

}  // namespace glumo
