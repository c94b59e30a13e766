#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo {
class GameObject;
class RectTransform;
}  // namespace glumo

namespace glumo::game {

class RenkSatinal;

// Sits on each colour button, named as its colour. A tap chooses an owned colour at once (saved
// under "renk", the frame moves onto it) and opens the buy panel for a colour that is for sale.
class RenkSeC : public Component {
public:
    RectTransform* kenarlik = nullptr;  // the colour selection frame, shared by every colour button
    std::int32_t alinabilir = 0;        // the colour flag read on the last tap of a colour that has one
    GameObject* SAtinal = nullptr;      // the colour buy panel, shared
    RenkSatinal* satin = nullptr;       // the colour purchase, told which colour waits to be bought
    std::string butonismi;              // this button's object name, read on each tap

    // The tap: "mavi1" is chosen without a look at the store; another colour's flag 1 opens the
    // buy panel (choice and frame stay), any other flag chooses it. Other names do nothing.
    void renkdegis();
};

// RenkSeC's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<RenkSeC>) {
    using namespace fields;
    return std::make_tuple(Reference("kenarlik", &RenkSeC::kenarlik),
                           Value("alinabilir", &RenkSeC::alinabilir), Reference("SAtinal", &RenkSeC::SAtinal),
                           Reference("satin", &RenkSeC::satin), Value("butonismi", &RenkSeC::butonismi));
}

}  // namespace glumo::game
