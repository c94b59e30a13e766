#pragma once

// The replay file, byte by byte (README.md beside this file tells it in prose). Everything is
// little-endian; a varint is 7 bits a byte, low bits first, the top bit set on all but the last.
//
//   "GLUMOREP" (8 bytes), the format version (1 byte), then blocks to the end of the file:
//   block: payload length (u32), payload, CRC-32 of the payload (u32).
//
// The first block is the header; every later one holds whole records. The writer appends a block
// at least once a second, so a session that was killed leaves a file of whole blocks.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glumo::replay {

inline constexpr char kMagic[8] = {'G', 'L', 'U', 'M', 'O', 'R', 'E', 'P'};
inline constexpr std::uint8_t kFormatVersion = 1;
inline constexpr std::size_t kLeadBytes = sizeof(kMagic) + 1;
// A block holds at most this much; a length above it is damage, not a huge block.
inline constexpr std::uint32_t kMaxBlockBytes = 64u << 20;

// Record opcodes (one byte each), after the header block.
namespace op {
// 0x00..0x3F: one frame whose step is the previous step plus (opcode - kDeltaZero) ticks.
inline constexpr std::uint8_t kDeltaZero = 0x20;
inline constexpr std::uint8_t kLastDelta = 0x3F;
// 0x40..0x7F and one byte more: one frame whose step is the previous step plus
// (((opcode - kWideDelta) << 8 | byte) - kWideZero) ticks: a window's frames jitter by up to 11 ms.
inline constexpr std::uint8_t kWideDelta = 0x40;
inline constexpr std::uint8_t kLastWideDelta = 0x7F;
inline constexpr std::int64_t kWideZero = 8192;
// 0x80..0xBF: 1 to 64 frames of the previous step.
inline constexpr std::uint8_t kShortRun = 0x80;
inline constexpr std::uint8_t kLastShortRun = 0xBF;
inline constexpr std::uint8_t kLongRun = 0xC0;     // varint count: frames of the previous step
inline constexpr std::uint8_t kStep = 0xC1;        // varint ticks: one frame of that step
inline constexpr std::uint8_t kCheckpoint = 0xC2;  // the state hash after the last frame
inline constexpr std::uint8_t kEnd = 0xC3;         // the session ended; nothing may follow
inline constexpr std::uint8_t kEvent = 0xD0;       // 0xD0 + InputEvent::Kind: an input before the next frame
}  // namespace op

// The step the first frame's delta counts from: a sixtieth of a second in FrameClock ticks.
inline constexpr std::int64_t kFirstStepTicks = 12000;
// Bounds past which a value is not a recording but damage.
inline constexpr std::int64_t kMaxStepTicks = 86400LL * 720000;  // a day
inline constexpr double kMaxTouchPixels = 1.0e6;
inline constexpr float kMaxScreenPixels = 16384.0f;
inline constexpr int kMaxFinger = 1 << 20;
inline constexpr std::size_t kMaxText = 4096;
inline constexpr std::uint64_t kMaxFrames = 1ULL << 40;
inline constexpr std::uint64_t kMaxGroups = 1u << 20;
inline constexpr std::uint64_t kMaxFields = 1u << 16;

// The type bytes of the header's settings.
inline constexpr std::uint8_t kIntSetting = 'i';
inline constexpr std::uint8_t kFloatSetting = 'f';
inline constexpr std::uint8_t kStringSetting = 's';

// CRC-32 (the zlib and PNG one) of the bytes.
[[nodiscard]] std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

// Appends encoded values to a byte buffer; no allocation while the buffer has room.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void U8(std::uint8_t v) { out_.push_back(v); }
    void Varint(std::uint64_t v) {
        while (v >= 0x80) {
            out_.push_back(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        out_.push_back(static_cast<std::uint8_t>(v));
    }
    void Signed(std::int64_t v) {
        Varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
    }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void F32(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        U32(bits);
    }
    void Text(std::string_view text) {
        Varint(text.size());
        out_.insert(out_.end(), text.begin(), text.end());
    }

private:
    std::vector<std::uint8_t>& out_;
};

// Reads encoded values from a span; every read says whether the bytes were there.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    [[nodiscard]] bool done() const { return at_ == bytes_.size(); }
    [[nodiscard]] std::size_t offset() const { return at_; }
    bool U8(std::uint8_t& v) {
        if (at_ >= bytes_.size()) return false;
        v = bytes_[at_++];
        return true;
    }
    bool Varint(std::uint64_t& v) {
        v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t b = 0;
            if (!U8(b)) return false;
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return true;
        }
        return false;
    }
    bool Signed(std::int64_t& v) {
        std::uint64_t u = 0;
        if (!Varint(u)) return false;
        v = static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
        return true;
    }
    bool U32(std::uint32_t& v) {
        if (bytes_.size() - at_ < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[at_++]) << (8 * i);
        return true;
    }
    bool U64(std::uint64_t& v) {
        if (bytes_.size() - at_ < 8) return false;
        v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(bytes_[at_++]) << (8 * i);
        return true;
    }
    bool F32(float& v) {
        std::uint32_t bits = 0;
        if (!U32(bits)) return false;
        std::memcpy(&v, &bits, sizeof v);
        return true;
    }
    bool Text(std::string& text) {
        std::uint64_t size = 0;
        if (!Varint(size) || size > kMaxText || bytes_.size() - at_ < size) return false;
        text.assign(reinterpret_cast<const char*>(bytes_.data() + at_), static_cast<std::size_t>(size));
        at_ += static_cast<std::size_t>(size);
        return true;
    }
    bool Bytes(std::size_t count, std::span<const std::uint8_t>& out) {
        if (bytes_.size() - at_ < count) return false;
        out = bytes_.subspan(at_, count);
        at_ += count;
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace glumo::replay
