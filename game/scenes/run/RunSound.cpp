#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/content/Sounds.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "game/scenes/run/RunSceneAreas.hpp"
#include "game/scenes/run/RunSceneParts.hpp"
#include "game/scenes/run/RunTuning.hpp"

namespace glumo::game {

namespace {

enum class Starts { Shown, Hidden };

RunSceneParts::Sound MakeSound(Scene& scene, const char* name, std::shared_ptr<const AudioClip> clip,
                               float volume, Starts starts) {
    GameObject& object = scene.CreateObject(name);
    // The switched sounds wait hidden: only a sound switch that reads "on" brings them out.
    if (starts == Starts::Hidden) object.SetActive(false);
    auto* source = object.AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    return {&object, source};
}

}  // namespace

void BuildSounds(Scene& scene, RunSceneParts& parts) {
    using namespace tuning;
    // The music starts whenever its object is shown: at scene start and after a countdown.
    parts.music = MakeSound(scene, names::kAnases, content::RunMusicLoop(), kMusicVolume, Starts::Hidden);
    parts.music.source->SetLoop(true);
    parts.music.source->playOnAwake = true;
    parts.rolling =
        MakeSound(scene, names::kCimensss, content::RollingLoop(), kRollingVolume, Starts::Hidden);
    parts.rolling.source->SetLoop(true);
    parts.rolling.source->SetPitch(kFirstLevelSoundPitch);
    // The jetpack's loop does not ride on its switched object: the resume after a pause plays it
    // again for a flight still under way, while the pause has left that object hidden.
    parts.jetpackSwitch = &scene.CreateObject(names::kJetses);
    parts.jetpackSwitch->SetActive(false);
    parts.jetpack = MakeSound(scene, names::kJetsfx, content::JetpackLoop(), kEffectVolume, Starts::Shown);
    parts.jetpack.source->SetLoop(true);
    parts.pickup = MakeSound(scene, names::kGemsesObject, content::GemSound(), kEffectVolume, Starts::Hidden);
    parts.jump =
        MakeSound(scene, names::kZiplasesobjcet, content::JumpSound(), kEffectVolume, Starts::Hidden);
    parts.jump.source->SetPitch(kFirstLevelSoundPitch);
    parts.death =
        MakeSound(scene, names::kGameoverSFXobject, content::DeathSound(), kEffectVolume, Starts::Shown);
    parts.click = MakeSound(scene, names::kTiklamaSFX, content::ClickSound(), kEffectVolume, Starts::Shown);
    parts.error = MakeSound(scene, names::kErrorsfx, content::ErrorSound(), kEffectVolume, Starts::Shown);
}

}  // namespace glumo::game
