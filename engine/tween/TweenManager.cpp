#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Weak.hpp"
#include "engine/log/Log.hpp"

namespace glumo {

namespace {

// Float error in the summed frame times must not hold a tween back by a frame.
constexpr double kEndTolerance = 1e-6;

int Index(Axis axis) {
    return static_cast<int>(axis);
}

// The transform of a tween's target while it still lives and is not on its way out.
Transform* Live(const Weak<GameObject>& object) {
    GameObject* o = object.get();
    return (o != nullptr && !o->destroyed()) ? &o->transform() : nullptr;
}

}  // namespace

TweenManager::TweenManager(Time& time, Random& random, Log& log) : time_(time), random_(random), log_(log) {}

TweenManager::~TweenManager() = default;

float TweenManager::CheckedDuration(float duration) const {
    if (std::isfinite(duration) && duration >= 0.0f) return duration;
    log_.Error("a tween was given the duration {}; it runs with 0 instead", duration);
    return 0.0f;
}

Tween TweenManager::Add(std::function<bool(float)> apply, float duration, Ease ease) {
    auto entry = std::make_unique<TweenEntry>();
    entry->id = nextId_++;
    entry->duration = static_cast<double>(CheckedDuration(duration));
    entry->ease = ease;
    entry->apply = std::move(apply);
    byId_[entry->id] = entry.get();
    const TweenId id = entry->id;
    pending_.push_back(std::move(entry));
    return Tween(*this, id);
}

Tween TweenManager::Move(Transform& target, const glm::vec3& to, float duration, bool snapping) {
    const glm::vec3 from = target.position();
    Weak<GameObject> object(&target.gameObject());
    return Add(
        [object, from, to, snapping](float t) {
            Transform* tr = Live(object);
            if (tr == nullptr) return false;
            const glm::vec3 value = glm::mix(from, to, t);
            tr->SetPosition(snapping ? glm::round(value) : value);
            return true;
        },
        duration, Ease::OutQuad);
}

Tween TweenManager::Move(Transform& target, Axis axis, float to, float duration, bool snapping) {
    const int i = Index(axis);
    const float from = target.position()[i];
    Weak<GameObject> object(&target.gameObject());
    return Add(
        [object, i, from, to, snapping](float t) {
            Transform* tr = Live(object);
            if (tr == nullptr) return false;
            glm::vec3 position = tr->position();
            const float value = glm::mix(from, to, t);
            position[i] = snapping ? std::round(value) : value;
            tr->SetPosition(position);
            return true;
        },
        duration, Ease::OutQuad);
}

Tween TweenManager::Scale(Transform& target, const glm::vec3& to, float duration) {
    const glm::vec3 from = target.localScale;
    Weak<GameObject> object(&target.gameObject());
    return Add(
        [object, from, to](float t) {
            Transform* tr = Live(object);
            if (tr == nullptr) return false;
            tr->localScale = glm::mix(from, to, t);
            return true;
        },
        duration, Ease::OutQuad);
}

Tween TweenManager::Scale(Transform& target, float to, float duration) {
    return Scale(target, glm::vec3(to), duration);
}

Tween TweenManager::Shake(ShakeKind kind, Transform& target, float duration, const glm::vec3& strength,
                          const ShakeOptions& options) {
    const float seconds = CheckedDuration(duration);
    auto path = std::make_shared<const ShakePath>(seconds, strength, options, random_);
    Weak<GameObject> object(&target.gameObject());
    std::function<bool(float)> apply;
    switch (kind) {
        case ShakeKind::Position:
            apply = [object, path, start = target.localPosition](float t) {
                Transform* tr = Live(object);
                if (tr == nullptr) return false;
                tr->localPosition = t >= 1.0f ? start : start + path->At(t);
                return true;
            };
            break;
        case ShakeKind::Rotation:
            apply = [object, path, start = target.localRotation](float t) {
                Transform* tr = Live(object);
                if (tr == nullptr) return false;
                tr->localRotation = t >= 1.0f ? start : start * glm::quat(glm::radians(path->At(t)));
                return true;
            };
            break;
        case ShakeKind::Scale:
            apply = [object, path, start = target.localScale](float t) {
                Transform* tr = Live(object);
                if (tr == nullptr) return false;
                tr->localScale = t >= 1.0f ? start : start + path->At(t);
                return true;
            };
            break;
    }
    return Add(std::move(apply), seconds, Ease::Linear);
}

Tween TweenManager::ShakePosition(Transform& target, float duration, float strength,
                                  const ShakeOptions& options) {
    return Shake(ShakeKind::Position, target, duration, glm::vec3(strength), options);
}
Tween TweenManager::ShakePosition(Transform& target, float duration, const glm::vec3& strength,
                                  const ShakeOptions& options) {
    return Shake(ShakeKind::Position, target, duration, strength, options);
}
Tween TweenManager::ShakeRotation(Transform& target, float duration, float strength,
                                  const ShakeOptions& options) {
    return Shake(ShakeKind::Rotation, target, duration, glm::vec3(strength), options);
}
Tween TweenManager::ShakeRotation(Transform& target, float duration, const glm::vec3& strength,
                                  const ShakeOptions& options) {
    return Shake(ShakeKind::Rotation, target, duration, strength, options);
}
Tween TweenManager::ShakeScale(Transform& target, float duration, float strength,
                               const ShakeOptions& options) {
    return Shake(ShakeKind::Scale, target, duration, glm::vec3(strength), options);
}
Tween TweenManager::ShakeScale(Transform& target, float duration, const glm::vec3& strength,
                               const ShakeOptions& options) {
    return Shake(ShakeKind::Scale, target, duration, strength, options);
}

Sequence TweenManager::CreateSequence() {
    const Tween tween = Add(nullptr, 0.0f, Ease::Linear);
    return Sequence(*this, tween.id());
}

TweenEntry* TweenManager::Find(TweenId id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

void TweenManager::Kill(TweenId id) {
    if (TweenEntry* entry = Find(id)) entry->killed = true;
    if (!updating_) Compact();
}

void TweenManager::KillAll() {
    for (auto& entry : active_) entry->killed = true;
    for (auto& entry : pending_) entry->killed = true;
    if (!updating_) Compact();
}

std::size_t TweenManager::count() const {
    const auto live = [](const std::unique_ptr<TweenEntry>& e) { return !e->killed; };
    return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), live) +
                                    std::count_if(pending_.begin(), pending_.end(), live));
}

void TweenManager::Update() {
    // What was made since the last pass joins now; what callbacks make below waits for the next.
    for (auto& entry : pending_) active_.push_back(std::move(entry));
    pending_.clear();

    updating_ = true;
    // By index: callbacks may add to pending_ but never resize active_ during the pass.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        if (!active_[i]->killed) Advance(*active_[i]);
    }
    updating_ = false;
    Compact();
}

void TweenManager::Advance(TweenEntry& entry) {
    const bool ownerGone = std::any_of(entry.owners.begin(), entry.owners.end(),
                                       [](const std::weak_ptr<char>& life) { return life.expired(); });
    if (ownerGone) {
        entry.killed = true;
        return;
    }

    const float delta = entry.unscaled ? time_.unscaledDeltaTime() : time_.deltaTime();
    entry.elapsed += static_cast<double>(delta);

    while (entry.nextStep < entry.steps.size() &&
           entry.steps[entry.nextStep].at <= entry.elapsed + kEndTolerance) {
        // Move the callback out first: it may append to this very sequence.
        std::function<void()> callback = std::move(entry.steps[entry.nextStep].callback);
        ++entry.nextStep;
        if (callback) callback();
        if (entry.killed) return;
    }

    // After the callbacks, which may have made the sequence longer.
    const bool done = entry.elapsed + kEndTolerance >= entry.duration;
    if (entry.apply) {
        const float progress = static_cast<float>(entry.elapsed / std::max(entry.duration, kEndTolerance));
        if (!entry.apply(done ? 1.0f : Evaluate(entry.ease, progress))) {
            entry.killed = true;
            return;
        }
    }

    if (done && entry.nextStep >= entry.steps.size()) {
        entry.killed = true;
        std::function<void()> callback = std::move(entry.onComplete);
        if (callback) callback();
    }
}

void TweenManager::Compact() {
    const auto sweep = [this](std::vector<std::unique_ptr<TweenEntry>>& list) {
        std::erase_if(list, [this](const std::unique_ptr<TweenEntry>& e) {
            if (!e->killed) return false;
            byId_.erase(e->id);
            return true;
        });
    };
    sweep(active_);
    sweep(pending_);
}

}  // namespace glumo
