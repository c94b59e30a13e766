/*
 * Synthesises the game's effects, hums and music in code. Short effects are composed on the spot:
 * a Synth of fixed length receives its notes and turns them into a clip. Loops instead go through
 * MadeAside, which fixes the length first and leaves composing to a task whose future the clip
 * holds; their synth wraps its ends, and the composers count on that. The public functions keep
 * their clip in a function static, so the cost falls on the first call. Loudness stands apart and
 * only measures a clip.
 */
#include "game/content/Sounds.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "game/content/Synth.hpp"

namespace glumo::game::content {

namespace {

// The pitch of a note by its MIDI number (69 is A4, 440 Hz).
double Hz(int midi) {
    // Twelve semitones double the pitch, so 81 gives 880 Hz and 57 gives 220 Hz. The divisor must
    // stay a floating-point number: whole-number division would flatten the notes between octaves.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A steady noise across a whole loop: two wrapped halves fading into each other.
void LoopedNoise(Synth& synth, double hz, float gain) {
    // Needs a synth made with Ends::Wrap. In a loop of 1 s the first noise peaks at 0.5 s, while
    // the second starts there, peaks at the loop point and fades out over the first half. One is
    // at its height where the other begins or ends, which hides both seams.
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

// The loudest stretch of a twentieth of a second, as a root mean square on a scale where 1 is
// full. A short sound is thus not made to look quiet by the silence after it, as an average over
// the whole clip would do.
float Loudness(const AudioClip& clip) {
    const auto& samples = clip.samples();
    if (samples.empty() || clip.sampleRate() <= 0) return 0.0f;
    // At 44100 samples a second the window is 2205 samples. The clamp keeps it at 1 or more for
    // rates below 20, so the division at the end is by a positive number, and no longer than the
    // clip, so that one full window exists.
    const std::size_t window =
        std::clamp<std::size_t>(static_cast<std::size_t>(clip.sampleRate() / 20), 1, samples.size());
    // A running sum over the window, in full-scale units.
    double sum = 0.0;
    double loudest = 0.0;
    const auto power = [&samples](std::size_t i) {
        // Samples are signed 16-bit, so -32768 maps to exactly -1.
        const double v = static_cast<double>(samples[i]) / 32768.0;
        return v * v;
    };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += power(i);
        // The sample that falls out of the window is taken off, so the clip is read in one pass.
        // With a window of 3, at i = 3 sample 0 leaves and the sum covers samples 1 to 3.
        if (i >= window) sum -= power(i - window);
        // Counts full windows only: the first is complete at i = window - 1.
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(std::max(loudest, 0.0) / static_cast<double>(window)));
}

namespace {

std::shared_ptr<const AudioClip> MakeClickSound() {
    Synth synth(0.05);
    // Attack and release together take 27 of the note's 35 ms, and the synth runs 15 ms past its
    // end, so the click fades out before the clip stops.
    synth.Add({.start = 0.0,
               .length = 0.035,
               .fromHz = 1400.0,
               .toHz = 900.0,
               .gain = 0.3f,
               .wave = Wave::Sine,
               .attack = 0.002,
               .release = 0.025});
    return synth.Clip("click");
}

// A single sine that rises by more than an octave.
std::shared_ptr<const AudioClip> MakeJumpSound() {
    Synth synth(0.2);
    synth.Add({.start = 0.0,
               .length = 0.16,
               .fromHz = 320.0,
               .toHz = 760.0,
               .gain = 0.2f,
               .wave = Wave::Sine,
               .attack = 0.005,
               .release = 0.08});
    return synth.Clip("jump");
}

std::shared_ptr<const AudioClip> MakeGemSound() {
    Synth synth(0.26);
    synth.Add({.start = 0.0,
               .length = 0.08,
               .fromHz = Hz(88),
               .toHz = Hz(88),
               .gain = 0.22f,
               .wave = Wave::Triangle,
               .attack = 0.003,
               .release = 0.04});
    // Seven semitones above the first note, a fifth, and begun 20 ms before that one ends, so the
    // two run together as one chime.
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

std::shared_ptr<const AudioClip> MakeErrorSound() {
    Synth synth(0.34);
    synth.Add({.start = 0.0,
               .length = 0.12,
               .fromHz = 200.0,
               .toHz = 200.0,
               .gain = 0.15f,
               .wave = Wave::Square,
               .attack = 0.005,
               .release = 0.04});
    // Starts 20 ms after the first buzz has ended, so two separate and falling tones are heard.
    synth.Add({.start = 0.14,
               .length = 0.18,
               .fromHz = 150.0,
               .toHz = 150.0,
               .gain = 0.15f,
               .wave = Wave::Square,
               .attack = 0.005,
               .release = 0.08});
    return synth.Clip("error");
}

std::shared_ptr<const AudioClip> MakeDeathSound() {
    Synth synth(0.7);
    // Slides down two octaves, from about 523 Hz to 131 Hz, under a burst of noise that is gone
    // after the first 0.25 s.
    synth.Add({.start = 0.0,
               .length = 0.65,
               .fromHz = Hz(72),
               .toHz = Hz(48),
               .gain = 0.2f,
               .wave = Wave::Triangle,
               .attack = 0.005,
               .release = 0.3});
    synth.Add({.start = 0.0,
               .length = 0.25,
               .fromHz = 3000.0,
               .toHz = 800.0,
               .gain = 0.07f,
               .wave = Wave::Noise,
               .attack = 0.002,
               .release = 0.2});
    return synth.Clip("death");
}

std::shared_ptr<const AudioClip> MakePurchaseSound() {
    // C, E, G, C: a little fanfare, each note ringing into the next.
    constexpr std::array<int, 4> kNotes{72, 76, 79, 84};
    Synth synth(0.6);
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        // Notes start 0.07 s apart but last 0.16 s, so the first is still sounding when the third
        // enters at 0.14 s. The last one is held for 0.4 s to close the phrase.
        const double at = 0.07 * static_cast<double>(i);
        synth.Add({.start = at,
                   .length = i + 1 == kNotes.size() ? 0.4 : 0.16,
                   .fromHz = Hz(kNotes[i]),
                   .toHz = Hz(kNotes[i]),
                   .gain = 0.16f,
                   .wave = Wave::Triangle,
                   .attack = 0.004,
                   .release = i + 1 == kNotes.size() ? 0.3 : 0.1});
    }
    return synth.Clip("purchase");
}

// Tied to the hums of both effect loops, which are written as 1.0 s long and need a whole number
// of cycles in the loop: 110 and 55 here. At 1.5 s a 55 Hz hum would make 82.5 cycles and click at
// the loop point.
constexpr double kEffectLoopSeconds = 1.0;

void ComposeJetpackLoop(Synth& synth) {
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
}

void ComposeRollingLoop(Synth& synth) {
    LoopedNoise(synth, 350.0, 0.3f);
    // No attack or release: a fade at either end would be heard as a dip each time the loop comes
    // round.
    synth.Add({.start = 0.0,
               .length = 1.0,
               .fromHz = 55.0,
               .toHz = 55.0,
               .gain = 0.05f,
               .wave = Wave::Sine,
               .attack = 0.0,
               .release = 0.0});
}

// Four bars at 120 beats a minute: C, G, A minor, F.
namespace run_music {
constexpr double kBeat = 0.5;
constexpr int kBeatsPerBar = 4;
// The root comes first in each chord, since the bass line is taken from entry 0.
constexpr std::array<std::array<int, 3>, 4> kChords{{{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}}};
// Four bars of 2 s make 8 s. This sizes the synth, so another chord lengthens the loop by itself.
constexpr double kSeconds = kBeat * kBeatsPerBar * static_cast<double>(kChords.size());
}  // namespace run_music

// Lays bass, arpeggio and drums over each bar. The latest note ends at 7.975 s of the 8, so none
// of them runs over the loop point.
void ComposeRunMusic(Synth& synth) {
    using namespace run_music;
    for (std::size_t bar = 0; bar < kChords.size(); ++bar) {
        const auto& chord = kChords[bar];
        const double barStart = static_cast<double>(bar) * kBeat * kBeatsPerBar;
        for (const int beat : {0, 2}) {
            const double at = barStart + kBeat * beat;
            // An octave below the root, on the first and third beats. Each note lasts 0.9 s of the
            // 1 s to the next, which leaves a short breath between them.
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
            // Eight half-beat steps over three chord notes go 0 1 2 0 1 2 0 1. The count starts
            // afresh in each bar, so every bar opens on its root, an octave up.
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
            // The drum is a sine dropping quickly from 120 to 45 Hz on the beat; the short hiss
            // below answers it half a beat later.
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
}

// Four slower bars at 90 beats a minute: F, A minor, D minor, C, pads under a slow melody.
namespace menu_music {
constexpr double kBeat = 60.0 / 90.0;
constexpr int kBeatsPerBar = 4;
constexpr std::array<std::array<int, 3>, 4> kChords{{{53, 57, 60}, {57, 60, 64}, {50, 53, 57}, {48, 52, 55}}};
// One note for each bar, indexed together with kChords: the two arrays must stay the same length,
// or the composer would read past the end of this one.
constexpr std::array<int, 4> kMelody{72, 76, 74, 72};
constexpr double kBar = kBeat * kBeatsPerBar;
// Four bars of about 2.67 s, some 10.67 s in all.
constexpr double kSeconds = kBar * static_cast<double>(kChords.size());
}  // namespace menu_music

void ComposeMenuMusic(Synth& synth) {
    using namespace menu_music;
    const double bar = kBar;
    for (std::size_t b = 0; b < kChords.size(); ++b) {
        const double barStart = static_cast<double>(b) * bar;
        // The pad rings a little past its bar; the wrap carries the last one into the first.
        for (const int note : kChords[b]) {
            // A tenth of a bar, about 0.27 s, overlaps the next chord while this one is in its
            // release and the next in its attack. The last pad runs from 8 s to about 10.93 s, so
            // it depends on the synth wrapping its ends.
            synth.Add({.start = barStart,
                       .length = bar * 1.1,
                       .fromHz = Hz(note),
                       .toHz = Hz(note),
                       .gain = 0.11f,
                       .wave = Wave::Triangle,
                       .attack = 0.3,
                       .release = 0.6});
        }
        synth.Add({.start = barStart,
                   .length = bar * 0.9,
                   .fromHz = Hz(kChords[b][0] - 12),
                   .toHz = Hz(kChords[b][0] - 12),
                   .gain = 0.26f,
                   .wave = Wave::Sine,
                   .attack = 0.02,
                   .release = 0.5});
        for (int beat = 0; beat < kBeatsPerBar; beat += 2) {
            // The bar opens with its melody note and answers on the third beat with the chord's
            // top note an octave up: 74 and then 69 in the third bar.
            const int note = beat == 0 ? kMelody[b] : kChords[b][2] + 12;
            synth.Add({.start = barStart + kBeat * beat,
                       .length = kBeat * 1.6,
                       .fromHz = Hz(note),
                       .toHz = Hz(note),
                       .gain = 0.17f,
                       .wave = Wave::Sine,
                       .attack = 0.01,
                       .release = 0.6});
        }
    }
}

// The browser build starts no threads: there a loop is made when it first plays.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr std::launch kAside = std::launch::deferred;
#else
// The task starts at once on its own thread, so a composer must not touch state shared with the
// game.
constexpr std::launch kAside = std::launch::async;
#endif

// A loop made on a worker thread: the clip is handed out at once, with its length, and its
// samples follow some milliseconds later, so no scene waits for them to be built.
std::shared_ptr<const AudioClip> MadeAside(std::string name, double seconds, float volume,
                                           void (*compose)(Synth&)) {
    // The length has to be known before anything is composed, so `seconds` must be the length that
    // `compose` writes for. Count and rate are read here because the synth is moved into the task
    // just below.
    Synth synth(seconds, Synth::Ends::Wrap);
    const std::size_t count = synth.sampleCount();
    const int rate = synth.sampleRate();
    std::shared_future<std::vector<std::int16_t>> samples =
        std::async(kAside, [synth = std::move(synth), volume, compose]() mutable {
            // The future keeps this function as long as the clip lives: the synthesiser's
            // working buffer goes when its samples are made, not with the clip.
            Synth working = std::move(synth);
            compose(working);
            return working.Samples(volume);
        }).share();
    return std::make_shared<const AudioClip>(std::move(name), count, rate, std::move(samples));
}

}  // namespace

// Each sound is made once per process, on first use, and shared by every scene that plays it.

std::shared_ptr<const AudioClip> ClickSound() {
    // The language runs this initialiser once even if several threads call together; the others
    // wait for it. The static holds a reference of its own, so the clip outlives the scenes that
    // drop theirs.
    static const auto clip = MakeClickSound();
    return clip;
}

std::shared_ptr<const AudioClip> JumpSound() {
    static const auto clip = MakeJumpSound();
    return clip;
}

std::shared_ptr<const AudioClip> GemSound() {
    static const auto clip = MakeGemSound();
    return clip;
}

std::shared_ptr<const AudioClip> ErrorSound() {
    static const auto clip = MakeErrorSound();
    return clip;
}

std::shared_ptr<const AudioClip> DeathSound() {
    static const auto clip = MakeDeathSound();
    return clip;
}

std::shared_ptr<const AudioClip> PurchaseSound() {
    static const auto clip = MakePurchaseSound();
    return clip;
}

std::shared_ptr<const AudioClip> JetpackLoop() {
    // The first call is what launches the composing, so calling this before the sound is needed
    // gives the samples time to be ready.
    static const auto clip = MadeAside("jetpack", kEffectLoopSeconds, 1.0f, ComposeJetpackLoop);
    return clip;
}

std::shared_ptr<const AudioClip> RollingLoop() {
    static const auto clip = MadeAside("rolling", kEffectLoopSeconds, 1.0f, ComposeRollingLoop);
    return clip;
}

std::shared_ptr<const AudioClip> RunMusicLoop() {
    // Length and composer belong together: both must come from the same piece, or the bars would
    // not fill the loop exactly.
    static const auto clip = MadeAside("run music", run_music::kSeconds, 0.8f, ComposeRunMusic);
    return clip;
}

std::shared_ptr<const AudioClip> MenuMusicLoop() {
    static const auto clip = MadeAside("menu music", menu_music::kSeconds, 0.8f, ComposeMenuMusic);
    return clip;
}

}  // namespace glumo::game::content
