#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.hpp"
#include "engine/core/Weak.hpp"
#include "engine/log/Log.hpp"

namespace glumo {

namespace {

// Float error in the summed frame times must not hold a tween back by a frame.
constexpr double kEndTolerance = 1e-6;
constexpr std::size_t kOwnersKept = 2;

}  // namespace

TweenManager::TweenManager(Time& time, Random& random, Log& log)
    : TweenMaker(*this, nullptr), time_(time), random_(random), log_(log) {}

TweenManager::~TweenManager() = default;

float TweenManager::CheckedDuration(float duration) const {
    // An infinite duration would never end, and NaN would fail the comparison that ends a tween,
    // so both become 0 along with negative values.
    if (std::isfinite(duration) && duration >= 0.0f) return duration;
    log_.Error("a tween was given the duration {}; it runs with 0 instead", duration);
    return 0.0f;
}

TweenEntry& TweenManager::NewEntry(const Tracked* owner, float duration, Ease ease) {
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
    entry->id = nextId_++;
    entry->duration = static_cast<double>(CheckedDuration(duration));
    entry->ease = ease;
    if (owner != nullptr) entry->owners.push_back(owner->Lifetime());
    return *pending_.emplace_back(std::move(entry));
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
