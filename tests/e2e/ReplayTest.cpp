// Sessions of the real program recorded and played back: a scripted headless run and a run in a
// window (real, uneven frame times) replay headless to the same state; a session killed with
// SIGKILL replays up to its last flushed second; a replay that meets a different game names the
// frame, the object and the field; bad files say so in one line and touch none of the player's
// data; the data folder keeps the last five sessions and --replay-last plays the newest.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/replay/ReplayFormat.hpp"
#include "engine/replay/ReplayReader.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "tests/support/Subprocess.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;
namespace names = game::names;
using nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

struct ReplayTest : ::testing::Test {
    testing::TempDir temp;
    fs::path dir = temp.path();
    std::vector<std::string> env{"XDG_STATE_HOME=" + (dir / "state").string(),
                                 "XDG_DATA_HOME=" + (dir / "home").string()};

    testing::ProcessResult Glumo(const std::vector<std::string>& args) const {
        return testing::RunProcess(GLUMO_BINARY, args, env);
    }
    // Mesa's drivers leak from modules unloaded before the leak check; address errors still count.
    testing::ProcessResult GlumoInAWindow(const std::vector<std::string>& args) const {
        std::vector<std::string> windowEnv = env;
        windowEnv.emplace_back("ASAN_OPTIONS=detect_leaks=0");
        return testing::RunProcess(GLUMO_BINARY, args, windowEnv);
    }
    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    json Dump(const std::string& name) const { return json::parse(std::ifstream(dir / name)); }
    static Bytes Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static replay::Replay Parse(const fs::path& file) {
        std::string error;
        auto replay = replay::ReadReplay(file, {}, error);
        EXPECT_TRUE(replay) << file << ": " << error;
        return replay ? std::move(*replay) : replay::Replay{};
    }
    // A replay of a few seconds on the run scene, recorded headless.
    fs::path RecordShortRun(const std::string& name) const {
        const fs::path script = Write("short.txt", "wait 1\nswipe left\nwait 1.5\nquit\n");
        const fs::path file = dir / name;
        const auto made =
            Glumo({"--headless", "--scene", "OYUN", "--seed", "5", "--data-dir", (dir / "rec").string(),
                   "--script", script.string(), "--record", file.string()});
        EXPECT_EQ(made.exitCode, 0) << made.err;
        return file;
    }
};

// Every kind of input a script gives, a death and an advert continue included.
TEST_F(ReplayTest, AScriptedHeadlessSessionReplaysToTheSameHashesAndTheSameDump) {
    const std::string script =
        std::string("set int GEM 300\nwait 0.5\nswipe left\nwait 0.4\nswipe up\nwait 0.6\n") +
        "touch down 100 300\nwait 0.05\ntouch move 100 500\nwait 0.05\ntouch up 100 500\n" +
        "wait 0.5\nfocus lost\nwait 1\nfocus gained\ntap " + names::kDevam + "\nwait 4\n" +
        "push token abc\npush message news\nset string note replayed\nwait 8\ntap " + names::kRespawnad +
        "\nwait 0.5\nadvert reward\nwait 5\nquit\n";
    const fs::path file = dir / "session.glumo-replay";
    const auto recorded =
        Glumo({"--headless", "--scene", "OYUN", "--seed", "11", "--data-dir", (dir / "data").string(),
               "--script", Write("session.txt", script).string(), "--record", file.string(), "--dump-state",
               (dir / "recorded.json").string()});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;

    const replay::Replay replay = Parse(file);
    EXPECT_TRUE(replay.ended);
    EXPECT_EQ(replay.header.seed, 11u);
    EXPECT_EQ(replay.header.scene, "OYUN");
    std::set<InputEvent::Kind> kinds;
    for (const replay::Record& r : replay.records) {
        if (r.type == replay::Record::Type::Event) kinds.insert(r.event.kind);
    }
    using Kind = InputEvent::Kind;
    for (const Kind kind :
         {Kind::TouchBegin, Kind::TouchMove, Kind::TouchEnd, Kind::AppFocus, Kind::ClickByName,
          Kind::AdAnswer, Kind::PushToken, Kind::PushMessage, Kind::StoreString})
        EXPECT_TRUE(kinds.contains(kind)) << "input kind " << static_cast<int>(kind) << " was not recorded";
    // Headless frames are all one sixtieth of a second: a single run of them between inputs.
    std::set<std::int64_t> steps;
    for (const replay::Record& r : replay.records) {
        if (r.type == replay::Record::Type::Frames) steps.insert(r.ticks);
    }
    EXPECT_EQ(steps, std::set<std::int64_t>{12000});

    const auto played =
        Glumo({"--headless", "--replay", file.string(), "--dump-state", (dir / "played.json").string()});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_NE(played.err.find(std::to_string(replay.frames) + " frames played, " +
                              std::to_string(replay.checkpoints) + " checkpoints agree"),
              std::string::npos)
        << played.err;
    EXPECT_EQ(Dump("played.json"), Dump("recorded.json"));
}

// The window's frames last what the real clock says; the replay feeds those same ticks.
TEST_F(ReplayTest, AWindowedSessionReplaysHeadlessToTheSameState) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display: run under xvfb-run";
    const fs::path file = dir / "window.glumo-replay";
    const auto recorded = GlumoInAWindow({"--scene", "OYUN", "--autoplay", "--seconds", "4", "--window",
                                          "270x480", "--data-dir", (dir / "data").string(), "--record",
                                          file.string(), "--dump-state", (dir / "recorded.json").string()});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const replay::Replay replay = Parse(file);
    std::set<std::int64_t> steps;
    for (const replay::Record& r : replay.records) {
        if (r.type == replay::Record::Type::Frames) steps.insert(r.ticks);
    }
    EXPECT_GT(steps.size(), 3u) << "the window's frames should last unevenly";

    const auto played =
        Glumo({"--headless", "--replay", file.string(), "--dump-state", (dir / "played.json").string()});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    // Sounds play on the sound card in the window and in silence headless, and the bot's own tally
    // is written only where the bot played; all else is the same.
    json a = Dump("recorded.json");
    json b = Dump("played.json");
    for (json* d : {&a, &b}) {
        for (json& object : (*d)["objects"]) object.erase("audio");
        d->erase("autoplay");
    }
    EXPECT_EQ(a, b);
}

// A player who asked for reduced motion plays without camera shakes: the replay starts with the
// same switch, or the camera would turn on the first hard landing and the replay would differ.
TEST_F(ReplayTest, AWindowedSessionWithReducedMotionReplaysWithIt) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display: run under xvfb-run";
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "desktop.json") << R"({"reducedMotion": true})";
    const fs::path file = dir / "calm.glumo-replay";
    const auto recorded =
        GlumoInAWindow({"--scene", "OYUN", "--autoplay", "--seconds", "4", "--window", "270x480",
                        "--data-dir", (dir / "data").string(), "--record", file.string()});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    // The desktop hands the player's settings over on the first frame: the switch comes in then.
    const replay::Replay calm = Parse(file);
    bool reduced = (calm.header.switches & replay::kReducedMotionSwitch) != 0;
    for (const replay::Record& r : calm.records) {
        if (r.type == replay::Record::Type::Event && r.event.kind == InputEvent::Kind::AppSwitches)
            reduced = reduced || (r.event.number & replay::kReducedMotionSwitch) != 0;
    }
    EXPECT_TRUE(reduced) << "the recording does not say motion was reduced";
    const auto played = Glumo({"--headless", "--replay", file.string()});
    EXPECT_EQ(played.exitCode, 0) << played.err;
}

TEST_F(ReplayTest, ASessionKilledMidFlightReplaysToItsLastFlushedSecond) {
    const fs::path file = dir / "killed.glumo-replay";
    testing::Process game(GLUMO_BINARY,
                          {"--headless", "--scene", "OYUN", "--autoplay", "--data-dir",
                           (dir / "data").string(), "--record", file.string(), "--quiet"},
                          env);
    // Wait for a few seconds of play on the disk, then kill it wherever it is.
    for (int i = 0; i < 400 && (!fs::exists(file) || fs::file_size(file) < 4000); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    game.Kill(SIGKILL);
    game.Wait();

    const replay::Replay replay = Parse(file);
    EXPECT_FALSE(replay.ended);
    ASSERT_GE(replay.checkpoints, 2u);
    std::uint64_t lastChecked = 0;
    for (const replay::Record& r : replay.records) {
        if (r.type == replay::Record::Type::Checkpoint) lastChecked = r.count;
    }
    EXPECT_LE(replay.frames - lastChecked, 60u) << "at most a second of frames after the last checkpoint";

    const auto played = Glumo({"--headless", "--replay", file.string()});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_NE(played.err.find(std::to_string(replay.frames) + " frames played"), std::string::npos)
        << played.err;
    EXPECT_NE(played.err.find("the session was cut off"), std::string::npos) << played.err;
}

// Another seed stands in for another build that took another path: the first checkpoint after it
// names what differs.
TEST_F(ReplayTest, AReplayThatMeetsADifferentGameNamesTheFrameTheObjectAndTheField) {
    const fs::path file = RecordShortRun("seeded.glumo-replay");
    Bytes bytes = Read(file);
    // The header block: its seed follows the game's version; the checksum is made again.
    const std::size_t payload = replay::kLeadBytes + 4;
    const std::size_t length = static_cast<std::size_t>(bytes[replay::kLeadBytes]) |
                               (static_cast<std::size_t>(bytes[replay::kLeadBytes + 1]) << 8);
    bytes[payload + 1 + bytes[payload]] ^= 1;
    const std::uint32_t crc = replay::Crc32(std::span(bytes).subspan(payload, length));
    for (int i = 0; i < 4; ++i)
        bytes[payload + length + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
    std::ofstream(dir / "other.glumo-replay", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    const auto played = Glumo({"--headless", "--replay", (dir / "other.glumo-replay").string(), "--quiet"});
    EXPECT_EQ(played.exitCode, 1) << played.err;
    const std::regex line(
        R"(^.*other\.glumo-replay: frame \d+ \(\d+\.\d\d s of game time\): "[^"]+" \(#\d+\): [A-Za-z]+\.[A-Za-z ,]+ differs from the recording\n$)");
    EXPECT_TRUE(std::regex_match(played.err, line)) << played.err;
}

TEST_F(ReplayTest, BadFilesSayWhatIsWrongInOneLineExitTwoAndTouchNoSavedData) {
    const fs::path whole = RecordShortRun("whole.glumo-replay");
    const Bytes bytes = Read(whole);
    // The player's own data: a save and the replays folder, which must come out as they went in.
    const fs::path data = dir / "home" / "glumo";
    const auto own = Glumo({"--headless", "--seconds", "0.5"});
    ASSERT_EQ(own.exitCode, 0) << own.err;
    const auto snapshot = [&] {
        std::map<std::string, Bytes> files;
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            if (entry.is_regular_file()) files[entry.path().string()] = Read(entry.path());
        }
        return files;
    };
    const auto before = snapshot();

    struct Case {
        std::string name;
        Bytes bytes;
        std::string says;
    };
    Bytes newer = bytes;
    newer[replay::kLeadBytes - 1] = 9;
    const Case cases[] = {
        {"cut.glumo-replay", Bytes(bytes.begin(), bytes.begin() + 200), "cut short: "},
        {"garbage.glumo-replay", Bytes(bytes.rbegin(), bytes.rend()), "not a Glumo replay"},
        {"newer.glumo-replay", newer, "made by a newer version of the game (replay format 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir / c.name, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()),
                   static_cast<std::streamsize>(c.bytes.size()));
        const auto played = Glumo({"--headless", "--replay", (dir / c.name).string()});
        EXPECT_EQ(played.exitCode, 2);
        EXPECT_EQ(played.err.rfind((dir / c.name).string() + ": " + c.says, 0), 0u) << played.err;
        EXPECT_EQ(std::count(played.err.begin(), played.err.end(), '\n'), 1) << played.err;
    }
    // The newest of the player's replays damaged: --replay-last refuses it the same way.
    std::ofstream(data / "replays" / "9999-zz.glumo-replay", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), 300);
    const auto last = Glumo({"--headless", "--replay-last"});
    EXPECT_EQ(last.exitCode, 2);
    EXPECT_NE(last.err.find("9999-zz.glumo-replay: cut short: "), std::string::npos) << last.err;
    fs::remove(data / "replays" / "9999-zz.glumo-replay");
    EXPECT_EQ(snapshot(), before) << "the player's data changed";
    // A replay to record where none can be written stops the program before it plays.
    const auto nowhere =
        Glumo({"--headless", "--seconds", "1", "--record", (dir / "no" / "such.glumo-replay").string()});
    EXPECT_EQ(nowhere.exitCode, 2);
    EXPECT_NE(nowhere.err.find("glumo: --record: "), std::string::npos) << nowhere.err;
}

TEST_F(ReplayTest, TheDataFolderKeepsTheLastFiveSessionsAndReplayLastPlaysTheNewest) {
    const fs::path data = dir / "data";
    for (int i = 1; i <= 7; ++i) {
        const auto run =
            Glumo({"--headless", "--seconds", std::to_string(0.1 * i), "--data-dir", data.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(data / "replays")) kept.push_back(entry.path());
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(Parse(kept.back()).frames, 42u) << "the newest is the last session's, 0.7 s long";
    EXPECT_EQ(Parse(kept.front()).frames, 18u) << "the oldest kept is the third session's";

    const auto played = Glumo({"--headless", "--replay-last", "--data-dir", data.string()});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_NE(played.err.find("42 frames played"), std::string::npos) << played.err;
    const auto none = Glumo({"--headless", "--replay-last", "--data-dir", (dir / "empty").string()});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_NE(none.err.find("there is no replay in"), std::string::npos) << none.err;
}

}  // namespace
}  // namespace glumo
