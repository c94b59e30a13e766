#pragma once

#include <string>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo {
class AudioSource;
class GameObject;
class Image;
}  // namespace glumo

namespace glumo::game {

class SONSUZYOL;
class ScoreXhizlanma;
class bannerAD;

// The game-over screen's way back to the menu: removes the banner, freezes the run, shows the
// loading bar and loads the main menu 0.9 seconds later.
class BacktomenuGAME : public Component {
public:
    // Scaled seconds between the tap and the scene load.
    static constexpr float kLoadDelay = 0.9f;

    bannerAD* b = nullptr;                   // the banner advert, removed first
    SONSUZYOL* asa = nullptr;                // the run controller: its score, roll animator and body
    ScoreXhizlanma* s = nullptr;             // the speed, held at 0
    std::string kontrol;                     // the sound switch as last read
    AudioSource* tiklamaSFX = nullptr;       // click sound
    Image* load = nullptr;                   // the loading bar
    GameObject* loadobject = nullptr;        // the loading screen
    GameObject* backtomenuobejct = nullptr;  // the back-to-menu button
    GameObject* Xbtnobject = nullptr;        // the close button
    GameObject* gemrespawnbtn = nullptr;     // the continue-for-gems button
    GameObject* adrespawnbtn = nullptr;      // the continue-after-advert button

    // Back to the menu: banner gone, offers hidden, time scale 1, click, every tween killed,
    // loading bar full, the character frozen in place, then "ANAMENU" after 0.9 scaled seconds.
    void backtoooomenu();
};

// BacktomenuGAME's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<BacktomenuGAME>) {
    using namespace fields;
    return std::make_tuple(Reference("b", &BacktomenuGAME::b), Reference("asa", &BacktomenuGAME::asa),
                           Reference("s", &BacktomenuGAME::s), Value("kontrol", &BacktomenuGAME::kontrol),
                           Reference("tiklamaSFX", &BacktomenuGAME::tiklamaSFX),
                           Reference("load", &BacktomenuGAME::load),
                           Reference("loadobject", &BacktomenuGAME::loadobject),
                           Reference("backtomenuobejct", &BacktomenuGAME::backtomenuobejct),
                           Reference("Xbtnobject", &BacktomenuGAME::Xbtnobject),
                           Reference("gemrespawnbtn", &BacktomenuGAME::gemrespawnbtn),
                           Reference("adrespawnbtn", &BacktomenuGAME::adrespawnbtn));
}

}  // namespace glumo::game
