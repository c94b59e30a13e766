/*
 * Ties the menu's sound label, the stored switch and the music source together. Awake finds and
 * configures the source, Start reads the switch and applies it, and each press flips it. On a
 * first visit MarketAc::Awake has to run before this Awake, since it creates the object looked up
 * here.
 */
#include "game/menus/MusicACIKMI.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SetActive.hpp"
#include "game/menus/MarketAc.hpp"

namespace glumo::game {

// A copy taken at construction: later changes to MarketAc::x do not reach this component.
MusicACIKMI::MusicACIKMI() : x(MarketAc::x) {}

void MusicACIKMI::Awake() {
    mainmenuMusicObjetc = scene().FindIncludingInactive(MarketAc::kSoundRootName);
    mainmenuMusic =
        mainmenuMusicObjetc != nullptr ? mainmenuMusicObjetc->GetComponent<AudioSource>() : nullptr;
    if (mainmenuMusic == nullptr) {
        log().Error("MusicACIKMI on \"{}\": no \"{}\" with a sound; the menu music stays silent",
                    gameObject().name(), MarketAc::kSoundRootName);
        // Without a source the button still works: PlayMusic and StopMusic check for null, so
        // label and switch keep changing.
        return;
    }
    mainmenuMusic->SetPriority(kMusicPriority);
    mainmenuMusic->SetVolume(kMusicVolume);
    mainmenuMusic->SetPitch(kMusicPitch);
    mainmenuMusic->SetSpatialBlend(kMusicSpatialBlend);
    mainmenuMusic->SetReverbZoneMix(kMusicReverbZoneMix);
    mainmenuMusic->SetLoop(true);
}

void MusicACIKMI::Start() {
    musickontrol = store().Get(keys::kMusic);
    butonbaslangic();
}

void MusicACIKMI::butonbaslangic() {
    if (musickontrol == values::kOn) {
        ShowLabel(kOnText, kOnColour);
        store().Set(keys::kMusic, values::kOn);
        SetActive(mainmenuMusicObjetc, true);
        // With x at 1 the music is already playing, and another Play would restart it.
        if (x == 0) PlayMusic();
    }
    if (musickontrol == values::kOff) {
        ShowLabel(kOffText, kOffColour);
        store().Set(keys::kMusic, values::kOff);
        StopMusic();
    }
}

void MusicACIKMI::ButonaTiklandi() {
    // The else matters: this branch changes musickontrol to off, and a separate second test would
    // switch the sound straight back on.
    if (musickontrol == values::kOn) {
        ShowLabel(kOffText, kOffColour);
        store().Set(keys::kMusic, values::kOff);
        // Refreshes the copy that the next press compares; left stale, it would repeat this
        // branch.
        musickontrol = store().Get(keys::kMusic);
        StopMusic();
    } else if (musickontrol == values::kOff) {
        ShowLabel(kOnText, kOnColour);
        store().Set(keys::kMusic, values::kOn);
        musickontrol = store().Get(keys::kMusic);
        SetActive(mainmenuMusicObjetc, true);
        PlayMusic();
    }
}

void MusicACIKMI::ShowLabel(const char* text, const glm::vec4& colour) {
    if (yazı == nullptr) return;
    yazı->text = text;
    yazı->color = colour;
}

void MusicACIKMI::PlayMusic() {
    if (mainmenuMusic != nullptr) mainmenuMusic->Play();
}

void MusicACIKMI::StopMusic() {
    if (mainmenuMusic != nullptr) mainmenuMusic->Stop();
}

}  // namespace glumo::game
