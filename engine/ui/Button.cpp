/*
 * Picks a button's tint, runs its click listeners and finds the button a touched object belongs
 * to.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/GameObject.hpp"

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

Button* Button::NearestTo(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        for (const auto& component : o->components()) {
            // The family check is what permits the static_cast. A button that is enabled but not
            // interactable still matches, hiding any above it.
            if (component->family() == kFamily && component->isActiveAndEnabled())
                return static_cast<Button*>(component.get());
        }
    }
    return nullptr;
}

}  // namespace glumo
