/*
 * Creates two scene objects that each carry an audio source, one with the click at the shared
 * effect volume and one holding the menu's music loop, and leaves both pointers in the parts,
 * where the menu's wiring can reach them.
 */
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/content/Sounds.hpp"
#include "game/scenes/menu/MenuObjectNames.hpp"
#include "game/scenes/menu/MenuSceneAreas.hpp"
#include "game/scenes/menu/MenuSceneParts.hpp"
#include "game/scenes/run/RunTuning.hpp"

namespace glumo::game {

void BuildMenuSounds(Scene& scene, MenuSceneParts& parts) {
    parts.click = scene.CreateObject(menunames::kTiklamasfx).AddComponent<AudioSource>();
    parts.click->SetClip(content::ClickSound());
    parts.click->SetVolume(tuning::kEffectVolume);
    // Only its clip is used: the music plays on the surviving "SoundRoot".
    parts.musicClip = scene.CreateObject(menunames::kAnaMenuClip).AddComponent<AudioSource>();
    parts.musicClip->SetClip(content::MenuMusicLoop());
}

}  // namespace glumo::game
