/*
 * Turns finger events that arrive at arbitrary moments into one steady list of touches per frame.
 * The feeding calls pass through Finite, when they carry a position, and Post, which appends to a
 * queue under the mutex. BeginFrame takes that queue, lets Distribute sort it onto per-finger
 * queues, then has Advance take one phase from each finger in play. Two flags keep the stages
 * apart: queuedDown follows what has been queued for a finger, shownDown what the game has seen. A
 * tap that begins and ends between two frames therefore still reads as Began in one frame and
 * Ended in the next.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.hpp"
#include "engine/core/InputJournal.hpp"
#include "engine/core/Services.hpp"
#include "engine/log/Log.hpp"

namespace glumo {

// Defined with its service rather than with Component, so that engine/core never includes the
// folders built on it.
Input& Component::input() const {
    return services().input;
}

void Input::BeginTouch(int fingerId, glm::vec2 position) {
    if (Finite("begin", fingerId, position)) Post({EventKind::Begin, fingerId, position});
}

void Input::BeginGesture(int fingerId, glm::vec2 position) {
    if (Finite("begin", fingerId, position)) Post({EventKind::Begin, fingerId, position, true});
}

void Input::MoveTouch(int fingerId, glm::vec2 position) {
    if (Finite("move", fingerId, position)) Post({EventKind::Move, fingerId, position});
}

void Input::EndTouch(int fingerId, glm::vec2 position) {
    if (Finite("end", fingerId, position)) Post({EventKind::End, fingerId, position});
}

void Input::CancelTouch(int fingerId) {
    Post({EventKind::Cancel, fingerId, glm::vec2(0.0f)});
}

void Input::CancelAll() {
    Post({EventKind::CancelAll, 0, glm::vec2(0.0f)});
}

// The journal is told of every event that gets here, including those Distribute later ignores.
void Input::Post(const Event& event) {
    if (journal_ != nullptr) {
        using Kind = InputEvent::Kind;
        // Indexed by EventKind, so the two must keep the same order. Only BeginGesture sets the
        // gesture flag, so the override below replaces nothing but a begin.
        static constexpr Kind kKinds[] = {Kind::TouchBegin, Kind::TouchMove, Kind::TouchEnd,
                                          Kind::TouchCancel, Kind::TouchCancelAll};
        const Kind kind = event.gesture ? Kind::GestureBegin : kKinds[static_cast<int>(event.kind)];
        journal_->Note(InputEvent::Touch(kind, event.fingerId, event.position));
    }
    std::lock_guard lock(mutex_);
    queued_.push_back(event);
}

Input::~Input() {
    // The first drop was logged when it happened, so it is taken off here: 4 drops report 3 more
    // (4 in all), while 0 or 1 gives -1 or 0 and stays silent.
    const long long more = nonFinite_.load() - 1;
    if (more > 0) {
        log_.Error("{} more touches were dropped for a position that is not a finite number ({} in all)",
                   more, more + 1);
    }
}

// A NaN let through would spread into the finger's position and every delta taken from it.
// fetch_add returns the count before the call, so just one thread sees 0 and logs.
bool Input::Finite(const char* what, int fingerId, glm::vec2 position) const {
    if (std::isfinite(position.x) && std::isfinite(position.y)) return true;
    // One line, however many follow: a script or a driver can send them every frame.
    if (nonFinite_.fetch_add(1) == 0) {
        log_.Error(
            "touch {} of finger {} dropped: position ({}, {}) is not a finite number; any more such "
            "touches are counted and the count is logged at the end",
            what, fingerId, position.x, position.y);
    }
    return false;
}

// Shown events are skipped by moving the index; the vector is cleared only once all are shown,
// which brings nothingPending() back to 0 == 0. The clear ends any reference obtained from
// front().
void Input::Finger::PopFront() {
    if (++next < pending.size()) return;
    pending.clear();
    next = 0;
}

void Input::BeginFrame() {
    {
        std::lock_guard lock(mutex_);
        // The lock covers the swap alone, so feeding threads never wait for the sorting.
        // frameEvents_ was cleared last frame, so feeders get an empty buffer.
        frameEvents_.swap(queued_);
    }
    Distribute(frameEvents_);
    frameEvents_.clear();

    touches_.clear();
    for (Finger& finger : fingers()) {
        Touch touch;
        if (Advance(finger, touch)) touches_.push_back(touch);
    }
    // A finger whose end was shown this frame and that has nothing more to show is done: it goes
    // behind the fingers in play, the others keeping their order.
    for (std::size_t i = 0; i < liveFingers_;) {
        const Finger& finger = fingers_[i];
        if (finger.shownDown || !finger.nothingPending()) {
            ++i;
            continue;
        }
        const auto at = fingers_.begin() + static_cast<std::ptrdiff_t>(i);
        // With A, B, C in play and B done, this gives A, C, B and two live fingers. The index
        // stays put because C now stands where B was.
        std::rotate(at, at + 1, fingers_.begin() + static_cast<std::ptrdiff_t>(liveFingers_));
        --liveFingers_;
    }
}

// Sorts the frame's events onto their fingers, dropping those that make no sense for a finger's
// state at that point of the stream (an end without a begin, for instance).
void Input::Distribute(const std::vector<Event>& events) {
    for (const Event& event : events) {
        if (event.kind == EventKind::CancelAll) {
            for (Finger& finger : fingers()) {
                // Judged by the queued state, so a finger whose begin came earlier in this same
                // batch is cancelled too, after its begin. The zero position is never read:
                // Advance shows a cancel at the last position.
                if (!finger.queuedDown) continue;
                finger.pending.push_back({EventKind::Cancel, finger.id, glm::vec2(0.0f)});
                finger.queuedDown = false;
            }
            continue;
        }
        const std::span<Finger> live = fingers();
        auto found =
            std::find_if(live.begin(), live.end(), [&](const Finger& f) { return f.id == event.fingerId; });
        // Taken before FingerFor runs, since that may grow fingers_ and leave `found` and `live`
        // dangling; the Begin case uses neither afterwards.
        const bool down = found != live.end() && found->queuedDown;
        switch (event.kind) {
            case EventKind::Begin: {
                // A finger that has queued its end but not yet shown it is still in play, so a new
                // begin with the same id lines up behind that end on the same entry.
                Finger& finger = FingerFor(event.fingerId);
                finger.pending.push_back({down ? EventKind::Move : EventKind::Begin, event.fingerId,
                                          event.position, event.gesture});
                finger.queuedDown = true;
                break;
            }
            case EventKind::Move:
                if (down) found->pending.push_back(event);
                break;
            case EventKind::End:
            case EventKind::Cancel:
                if (down) {
                    found->pending.push_back(event);
                    found->queuedDown = false;
                }
                break;
            case EventKind::CancelAll:
                break;
        }
    }
}

Input::Finger& Input::FingerFor(int fingerId) {
    for (Finger& finger : fingers()) {
        if (finger.id == fingerId) return finger;
    }
    // Grows only when no retired entry is left to reuse. A reused entry must have its state reset,
    // but `gesture` can wait: the first event queued for it is a begin, which sets it when shown.
    if (liveFingers_ == fingers_.size()) fingers_.emplace_back();
    Finger& added = fingers_[liveFingers_++];
    added.id = fingerId;
    added.position = glm::vec2(0.0f);
    added.shownDown = false;
    added.queuedDown = false;
    added.pending.clear();
    added.next = 0;
    return added;
}

bool Input::Advance(Finger& finger, Touch& touch) {
    touch.fingerId = finger.id;
    touch.deltaPosition = glm::vec2(0.0f);
    if (finger.nothingPending()) {
        if (!finger.shownDown) return false;
        touch.position = finger.position;
        touch.phase = TouchPhase::Stationary;
        touch.gesture = finger.gesture;
        return true;
    }
    // A copy, because PopFront may clear the vector that front() refers into.
    const Event event = finger.front();
    finger.PopFront();
    switch (event.kind) {
        case EventKind::Begin:
            finger.gesture = event.gesture;
            finger.shownDown = true;
            finger.position = event.position;
            touch.phase = TouchPhase::Began;
            break;
        case EventKind::Move: {
            glm::vec2 to = event.position;
            // Merging stops at the first event of another kind, so moves after a later begin are
            // not pulled forward. From (10, 10), moves to (12, 10) and (15, 10) show as one Moved
            // with delta (5, 0); moves that return to (10, 10) show as Stationary.
            while (!finger.nothingPending() && finger.front().kind == EventKind::Move) {
                to = finger.front().position;
                finger.PopFront();
            }
            touch.deltaPosition = to - finger.position;
            touch.phase = to == finger.position ? TouchPhase::Stationary : TouchPhase::Moved;
            finger.position = to;
            break;
        }
        case EventKind::End:
            // The release may lie away from the last shown position, so the last stretch is
            // reported as the delta of the Ended touch.
            touch.deltaPosition = event.position - finger.position;
            finger.position = event.position;
            finger.shownDown = false;
            touch.phase = TouchPhase::Ended;
            break;
        case EventKind::Cancel:
        case EventKind::CancelAll:
            // Position and delta are left alone: the touch is shown where it last was, with a zero
            // delta.
            finger.shownDown = false;
            touch.phase = TouchPhase::Canceled;
            break;
    }
    touch.position = finger.position;
    touch.gesture = finger.gesture;
    return true;
}

// The reference points into this frame's list, which the next BeginFrame refills.
const Touch& Input::GetTouch(int index) const {
    if (index >= 0 && index < touchCount()) return touches_[static_cast<std::size_t>(index)];
    log_.Error("no touch at index {}: {} touches this frame", index, touchCount());
    return none_;
}

}  // namespace glumo
