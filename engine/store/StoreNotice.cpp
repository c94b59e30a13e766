#include "engine/store/StoreNotice.hpp"

#include <algorithm>

#include "engine/core/Clock.hpp"
#include "engine/store/SettingsStore.hpp"

namespace glumo {

void StoreNotice::Update() {
    const double now = clock_.Now();
    // A notice whose condition is over goes at once, on screen or still waiting.
    if (shown_ > 0 && store_.noticeOver(showing_)) until_ = std::min(until_, now);
    if (now < until_) return;
    while (next_ < store_.notices().size() && store_.noticeOver(next_)) ++next_;
    if (next_ >= store_.notices().size()) return;
    showing_ = next_++;
    text_ = store_.notices()[showing_];
    until_ = now + kSeconds;
    ++shown_;
}

StoreNotice::Shown StoreNotice::current() const {
    const double remaining = until_ - clock_.Now();
    if (remaining <= 0.0) return {};
    return Shown{true, text_, remaining};
}

}  // namespace glumo
