/*
 * Changes the stored gem balance: Credit and Debit read it, pass it through Add or Subtract, which
 * compute in 64 bits and clamp, and write the result back.
 */
#include "game/common/GemMath.hpp"

#include <algorithm>
#include <limits>

#include "engine/store/SettingsStore.hpp"
#include "game/common/SaveKeys.hpp"

namespace glumo::game {

namespace {

std::int32_t Clamp32(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, lo, hi));
}

}  // namespace

std::int32_t GemMath::Add(std::int32_t a, std::int32_t b) {
    // Widening one operand widens the sum: 2147483647 + 1 reaches 2147483648 and is clamped back
    // to 2147483647.
    return Clamp32(static_cast<std::int64_t>(a) + b);
}

std::int32_t GemMath::Subtract(std::int32_t a, std::int32_t b) {
    return Clamp32(static_cast<std::int64_t>(a) - b);
}

std::int32_t GemMath::Credit(SettingsStore& store, std::int32_t amount) {
    const std::int32_t balance = Add(store.Get(keys::kGem), amount);
    store.Set(keys::kGem, balance);
    return balance;
}

std::int32_t GemMath::Debit(SettingsStore& store, std::int32_t amount) {
    // A negative amount raises the balance, up to the same limit.
    const std::int32_t balance = Subtract(store.Get(keys::kGem), amount);
    store.Set(keys::kGem, balance);
    return balance;
}

}  // namespace glumo::game
