#pragma once

#include <memory>

namespace glumo {
class AudioClip;
}

namespace glumo::game::content {

// The game's sounds, synthesised in code: short, quiet and soft-edged. The loops repeat
// seamlessly; the effects are well under a second. No effect is louder than the music.
// Each is made once per process, on first use, and the same clip is handed to every scene (and
// every later load of a scene). The loops (the two musics, the jetpack and the rolling) are made
// on worker threads: the clip comes back at once, its samples a little later (AudioClip::ready),
// so building a scene never waits for them.

// A button press: a short soft tick.
[[nodiscard]] std::shared_ptr<const AudioClip> ClickSound();
// A jump or a spring: a rising chirp.
[[nodiscard]] std::shared_ptr<const AudioClip> JumpSound();
// A gem (and the other pickups): two bright notes.
[[nodiscard]] std::shared_ptr<const AudioClip> GemSound();
// A refusal: two low buzzes.
[[nodiscard]] std::shared_ptr<const AudioClip> ErrorSound();
// The end of a run: a falling tone.
[[nodiscard]] std::shared_ptr<const AudioClip> DeathSound();
// The jetpack's hiss and hum, looping.
[[nodiscard]] std::shared_ptr<const AudioClip> JetpackLoop();
// The ball rolling on the road, looping.
[[nodiscard]] std::shared_ptr<const AudioClip> RollingLoop();
// A purchase in the shop: a bright rising arpeggio.
[[nodiscard]] std::shared_ptr<const AudioClip> PurchaseSound();
// The run's music: four bars, looping.
[[nodiscard]] std::shared_ptr<const AudioClip> RunMusicLoop();
// The menu's and the shop's music: four calm bars, looping.
[[nodiscard]] std::shared_ptr<const AudioClip> MenuMusicLoop();

// How loud a clip sounds at volume 1: the root mean square of its loudest 50 ms, 0..1 of full
// scale. Lets the scenes keep every effect below the music they play over.
[[nodiscard]] float Loudness(const AudioClip& clip);

}  // namespace glumo::game::content
