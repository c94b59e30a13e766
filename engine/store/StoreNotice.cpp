/*
 * Steps through the store's notices by index: Update starts the next one only once the current
 * deadline is reached, and current derives visibility from that same deadline, so expired text
 * needs no clearing.
 */
#include "engine/store/StoreNotice.hpp"

#include "engine/core/Clock.hpp"
#include "engine/store/SettingsStore.hpp"

namespace glumo {

void StoreNotice::Update() {
    const double now = clock_.Now();
    if (now < until_ || next_ >= store_.notices().size()) return;
    text_ = store_.notices()[next_++];
    until_ = now + kSeconds;
}

StoreNotice::Shown StoreNotice::current() const {
    const double remaining = until_ - clock_.Now();
    if (remaining <= 0.0) return {};
    return Shown{true, text_, remaining};
}

}  // namespace glumo
