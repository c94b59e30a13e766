#pragma once

#include <cstdint>

namespace glumo {
class SettingsStore;
}

namespace glumo::game {

// Arithmetic on the gem balance "GEM". A signed 32-bit overflow is undefined in C++, so every
// change stops at the 32-bit limits instead of wrapping; below that the balance may go negative.
struct GemMath {
    // a + b, held within the 32-bit range.
    [[nodiscard]] static std::int32_t Add(std::int32_t a, std::int32_t b);
    // a - b, held within the 32-bit range.
    [[nodiscard]] static std::int32_t Subtract(std::int32_t a, std::int32_t b);
    // Reads "GEM", adds amount (saturating), writes it back; returns the balance written.
    static std::int32_t Credit(SettingsStore& store, std::int32_t amount);
    // Reads "GEM", subtracts amount (saturating), writes it back; returns the balance written.
    // It does not check the price: callers that must not go below it check first.
    static std::int32_t Debit(SettingsStore& store, std::int32_t amount);
};

}  // namespace glumo::game
