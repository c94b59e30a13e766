// The desktop clock's spin, which sleeps through most of a long wait: it never ends before its
// deadline, whether it sleeps first or only spins.
#include <gtest/gtest.h>

#include "platform/sdl/MeasuredClock.hpp"

namespace glumo {
namespace {

TEST(MeasuredClockTest, ASpinNeverEndsBeforeItsDeadline) {
    MeasuredClock clock;
    // Inside the stretch that is spun, and far enough ahead to be slept first.
    const double aheads[] = {MeasuredClock::kSpinStretch / 2.0, MeasuredClock::kSpinStretch * 4.0};
    for (const double ahead : aheads) {
        SCOPED_TRACE(ahead);
        const double deadline = clock.Now() + ahead;
        clock.SpinUntil(deadline);
        EXPECT_GE(clock.Now(), deadline);
    }
}

}  // namespace
}  // namespace glumo
