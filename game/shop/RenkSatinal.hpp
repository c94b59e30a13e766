#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo {
class AudioSource;
class GameObject;
}  // namespace glumo

namespace glumo::game {

class RenkSeC;
class onKekle;

// The colour buy panel's purchase. Its buy button pays 250 gems for the colour the last tap of a
// colour for sale left in `renk`, marks it owned and chooses it; with fewer gems it refuses with
// the not-enough-gems panel, the camera shake and the error sound. The gem debit, the ownership
// flag and the choice are saved together, so an interrupted purchase keeps all or none of them.
class RenkSatinal : public Component {
public:
    GameObject* caamera = nullptr;         // the shop's camera object: its scale is reset and shaken
    GameObject* satinalindiVFX = nullptr;  // the purchase effect, activated after a purchase
    AudioSource* satinalindi = nullptr;    // the purchase sound
    AudioSource* ERROR = nullptr;          // the error sound
    std::string kontrol;                   // the sound switch as last read
    RenkSeC* r = nullptr;                  // a colour button: its shared frame and buy panel are used
    // The price tags of the 25 colours for sale (declared in this order; PriceTag() maps the
    // catalogue onto them).
    GameObject* m1st = nullptr;
    GameObject* m2st = nullptr;
    GameObject* m3st = nullptr;
    GameObject* k1st = nullptr;
    GameObject* k2st = nullptr;
    GameObject* k3st = nullptr;
    GameObject* k4st = nullptr;
    GameObject* t1st = nullptr;
    GameObject* t2st = nullptr;
    GameObject* t3st = nullptr;
    GameObject* t4st = nullptr;
    GameObject* y1st = nullptr;
    GameObject* y2st = nullptr;
    GameObject* y3st = nullptr;
    GameObject* y4st = nullptr;
    GameObject* s1st = nullptr;
    GameObject* s2st = nullptr;
    GameObject* s3st = nullptr;
    GameObject* s4st = nullptr;
    GameObject* mo1st = nullptr;
    GameObject* mo2st = nullptr;
    GameObject* mo3st = nullptr;
    GameObject* beyazS = nullptr;
    GameObject* siyahS = nullptr;
    GameObject* mo4st = nullptr;
    GameObject* nogem = nullptr;  // the not-enough-gems panel
    onKekle* a = nullptr;         // the gem wallet, which takes the 250
    std::int32_t t = 0;           // the gem count read at the start of the last purchase
    std::string renk;             // the colour waiting to be bought

    // The buy button.
    void Renkal();

    // The colours for sale, each with its price tag: PriceTag(1) ... PriceTag(kColoursForSale).
    static constexpr std::size_t kColoursForSale = 25;
    // The price tag of the colour at `colour` in the catalogue ("mavi2" is 1 ... "siyah" 25): m1st
    // is "mavi2"'s, mo4st "mor4"'s. nullptr for "mavi1", past the end, or while unset.
    [[nodiscard]] GameObject* PriceTag(std::size_t colour) const;
    // The field that holds that price tag, for the scene to set; nullptr for "mavi1" and past the end.
    [[nodiscard]] GameObject** PriceTagField(std::size_t colour);

private:
    template <class Self>
    static auto PriceTagFields(Self& self);
};

// RenkSatinal's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<RenkSatinal>) {
    using namespace fields;
    return std::make_tuple(
        Reference("caamera", &RenkSatinal::caamera),
        Reference("satinalindiVFX", &RenkSatinal::satinalindiVFX),
        Reference("satinalindi", &RenkSatinal::satinalindi), Reference("ERROR", &RenkSatinal::ERROR),
        Value("kontrol", &RenkSatinal::kontrol), Reference("r", &RenkSatinal::r),
        Reference.Of<RenkSatinal>("priceTags",
                                  [](const RenkSatinal& c) {
                                      return ListOf<RenkSatinal::kColoursForSale>(
                                          [&](std::size_t i) { return c.PriceTag(i + 1); });
                                  }),
        Reference("nogem", &RenkSatinal::nogem), Reference("a", &RenkSatinal::a), Value("t", &RenkSatinal::t),
        Value("renk", &RenkSatinal::renk));
}

}  // namespace glumo::game
