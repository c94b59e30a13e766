// Weak handles: set while the target lives, unset once it is gone, and a dereference of an unset one
// stops the program with a message instead of reading freed memory.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Weak.hpp"

namespace glumo {
namespace {

struct Target : Tracked {
    int value = 3;
};

TEST(WeakTest, AGoneTargetReadsAsNotSet) {
    auto target = std::make_unique<Target>();
    const Weak<Target> weak = target.get();
    ASSERT_TRUE(weak);
    EXPECT_EQ((*weak).value, 3);
    EXPECT_EQ(weak->value, 3);

    Target copy = *target;
    const Weak<Target> toCopy = &copy;
    target.reset();
    EXPECT_FALSE(weak);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_TRUE(weak == nullptr);
    EXPECT_TRUE(toCopy) << "a copy has a lifetime of its own";
}

TEST(WeakTest, DereferencingAnUnsetHandleIsRefused) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto target = std::make_unique<Target>();
    const Weak<Target> gone = target.get();
    target.reset();
    const Weak<Target> neverSet;
    EXPECT_DEATH((void)(*gone).value, "a Weak whose target is gone or was never set was dereferenced");
    EXPECT_DEATH((void)gone->value, "was dereferenced");
    EXPECT_DEATH((void)(*neverSet).value, "was dereferenced");
}

}  // namespace
}  // namespace glumo
