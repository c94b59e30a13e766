/*
 * Copies the application's frame-rate flag onto a text widget, touching the widget only when the
 * two differ.
 */
#include "game/presentation/FrameRateVisibility.hpp"

#include "engine/core/Application.hpp"
#include "engine/ui/Text.hpp"

namespace glumo::game {

void FrameRateVisibility::Update() {
    if (fpsText != nullptr && fpsText->enabled() != application().showFrameRate)
        fpsText->SetEnabled(application().showFrameRate);
}

}  // namespace glumo::game
