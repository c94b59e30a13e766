#pragma once

#include <cstddef>
#include <string>

namespace glumo {

class Clock;
class SettingsStore;

// What the player is told on screen about their saved progress: each notice the store raises (a
// damaged file restored from its last good copy, progress that cannot be saved) is shown for
// kSeconds of real time, one after another; one whose condition is over (writes reach the file
// again) goes at once, and is never shown if it was still waiting. The engine updates it every frame; the
// desktop renderer draws it like the share notice, and headless it is only this model.
class StoreNotice {
public:
    static constexpr double kSeconds = 6.0;

    struct Shown {
        bool visible = false;
        std::string text;
        double remainingSeconds = 0.0;
    };

    // The store and the clock must outlive the notice.
    StoreNotice(const SettingsStore& store, const Clock& clock) : store_(store), clock_(clock) {}

    // Frame step: ends a notice whose time is up and starts the next one raised.
    void Update();
    // The notice on screen now.
    [[nodiscard]] Shown current() const;
    // How many notices have been put on screen so far.
    [[nodiscard]] std::size_t shownCount() const { return shown_; }

private:
    const SettingsStore& store_;
    const Clock& clock_;
    std::size_t next_ = 0;     // the store's next notice to show
    std::size_t showing_ = 0;  // the one on screen, or last shown
    std::size_t shown_ = 0;
    std::string text_;
    double until_ = -1.0;
};

}  // namespace glumo
