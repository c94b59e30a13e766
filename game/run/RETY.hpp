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

class bannerAD;

// The game-over screen's retry: removes the banner, shows the loading bar and loads the run
// scene again 0.9 seconds later, which starts a fresh run.
class RETY : public Component {
public:
    // Scaled seconds between the tap and the scene load.
    static constexpr float kLoadDelay = 0.9f;

    bannerAD* b = nullptr;                   // the banner advert, removed first
    std::string kotrol;                      // the sound switch as last read
    AudioSource* tikalamSFX = nullptr;       // click sound
    Image* load = nullptr;                   // the loading bar; its fill is the bar's length
    GameObject* loadobject = nullptr;        // the loading screen that holds the bar
    GameObject* backtomenuobejct = nullptr;  // the back-to-menu button
    GameObject* Xbtnobject = nullptr;        // the game-over screen's close button
    GameObject* gemrespawnbtn = nullptr;     // the continue-for-gems button
    GameObject* adrespawnbtn = nullptr;      // the continue-after-advert button

    // Retry: banner gone, offers hidden, click, every tween killed, loading bar full, then "OYUN"
    // after 0.9 scaled seconds. The time scale is left as it is.
    void tekrar();
};

// RETY's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<RETY>) {
    using namespace fields;
    return std::make_tuple(
        Reference("b", &RETY::b), Value("kotrol", &RETY::kotrol), Reference("tikalamSFX", &RETY::tikalamSFX),
        Reference("load", &RETY::load), Reference("loadobject", &RETY::loadobject),
        Reference("backtomenuobejct", &RETY::backtomenuobejct), Reference("Xbtnobject", &RETY::Xbtnobject),
        Reference("gemrespawnbtn", &RETY::gemrespawnbtn), Reference("adrespawnbtn", &RETY::adrespawnbtn));
}

}  // namespace glumo::game
