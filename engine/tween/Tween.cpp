/*
 * Passes calls on a handle to the entry its manager holds under the same id. The setters look the
 * entry up afresh each time and return the handle for chaining, so no entry pointer is kept
 * between calls.
 */
#include "engine/tween/Tween.hpp"

#include "engine/core/Weak.hpp"
#include "engine/tween/TweenManager.hpp"

namespace glumo {

TweenEntry* Tween::entry() const {
    if (manager_ == nullptr) return nullptr;
    TweenEntry* found = manager_->Find(id_);
    // A killed entry stays findable until it is compacted, so it must count as gone here.
    return (found != nullptr && !found->killed) ? found : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenEntry* e = entry()) e->ease = ease;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenEntry* e = entry()) e->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenEntry* e = entry()) e->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetOwner(const Tracked& owner) {
    if (TweenEntry* e = entry()) e->owners.push_back(owner.Lifetime());
    return *this;
}

void Tween::Kill() {
    if (manager_ != nullptr) manager_->Kill(id_);
}

bool Tween::active() const {
    return entry() != nullptr;
}

}  // namespace glumo
