// Two starts on one save at the same instant: a parent forks two children that each block on a
// pipe, closes it so both wake together, and each then opens the save exactly as the game does at
// start. On a fresh folder, a sound save and a damaged one with a last good copy, exactly one may
// play; the other must say the save is in use and exit 1, and the save must come out sound with
// its values. Prints one line of outcomes per kind of folder and exits 0 only when every try came
// out right.
//
//     store_race [TRIES]   (20 unless given; scripts/race-test runs many more)
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "tests/support/DiskImage.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;
using glumo::Log;
using glumo::SettingsStore;
using glumo::testing::DiskImage;

constexpr std::int32_t kGems = 1234;
constexpr int kInUse = 1;
constexpr int kNoMessage = 3;   // in use, but said nothing about it
constexpr int kMemoryOnly = 4;  // played, but could not save

enum class Kind { Fresh, Sound, Damaged };
const char* Name(Kind kind) {
    switch (kind) {
        case Kind::Fresh:
            return "fresh folder";
        case Kind::Sound:
            return "sound save";
        default:
            return "damaged save with a last good copy";
    }
}

Log Quiet() {
    return Log(Log::Options{.toStderr = false, .filePath = {}, .capture = true});
}

// A save holding the gems, opened twice so that its last good copy holds them too.
void Prepare(const fs::path& dir, Kind kind) {
    if (kind == Kind::Fresh) return;
    Log log = Quiet();
    SettingsStore::Open(dir, log)->SetInt("GEM", kGems);
    SettingsStore::Open(dir, log).reset();
    if (kind == Kind::Damaged) {
        std::ofstream out(dir / SettingsStore::kFileName, std::ios::binary | std::ios::trunc);
        out << std::string(8192, 'x');
    }
}

// One child: waits for the pipe to close, then starts the way the game starts.
[[noreturn]] void Start(int release, const fs::path& dir) {
    char byte = 0;
    while (::read(release, &byte, 1) > 0) {
    }
    int code = 0;
    {
        Log log = Quiet();
        auto store = SettingsStore::Open(dir, log);
        if (store->inUse()) {
            code = log.Count("in use by another copy of the game") + log.Count("already open") > 0
                       ? kInUse
                       : kNoMessage;
        } else if (!store->persistent()) {
            code = kMemoryOnly;
        } else {
            // A little play: the other start happens while this one holds the save.
            store->SetInt("won", static_cast<std::int32_t>(::getpid()));
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
        // GLUMO_RACE_VERBOSE=1: what each start that did not play as it should said.
        if (code != 0 && code != kInUse && std::getenv("GLUMO_RACE_VERBOSE") != nullptr) {
            for (const Log::Line& line : log.lines())
                std::fprintf(stderr, "  %d: %s\n", code, line.text.c_str());
        }
    }
    std::_Exit(code);
}

int ExitCode(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The values of a store file opened the way the next start would.
DiskImage ImageOf(const fs::path& file) {
    glumo::testing::TempDir scratch;
    std::error_code error;
    fs::copy_file(file, scratch.path() / SettingsStore::kFileName, error);
    if (error) return {};
    return DiskImage::Of(scratch.path());
}

// One try; the outcome in words ("ok" when it came out right).
std::string Try(Kind kind) {
    glumo::testing::TempDir temp;
    const fs::path dir = temp.path() / "save";
    Prepare(dir, kind);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    std::fflush(nullptr);
    pid_t children[2];
    for (pid_t& child : children) {
        child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[1]);
            Start(pipeEnds[0], dir);
        }
    }
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);  // both go at once
    const int first = ExitCode(children[0]);
    const int second = ExitCode(children[1]);
    const int played = (first == 0 || first == kMemoryOnly) + (second == 0 || second == kMemoryOnly);
    if (played == 2) return first == 0 && second == 0 ? "both played" : "both played, without saving";
    if (first == kMemoryOnly || second == kMemoryOnly) return "one played, without saving";
    if (first == kNoMessage || second == kNoMessage) return "one stopped without saying why";
    if (played == 0) return "neither played";
    if (first + second != kInUse) return "the other exited " + std::to_string(first + second);

    const fs::path file = dir / SettingsStore::kFileName;
    if (!fs::exists(file)) return "no file left";
    const DiskImage image = DiskImage::Of(dir);
    if (!image.intact || image.keptAside) return "the file is not sound";
    if (!image.values.contains("won")) return "the winner's write is lost";
    if (kind == Kind::Fresh) return "ok";
    const auto gems = image.values.find("GEM");
    if (gems == image.values.end() || gems->second != SettingsStore::Value(kGems))
        return "the progress is lost";
    const DiskImage copy = ImageOf(fs::path(file.string() + glumo::SaveFolder::kLastGoodSuffix));
    const auto copied = copy.values.find("GEM");
    if (copied == copy.values.end() || copied->second != SettingsStore::Value(kGems))
        return "the last good copy lost the progress";
    return "ok";
}

}  // namespace

int main(int argc, char** argv) {
    const int tries = argc > 1 ? std::atoi(argv[1]) : 20;
    bool allRight = true;
    for (const Kind kind : {Kind::Fresh, Kind::Sound, Kind::Damaged}) {
        std::map<std::string, int> outcomes;
        for (int i = 0; i < tries; ++i) ++outcomes[Try(kind)];
        std::printf("%s, %d tries:", Name(kind), tries);
        const char* separator = " ";
        for (const auto& [outcome, count] : outcomes) {
            std::printf("%s%s %d", separator, outcome.c_str(), count);
            separator = ", ";
        }
        std::printf("\n");
        allRight = allRight && outcomes.size() == 1 && outcomes.contains("ok");
    }
    return allRight ? 0 : 1;
}
