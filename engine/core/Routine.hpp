#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

namespace glumo {

class Component;
class Log;
class Time;
class RoutineScheduler;

// What a suspended routine is waiting for.
enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double deadline = 0.0;
    long long frame = 0;            // frame in which the wait began
    bool duringEndOfFrame = false;  // began inside the end-of-frame pass
    std::function<bool()> until;
};

// A timed routine: a C++20 coroutine that a component starts with StartRoutine().
// Write routines as member functions (Routine Foo::Countdown()); a lambda coroutine would keep a
// pointer to a closure that is gone by the time it resumes.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
        // A routine's frame is taken from, and given back to, a small pool of freed frames of
        // its size, so starting a routine in a steady frame (a jetpack flight, a countdown)
        // allocates nothing once one of that size has ended.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        RoutineScheduler* scheduler = nullptr;
        WaitState wait;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    [[nodiscard]] Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a started routine; 0 is "none".
using RoutineId = std::uint64_t;

namespace detail {
struct WaitAwaiter {
    WaitState wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// The five waits a routine may co_await. Every wait lasts at least until the next frame.
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {WaitState{WaitKind::ScaledSeconds, seconds, 0, false, {}}};
}
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {WaitState{WaitKind::RealSeconds, seconds, 0, false, {}}};
}
inline detail::WaitAwaiter NextFrame() {
    return {WaitState{WaitKind::NextFrame, 0.0, 0, false, {}}};
}
inline detail::WaitAwaiter WaitForEndOfFrame() {
    return {WaitState{WaitKind::EndOfFrame, 0.0, 0, false, {}}};
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitState{WaitKind::Until, 0.0, 0, false, std::move(condition)}};
}

// Runs every routine of the engine. Routines belong to a component; killing one while it runs
// lets it finish its current stretch and frees it right after.
class RoutineScheduler {
public:
    RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts a routine owned by owner and runs it at once up to its first wait.
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    [[nodiscard]] std::size_t count() const;

    // Frame step: resumes routines whose scaled, real, next-frame or condition wait is over.
    void ResumeDue();
    // Frame step: resumes routines waiting for the end of the frame.
    void ResumeEndOfFrame();

    // Called by the awaiters when a routine suspends.
    void BeginWait(WaitState& wait);

private:
    struct Entry {
        RoutineId id;
        const Component* owner;
        Routine::Handle handle;
        bool running = false;
        bool killed = false;
    };
    bool IsDue(const WaitState& wait, bool endOfFramePass) const;
    void Resume(std::size_t index);
    void Kill(Entry& entry);
    void Sweep();

    const Time& time_;
    Log& log_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int passDepth_ = 0;
    bool inEndOfFramePass_ = false;
};

}  // namespace glumo
