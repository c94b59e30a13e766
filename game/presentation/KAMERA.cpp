/*
 * Records the camera's offset from the ball once and reapplies it after each frame's updates; with
 * no ball it reports the missing reference and the camera stays put.
 */
#include "game/presentation/KAMERA.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Wiring.hpp"
#include "engine/log/Log.hpp"

namespace glumo::game {

void KAMERA::Start() {
    if (kure == nullptr) {
        ReportUnwired(*this, {"kure"}, "no ball to follow");
        return;
    }
    aradakifark = transform().position() - kure->transform().position();
}

void KAMERA::LateUpdate() {
    if (kure == nullptr) return;
    transform().SetPosition(kure->transform().position() + aradakifark);
}

}  // namespace glumo::game
