#pragma once

#include <string>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"
#include "engine/core/Routine.hpp"
#include "game/common/SaveKeys.hpp"

namespace glumo {
class AudioSource;
class GameObject;
class Image;
}  // namespace glumo

namespace glumo::game {

class bannerAD;

// The main menu: writes every first-start default once per installation, holds the first play
// back behind the rating prompt, and runs the play button: banner gone, click, the buttons
// swapped for the loading bar, four bar steps, the menu music stopped, then "OYUN".
class ANAMENU : public Component {
public:
    bannerAD* b = nullptr;                    // the banner advert, removed before the run loads
    std::string kontrol;                      // the sound switch as read at the play press
    AudioSource* tiklamasfx = nullptr;        // the play button's click
    GameObject* anamenusfx = nullptr;         // the menu music object, found on the third bar step
    GameObject* btn = nullptr;                // the play button
    GameObject* yukle = nullptr;              // the loading object, hidden until play is accepted
    GameObject* marketbtn = nullptr;          // the shop button
    GameObject* mustvote = nullptr;           // the rating prompt panel, hidden until the first press
    Image* load = nullptr;                    // the loading bar
    bool tiklandı = false;                    // set when play is accepted
    int a = 0;                                // loading-bar steps done since then
    std::string birkere = keys::kIlk.name();  // the first-start marker's key
    float beklemeSuresi = 0.75f;              // scaled seconds between the third step and the load
    bool beklemeBasladi = false;              // set when the wait has started

    // The first-start check: without a marker that reads as text (one of another type is logged),
    // the defaults of the keys that hold no readable value are written, then the marker.
    void Start() override;
    // One loading-bar step while the play press is being carried out.
    void FixedUpdate() override;

    // Writes, in one commit, the first-start default of every key that holds no readable value
    // (a value already there is never replaced), then saves the store.
    void sifirlamarket();
    // The play button: the rating prompt while it is due (nothing else changes), otherwise
    // banner gone, click when the sound is "on", the buttons swapped for the loading object and
    // every running tween killed.
    void oynatıkla();
    // The rating prompt's button: prompt hidden, "mustvote" set to "iki", the store page opened.
    void mustvotetiklandi();
    // Waits `saniye` scaled seconds, then loads "OYUN" and sets MarketAc::x to 0.
    Routine BekleVeMarketSahnesiniAc(float saniye);
};

// ANAMENU's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<ANAMENU>) {
    using namespace fields;
    return std::make_tuple(
        Reference("b", &ANAMENU::b), Value("kontrol", &ANAMENU::kontrol),
        Reference("tiklamasfx", &ANAMENU::tiklamasfx), Value("anamenusfx", &ANAMENU::anamenusfx),
        Reference("btn", &ANAMENU::btn), Reference("yukle", &ANAMENU::yukle),
        Reference("marketbtn", &ANAMENU::marketbtn), Reference("mustvote", &ANAMENU::mustvote),
        Reference("load", &ANAMENU::load), Value("tiklandı", &ANAMENU::tiklandı), Value("a", &ANAMENU::a),
        Value("birkere", &ANAMENU::birkere), Value("beklemeSuresi", &ANAMENU::beklemeSuresi),
        Value("beklemeBasladi", &ANAMENU::beklemeBasladi));
}

}  // namespace glumo::game
