#include "engine/core/Routine.hpp"

#include <algorithm>

#include "engine/core/Component.hpp"
#include "engine/core/Time.hpp"
#include "engine/log/Log.hpp"

namespace glumo {

namespace {
constexpr double kDeadlineTolerance = 1e-9;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& promise = h.promise();
    promise.wait = std::move(wait);
    if (promise.scheduler != nullptr) promise.scheduler->BeginWait(promise.wait);
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_) {
        if (entry.handle) entry.handle.destroy();
    }
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    handle.promise().scheduler = this;
    const RoutineId id = nextId_++;
    entries_.push_back(Entry{id, &owner, handle});
    Resume(entries_.size() - 1);
    Sweep();
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& entry : entries_) {
        if (entry.id == id) Kill(entry);
    }
    Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry.owner == &owner) Kill(entry);
    }
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.killed; });
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.killed; }));
}

void RoutineScheduler::BeginWait(WaitState& wait) {
    wait.frame = time_.frameCount();
    wait.duringEndOfFrame = inEndOfFramePass_;
    if (wait.kind == WaitKind::ScaledSeconds) wait.deadline += time_.time();
    if (wait.kind == WaitKind::RealSeconds) wait.deadline += time_.realtimeSinceStartup();
}

bool RoutineScheduler::IsDue(const WaitState& wait, bool endOfFramePass) const {
    const bool laterFrame = time_.frameCount() > wait.frame;
    if (endOfFramePass) {
        return wait.kind == WaitKind::EndOfFrame && (laterFrame || !wait.duringEndOfFrame);
    }
    if (!laterFrame) return false;
    switch (wait.kind) {
        case WaitKind::ScaledSeconds:
            return time_.time() + kDeadlineTolerance >= wait.deadline;
        case WaitKind::RealSeconds:
            return time_.realtimeSinceStartup() + kDeadlineTolerance >= wait.deadline;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Until:
            return !wait.until || wait.until();
        case WaitKind::EndOfFrame:
        case WaitKind::None:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    ++passDepth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].killed && IsDue(entries_[i].handle.promise().wait, false)) Resume(i);
    }
    --passDepth_;
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++passDepth_;
    inEndOfFramePass_ = true;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].killed && IsDue(entries_[i].handle.promise().wait, true)) Resume(i);
    }
    inEndOfFramePass_ = false;
    --passDepth_;
    Sweep();
}

void RoutineScheduler::Resume(std::size_t index) {
    // The handle is copied out: starting a routine inside this one may grow the vector.
    Routine::Handle handle = entries_[index].handle;
    const RoutineId id = entries_[index].id;
    entries_[index].running = true;
    ++passDepth_;
    handle.resume();
    --passDepth_;
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    it->running = false;
    if (handle.promise().error) {
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& e) {
            log_.Error("a timed routine ended with an error: {}", e.what());
        } catch (...) {
            log_.Error("a timed routine ended with an unknown error");
        }
    }
    if (handle.done() || it->killed) Kill(*it);
}

void RoutineScheduler::Kill(Entry& entry) {
    entry.killed = true;
    if (!entry.running && entry.handle) {
        entry.handle.destroy();
        entry.handle = nullptr;
    }
}

void RoutineScheduler::Sweep() {
    if (passDepth_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.killed && !e.handle; });
}

}  // namespace glumo
