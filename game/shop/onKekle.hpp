#pragma once

#include <cstdint>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo {
class GameObject;
class Text;
}  // namespace glumo

namespace glumo::game {

// The shop's gem wallet: changes the saved gem count "GEM" by an amount and shows the count read
// back from the store in the gem counter, as plain decimal digits (a minus sign when negative).
// None of the operations checks the count; the callers check what they need first.
class onKekle : public Component {
public:
    static constexpr std::int32_t kGift = 10000;  // onKekleGEM's amount

    Text* t = nullptr;         // the gem counter's text, looked up on `ta` by every operation
    std::int32_t ii = 0;       // the gem count as read back after the last change
    GameObject* ta = nullptr;  // the gem counter object, carrying the text

    // Adds `miktar` (any amount, zero and negative included) and shows the new count.
    void gemsatinal(std::int32_t miktar);
    // Adds 10000 and shows the new count.
    void onKekleGEM();
    // Takes 250, even from a smaller count, and shows the new count.
    void ikibescikar();

private:
    // Reads "GEM" back into `ii` and writes it into the counter.
    void ShowCount();
};

// onKekle's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<onKekle>) {
    using namespace fields;
    return std::make_tuple(Value("t", &onKekle::t), Value("ii", &onKekle::ii), Reference("ta", &onKekle::ta));
}

}  // namespace glumo::game
