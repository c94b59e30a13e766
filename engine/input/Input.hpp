#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

#include "engine/input/Touch.hpp"

namespace glumo {

class InputJournal;
class Log;

// Touch input. Platforms and tests feed finger events into a queue from any thread; at the
// start of each frame (BeginFrame) the queue becomes the frame's fixed list of touches.
// Each finger shows one phase a frame. Events that need a frame of their own (a begin, an end,
// a cancel) wait for the next frame instead of being lost; moves of one frame merge into one.
class Input {
public:
    explicit Input(Log& log) : log_(log) {}
    // Says how many touches were dropped for a position that is not a finite number, beyond the first.
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Feeding side (thread-safe). Positions in window pixels, y up. A position that is not a
    // finite number drops the event: the first with a log line, the rest counted, and the count
    // logged when the input goes; a move or end of a finger that is not down
    // is ignored, and a second begin of a finger that is down counts as a move.
    void BeginTouch(int fingerId, glm::vec2 position);
    // The same for a finger that a key or a pad moves: its touches read as gestures.
    void BeginGesture(int fingerId, glm::vec2 position);
    void MoveTouch(int fingerId, glm::vec2 position);
    void EndTouch(int fingerId, glm::vec2 position);
    // The finger stops without a release, where it was last seen.
    void CancelTouch(int fingerId);
    // Ends every finger that is down (focus loss), so nothing stays stuck.
    void CancelAll();

    // Engine side: each event fed from now on is also told to the journal (nullptr: none).
    void SetJournal(InputJournal* journal) { journal_ = journal; }
    // Engine side: frame step 1. Turns the queued events into this frame's touches.
    void BeginFrame();

    // Reading side: the touches of this frame, in the order the fingers went down.
    [[nodiscard]] int touchCount() const { return static_cast<int>(touches_.size()); }
    // The touch at an index below touchCount(); any other index logs and reads as an empty touch.
    [[nodiscard]] const Touch& GetTouch(int index) const;
    [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }

private:
    enum class EventKind { Begin, Move, End, Cancel, CancelAll };
    struct Event {
        EventKind kind;
        int fingerId;
        glm::vec2 position;
        bool gesture = false;
    };
    struct Finger {
        int id = 0;
        glm::vec2 position{0.0f};  // as last shown
        bool shownDown = false;    // down as of the last phase shown
        bool queuedDown = false;   // down once every pending event has been shown
        bool gesture = false;      // as of the last begin shown
        // Events not shown yet: those from `next` on (a queue that keeps its storage).
        std::vector<Event> pending;
        std::size_t next = 0;

        [[nodiscard]] bool nothingPending() const { return next == pending.size(); }
        [[nodiscard]] const Event& front() const { return pending[next]; }
        void PopFront();
    };

    void Post(const Event& event);
    bool Finite(const char* what, int fingerId, glm::vec2 position) const;
    void Distribute(const std::vector<Event>& events);
    Finger& FingerFor(int fingerId);
    // The fingers in play, in the order they went down.
    [[nodiscard]] std::span<Finger> fingers() { return {fingers_.data(), liveFingers_}; }
    // The phase this frame shows for the finger, consuming its pending events; false: no touch.
    static bool Advance(Finger& finger, Touch& touch);

    Log& log_;
    mutable std::atomic<long long> nonFinite_{0};  // touches dropped for a position that is not finite
    InputJournal* journal_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<Event> queued_;       // fed from any thread, taken at BeginFrame
    std::vector<Event> frameEvents_;  // the ones taken; swapped with queued_ to keep both buffers
    // Main thread only: the first liveFingers_ are in play; the rest keep their storage for
    // the next fingers to go down.
    std::vector<Finger> fingers_;
    std::size_t liveFingers_ = 0;
    std::vector<Touch> touches_;
    Touch none_{};
};

}  // namespace glumo
