#pragma once

#include "engine/ui/Image.hpp"

namespace glumo::game::menu {

// The menu's loading bar, filled in four fixed steps once the play or shop press is accepted.
inline constexpr float kBarStep = 0.2f;  // added to the bar's fill on each step
inline constexpr int kWaitStep = 3;      // the step on which the wait before the load starts

// One fixed step of the bar: nothing before the press is accepted or after the fourth step;
// otherwise counts the step in `a` and fills the bar a fifth more (the widget stops at full).
// True on the step that starts the wait, once: when `a` reaches kWaitStep and no wait has begun.
inline bool StepLoadingBar(bool accepted, int& a, Image* load, bool waitStarted) {
    if (!accepted || a > kWaitStep) return false;
    ++a;
    if (load != nullptr) load->SetFillAmount(load->fillAmount() + kBarStep);
    return a == kWaitStep && !waitStarted;
}

}  // namespace glumo::game::menu
