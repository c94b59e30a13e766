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

class MusicACIKMI;
class bannerAD;

// The menu's shop button and the menu music object "SoundRoot", the one object that survives
// scene loads. The shop button runs like the play button (rating prompt check, banner removal,
// click, four-step loading bar, 0.75 s wait) but loads "Market" and leaves the music playing,
// so it goes on through the shop.
class MarketAc : public Component {
public:
    // The name of the menu music object, looked up by the menu's components.
    static constexpr const char* kSoundRootName = "SoundRoot";

    // Where the player comes from: 0 at application start and after a run (the music has to be
    // started), 1 after the shop (the music object exists and plays).
    static int x;

    MusicACIKMI* m = nullptr;            // the menu's sound toggle; none of the steps here reads it
    bannerAD* b = nullptr;               // the banner advert, removed before the shop loads
    std::string kontrol;                 // the sound switch as read at the shop press
    AudioSource* tiklamaSFX = nullptr;   // the shop button's click
    AudioSource* anaMenuSFX = nullptr;   // the source that plays the menu music on "SoundRoot"
    AudioSource* anaMenuClip = nullptr;  // holds the menu music clip; only its clip is used
    GameObject* btn = nullptr;           // the play button
    GameObject* yukle = nullptr;         // the loading object
    GameObject* marketbtn = nullptr;     // the shop button
    GameObject* mustvote = nullptr;      // the rating prompt panel
    Image* load = nullptr;               // the loading bar
    GameObject* rootObject = nullptr;    // the menu music object
    bool tiklandı = false;               // set when the shop press is accepted
    int a = 0;                           // loading-bar steps done since then
    float beklemeSuresi = 0.75f;         // scaled seconds between the third step and the load
    bool beklemeBasladi = false;         // set when the wait has started

    // Sets up "SoundRoot": from the menu's first visit (x 0) one with the menu clip, reusing one
    // that survived an earlier visit so that exactly one ever exists; after the shop (x 1) the
    // playing one is found again and left alone. It is kept across scene loads.
    void Awake() override;
    // One loading-bar step while the shop press is being carried out.
    void FixedUpdate() override;

    // The shop button: the rating prompt while it is due, otherwise banner gone, click when the
    // sound is "on", the buttons swapped for the loading object. Running tweens are left alone.
    void marketbtntiklandi();
    // Waits `saniye` scaled seconds, then loads "Market" and sets x to 1.
    Routine BekleVeMarketSahnesiniAc(float saniye);
};

// MarketAc's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<MarketAc>) {
    using namespace fields;
    return std::make_tuple(
        Value.Of<MarketAc>("x", &MarketAc::x), Reference("m", &MarketAc::m), Reference("b", &MarketAc::b),
        Value("kontrol", &MarketAc::kontrol), Reference("tiklamaSFX", &MarketAc::tiklamaSFX),
        Reference("anaMenuSFX", &MarketAc::anaMenuSFX), Reference("anaMenuClip", &MarketAc::anaMenuClip),
        Reference("btn", &MarketAc::btn), Reference("yukle", &MarketAc::yukle),
        Reference("marketbtn", &MarketAc::marketbtn), Reference("mustvote", &MarketAc::mustvote),
        Reference("load", &MarketAc::load), Reference("rootObject", &MarketAc::rootObject),
        Value("tiklandı", &MarketAc::tiklandı), Value("a", &MarketAc::a),
        Value("beklemeSuresi", &MarketAc::beklemeSuresi), Value("beklemeBasladi", &MarketAc::beklemeBasladi));
}

}  // namespace glumo::game
