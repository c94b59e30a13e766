#include "engine/ui/Button.hpp"

namespace glumo {

glm::vec4 Button::tint() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Button::Click() {
    const auto listeners = listeners_;  // a listener may rebind the button
    for (const auto& listener : listeners) {
        if (listener) listener();
    }
}

}  // namespace glumo
