#pragma once

#include <array>
#include <cstddef>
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

// The hat shop. On each hat button (named as in the catalogue, "angelbtn" ... "lufibtn") HATbuy()
// puts an owned hat on or opens the buy panel for one whose price tag shows, and always saves the
// hat under "HATDURUM"; on the buy panel's button HATsatinalBTN() buys the hat "HATDURUM" names for
// 1500 gems, unless it is owned already. The debit, the ownership flag and the worn hat are saved together.
class HaTBUY : public Component {
public:
    GameObject* Camera = nullptr;          // the shop's camera object: its scale is reset and shaken
    GameObject* satinalindiVFX = nullptr;  // the purchase effect, restarted after a purchase
    AudioSource* satinalSFX = nullptr;     // the purchase sound
    AudioSource* ERRORsfx = nullptr;       // the error sound
    std::string kontrol;                   // the sound switch as last read
    std::string butonismi;                 // this button's object name, read on each tap
    RectTransform* hatkenarlik = nullptr;  // the hat selection frame, shared by every hat button
    GameObject* ta = nullptr;              // the gem counter object
    GameObject* nogem = nullptr;           // the not-enough-gems panel
    Text* t = nullptr;                     // the gem counter's text, looked up on `ta` after a purchase
    std::int32_t iii = 0;                  // the gem count read at the start of the last buy press
    std::int32_t a = 0;                    // the gem count read back after the last purchase
    std::int32_t satdeger = kHatPrice;     // the price of a hat
    GameObject* buypanel = nullptr;        // the hat buy panel, shared
    GameObject* h1dolar = nullptr;         // the price tags of the seven hats, in catalogue order
    GameObject* h2dolar = nullptr;
    GameObject* h3dolar = nullptr;
    GameObject* h4dolar = nullptr;
    GameObject* h5dolar = nullptr;
    GameObject* h6dolar = nullptr;
    GameObject* h7dolar = nullptr;
    std::string hattext;  // the hat "HATDURUM" named at the last buy press

    // A hat button's tap. Ownership is told by the price tag's own active flag.
    void HATbuy();
    // The buy panel's button; for a hat already owned it only closes the panel.
    void HATsatinalBTN();
    // The refusal's shake of the camera object's scale.
    void kamerayiSalla();

    // The price tag fields h1dolar ... h7dolar in catalogue order.
    [[nodiscard]] std::array<GameObject**, 7> PriceTags();
    [[nodiscard]] std::array<GameObject* const*, 7> PriceTags() const;
};

// HaTBUY's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<HaTBUY>) {
    using namespace fields;
    return std::make_tuple(
        Reference("Camera", &HaTBUY::Camera), Reference("satinalindiVFX", &HaTBUY::satinalindiVFX),
        Reference("satinalSFX", &HaTBUY::satinalSFX), Reference("ERRORsfx", &HaTBUY::ERRORsfx),
        Value("kontrol", &HaTBUY::kontrol), Value("butonismi", &HaTBUY::butonismi),
        Reference("hatkenarlik", &HaTBUY::hatkenarlik), Reference("ta", &HaTBUY::ta),
        Reference("nogem", &HaTBUY::nogem), Value("t", &HaTBUY::t), Value("iii", &HaTBUY::iii),
        Value("a", &HaTBUY::a), Value("satdeger", &HaTBUY::satdeger),
        Reference("buypanel", &HaTBUY::buypanel),
        Reference.Of<HaTBUY>("priceTags", [](const HaTBUY& c) { return Targets(c.PriceTags()); }),
        Value("hattext", &HaTBUY::hattext));
}

}  // namespace glumo::game
