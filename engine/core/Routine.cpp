/*
 * Drives coroutines across frames and recycles their memory. Start takes over a routine's handle
 * and resumes it at once; each co_await then stores its wait in the promise, where BeginWait
 * stamps it with the current frame. The two frame passes ask IsDue about every live entry and
 * resume those that are ready. Kill frees a coroutine unless it is running, and Sweep drops dead
 * entries only when no pass or resume is under way, so indices stay valid in between.
 */
#include "engine/core/Routine.hpp"

#include <algorithm>
#include <array>
#include <new>

#include "engine/core/Component.hpp"
#include "engine/core/Time.hpp"
#include "engine/log/Log.hpp"

namespace glumo {

namespace {
// Summed frame times can end just short of a deadline: ten steps of 0.1 add up to
// 0.9999999999999999 in doubles, which still counts as 1.0.
constexpr double kDeadlineTolerance = 1e-9;

// Freed routine frames by size, in steps of kFrameStep bytes up to kFrameClasses steps, at most
// kKeptFrames of each. Routines start and end on the main thread, so the pool is per thread and
// needs no lock. Larger frames come and go as usual.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameClasses = 64;
constexpr std::size_t kKeptFrames = 16;

class FramePool {
public:
    FramePool() {
        for (auto& kept : kept_) kept.reserve(kKeptFrames);  // giving back never allocates
    }
    ~FramePool() {
        for (auto& kept : kept_) {
            for (void* frame : kept) ::operator delete(frame);
        }
    }
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;

    void* Take(std::size_t size) {
        // Rounds up to whole steps: 100 bytes give (100 + 63) / 64 = 2, a block of 128. The
        // largest pooled class is 63 steps, or 4032 bytes.
        const std::size_t steps = (size + kFrameStep - 1) / kFrameStep;
        if (steps >= kFrameClasses) return ::operator new(size);
        auto& kept = kept_[steps];
        // Allocates the full rounded size, not the requested one, so the block fits any later
        // frame of its class.
        if (kept.empty()) return ::operator new(steps* kFrameStep);
        void* frame = kept.back();
        kept.pop_back();
        return frame;
    }
    void Give(void* frame, std::size_t size) noexcept {
        // Must round exactly as Take does, or a block would land in a class whose frames are
        // larger than it.
        const std::size_t steps = (size + kFrameStep - 1) / kFrameStep;
        if (steps < kFrameClasses && kept_[steps].size() < kKeptFrames) {
            kept_[steps].push_back(frame);
        } else {
            ::operator delete(frame);
        }
    }

private:
    std::array<std::vector<void*>, kFrameClasses> kept_;
};

FramePool& Frames() {
    thread_local FramePool pool;
    return pool;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return Frames().Take(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    Frames().Give(frame, size);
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
    // A routine that was moved from or already released has no handle, and gives the "none" id.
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

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.killed; }));
}

void RoutineScheduler::BeginWait(WaitState& wait) {
    wait.frame = time_.frameCount();
    wait.duringEndOfFrame = inEndOfFramePass_;
    // Until here the deadline holds a duration; adding the clock makes it a moment. A wait of 1.5
    // begun at 12.0 ends at 13.5.
    if (wait.kind == WaitKind::ScaledSeconds) wait.deadline += time_.time();
    if (wait.kind == WaitKind::RealSeconds) wait.deadline += time_.realtimeSinceStartup();
}

bool RoutineScheduler::IsDue(const WaitState& wait, bool endOfFramePass) const {
    const bool laterFrame = time_.frameCount() > wait.frame;
    if (endOfFramePass) {
        // A wait begun during frame 10's updates is due in that frame's end pass; one begun inside
        // that pass waits for frame 11's, so a loop on it runs once a frame.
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
            // An empty condition counts as met, since calling an empty std::function would throw.
            return !wait.until || wait.until();
        case WaitKind::EndOfFrame:
        case WaitKind::None:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    ++passDepth_;
    // Routines started during the pass are appended beyond this count and so are not visited; the
    // raised depth keeps Sweep from shifting the indices.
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
    // Looked up again by id because the vector may have moved its entries; the entry is still
    // there, as Sweep erases nothing while the depth is raised.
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
    // The final suspend keeps a finished frame alive, so it must be destroyed here. The same call
    // frees a routine stopped during its own run, now that running is false.
    if (handle.done() || it->killed) Kill(*it);
}

void RoutineScheduler::Kill(Entry& entry) {
    entry.killed = true;
    // A coroutine must not be destroyed while it executes, so a routine that stops itself is only
    // marked, and Resume calls Kill again once it suspends.
    if (!entry.running && entry.handle) {
        entry.handle.destroy();
        entry.handle = nullptr;
    }
}

void RoutineScheduler::Sweep() {
    if (passDepth_ > 0) return;
    // A killed entry that still has its handle is waiting for Resume to free it, and must stay.
    std::erase_if(entries_, [](const Entry& e) { return e.killed && !e.handle; });
}

}  // namespace glumo
