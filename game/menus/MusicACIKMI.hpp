#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace glumo

namespace glumo::game {

class MarketAc;

// The menu's sound button: shows the sound switch ("music") as its label, flips it when pressed
// and starts or stops the menu music on "SoundRoot" to match. Coming back from the shop
// (MarketAc::x 1) the music already plays and is not restarted.
class MusicACIKMI : public Component {
public:
    static constexpr const char* kOnText = "Sounds -> on";
    static constexpr const char* kOffText = "Sounds -> off";
    // Pure green and pure red.
    static constexpr glm::vec4 kOnColour{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kOffColour{1.0f, 0.0f, 0.0f, 1.0f};

    // The menu music's playback, applied to whichever "SoundRoot" the lookup finds.
    static constexpr int kMusicPriority = 0;
    static constexpr float kMusicVolume = 0.55f;
    static constexpr float kMusicPitch = 1.0f;
    static constexpr float kMusicSpatialBlend = 0.0f;
    static constexpr float kMusicReverbZoneMix = 0.17f;

    Button* buton = nullptr;                    // the sound button
    Text* yazı = nullptr;                       // its label
    std::string musickontrol;                   // the sound switch as last read
    GameObject* mainmenuMusicObjetc = nullptr;  // the menu music object
    AudioSource* mainmenuMusic = nullptr;       // its first audio source
    MarketAc* mark = nullptr;                   // the menu's shop button component
    int x;                                      // MarketAc::x when this component was made

    MusicACIKMI();

    // Finds "SoundRoot" and gives its music the fixed playback settings.
    void Awake() override;
    // Reads the switch and brings label and music in line with it.
    void Start() override;

    // "on": green label, music object shown, the music started when coming from a run or the
    // start; "off": red label, music stopped. Any other value changes nothing.
    void butonbaslangic();
    // The sound button: flips "on" and "off" (written without a save); turning it on plays the
    // music from its start whatever x holds. Any other value changes nothing.
    void ButonaTiklandi();

private:
    void ShowLabel(const char* text, const glm::vec4& colour);
    void PlayMusic();
    void StopMusic();
};

// MusicACIKMI's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<MusicACIKMI>) {
    using namespace fields;
    return std::make_tuple(Reference("buton", &MusicACIKMI::buton), Reference("yazı", &MusicACIKMI::yazı),
                           Value("musickontrol", &MusicACIKMI::musickontrol),
                           Reference("mainmenuMusicObjetc", &MusicACIKMI::mainmenuMusicObjetc),
                           Reference("mainmenuMusic", &MusicACIKMI::mainmenuMusic),
                           Reference("mark", &MusicACIKMI::mark), Value("x", &MusicACIKMI::x));
}

}  // namespace glumo::game
