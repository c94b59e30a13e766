#pragma once

#include <cstddef>
#include <functional>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Weak.hpp"

namespace glumo {

// A control that runs its click listeners when tapped: pressed and released over it while it is
// enabled on an active object and interactable. The graphics of its object and their children
// are where it can be touched; the renderer tints them with tint().
class Button : public Component {
public:
    using FamilyRoot = Button;
    static constexpr ComponentFamily kFamily = ComponentFamily::Button;

    bool interactable = true;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Keys and pads can move the focus to it (off for a button that steering keys must not light).
    bool focusable = true;
    // The way back from its screen: Escape and the pad's B press it while its screen is in front.
    bool back = false;
    // Where the focus starts on its screen (the first button in reading order when none says so).
    bool focusStart = false;

    Button() = default;
    // A copy keeps the listeners and the settings, not the press.
    Button(const Button& other)
        : Component(other),
          interactable(other.interactable),
          normalColor(other.normalColor),
          pressedColor(other.pressedColor),
          disabledColor(other.disabledColor),
          focusable(other.focusable),
          back(other.back),
          focusStart(other.focusStart),
          listeners_(other.listeners_) {}

    // Adds a listener; listeners run in the order they were added.
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // Binds a handler of a component (the game's own handler functions); once that component is
    // destroyed the listener does nothing.
    template <class T>
    void AddListener(T& target, void (T::*handler)());
    [[nodiscard]] std::size_t listenerCount() const { return listeners_.size(); }

    // Enabled on an active object and interactable: a tap would click it.
    [[nodiscard]] bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    // A finger that went down on it is still down over it.
    [[nodiscard]] bool pressed() const { return pressed_; }
    // The colour the renderer multiplies the button's graphics by.
    [[nodiscard]] glm::vec4 tint() const;

    // Runs every listener once (what a tap does). Listeners added or removed meanwhile take effect
    // from the next click.
    void Click();

    // The nearest enabled button on the object or above it: the one a touch on the object's
    // graphics goes to, whose tint they take; nullptr when there is none. Makes no list.
    [[nodiscard]] static Button* NearestTo(const GameObject& object);

private:
    friend class UiSystem;

    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
};

template <class T>
void Button::AddListener(T& target, void (T::*handler)()) {
    Weak<T> weak(&target);
    listeners_.push_back([weak, handler] {
        if (T* live = weak.get()) (live->*handler)();
    });
}

}  // namespace glumo
