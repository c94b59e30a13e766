/*
 * Adds notes as floating-point samples into one buffer whose length is fixed at construction, then
 * converts that buffer to 16-bit samples. Add can be called repeatedly, each call summing onto
 * what is there, while Samples and Clip only read the mix and so can be called at any point. The
 * noise state carries on from one note to the next, so the order in which noise notes are added
 * changes the result.
 */
#include "game/content/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.hpp"

namespace glumo::game::content {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// Phase is counted in cycles, not radians, and only its fraction matters, so the caller may let it
// grow. The triangle starts at -1, crosses 0 at a quarter cycle and peaks at 1 halfway. Noise
// gives silence here because Add generates it itself.
float Shape(Wave wave, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTau * cycle));
        case Wave::Triangle:
            return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
        // A square with its edges rounded a little, so it buzzes rather than hurts.
        case Wave::Square:
            return static_cast<float>(std::tanh(4.0 * std::sin(kTau * cycle)) * 0.8);
        case Wave::Noise:
            return 0.0f;
    }
    return 0.0f;
}

}  // namespace

// A negative length gives an empty buffer and a rate below 1 becomes 1, which keeps the later
// divisions by the rate valid. Half a second at 22050 gives 11025 samples.
Synth::Synth(double seconds, Ends ends, int sampleRate)
    : ends_(ends),
      sampleRate_(std::max(1, sampleRate)),
      mix_(static_cast<std::size_t>(std::max(0.0, seconds) * static_cast<double>(std::max(1, sampleRate))),
           0.0f) {}

void Synth::Add(const Note& note) {
    const double rate = static_cast<double>(sampleRate_);
    const auto first = static_cast<std::size_t>(std::max(0.0, note.start) * rate);
    const auto count = static_cast<std::size_t>(std::max(0.0, note.length) * rate);
    const double attack = std::max(note.attack, 1.0 / rate);
    const double release = std::max(note.release, 1.0 / rate);
    double phase = 0.0;
    float smoothed = 0.0f;  // noise is softened into a rumble or a hiss by its pitch
    // The index below is taken modulo the buffer size, which must not be zero.
    if (mix_.empty()) return;
    // With 100 samples in the buffer, a note of 50 starting at 80 plays 20 of them when cut; when
    // wrapped, the other 30 land on 0 to 29. A cut note starting past the end plays nothing.
    const std::size_t last =
        ends_ == Ends::Wrap ? count : std::min(count, mix_.size() - std::min(first, mix_.size()));
    for (std::size_t i = 0; i < last; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
        const double hz = note.fromHz + (note.toHz - note.fromHz) * progress;
        // Summing the steps keeps the wave continuous while the pitch glides; multiplying the
        // current pitch by the time would bend it.
        phase += hz / rate;
        // The lowest of the three wins, so a note shorter than its attack and release together may
        // never reach full loudness. With length 0.1 and release 0.05, the level at 0.075 s is a
        // half.
        const double envelope = std::min({1.0, t / attack, std::max(0.0, note.length - t) / release});
        float value = 0.0f;
        if (note.wave == Wave::Noise) {
            // A one-pole low-pass: at 2205 Hz and a rate of 22050 each sample moves a tenth of the
            // way to the new random value, so a lower pitch sounds duller.
            const float follow = static_cast<float>(std::clamp(hz / rate, 0.001, 1.0));
            smoothed += (NextNoise() - smoothed) * follow;
            value = smoothed;
        } else {
            value = Shape(note.wave, phase);
        }
        mix_[(first + i) % mix_.size()] += value * note.gain * static_cast<float>(envelope);
    }
}

std::shared_ptr<const AudioClip> Synth::Clip(std::string name, float volume) const {
    return std::make_shared<const AudioClip>(std::move(name), Samples(volume), sampleRate_);
}

std::vector<std::int16_t> Synth::Samples(float volume) const {
    std::vector<std::int16_t> samples(mix_.size());
    for (std::size_t i = 0; i < mix_.size(); ++i) {
        // Overlapping notes can sum beyond 1; tanh bends that back into range, so a mix of 2.0
        // becomes about 0.964 and is stored as 31588.
        const float limited = std::tanh(mix_[i] * volume);
        samples[i] = static_cast<std::int16_t>(std::lround(limited * 32767.0f));
    }
    return samples;
}

double Synth::seconds() const {
    return static_cast<double>(mix_.size()) / static_cast<double>(sampleRate_);
}

float Synth::NextNoise() {
    // Unsigned overflow is the intended wrap of this generator. The top 24 bits divided by 2^23
    // span 0 to just under 2, hence -1 to just under 1 after the subtraction.
    noise_ = noise_ * 1664525u + 1013904223u;
    return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

}  // namespace glumo::game::content
