#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo {
class GameObject;
class RectTransform;
class Text;
}  // namespace glumo

namespace glumo::game {

class HaTBUY;
class RenkSatinal;

// Brings the shop in line with the save when it starts: the gem counter, the colour and hat
// frames, and the price tags of owned colours (flag 0, or no flag) and hats (flag exactly 1).
// It also handles the no-hat button.
class GEMiMarketeYukle : public Component {
public:
    GameObject* ta = nullptr;  // the gem counter object
    Text* t = nullptr;         // the gem counter's text
    std::int32_t ii = 0;       // the gem count read at start
    // The hat flags as read at start.
    std::int32_t sihirdr = 0;
    std::int32_t angeld = 0;
    std::int32_t cicekd = 0;
    std::int32_t noelld = 0;
    std::int32_t hasird = 0;
    std::int32_t kovboyd = 0;
    std::int32_t lufid = 0;
    std::string hat;                       // "HAT" as read at start
    std::string renk;                      // "renk" as read at start
    RectTransform* kenarlik = nullptr;     // the colour selection frame
    RectTransform* hatkenarlik = nullptr;  // the hat selection frame
    RenkSatinal* r = nullptr;              // the colour purchase: its 25 price tags
    HaTBUY* h = nullptr;                   // a hat shop component with the seven price tags set up

    // The shop start: counter, colour frame, colour tags, hat frame and hat tags, in that order.
    void Start() override;

    // The no-hat button: the frame onto the no-hat row and "HAT" = "none"; tags stay as they are.
    void noneHattiklandi();

private:
    // The colour frame onto the saved colour; a name that is no colour leaves it where it is.
    void kenarlikyeriilk();
    // The hat frame onto the saved hat (or the no-hat row for "none"), then the owned hats' tags.
    void hatkenarlikyeriilk();
};

// GEMiMarketeYukle's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<GEMiMarketeYukle>) {
    using namespace fields;
    return std::make_tuple(
        Reference("ta", &GEMiMarketeYukle::ta), Reference("t", &GEMiMarketeYukle::t),
        Value("ii", &GEMiMarketeYukle::ii), Value("sihirdr", &GEMiMarketeYukle::sihirdr),
        Value("angeld", &GEMiMarketeYukle::angeld), Value("cicekd", &GEMiMarketeYukle::cicekd),
        Value("noelld", &GEMiMarketeYukle::noelld), Value("hasird", &GEMiMarketeYukle::hasird),
        Value("kovboyd", &GEMiMarketeYukle::kovboyd), Value("lufid", &GEMiMarketeYukle::lufid),
        Value("hat", &GEMiMarketeYukle::hat), Value("renk", &GEMiMarketeYukle::renk),
        Reference("kenarlik", &GEMiMarketeYukle::kenarlik),
        Reference("hatkenarlik", &GEMiMarketeYukle::hatkenarlik), Reference("r", &GEMiMarketeYukle::r),
        Reference("h", &GEMiMarketeYukle::h));
}

}  // namespace glumo::game
