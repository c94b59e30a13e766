/*
 * Loads a replay and checks all of it, turning its bytes into a list of records that refer back to
 * those bytes by offset. ReadReplay fetches the file and ParseReplay hands the bytes to a Parser,
 * which walks the blocks in order, sending the first payload to Header and the later ones to
 * Records. Step length, frame count and checkpoint state carry over from block to block, so a
 * block cannot be decoded alone or out of order. The first problem sets the caller's error text,
 * stops the parse and drops the partly filled replay.
 */
#include "engine/replay/ReplayReader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/FrameClock.hpp"
#include "engine/replay/Checkpoint.hpp"
#include "engine/replay/ReplayFormat.hpp"

namespace glumo::replay {

namespace {

// Files past this size are not replays of any session a player could have had.
constexpr std::uintmax_t kMaxFileBytes = 512ull << 20;

// A number as a person writes it: 172800, 0.25, 1e+09.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

const char* TypeName(std::uint8_t type) {
    switch (type) {
        case kIntSetting:
            return "an int";
        case kFloatSetting:
            return "a float";
        default:
            return "a string";
    }
}

// Serves one parse, since step_, base_ and scratch_ are not reset. It refers to the caller's
// replay, settings and error text, which must outlive it.
class Parser {
public:
    Parser(Replay& replay, std::span<const KnownSetting> known, std::string& error)
        : replay_(replay), known_(known), error_(error) {}

    // Returns true also for a file whose blocks are whole but which has no end record;
    // replay_.ended then stays false, and the caller can tell.
    bool Run() {
        const std::vector<std::uint8_t>& bytes = replay_.bytes;
        if (bytes.size() < kLeadBytes) {
            // Compares only the bytes there are, so a file holding just the first three letters of
            // the magic counts as cut short, and so does an empty one.
            if (!std::equal(bytes.begin(), bytes.end(), std::begin(kMagic)))
                return Fail("not a Glumo replay (it does not begin with GLUMOREP)");
            return Fail("cut short: it ends within its first " + std::to_string(kLeadBytes) + " bytes");
        }
        if (!std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin()))
            return Fail("not a Glumo replay (it does not begin with GLUMOREP)");
        const std::uint8_t version = bytes[sizeof(kMagic)];
        if (version > kFormatVersion)
            return Fail("made by a newer version of the game (replay format " + std::to_string(version) +
                        "; this one reads format " + std::to_string(kFormatVersion) + ")");
        if (version == 0) return Fail("replay format 0 is not one this game knows");
        std::size_t at = kLeadBytes;
        bool header = true;
        while (at < bytes.size()) {
            if (replay_.ended) return Fail("damaged: there are bytes after the end of the session");
            std::uint32_t length = 0;
            ByteReader lead(std::span<const std::uint8_t>(bytes).subspan(at));
            // The subtraction is reached only once four length bytes were read, so it cannot wrap
            // below zero. A block takes length + 8 bytes: at byte 100 with length 10, the payload
            // is bytes 104 to 113, the checksum 114 to 117, and the next block starts at 118.
            if (!lead.U32(length) || bytes.size() - at - 4 < static_cast<std::size_t>(length) + 4) {
                if (length > kMaxBlockBytes)
                    return Fail("damaged: the block at byte " + std::to_string(at) + " is " +
                                std::to_string(length) + " bytes long");
                return Fail("cut short: the block at byte " + std::to_string(at) + " is incomplete");
            }
            const auto payload = std::span<const std::uint8_t>(bytes).subspan(at + 4, length);
            ByteReader tail(std::span<const std::uint8_t>(bytes).subspan(at + 4 + length, 4));
            std::uint32_t crc = 0;
            (void)tail.U32(crc);
            if (Crc32(payload) != crc)
                return Fail("damaged: the block at byte " + std::to_string(at) + " fails its checksum");
            // Skips the four length bytes, so that base_ plus a payload offset is a position in
            // the whole file.
            base_ = at + 4;
            if (header ? !Header(payload) : !Records(payload)) return false;
            header = false;
            at += 4 + length + 4;
            replay_.blockEnds.push_back(at);
        }
        if (header) return Fail("cut short: it ends before its header");
        return true;
    }

private:
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }
    bool Damaged(const std::string& what) {
        return Fail("damaged: " + what + " after frame " + std::to_string(replay_.frames));
    }

    // Reads the fields in the order the ReplayWriter constructor writes them; the two must change
    // together.
    bool Header(std::span<const std::uint8_t> payload) {
        ByteReader in(payload);
        ReplayHeader& h = replay_.header;
        std::uint64_t ticksPerSecond = 0;
        std::uint64_t switches = 0;
        std::uint64_t count = 0;
        if (!in.Text(h.gameVersion) || !in.U64(h.seed) || !in.Text(h.scene) || !in.Varint(ticksPerSecond) ||
            !in.Varint(switches) || !in.Varint(count))
            return Fail("damaged: its header is incomplete");
        // Each step in the file is a count of ticks, so under another rate the same numbers would
        // mean other durations.
        if (ticksPerSecond != static_cast<std::uint64_t>(FrameClock::kTicksPerSecond))
            return Fail("its clock counts " + std::to_string(ticksPerSecond) +
                        " ticks a second; this game counts " + std::to_string(FrameClock::kTicksPerSecond));
        // Compared while still 64 bits wide, so a huge value cannot be narrowed into a
        // valid-looking one.
        if (switches > static_cast<std::uint64_t>(kAllSwitches))
            return Fail("damaged: its header's switches are " + std::to_string(switches));
        h.switches = static_cast<std::int32_t>(switches);
        if (count > kMaxFields)
            return Fail("damaged: its header lists " + std::to_string(count) + " settings");
        std::set<std::string, std::less<>> seen;
        for (std::uint64_t i = 0; i < count; ++i) {
            std::uint8_t type = 0;
            Setting setting;
            if (!in.U8(type) || !in.Text(setting.key))
                return Fail("damaged: its header's settings are incomplete");
            bool read = false;
            if (type == kIntSetting) {
                std::uint32_t v = 0;
                read = in.U32(v);
                setting.value = static_cast<std::int32_t>(v);
            } else if (type == kFloatSetting) {
                float v = 0.0f;
                read = in.F32(v);
                if (read && std::isnan(v)) return Fail("setting \"" + setting.key + "\" is not a number");
                setting.value = v;
            } else if (type == kStringSetting) {
                std::string v;
                read = in.Text(v);
                setting.value = std::move(v);
            } else {
                return Fail("setting \"" + setting.key + "\" has an unknown type (byte " +
                            std::to_string(type) + ")");
            }
            if (!read) return Fail("damaged: setting \"" + setting.key + "\" is incomplete");
            // Has to come before the move into h.settings below, after which setting.key can no
            // longer be relied on.
            if (!seen.insert(setting.key).second)
                return Fail("setting \"" + setting.key + "\" is listed twice");
            // A key absent from the known list is accepted with whatever type it has.
            for (const KnownSetting& k : known_) {
                if (k.key == setting.key && k.type != type)
                    return Fail("setting \"" + setting.key + "\" is recorded as " + TypeName(type) +
                                "; the game keeps it as " + TypeName(k.type));
            }
            h.settings.push_back(std::move(setting));
        }
        if (!in.done()) return Fail("damaged: its header has bytes to spare");
        return true;
    }

    // Adds count frames of one step and makes that step the base for the next delta. Each way of
    // encoding frames ends here, so the limits hold for all of them.
    bool Frames(std::uint64_t count, std::int64_t ticks) {
        if (ticks < 0 || ticks > kMaxStepTicks)
            return Fail("frame " + std::to_string(replay_.frames + 1) + " lasts " +
                        Number(FrameClock::Seconds(ticks)) + " s, which no session does");
        // Subtracting from the limit avoids the overflow that frames + count could have; frames
        // never passes kMaxFrames, so the difference cannot wrap.
        if (count == 0 || count > kMaxFrames - replay_.frames)
            return Damaged("a run of " + std::to_string(count) + " frames");
        replay_.frames += count;
        // Joins neighbours with an equal step, whatever opcodes they came from: a delta to step
        // 1000 followed by a run of 5 becomes one record of 6. An event or a checkpoint in between
        // starts a new record.
        if (!replay_.records.empty() && replay_.records.back().type == Record::Type::Frames &&
            replay_.records.back().ticks == ticks) {
            replay_.records.back().count += count;
        } else {
            Record r;
            r.type = Record::Type::Frames;
            r.count = count;
            r.ticks = ticks;
            replay_.records.push_back(std::move(r));
        }
        step_ = ticks;
        return true;
    }

    static bool Position(glm::vec2 p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) <= kMaxTouchPixels &&
               std::abs(p.y) <= kMaxTouchPixels;
    }

    // Decodes one input's fields in the order ReplayWriter::Event writes them, and appends the
    // record only when the checks pass. Kinds without a finger leave it at 0.
    bool Event(ByteReader& in, InputEvent::Kind kind) {
        using Kind = InputEvent::Kind;
        Record r;
        r.type = Record::Type::Event;
        r.event.kind = kind;
        std::int64_t finger = 0;
        std::uint64_t number = 0;
        std::uint32_t word = 0;
        const auto bad = [&](const std::string& what) {
            return Fail("the input before frame " + std::to_string(replay_.frames + 1) + " " + what);
        };
        switch (kind) {
            case Kind::TouchBegin:
            case Kind::GestureBegin:
            case Kind::TouchMove:
            case Kind::TouchEnd:
                if (!in.Signed(finger) || !in.F32(r.event.position.x) || !in.F32(r.event.position.y))
                    return Damaged("a touch");
                if (!Position(r.event.position))
                    return bad("puts a finger at (" + Number(r.event.position.x) + ", " +
                               Number(r.event.position.y) + "), far outside any screen");
                break;
            case Kind::TouchCancel:
                if (!in.Signed(finger)) return Damaged("a touch");
                break;
            case Kind::FocusMove:
            case Kind::AppFocus:
            case Kind::AdAnswer:
            case Kind::AppSwitches: {
                if (!in.Varint(number)) return Damaged("an input");
                const std::uint64_t most = kind == Kind::FocusMove  ? 5
                                           : kind == Kind::AppFocus ? 1
                                           : kind == Kind::AdAnswer
                                               ? 2
                                               : static_cast<std::uint64_t>(kAllSwitches);
                if (number > most)
                    return bad("has the value " + std::to_string(number) + ", past " + std::to_string(most));
                r.event.number = static_cast<std::int32_t>(number);
                break;
            }
            case Kind::PushToken:
            case Kind::ClickByName:
                if (!in.Text(r.text)) return Damaged("a text");
                break;
            case Kind::PushMessage:
            case Kind::StoreString:
                if (!in.Text(r.text) || !in.Text(r.text2)) return Damaged("a text");
                break;
            case Kind::StoreInt:
                if (!in.Text(r.text) || !in.U32(word)) return Damaged("a setting");
                r.event.number = static_cast<std::int32_t>(word);
                break;
            case Kind::StoreFloat:
                if (!in.Text(r.text) || !in.F32(r.event.real)) return Damaged("a setting");
                if (std::isnan(r.event.real))
                    return bad("sets \"" + r.text + "\" to a float that is not a number");
                break;
            case Kind::ScreenSize: {
                glm::vec2& s = r.event.position;
                if (!in.F32(s.x) || !in.F32(s.y)) return Damaged("a screen size");
                // Written as a negated range so that NaN, for which each comparison is false, is
                // refused too.
                if (!(s.x >= 1.0f && s.y >= 1.0f && s.x <= kMaxScreenPixels && s.y <= kMaxScreenPixels))
                    return bad("makes the screen " + Number(s.x) + " x " + Number(s.y) + " pixels");
                break;
            }
            case Kind::TouchCancelAll:
            case Kind::FocusPress:
            case Kind::FocusBack:
            case Kind::BannerClick:
                break;
        }
        // Checked at 64 bits, before the cast to int could cut a large number down to a plausible
        // finger.
        if (finger < -kMaxFinger || finger > kMaxFinger) return bad("names finger " + std::to_string(finger));
        r.event.finger = static_cast<int>(finger);
        replay_.records.push_back(std::move(r));
        return true;
    }

    // Works through one block's records. The first three branches test code against rising upper
    // limits, so their order matters: each relies on smaller codes having been taken by the one
    // before.
    bool Records(std::span<const std::uint8_t> payload) {
        ByteReader in(payload);
        while (!in.done()) {
            if (replay_.ended) return Damaged("a record after the end of the session");
            std::uint8_t code = 0;
            (void)in.U8(code);
            // A one-byte frame: the distance from kDeltaZero is the change in step. After a step
            // of 1000, code kDeltaZero + 3 gives a frame of 1003.
            if (code <= op::kLastDelta) {
                if (!Frames(1, step_ + (static_cast<std::int64_t>(code) - op::kDeltaZero))) return false;
            } else if (code <= op::kLastWideDelta) {
                std::uint8_t low = 0;
                if (!in.U8(low)) return Damaged("a frame");
                // The opcode holds the bits above the low byte: code kWideDelta + 2 with low byte
                // 5 gives 517, and the change in step is 517 - kWideZero.
                const std::int64_t wide = (static_cast<std::int64_t>(code - op::kWideDelta) << 8) | low;
                if (!Frames(1, step_ + wide - op::kWideZero)) return false;
            } else if (code <= op::kLastShortRun) {
                if (!Frames(static_cast<std::uint64_t>(code - op::kShortRun) + 1, step_)) return false;
            } else if (code == op::kLongRun) {
                std::uint64_t count = 0;
                if (!in.Varint(count)) return Damaged("a run of frames");
                if (!Frames(count, step_)) return false;
            } else if (code == op::kStep) {
                std::uint64_t ticks = 0;
                if (!in.Varint(ticks)) return Damaged("a frame");
                // An absolute step, not a delta. The cap keeps the cast from turning a huge number
                // negative, and Frames then judges the range.
                if (!Frames(1, static_cast<std::int64_t>(std::min<std::uint64_t>(ticks, 1ULL << 62))))
                    return false;
            } else if (code == op::kCheckpoint) {
                Record r;
                r.type = Record::Type::Checkpoint;
                if (!in.Varint(r.count) || !in.U64(r.root)) return Damaged("a checkpoint");
                // The frame count is repeated in the file as a cross-check: a lost or doubled
                // frame shows up at the next checkpoint.
                if (r.count != replay_.frames)
                    return Damaged("a checkpoint for frame " + std::to_string(r.count));
                r.offset = base_ + in.offset();
                // Apply reads the changes and so moves the reader forward, which is why offset is
                // taken before it and size after. With base_ 104 and changes at payload bytes 20
                // to 49, offset is 124 and size 30.
                if (!scratch_.Apply(in, r.root))
                    return Damaged("a checkpoint that does not fit the one before");
                r.size = base_ + in.offset() - r.offset;
                replay_.records.push_back(std::move(r));
                ++replay_.checkpoints;
            } else if (code == op::kEnd) {
                replay_.ended = true;
            } else if (code >= op::kEvent && code < op::kEvent + InputEvent::kKinds) {
                if (!Event(in, static_cast<InputEvent::Kind>(code - op::kEvent))) return false;
            } else {
                return Damaged("an unknown record (byte " + std::to_string(code) + ")");
            }
        }
        return true;
    }

    Replay& replay_;
    std::span<const KnownSetting> known_;
    std::string& error_;
    // Must start where ReplayWriter::lastStep_ starts, or the first delta would give a wrong step.
    std::int64_t step_ = kFirstStepTicks;
    std::size_t base_ = 0;  // where the block being read starts in the file
    // The state as of the last checkpoint read, kept across blocks because each checkpoint holds
    // only changes from the one before.
    CheckpointTable scratch_;
};

}  // namespace

std::optional<Replay> ParseReplay(std::vector<std::uint8_t> bytes, std::span<const KnownSetting> known,
                                  std::string& error) {
    Replay replay;
    // The bytes move in before parsing because checkpoint records point into Replay::bytes. They
    // do so by offset, which stays right when the replay itself is moved out.
    replay.bytes = std::move(bytes);
    if (!Parser(replay, known, error).Run()) return std::nullopt;
    return replay;
}

std::optional<Replay> ReadReplay(const std::filesystem::path& file, std::span<const KnownSetting> known,
                                 std::string& error) {
    std::error_code code;
    if (std::filesystem::is_directory(file, code)) {
        error = "a folder, not a replay";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, code);
    if (code) {
        error = "cannot be read (" + code.message() + ")";
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        error = "is " + std::to_string(size >> 20) + " MB, too big for a replay";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // Reading fewer than size bytes fails as well, as when the file shrinks after its size was
    // taken. An empty file passes here and is refused by the parser as cut short.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        error = "cannot be read";
        return std::nullopt;
    }
    return ParseReplay(std::move(bytes), known, error);
}

}  // namespace glumo::replay
