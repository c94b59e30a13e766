#include "game/content/Sounds.hpp"

#include <array>
#include <cmath>

#include "engine/audio/AudioClip.hpp"
#include "game/content/Synth.hpp"

namespace glumo::game::content {

namespace {

// The pitch of a note by its MIDI number (69 is A4, 440 Hz).
double Hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A steady noise across a whole loop: two wrapped halves fading into each other.
void LoopedNoise(Synth& synth, double hz, float gain) {
    const double length = synth.seconds();
    for (const double start : {0.0, length * 0.5}) {
        synth.Add({.start = start,
                   .length = length,
                   .fromHz = hz,
                   .toHz = hz,
                   .gain = gain,
                   .wave = Wave::Noise,
                   .attack = length * 0.5,
                   .release = length * 0.5});
    }
}

}  // namespace

std::shared_ptr<const AudioClip> ClickSound() {
    Synth synth(0.05);
    synth.Add({.start = 0.0,
               .length = 0.035,
               .fromHz = 1400.0,
               .toHz = 900.0,
               .gain = 0.35f,
               .wave = Wave::Sine,
               .attack = 0.002,
               .release = 0.025});
    return synth.Clip("click");
}

std::shared_ptr<const AudioClip> JumpSound() {
    Synth synth(0.2);
    synth.Add({.start = 0.0,
               .length = 0.16,
               .fromHz = 320.0,
               .toHz = 760.0,
               .gain = 0.35f,
               .wave = Wave::Sine,
               .attack = 0.005,
               .release = 0.08});
    return synth.Clip("jump");
}

std::shared_ptr<const AudioClip> GemSound() {
    Synth synth(0.26);
    synth.Add({.start = 0.0,
               .length = 0.08,
               .fromHz = Hz(88),
               .toHz = Hz(88),
               .gain = 0.22f,
               .wave = Wave::Triangle,
               .attack = 0.003,
               .release = 0.04});
    synth.Add({.start = 0.06,
               .length = 0.18,
               .fromHz = Hz(95),
               .toHz = Hz(95),
               .gain = 0.2f,
               .wave = Wave::Triangle,
               .attack = 0.003,
               .release = 0.14});
    return synth.Clip("gem");
}

std::shared_ptr<const AudioClip> ErrorSound() {
    Synth synth(0.34);
    synth.Add({.start = 0.0,
               .length = 0.12,
               .fromHz = 200.0,
               .toHz = 200.0,
               .gain = 0.18f,
               .wave = Wave::Square,
               .attack = 0.005,
               .release = 0.04});
    synth.Add({.start = 0.14,
               .length = 0.18,
               .fromHz = 150.0,
               .toHz = 150.0,
               .gain = 0.18f,
               .wave = Wave::Square,
               .attack = 0.005,
               .release = 0.08});
    return synth.Clip("error");
}

std::shared_ptr<const AudioClip> DeathSound() {
    Synth synth(0.7);
    synth.Add({.start = 0.0,
               .length = 0.65,
               .fromHz = Hz(72),
               .toHz = Hz(48),
               .gain = 0.3f,
               .wave = Wave::Triangle,
               .attack = 0.005,
               .release = 0.3});
    synth.Add({.start = 0.0,
               .length = 0.25,
               .fromHz = 3000.0,
               .toHz = 800.0,
               .gain = 0.1f,
               .wave = Wave::Noise,
               .attack = 0.002,
               .release = 0.2});
    return synth.Clip("death");
}

std::shared_ptr<const AudioClip> JetpackLoop() {
    Synth synth(1.0, Synth::Ends::Wrap);
    LoopedNoise(synth, 6000.0, 0.14f);
    // Whole cycles in the loop, so the hum joins up with itself.
    synth.Add({.start = 0.0,
               .length = 1.0,
               .fromHz = 110.0,
               .toHz = 110.0,
               .gain = 0.06f,
               .wave = Wave::Sine,
               .attack = 0.0,
               .release = 0.0});
    return synth.Clip("jetpack");
}

std::shared_ptr<const AudioClip> RollingLoop() {
    Synth synth(1.0, Synth::Ends::Wrap);
    LoopedNoise(synth, 350.0, 0.3f);
    synth.Add({.start = 0.0,
               .length = 1.0,
               .fromHz = 55.0,
               .toHz = 55.0,
               .gain = 0.05f,
               .wave = Wave::Sine,
               .attack = 0.0,
               .release = 0.0});
    return synth.Clip("rolling");
}

std::shared_ptr<const AudioClip> RunMusicLoop() {
    // Four bars at 120 beats a minute: C, G, A minor, F.
    constexpr double kBeat = 0.5;
    constexpr int kBeatsPerBar = 4;
    constexpr std::array<std::array<int, 3>, 4> kChords{
        {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}}};
    Synth synth(kBeat * kBeatsPerBar * static_cast<double>(kChords.size()), Synth::Ends::Wrap);
    for (std::size_t bar = 0; bar < kChords.size(); ++bar) {
        const auto& chord = kChords[bar];
        const double barStart = static_cast<double>(bar) * kBeat * kBeatsPerBar;
        for (const int beat : {0, 2}) {
            const double at = barStart + kBeat * beat;
            synth.Add({.start = at,
                       .length = kBeat * 1.8,
                       .fromHz = Hz(chord[0] - 12),
                       .toHz = Hz(chord[0] - 12),
                       .gain = 0.22f,
                       .wave = Wave::Triangle,
                       .attack = 0.01,
                       .release = 0.3});
        }
        for (int step = 0; step < kBeatsPerBar * 2; ++step) {
            const int note = chord[static_cast<std::size_t>(step % 3)] + 12;
            const double at = barStart + kBeat * 0.5 * step;
            synth.Add({.start = at,
                       .length = kBeat * 0.45,
                       .fromHz = Hz(note),
                       .toHz = Hz(note),
                       .gain = 0.1f,
                       .wave = Wave::Sine,
                       .attack = 0.005,
                       .release = 0.15});
        }
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            const double at = barStart + kBeat * beat;
            synth.Add({.start = at,
                       .length = 0.12,
                       .fromHz = 120.0,
                       .toHz = 45.0,
                       .gain = 0.25f,
                       .wave = Wave::Sine,
                       .attack = 0.002,
                       .release = 0.08});
            synth.Add({.start = at + kBeat * 0.5,
                       .length = 0.04,
                       .fromHz = 9000.0,
                       .toHz = 9000.0,
                       .gain = 0.03f,
                       .wave = Wave::Noise,
                       .attack = 0.001,
                       .release = 0.03});
        }
    }
    return synth.Clip("run music", 0.8f);
}

}  // namespace glumo::game::content
