/*
 * Computes a CRC-32 with one table lookup per byte, from a 256-entry table built at compile time.
 */
#include "engine/replay/ReplayFormat.hpp"

#include <array>

namespace glumo::replay {

namespace {
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();
}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    // Starting from all ones makes leading zero bytes change the result; empty input gives 0.
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

}  // namespace glumo::replay
