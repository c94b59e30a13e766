// Replay files that are not what a session wrote: cut short at any byte, garbage, from a newer
// game, with a setting of the wrong type, an absurd time step, touch or screen. Each is refused by
// the reader with one line saying what is wrong, before anything plays; a file cut exactly where a
// block ends is a session killed at that moment, and reads as one.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "app/Replays.hpp"
#include "engine/core/InputJournal.hpp"
#include "engine/replay/ReplayFormat.hpp"
#include "engine/replay/ReplayReader.hpp"
#include "tests/support/Subprocess.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo::app {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Kind = InputEvent::Kind;

// A replay made by hand, block by block, as the writer lays it out.
struct Handmade {
    Bytes bytes;

    // The first block starts at byte 9, after the magic and this one version byte, and the
    // messages below count from there. No block is added here, so a bare Handmade() ends before
    // its header.
    explicit Handmade(std::uint8_t version = replay::kFormatVersion) {
        bytes.assign(std::begin(replay::kMagic), std::end(replay::kMagic));
        bytes.push_back(version);
    }
    // Appends one block: a 32-bit payload length, the payload, then the CRC-32 of the payload
    // alone. The payload is built in a buffer of its own because its length goes in front and is
    // known only once fill has finished.
    Handmade& Block(const std::function<void(replay::ByteWriter&)>& fill) {
        Bytes payload;
        replay::ByteWriter out(payload);
        fill(out);
        replay::ByteWriter all(bytes);
        all.U32(static_cast<std::uint32_t>(payload.size()));
        bytes.insert(bytes.end(), payload.begin(), payload.end());
        all.U32(replay::Crc32(payload));
        return *this;
    }
    // A header holding the settings `fill` writes (type, key, value each).
    Handmade& Header(const std::function<void(replay::ByteWriter&)>& settings, std::uint64_t count,
                     std::uint64_t ticksPerSecond = 720000) {
        // The count is written as given, not checked against what the settings callback writes, so
        // a case must pass the right number itself: 2 for the setting listed twice. Capturing by
        // reference works because Block runs the lambda before it returns.
        return Block([&](replay::ByteWriter& out) {
            out.Text("0.1.0");
            out.U64(7);
            out.Text("OYUN");
            out.Varint(ticksPerSecond);
            out.Varint(0);
            out.Varint(count);
            settings(out);
        });
    }
    Handmade& Header() {
        return Header([](replay::ByteWriter&) {}, 0);
    }
    // Records are framed just like a header. The reader takes the first block as the header, so
    // Header has to be called before this.
    Handmade& Records(const std::function<void(replay::ByteWriter&)>& fill) { return Block(fill); }
};

// Appends one touch record. The opcode is kEvent plus the numeric value of the kind, so
// renumbering Kind changes these bytes. A signed number stands before the coordinates, which the
// screen size record further down does not have.
void Touch(replay::ByteWriter& out, Kind kind, float x, float y) {
    out.U8(static_cast<std::uint8_t>(replay::op::kEvent + static_cast<int>(kind)));
    out.Signed(0);
    out.F32(x);
    out.F32(y);
}

// Returns the reader's message for bytes that must not parse. EXPECT is used because a fatal
// ASSERT cannot appear in a function that returns a value. The known settings are the game's own,
// so the cases rely on GEM being an int and HighScore a float there.
std::string Refusal(const Bytes& bytes) {
    std::string error;
    const std::vector<replay::KnownSetting> known = KnownSettings();
    EXPECT_FALSE(replay::ParseReplay(bytes, known, error).has_value()) << "read as a replay";
    return error;
}

TEST(ReplayFileTest, EachBadFileIsRefusedWithOneLineSayingWhatIsWrong) {
    struct Case {
        std::string says;
        Bytes bytes;
    };
    const auto garbage = [] {
        Bytes b;
        // The bytes are the same on each run: 11, 48, 85 and so on, wrapped to 8 bits, so i = 7
        // gives 270 - 256 = 14.
        for (int i = 0; i < 500; ++i) b.push_back(static_cast<std::uint8_t>(i * 37 + 11));
        return b;
    };
    // Header returns a reference to the temporary, so it is the copy made here that outlives the
    // statement.
    Handmade badChecksum = Handmade().Header();
    // The last byte belongs to the checksum, and XOR with a nonzero value is sure to change it;
    // length and payload stay whole.
    badChecksum.bytes.back() ^= 0x5A;
    Handmade cutHeader = Handmade().Header();
    // Three of the four checksum bytes go. The payload is all there, yet the block counts as
    // incomplete, not as damaged.
    cutHeader.bytes.resize(cutHeader.bytes.size() - 3);
    // The first rows fix an order of checks: an empty file is cut short, but the five bytes of
    // GLUMP, also fewer than 9, are not a replay, since they already differ from the magic.
    const Case cases[] = {
        {"cut short: it ends within its first 9 bytes", {}},
        {"not a Glumo replay", garbage()},
        {"not a Glumo replay", Bytes{'G', 'L', 'U', 'M', 'P'}},
        {"made by a newer version of the game (replay format 2; this one reads format 1)",
         Handmade(2).Header().bytes},
        {"replay format 0 is not one this game knows", Handmade(0).Header().bytes},
        {"cut short: it ends before its header", Handmade().bytes},
        {"cut short: the block at byte 9 is incomplete", cutHeader.bytes},
        {"damaged: the block at byte 9 fails its checksum", badChecksum.bytes},
        {"damaged: its header is incomplete", Handmade().Block([](auto& out) { out.Text("0.1.0"); }).bytes},
        {"its clock counts 1000 ticks a second", Handmade().Header([](auto&) {}, 0, 1000).bytes},
        {"setting \"GEM\" is recorded as a string; the game keeps it as an int",
         Handmade()
             .Header(
                 [](replay::ByteWriter& out) {
                     out.U8(replay::kStringSetting);
                     out.Text("GEM");
                     out.Text("lots");
                 },
                 1)
             .bytes},
        {"setting \"HighScore\" is recorded as an int; the game keeps it as a float",
         Handmade()
             .Header(
                 [](replay::ByteWriter& out) {
                     // A whole number such as 12 would convert to a float, but the recorded type
                     // has to match exactly.
                     out.U8(replay::kIntSetting);
                     out.Text("HighScore");
                     out.U32(12);
                 },
                 1)
             .bytes},
        {"setting \"x\" has an unknown type", Handmade()
                                                  .Header(
                                                      [](replay::ByteWriter& out) {
                                                          // No value follows the key: the reader cannot know
                                                          // how long a value of an unknown type is, so it must
                                                          // refuse on the type alone.
                                                          out.U8('q');
                                                          out.Text("x");
                                                      },
                                                      1)
                                                  .bytes},
        {"setting \"x\" is listed twice", Handmade()
                                              .Header(
                                                  [](replay::ByteWriter& out) {
                                                      for (int i = 0; i < 2; ++i) {
                                                          out.U8(replay::kIntSetting);
                                                          out.Text("x");
                                                          out.U32(1);
                                                      }
                                                  },
                                                  2)
                                              .bytes},
        {"frame 1 lasts 172800 s, which no session does", Handmade()
                                                              .Header()
                                                              .Records([](replay::ByteWriter& out) {
                                                                  out.U8(replay::op::kStep);
                                                                  // Two days in ticks: 172800 s * 720000 =
                                                                  // 124416000000, too big for 32 bits, hence the ULL
                                                                  // that widens the product.
                                                                  out.Varint(2 * 86400ULL * 720000);
                                                              })
                                                              .bytes},
        {"frame 2 lasts -1.38889e-05 s", Handmade()
                                             .Header()
                                             .Records([](replay::ByteWriter& out) {
                                                 out.U8(replay::op::kStep);
                                                 out.Varint(10);
                                                 // A one-byte step holds the change from the step
                                                 // before it, as a distance from kDeltaZero. Here 10
                                                 // - 20 = -10 ticks, and -10 / 720000 is the
                                                 // -1.38889e-05 s in the message.
                                                 out.U8(replay::op::kDeltaZero - 20);
                                             })
                                             .bytes},
        {"the input before frame 1 puts a finger at (1e+09, 5), far outside any screen",
         Handmade().Header().Records([](auto& out) { Touch(out, Kind::TouchBegin, 1e9f, 5.0f); }).bytes},
        {"the input before frame 1 puts a finger at (nan, 5)",
         Handmade()
             .Header()
             .Records([](auto& out) {
                 // NaN compares false with any limit, so a plain "greater than the maximum" test
                 // would let it through.
                 Touch(out, Kind::TouchMove, std::numeric_limits<float>::quiet_NaN(), 5.0f);
             })
             .bytes},
        {"the input before frame 1 makes the screen 0 x 960 pixels",
         Handmade()
             .Header()
             .Records([](replay::ByteWriter& out) {
                 out.U8(static_cast<std::uint8_t>(replay::op::kEvent + static_cast<int>(Kind::ScreenSize)));
                 out.F32(0.0f);
                 out.F32(960.0f);
             })
             .bytes},
        {"damaged: an unknown record (byte 255) after frame 1", Handmade()
                                                                    .Header()
                                                                    .Records([](replay::ByteWriter& out) {
                                                                        // This single byte stands for one whole frame, which
                                                                        // is why the message places the bad byte after frame
                                                                        // 1.
                                                                        out.U8(replay::op::kShortRun);
                                                                        out.U8(0xFF);
                                                                    })
                                                                    .bytes},
        {"damaged: a record after the end of the session", Handmade()
                                                               .Header()
                                                               .Records([](replay::ByteWriter& out) {
                                                                   out.U8(replay::op::kEnd);
                                                                   out.U8(replay::op::kShortRun);
                                                               })
                                                               .bytes},
        {"damaged: a checkpoint for frame 9 after frame 1", Handmade()
                                                                .Header()
                                                                .Records([](replay::ByteWriter& out) {
                                                                    out.U8(replay::op::kShortRun);
                                                                    out.U8(replay::op::kCheckpoint);
                                                                    // A checkpoint names the frame it belongs to, and
                                                                    // that must agree with the frames read so far, here
                                                                    // 1.
                                                                    out.Varint(9);
                                                                    out.U64(0);
                                                                })
                                                                .bytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const std::string error = Refusal(c.bytes);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// A real session's replay, cut after every 97th byte: each cut either reads as a session killed
// there (when it falls where a block ends) or is refused as cut short; none is played as whole.
TEST(ReplayFileTest, AReplayCutAtEvery97thByteIsRefusedOrReadsAsKilledThere) {
    const testing::TempDir temp;
    const fs::path file = temp.path() / "whole.glumo-replay";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the game opens it. Its waits add up to 3.5 s, enough for the three checkpoints
    // asserted below.
    std::ofstream(temp.path() / "script.txt") << "wait 1\nswipe left\nwait 1\nswipe up\nwait 1.5\nquit\n";
    // Saved data and state both go under the temporary directory, so the run neither reads nor
    // changes a player's own files.
    const testing::ProcessResult made =
        testing::RunProcess(GLUMO_BINARY,
                            {"--headless", "--scene", "OYUN", "--data-dir", (temp.path() / "data").string(),
                             "--script", (temp.path() / "script.txt").string(), "--record", file.string()},
                            {"XDG_STATE_HOME=" + (temp.path() / "state").string()});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    std::ifstream in(file, std::ios::binary);
    const Bytes whole{std::istreambuf_iterator<char>(in), {}};
    const std::vector<replay::KnownSetting> known = KnownSettings();
    std::string error;
    const auto full = replay::ParseReplay(whole, known, error);
    ASSERT_TRUE(full) << error;
    ASSERT_TRUE(full->ended);
    ASSERT_GE(full->checkpoints, 3u);

    // Starting at 97 keeps the magic and version in each part, and stopping below the size leaves
    // out the uncut file.
    for (std::size_t cut = 97; cut < whole.size(); cut += 97) {
        SCOPED_TRACE("cut after byte " + std::to_string(cut));
        const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        error.clear();
        const auto read = replay::ParseReplay(part, known, error);
        // A block end is the offset just past the block's last byte. If one ends at 194, a cut of
        // 194 keeps bytes 0 to 193 and loses nothing of it, while 193 would break its checksum.
        const bool blockEnd =
            std::find(full->blockEnds.begin(), full->blockEnds.end(), cut) != full->blockEnds.end();
        if (blockEnd) {
            ASSERT_TRUE(read) << error;
            EXPECT_FALSE(read->ended);
            // At least the last block is gone, so the count must be strictly smaller, not equal.
            EXPECT_LT(read->frames, full->frames);
        } else {
            EXPECT_FALSE(read);
            // Searching backwards from position 0 can match only at the start, so this checks the
            // prefix; "damaged" would be the wrong verdict for a cut.
            EXPECT_EQ(error.rfind("cut short: ", 0), 0u) << error;
        }
    }
    // The whole file cut just before its last block reads as a session killed a second early.
    const Bytes early(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(
                                                         full->blockEnds[full->blockEnds.size() - 2]));
    // The loop may happen to miss each block end, so this cut makes sure the killed session is
    // tried at least once. The index needs two or more blocks.
    const auto read = replay::ParseReplay(early, known, error);
    ASSERT_TRUE(read) << error;
    EXPECT_FALSE(read->ended);
    EXPECT_GT(read->frames, 0u);
}

}  // namespace
}  // namespace glumo::app
