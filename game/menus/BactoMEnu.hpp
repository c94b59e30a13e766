#pragma once

#include <string>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"
#include "engine/core/Routine.hpp"

namespace glumo {
class AudioSource;
class GameObject;
class Image;
}  // namespace glumo

namespace glumo::game {

class bannerAD;

// The shop's way back to the main menu: removes the banner, clicks, kills every tween, fills the
// loading bar at once and loads "ANAMENU" 0.75 seconds of scaled time later. The menu music
// object that came along from the menu is left playing. It must sit on an object that stays
// active until the load: a routine dies with its object's activation.
class BactoMEnu : public Component {
public:
    static constexpr float kDefaultWait = 0.75f;

    bannerAD* b = nullptr;                   // the shop's banner advert, removed first
    std::string kontrol;                     // the sound switch as read at the press
    AudioSource* tiklamaSFX = nullptr;       // the click
    Image* load = nullptr;                   // the shop's loading bar
    GameObject* loadobject = nullptr;        // the shop's loading screen, hidden until the press
    GameObject* backtomenuobejct = nullptr;  // the back button
    float beklemeSuresi = kDefaultWait;      // scaled seconds between the press and the load

    // The back button.
    void backtomenu();
    // Hides the back button, shows the loading screen with its bar full (in the frame of the
    // press), waits `saniye` scaled seconds and loads the main menu.
    Routine BekleVeMarketSahnesiniAc(float saniye);
};

// BactoMEnu's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<BactoMEnu>) {
    using namespace fields;
    return std::make_tuple(Reference("b", &BactoMEnu::b), Value("kontrol", &BactoMEnu::kontrol),
                           Reference("tiklamaSFX", &BactoMEnu::tiklamaSFX),
                           Reference("load", &BactoMEnu::load),
                           Reference("loadobject", &BactoMEnu::loadobject),
                           Reference("backtomenuobejct", &BactoMEnu::backtomenuobejct),
                           Value("beklemeSuresi", &BactoMEnu::beklemeSuresi));
}

}  // namespace glumo::game
