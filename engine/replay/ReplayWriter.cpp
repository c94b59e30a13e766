/*
 * Turns a running session into replay blocks and writes each one to all open files. Noted takes
 * the inputs that precede a frame, FrameBegins adds the frame, and FrameEnded decides whether a
 * checkpoint or a flush is due. Records gather in pending_, but equal frames are held back as the
 * count run_, so EmitRun has to run before another kind of record is appended or the order of the
 * session is lost. Flush closes the block, and Finish adds the end record and closes the files.
 */
#include "engine/replay/ReplayWriter.hpp"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/core/Application.hpp"
#include "engine/core/FrameClock.hpp"
#include "engine/core/Time.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/UiSystem.hpp"

namespace glumo::replay {

namespace {

// Room for a few seconds of a busy session: blocks are written long before it fills.
constexpr std::size_t kPendingRoom = 256 * 1024;

}  // namespace

// The screen size and switches start from the values at hand, so FrameBegins notes only later
// changes. The header fields must keep the order in which Parser::Header reads them. If no file
// opens, the calls still work but nothing is written.
ReplayWriter::ReplayWriter(Parts parts, const std::vector<std::filesystem::path>& files,
                           const ReplayHeader& header)
    : parts_(parts), screen_(parts.ui.screenSize()), switches_(header.switches) {
    pending_.reserve(kPendingRoom);
    // The lead goes in front of the header block, in the same write.
    pending_.assign(std::begin(kMagic), std::end(kMagic));
    pending_.push_back(kFormatVersion);
    blockStart_ = pending_.size();
    pending_.resize(blockStart_ + 4);  // the block's length, filled in when it is written
    for (const std::filesystem::path& path : files) {
        std::FILE* file = std::fopen(path.string().c_str(), "wb");
        if (file == nullptr) {
            parts_.log.Error("replay: {} cannot be written ({}); this session is not recorded there",
                             path.string(), std::strerror(errno));
            continue;
        }
        std::setvbuf(file, nullptr, _IONBF, 0);  // each block is one write of its own
        outputs_.push_back({path, file});
    }
    lastFlushTicks_ = parts_.clock.ticks();
    // The next whole game second: 3.4 and 3.0 both give 4.0.
    nextCheckpoint_ = std::floor(parts_.time.time()) + 1.0;

    ByteWriter out(pending_);
    out.Text(header.gameVersion);
    out.U64(header.seed);
    out.Text(header.scene);
    out.Varint(FrameClock::kTicksPerSecond);
    out.Varint(static_cast<std::uint64_t>(header.switches));
    out.Varint(header.settings.size());
    for (const Setting& setting : header.settings) {
        if (const auto* i = std::get_if<std::int32_t>(&setting.value)) {
            out.U8(kIntSetting);
            out.Text(setting.key);
            out.U32(static_cast<std::uint32_t>(*i));
        } else if (const auto* f = std::get_if<float>(&setting.value)) {
            out.U8(kFloatSetting);
            out.Text(setting.key);
            out.F32(*f);
        } else {
            out.U8(kStringSetting);
            out.Text(setting.key);
            out.Text(std::get<std::string>(setting.value));
        }
    }
    Flush();
}

ReplayWriter::~ReplayWriter() {
    Finish();
}

bool ReplayWriter::writing() const {
    return !outputs_.empty();
}

void ReplayWriter::Noted(const InputEvent& event) {
    if (finished_) return;
    // The run goes first because its frames were played before this input. With 30 equal frames
    // pending, the reader would otherwise place the input ahead of them.
    EmitRun();
    Event(event);
}

// Writes the opcode as kEvent plus the kind's number, then the fields, in the order Parser::Event
// reads them.
void ReplayWriter::Event(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    ByteWriter out(pending_);
    out.U8(static_cast<std::uint8_t>(op::kEvent + static_cast<int>(event.kind)));
    switch (event.kind) {
        case Kind::TouchBegin:
        case Kind::GestureBegin:
        case Kind::TouchMove:
        case Kind::TouchEnd:
            out.Signed(event.finger);
            out.F32(event.position.x);
            out.F32(event.position.y);
            break;
        case Kind::TouchCancel:
            out.Signed(event.finger);
            break;
        case Kind::FocusMove:
        case Kind::AppFocus:
        case Kind::AdAnswer:
        case Kind::AppSwitches:
            out.Varint(static_cast<std::uint64_t>(event.number));
            break;
        case Kind::PushToken:
        case Kind::ClickByName:
            out.Text(event.text.substr(0, kMaxText));
            break;
        case Kind::PushMessage:
        case Kind::StoreString:
            out.Text(event.text.substr(0, kMaxText));
            out.Text(event.text2.substr(0, kMaxText));
            break;
        case Kind::StoreInt:
            out.Text(event.text.substr(0, kMaxText));
            out.U32(static_cast<std::uint32_t>(event.number));
            break;
        case Kind::StoreFloat:
            out.Text(event.text.substr(0, kMaxText));
            out.F32(event.real);
            break;
        case Kind::ScreenSize:
            out.F32(event.position.x);
            out.F32(event.position.y);
            break;
        case Kind::TouchCancelAll:
        case Kind::FocusPress:
        case Kind::FocusBack:
        case Kind::BannerClick:
            break;
    }
}

void ReplayWriter::EmitRun() {
    ByteWriter out(pending_);
    while (run_ > 0) {
        // Short runs fit in the opcode itself, counted from one: a run of 5 is kShortRun + 4. A
        // run of 0 writes nothing.
        const std::uint64_t most = op::kLastShortRun - op::kShortRun + 1;
        if (run_ <= most) {
            out.U8(static_cast<std::uint8_t>(op::kShortRun + run_ - 1));
        } else {
            out.U8(op::kLongRun);
            out.Varint(run_);
        }
        run_ = 0;
    }
}

void ReplayWriter::FrameBegins(std::int64_t ticks) {
    if (finished_) return;
    // The window's size and the application's switches are read rather than told: the platform
    // sets them every frame, and only a change is an input.
    if (const glm::vec2 screen = parts_.ui.screenSize(); screen != screen_) {
        screen_ = screen;
        Noted(InputEvent::Touch(InputEvent::Kind::ScreenSize, 0, screen));
    }
    if (const std::int32_t switches = SwitchesOf(parts_.application); switches != switches_) {
        switches_ = switches;
        Noted(InputEvent::Number(InputEvent::Kind::AppSwitches, switches));
    }
    ++frames_;
    if (ticks == lastStep_) {
        ++run_;
        return;
    }
    // The pending run counts frames of the old lastStep_, so it is written before that changes.
    EmitRun();
    ByteWriter out(pending_);
    const std::int64_t delta = ticks - lastStep_;
    if (delta >= -op::kDeltaZero && delta <= op::kLastDelta - op::kDeltaZero) {
        out.U8(static_cast<std::uint8_t>(op::kDeltaZero + delta));
    } else if (delta >= -op::kWideZero && delta < op::kWideZero) {
        // Shifted to be non-negative, then split: a sum of 517 becomes kWideDelta + 2 and a second
        // byte of 5.
        const auto wide = static_cast<std::uint32_t>(delta + op::kWideZero);
        out.U8(static_cast<std::uint8_t>(op::kWideDelta + (wide >> 8)));
        out.U8(static_cast<std::uint8_t>(wide & 0xFF));
    } else {
        out.U8(op::kStep);
        out.Varint(static_cast<std::uint64_t>(ticks));
    }
    lastStep_ = ticks;
}

void ReplayWriter::FrameEnded() {
    if (finished_) return;
    if (parts_.time.time() >= nextCheckpoint_) {
        // A jump over several seconds gives one checkpoint, not a series: going from 3.9 to 7.2
        // sets the next to 8.0.
        nextCheckpoint_ = std::floor(parts_.time.time()) + 1.0;
        Checkpoint();
        Flush();
        return;
    }
    // Measured in clock ticks rather than game time, so blocks still go out while game time stands
    // still.
    if (parts_.clock.ticks() - lastFlushTicks_ >= FrameClock::kTicksPerSecond) Flush();
}

// The run comes first because the reader compares frames_ with the frames it has decoded so far.
// Only changes since before_ are written, and the swap makes this state the base for the next
// checkpoint. The first one is measured against an untouched table, as in the reader.
void ReplayWriter::Checkpoint() {
    EmitRun();
    table_.Take(parts_.state);
    ByteWriter out(pending_);
    out.U8(op::kCheckpoint);
    out.Varint(frames_);
    out.U64(table_.root());
    table_.EncodeSince(before_, out);
    std::swap(table_, before_);
    checkpointFrame_ = frames_;
}

// A block goes out in one write, so a kill leaves it whole or not at all.
void ReplayWriter::Flush() {
    EmitRun();
    lastFlushTicks_ = parts_.clock.ticks();
    const std::size_t payload = blockStart_ + 4;
    if (pending_.size() == payload) return;
    const auto length = static_cast<std::uint32_t>(pending_.size() - payload);
    // Lowest byte first: 300 is 0x12C and is stored as 2C 01 00 00. Length and checksum are both
    // worked out before the checksum is appended, as neither covers it.
    for (int i = 0; i < 4; ++i)
        pending_[blockStart_ + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
    const std::uint32_t crc = Crc32(std::span<const std::uint8_t>(pending_).subspan(payload));
    ByteWriter(pending_).U32(crc);
    for (auto it = outputs_.begin(); it != outputs_.end();) {
        const bool ok = std::fwrite(pending_.data(), 1, pending_.size(), it->file) == pending_.size() &&
                        std::fflush(it->file) == 0;
        if (ok) {
            ++it;
            continue;
        }
        parts_.log.Error("replay: writing {} failed ({}); the recording there stops at frame {}",
                         it->path.string(), std::strerror(errno), frames_);
        std::fclose(it->file);
        it = outputs_.erase(it);
    }
    // Later blocks have no lead, so they start at 0. The four bytes kept here are overwritten by
    // the next block's length.
    blockStart_ = 0;
    pending_.resize(4);
}

void ReplayWriter::Finish() {
    if (finished_) return;
    if (frames_ > 0 && checkpointFrame_ != frames_) Checkpoint();
    ByteWriter(pending_).U8(op::kEnd);
    Flush();
    // Set after the last Flush. From here Noted and the frame calls do nothing, and a second
    // Finish, such as the destructor's, returns at once.
    finished_ = true;
    for (Output& output : outputs_) std::fclose(output.file);
    outputs_.clear();
}

}  // namespace glumo::replay
