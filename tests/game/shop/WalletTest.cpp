// The shop's gem wallet on the real "Market": each operation changes "GEM" and shows what the store
// then holds, as plain decimal digits with a minus sign when negative.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/shop/onKekle.hpp"
#include "tests/support/ShopSceneFixture.hpp"

namespace glumo::game {
namespace {

struct WalletTest : ::testing::Test, testing::ShopSceneFixture {
    onKekle& wallet() { return Get<onKekle>(shopnames::kWallet); }
};

TEST_F(WalletTest, EachOperationChangesTheSavedCountAndShowsItReadBack) {
    struct Case {
        const char* what;
        std::optional<std::int32_t> before;  // nullopt: no "GEM" key at all
        void (*operation)(onKekle&);
        std::int32_t after;
        const char* shown;
    };
    const Case cases[] = {
        {"advert reward from nothing", std::nullopt, [](onKekle& w) { w.gemsatinal(50); }, 50, "50"},
        {"advert reward", 0, [](onKekle& w) { w.gemsatinal(50); }, 50, "50"},
        {"zero", 77, [](onKekle& w) { w.gemsatinal(0); }, 77, "77"},
        {"negative amount", 10, [](onKekle& w) { w.gemsatinal(-30); }, -20, "-20"},
        {"ten thousand", 5, [](onKekle& w) { w.onKekleGEM(); }, 10005, "10005"},
        {"a colour from too few", 100, [](onKekle& w) { w.ikibescikar(); }, -150, "-150"},
        {"a colour", 250, [](onKekle& w) { w.ikibescikar(); }, 0, "0"},
        {"no overflow", std::numeric_limits<std::int32_t>::max() - 20, [](onKekle& w) { w.onKekleGEM(); },
         std::numeric_limits<std::int32_t>::max(), "2147483647"},
    };
    LoadShop();
    for (const Case& c : cases) {
        if (c.before) store->Set(keys::kGem, *c.before);
        c.operation(wallet());
        EXPECT_EQ(store->Get(keys::kGem), c.after) << c.what;
        EXPECT_EQ(wallet().ii, c.after) << c.what;
        EXPECT_EQ(GemCounter(), c.shown) << c.what;
        EXPECT_EQ(wallet().t, &Get<Text>(shopnames::kTa)) << c.what;
    }
}

TEST_F(WalletTest, TheCounterShowsTheStoreNotAComputedCount) {
    store->Set(keys::kGem, 40);
    LoadShop();
    EXPECT_EQ(GemCounter(), "40");
    store->Set(keys::kGem, 900);  // changed behind the wallet's back
    wallet().gemsatinal(0);
    EXPECT_EQ(GemCounter(), "900");
    wallet().onKekleGEM();
    wallet().onKekleGEM();
    EXPECT_EQ(GemCounter(), "20900");
}

}  // namespace
}  // namespace glumo::game
