#include "game/presentation/ButtonPulse.hpp"

#include "engine/tween/TweenManager.hpp"
#include "engine/ui/RectTransform.hpp"

namespace glumo::game {

void ButtonPulse::Start() {
    BaslatAnimasyon();
}

void ButtonPulse::BaslatAnimasyon() {
    if (pbtn == nullptr) return;
    // Tied to this component, so a callback never reaches a pulse that is gone.
    tweens()
        .Scale(pbtn->transform(), grow_, animasyonSuresi)
        .OnComplete([this] { Shrink(); })
        .SetOwner(*this);
}

void ButtonPulse::Shrink() {
    if (pbtn == nullptr) return;
    tweens()
        .Scale(pbtn->transform(), shrink_, animasyonSuresi)
        .OnComplete([this] { BaslatAnimasyon(); })
        .SetOwner(*this);
}

}  // namespace glumo::game
