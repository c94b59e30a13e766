/*
 * Runs an endless loop of two scale tweens, each started by the other's completion callback.
 * Reduced motion is looked at only before a grow, where it parks the loop and sets resting_, and
 * Update then polls the setting to restart it.
 */
#include "game/presentation/ButtonPulse.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/tween/OwnedTweens.hpp"
#include "engine/ui/RectTransform.hpp"

namespace glumo::game {

void ButtonPulse::Start() {
    BaslatAnimasyon();
}

void ButtonPulse::Update() {
    if (resting_ && !application().settings.reducedMotion) {
        // Cleared before the restart, or the next frame would start a second loop beside this one.
        resting_ = false;
        BaslatAnimasyon();
    }
}

void ButtonPulse::BaslatAnimasyon() {
    if (pbtn == nullptr) return;
    if (application().settings.reducedMotion) {
        pbtn->transform().localScale = glm::vec3(shrink_);
        resting_ = true;
        return;
    }
    // Made through tweens(), so a callback never reaches a pulse that is gone.
    tweens().Scale(pbtn->transform(), grow_, animasyonSuresi).OnComplete([this] { Shrink(); });
}

void ButtonPulse::Shrink() {
    if (pbtn == nullptr) return;
    tweens().Scale(pbtn->transform(), shrink_, animasyonSuresi).OnComplete([this] { BaslatAnimasyon(); });
}

}  // namespace glumo::game
