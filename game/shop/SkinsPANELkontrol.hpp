#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/ShopCatalogue.hpp"

namespace glumo {
class AudioSource;
class GameObject;
class RectTransform;
class Text;
}  // namespace glumo

namespace glumo::game {

// The skin shop. Each instance, when it starts, hides the price tags of owned skins and puts the
// frame on the worn skin. On the skin buttons ("pumpkinbtn", "orangebtn", "baseballbtn")
// satinalac() puts an owned skin on or opens the buy panel and saves the skin's index under
// "skindeger"; SKinAL() buys the skin that index names for 3000 gems; noneSkin() takes the skin
// off. The frame, the worn skin, the ownership flag and the debit are saved together.
class SkinsPANELkontrol : public Component {
public:
    GameObject* Camera = nullptr;           // the shop's camera object: its scale is reset and shaken
    GameObject* satinalindiVFX = nullptr;   // the purchase effect, restarted after a purchase
    AudioSource* satinalSFX = nullptr;      // the purchase sound
    AudioSource* ERRORsfx = nullptr;        // the error sound
    std::string kontrol;                    // the sound switch as last read
    std::string butonismi;                  // this button's object name, read on each tap
    Text* t = nullptr;                      // the gem counter's text, looked up on `ta` after a purchase
    GameObject* ta = nullptr;               // the gem counter object
    GameObject* nogem = nullptr;            // the not-enough-gems panel
    RectTransform* skinKENARlik = nullptr;  // the skin selection frame, shared
    GameObject* d1 = nullptr;               // the price tags of the three skins, in catalogue order
    GameObject* d2 = nullptr;
    GameObject* d3 = nullptr;
    GameObject* SKinBUYpanel = nullptr;  // the skin buy panel
    std::int32_t skindeger = 0;          // the index read from "skindeger" at the last buy press
    std::int32_t gem = 0;                // the gem count read at the last buy press, then after a purchase
    std::int32_t satdeger = kSkinPrice;  // the price of a skin

    // Price tags from the skin flags (exactly 1 hides one), the frame from "skin".
    void Start() override;

    // A skin button's tap. Ownership is told by the price tag's own active flag.
    void satinalac();
    // The buy panel's button.
    void SKinAL();
    // The no-skin button: "skin" = "" and the frame on the no-skin row.
    void noneSkin();
    // The refusal's shake of the camera object's scale.
    void kamerayiSalla();

    // The price tag fields d1, d2, d3 in catalogue order.
    [[nodiscard]] std::array<GameObject**, 3> PriceTags() { return {&d1, &d2, &d3}; }
};

// SkinsPANELkontrol's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<SkinsPANELkontrol>) {
    using namespace fields;
    return std::make_tuple(
        Reference("Camera", &SkinsPANELkontrol::Camera),
        Reference("satinalindiVFX", &SkinsPANELkontrol::satinalindiVFX),
        Reference("satinalSFX", &SkinsPANELkontrol::satinalSFX),
        Reference("ERRORsfx", &SkinsPANELkontrol::ERRORsfx), Value("kontrol", &SkinsPANELkontrol::kontrol),
        Value("butonismi", &SkinsPANELkontrol::butonismi), Value("t", &SkinsPANELkontrol::t),
        Reference("ta", &SkinsPANELkontrol::ta), Reference("nogem", &SkinsPANELkontrol::nogem),
        Reference("skinKENARlik", &SkinsPANELkontrol::skinKENARlik), Reference("d1", &SkinsPANELkontrol::d1),
        Reference("d2", &SkinsPANELkontrol::d2), Reference("d3", &SkinsPANELkontrol::d3),
        Reference("SKinBUYpanel", &SkinsPANELkontrol::SKinBUYpanel),
        Value("skindeger", &SkinsPANELkontrol::skindeger), Value("gem", &SkinsPANELkontrol::gem),
        Value("satdeger", &SkinsPANELkontrol::satdeger));
}

}  // namespace glumo::game
