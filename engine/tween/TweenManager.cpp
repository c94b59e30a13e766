/*
 * Makes tweens as pooled entries and advances them once per pass. Each value tween captures its
 * start value and a weak reference to the target in a callable, and its entry waits in pending_
 * until Update moves it to active_. Advance then checks owners, adds frame time, runs due sequence
 * steps, writes the eased value and completes the entry, in that order. Ending a tween only sets
 * its killed flag; Compact later empties the entry into spare_ for NewEntry to reuse. Both lists
 * stay sorted by id, which Find depends on.
 */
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
constexpr std::size_t kOwnersKept = 2;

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
    // An infinite duration would never end, and NaN would fail the comparison that ends a tween,
    // so both become 0 along with negative values.
    if (std::isfinite(duration) && duration >= 0.0f) return duration;
    log_.Error("a tween was given the duration {}; it runs with 0 instead", duration);
    return 0.0f;
}

TweenEntry& TweenManager::NewEntry(float duration, Ease ease) {
    std::unique_ptr<TweenEntry> entry;
    if (spare_.empty()) {
        entry = std::make_unique<TweenEntry>();
        // Room for the owners a tween usually has, so that tying a reused entry to its owner
        // (a pulse that starts its next half when one ends) never allocates.
        entry->owners.reserve(kOwnersKept);
    } else {
        entry = std::move(spare_.back());
        spare_.pop_back();
    }
    // Ids only grow and are not reused with the entry, so an old handle cannot reach the tween
    // that now occupies its storage, and appending keeps pending_ sorted.
    entry->id = nextId_++;
    entry->duration = static_cast<double>(CheckedDuration(duration));
    entry->ease = ease;
    return *pending_.emplace_back(std::move(entry));
}

Tween TweenManager::Add(TweenApply apply, float duration, Ease ease) {
    TweenEntry& entry = NewEntry(duration, ease);
    entry.apply = std::move(apply);
    return Tween(*this, entry.id);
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
            // The position is read again each step so that only component i is overwritten;
            // writing back a captured vector would undo changes made to the other two axes.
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
    // Checked before both uses, so a bad duration is logged once: NewEntry checks again but then
    // sees a valid value.
    const float seconds = CheckedDuration(duration);
    // The path lives in the entry, which outlives the tween's every step.
    TweenEntry& entry = NewEntry(seconds, Ease::Linear);
    entry.shake.Draw(seconds, strength, options, random_);
    // This pointer stays valid because entries are heap objects: moving their unique_ptr from
    // pending_ to active_ does not move the entry.
    const ShakePath* path = &entry.shake;
    Weak<GameObject> object(&target.gameObject());
    switch (kind) {
        case ShakeKind::Position:
            entry.apply = [object, path, start = target.localPosition](float t) {
                Transform* tr = Live(object);
                if (tr == nullptr) return false;
                tr->localPosition = t >= 1.0f ? start : start + path->At(t);
                return true;
            };
            break;
        case ShakeKind::Rotation:
            entry.apply = [object, path, start = target.localRotation](float t) {
                Transform* tr = Live(object);
                if (tr == nullptr) return false;
                // The offset is in degrees, turned into radians and then into a quaternion from
                // Euler angles; multiplying on the right applies it in the axes of the start
                // rotation.
                tr->localRotation = t >= 1.0f ? start : start * glm::quat(glm::radians(path->At(t)));
                return true;
            };
            break;
        case ShakeKind::Scale:
            entry.apply = [object, path, start = target.localScale](float t) {
                Transform* tr = Live(object);
                if (tr == nullptr) return false;
                tr->localScale = t >= 1.0f ? start : start + path->At(t);
                return true;
            };
            break;
    }
    return Tween(*this, entry.id);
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
    // Ids in active_ are older than those in pending_, and each list ascends. lower_bound gives
    // the first id not below the wanted one, which must still be compared, since the wanted entry
    // may have been removed.
    for (const auto* list : {&active_, &pending_}) {
        const auto it = std::lower_bound(
            list->begin(), list->end(), id,
            [](const std::unique_ptr<TweenEntry>& e, TweenId wanted) { return e->id < wanted; });
        if (it != list->end() && (*it)->id == id) return it->get();
    }
    return nullptr;
}

void TweenManager::Kill(TweenId id) {
    if (TweenEntry* entry = Find(id)) entry->killed = true;
    // During a pass the entry must stay in place, because Advance holds a reference to it and
    // Update is indexing active_; Update compacts at the end instead.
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
    // Only emptied pointers are left here. Clearing now keeps them out of Find, which dereferences
    // the entries it probes, when callbacks run below.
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
    // Checked before any callback or write, so a tween with a destroyed owner does neither in this
    // pass.
    const bool ownerGone = std::any_of(entry.owners.begin(), entry.owners.end(),
                                       [](const std::weak_ptr<char>& life) { return life.expired(); });
    if (ownerGone) {
        entry.killed = true;
        return;
    }

    const float delta = entry.unscaled ? time_.unscaledDeltaTime() : time_.deltaTime();
    entry.elapsed += static_cast<double>(delta);

    // A long frame can pass several steps at once: with steps at 0.1, 0.2 and 0.5 and 0.3 elapsed,
    // the first two run in order. The size is read again each round because a callback may append.
    while (entry.nextStep < entry.steps.size() &&
           entry.steps[entry.nextStep].at <= entry.elapsed + kEndTolerance) {
        // Move the callback out first: it may append to this very sequence.
        std::function<void()> callback = std::move(entry.steps[entry.nextStep].callback);
        ++entry.nextStep;
        if (callback) callback();
        // The callback may have killed this very tween; then neither value nor completion may
        // follow.
        if (entry.killed) return;
    }

    // After the callbacks, which may have made the sequence longer.
    const bool done = entry.elapsed + kEndTolerance >= entry.duration;
    if (entry.apply) {
        // The lower bound on the divisor avoids dividing by zero for a zero duration; that case is
        // done at once and takes 1, not this progress.
        const float progress = static_cast<float>(entry.elapsed / std::max(entry.duration, kEndTolerance));
        // Completion passes 1 directly instead of an eased progress, so the target lands on its
        // end value even when the last frame overshoots: 0.52 elapsed of 0.5 gives 1, not the
        // curve at 1.04.
        if (!entry.apply(done ? 1.0f : Evaluate(entry.ease, progress))) {
            entry.killed = true;
            return;
        }
    }

    if (done && entry.nextStep >= entry.steps.size()) {
        // Marked before onComplete runs, so a handle used in the callback already finds the tween
        // inactive; the callback is moved out so that it runs from a local.
        entry.killed = true;
        std::function<void()> callback = std::move(entry.onComplete);
        if (callback) callback();
    }
}

// Finished entries are emptied and kept for the next tweens, the others keep their order.
void TweenManager::Compact() {
    const auto sweep = [this](std::vector<std::unique_ptr<TweenEntry>>& list) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]->killed) {
                // Survivors move down into emptied slots: with A, B, C and B killed, C swaps with
                // the null left in B's place, so the order and the sort by id hold.
                if (kept != i) std::swap(list[kept], list[i]);
                ++kept;
                continue;
            }
            // Callables are released now, with whatever they captured, while clear() leaves the
            // vectors their capacity. Id, duration and ease are not reset, since NewEntry
            // overwrites them.
            TweenEntry& done = *list[i];
            done.apply = nullptr;
            done.onComplete = nullptr;
            done.steps.clear();
            done.nextStep = 0;
            done.owners.clear();
            done.elapsed = 0.0;
            done.unscaled = false;
            done.killed = false;
            spare_.push_back(std::move(list[i]));
        }
        list.resize(kept);
    };
    sweep(active_);
    sweep(pending_);
}

}  // namespace glumo
