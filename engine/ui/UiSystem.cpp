#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/InputJournal.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Services.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace glumo {

// Defined with its service rather than with Component, so that engine/core never includes the
// folders built on it.
UiSystem& Component::ui() const {
    return services().ui;
}

void UiSystem::SetScreenSize(glm::vec2 pixels) {
    // Sizes below one pixel are refused as well; the last good size stays in use.
    if (!(std::isfinite(pixels.x) && std::isfinite(pixels.y) && pixels.x >= 1.0f && pixels.y >= 1.0f)) {
        log_.Error("ui: ignoring a window size of {} x {}", pixels.x, pixels.y);
        return;
    }
    screenSize_ = pixels;
}

void UiSystem::Layout() {
    drawList_.clear();
    order_.clear();
    for (Canvas* canvas : canvases_) {
        if (canvas->isActiveAndEnabled()) order_.push_back(canvas);
    }
    // By sortingOrder, ties in waking order: an insertion sort, which unlike std::stable_sort
    // needs no buffer of its own, over the few canvases a scene has.
    for (std::size_t i = 1; i < order_.size(); ++i) {
        Canvas* canvas = order_[i];
        std::size_t j = i;
        for (; j > 0 && canvas->sortingOrder < order_[j - 1]->sortingOrder; --j) order_[j] = order_[j - 1];
        order_[j] = canvas;
    }
    for (Canvas* canvas : order_) {
        if (canvas->Fit(screenSize_)) Collect(canvas->gameObject(), Rect{});  // a canvas is at the root
    }
}

// Walks the components in place (no list is made), so a steady frame's layout allocates nothing.
// Each rectangle is worked out once and handed down; a layout changes no rectangle, only where
// the Transforms stand, so it is the one each child's rect() would find. A canvas's object is
// active and the walk goes down only into active objects, so an object's own flag says whether it
// is active in the hierarchy.
void UiSystem::Collect(GameObject& object, const Rect& parent) {
    if (!object.activeSelf()) return;
    Rect own{};  // what the children sit in: empty without a RectTransform, as rect() has it
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->Sync(parent);
        own = rect->RectIn(parent);
    }
    for (const auto& component : object.components()) {
        if (component->family() == ComponentFamily::Graphic && component->isActiveAndEnabled())
            drawList_.push_back(static_cast<Graphic*>(component.get()));
    }
    for (Transform* child : object.transform().children()) Collect(child->gameObject(), own);
}

Graphic* UiSystem::Raycast(glm::vec2 point) const {
    for (auto it = drawList_.rbegin(); it != drawList_.rend(); ++it) {
        Graphic* graphic = *it;
        // Checked again although Collect did so, since a graphic may have been switched off after
        // the last layout.
        if (!graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
        const RectTransform* rect = graphic->rectTransform();
        if (rect != nullptr && rect->ContainsWorldPoint(point)) return graphic;
    }
    return nullptr;
}

Button* UiSystem::ButtonAt(glm::vec2 point) const {
    const Graphic* hit = Raycast(point);
    return hit != nullptr ? Button::NearestTo(hit->gameObject()) : nullptr;
}

void UiSystem::ProcessTouches(const std::vector<Touch>& touches) {
    // Hit tests need this frame's layout; a frame without fingers has nothing to test.
    if (touches.empty() && presses_.empty() && shownPressed_.empty()) return;
    Layout();
    std::vector<Weak<Button>> clicked;
    for (const Touch& touch : touches) {
        if (touch.gesture) continue;
        if (touch.phase == TouchPhase::Began) focus_.Hide();
        const auto press = std::find_if(presses_.begin(), presses_.end(),
                                        [&](const Press& p) { return p.fingerId == touch.fingerId; });
        switch (touch.phase) {
            case TouchPhase::Began: {
                // A finger id that begins again without having ended starts over, so a finger has
                // at most one press.
                if (press != presses_.end()) presses_.erase(press);
                if (Button* button = ButtonAt(touch.position)) {
                    presses_.push_back(Press{touch.fingerId, Weak<Button>(button), touch.position});
                }
                break;
            }
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (press != presses_.end()) press->position = touch.position;
                break;
            case TouchPhase::Ended: {
                if (press == presses_.end()) break;
                Button* button = press->button.get();
                // Only the start and the end count: a finger may slide off and back and still
                // click, but releasing on another button clicks neither.
                if (button != nullptr && button->IsInteractable() && ButtonAt(touch.position) == button) {
                    clicked.emplace_back(button);
                }
                presses_.erase(press);
                break;
            }
            case TouchPhase::Canceled:
                if (press != presses_.end()) presses_.erase(press);
                break;
        }
    }
    RefreshPressed();
    // Clicks run last, so a handler that hides widgets cannot change how later touches land.
    for (const Weak<Button>& button : clicked) {
        // Tested once more, because the handler of an earlier click may have destroyed this
        // button.
        if (button) button->Click();
    }
}

void UiSystem::RefreshPressed() {
    // Old flags are cleared before new ones are set, so a button under two fingers stays pressed
    // until both have left it.
    for (const Weak<Button>& shown : shownPressed_) {
        if (shown) shown->pressed_ = false;
    }
    shownPressed_.clear();
    for (const Press& press : presses_) {
        Button* button = press.button.get();
        // A finger that slid off keeps its entry in presses_, so sliding back sets the flag again.
        if (button != nullptr && button->isActiveAndEnabled() && ButtonAt(press.position) == button) {
            button->pressed_ = true;
            shownPressed_.emplace_back(button);
        }
    }
}

bool UiSystem::ClickByName(std::string_view objectName) {
    if (journal_ != nullptr) journal_->Note(InputEvent::Texts(InputEvent::Kind::ClickByName, objectName));
    bool found = false;
    for (GameObject* object : scene_.objects()) {
        if (object->name() != objectName || object->destroyed() || !object->activeInHierarchy()) continue;
        found = true;
        for (Button* button : object->GetComponents<Button>()) {
            if (!button->IsInteractable()) continue;
            button->Click();  // a press and a release on the spot, whatever covers it
            return true;
        }
    }
    if (found) {
        log_.Error("ui: '{}' has no interactable button to click", objectName);
    } else {
        log_.Error("ui: no active object named '{}' to click", objectName);
    }
    return false;
}

}  // namespace glumo
