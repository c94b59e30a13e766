/*
 * Checks that Image clamps each fill amount it is given into 0 to 1, with NaN kept as 0 and the
 * infinities going to the nearer end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/Image.hpp"

namespace glumo {
namespace {

TEST(ImageTest, FillAmountStaysWithinZeroAndOneOnEveryWrite) {
    struct Case {
        float written;
        float kept;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f},
                          {2.0f, 1.0f},  {nan, 0.0f},  {inf, 1.0f},  {-inf, 0.0f}};
    Image image;
    for (const Case& c : cases) {
        // No case expects 0.25, so a write that was dropped would show up.
        image.SetFillAmount(0.25f);
        image.SetFillAmount(c.written);
        EXPECT_EQ(image.fillAmount(), c.kept) << "written " << c.written;
    }
}

}  // namespace
}  // namespace glumo
