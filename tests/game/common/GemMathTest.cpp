// Gem arithmetic stops at the 32-bit limits; the balance itself may go negative.
#include <gtest/gtest.h>

#include <limits>

#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/GemMath.hpp"
#include "game/common/SaveKeys.hpp"

namespace glumo::game {
namespace {

// Runs a table of operand pairs through the bare sums, then drives the same clamping through a
// store kept in memory. There each change is checked twice: by the balance it returns and by
// reading the key again, which proves it was also written.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(GemMathTest, AddAndSubtractSaturate) {
    struct Case {
        std::int32_t a, b, sum, difference;
    };
    // The pair kMax - 5 and 10 would pass the top by 5, so its sum is held at kMax. No 32-bit
    // value is the negative of kMin, so 0 - kMin, one more than kMax, must clamp, while -1 - kMin
    // is exactly kMax.
    const Case cases[] = {
        {0, 50, 50, -50},
        {100, 250, 350, -150},
        {kMax - 5, 10, kMax, kMax - 15},
        {kMax, kMax, kMax, 0},
        {kMin + 5, -10, kMin, kMin + 15},
        {kMin, 1, kMin + 1, kMin},
        {-1, kMin, kMin, kMax},
        {0, kMin, kMin, kMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GemMath::Add(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(GemMath::Subtract(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}

TEST(GemMathTest, CreditAndDebitReadModifyWriteTheBalance) {
    Log log(Log::Options{.toStderr = false, .filePath = {}, .capture = true});
    auto store = SettingsStore::InMemory(log);
    EXPECT_EQ(GemMath::Credit(*store, 50), 50);  // absent reads 0
    EXPECT_EQ(store->Get(keys::kGem), 50);
    EXPECT_EQ(GemMath::Debit(*store, 250), -200);
    EXPECT_EQ(store->Get(keys::kGem), -200);

    store->Set(keys::kGem, kMax - 3);
    EXPECT_EQ(GemMath::Credit(*store, 10000), kMax);
    EXPECT_EQ(store->Get(keys::kGem), kMax);
    store->Set(keys::kGem, kMin + 3);
    EXPECT_EQ(GemMath::Debit(*store, 250), kMin);
    EXPECT_EQ(store->Get(keys::kGem), kMin);
}

}  // namespace
}  // namespace glumo::game
