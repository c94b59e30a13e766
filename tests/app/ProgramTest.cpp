// The glumo program as a player or a script starts it: options, exit codes, saved data.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/log/Log.hpp"
#include "engine/store/SaveFolder.hpp"
#include "engine/store/SettingsStore.hpp"
#include "tests/support/Subprocess.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;

// Runs the real binary with its files in a temporary folder. Each test has its own fixture object,
// and so its own TempDir.
struct ProgramTest : ::testing::Test {
    testing::TempDir temp_;
    fs::path dir;
    void SetUp() override { dir = temp_.path(); }

    // Both XDG folders point into the temporary one, so a run without --data-dir does not touch
    // the saves of whoever runs the tests.
    testing::ProcessResult Run(const std::vector<std::string>& args) {
        return testing::RunProcess(
            GLUMO_BINARY, args,
            {"XDG_STATE_HOME=" + (dir / "state").string(), "XDG_DATA_HOME=" + (dir / "data").string()});
    }
};

TEST_F(ProgramTest, BadCommandLinesGiveOneLineNamingTheOptionAndExitTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    // The seed's limit is tried one step past its end: 18446744073709551615 is 2^64 - 1, and one
    // more is refused instead of wrapping round. In the same way -1 is not turned into a huge
    // number, and a plus sign is refused too.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--seconds", "soon"}, "--seconds"},
        {{"--seconds", "-3"}, "--seconds"},
        {{"--seed", "x"}, "--seed"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir", ""}, "--data-dir: the folder name is empty"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"}, "--seed: '18446744073709551616' is not a whole number"},
        {{"--seed", "+5"}, "--seed"},
        {{"--script", "/"}, "--script: '/' is a folder, not a script file"},
    };
    for (const Case& c : cases) {
        // The second word is added only where there is one; --bogus stands alone.
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const auto result = Run(c.args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

TEST_F(ProgramTest, HelpAndVersionExitZero) {
    const auto help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--data-dir", "--seed", "--seconds", "--version"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    const auto version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The version line must begin with the program's name, not just contain it.
    EXPECT_EQ(version.out.rfind("glumo ", 0), 0u) << version.out;
}

TEST_F(ProgramTest, HeadlessRunCreatesTheStoreAndQuitsCleanly) {
    const auto result = Run({"--headless", "--seconds", "2", "--data-dir", (dir / "saves").string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(fs::exists(dir / "saves" / "settings.db"));
    EXPECT_TRUE(fs::exists(dir / "state" / "glumo" / "glumo.log"))
        << "the log file goes to the state directory";
}

TEST_F(ProgramTest, DefaultDataDirectoryFollowsXdg) {
    // Zero seconds is still a whole start and stop: the store is opened and its file made.
    const auto result = Run({"--headless", "--seconds", "0"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(fs::exists(dir / "data" / "glumo" / "settings.db"));
    EXPECT_NE(result.err.find("saved progress: " + (dir / "data" / "glumo" / "settings.db").string()),
              std::string::npos)
        << "the file in use is named at start: " << result.err;
}

TEST_F(ProgramTest, WithoutHomeTheSaveGoesUnderTheWorkingFolderAndTheLogSaysWhere) {
    const fs::path work = dir / "work";
    fs::create_directories(work);
    // env changes the working folder with -C and removes variables with -u. Setting them to
    // nothing would be another case, which the next test covers for HOME and XDG_DATA_HOME.
    const auto result =
        testing::RunProcess("/usr/bin/env", {"-C", work.string(), "-u", "HOME", "-u", "XDG_DATA_HOME", "-u",
                                             "XDG_STATE_HOME", GLUMO_BINARY, "--headless", "--seconds", "0"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const fs::path save = work / ".local" / "share" / "glumo";
    EXPECT_TRUE(fs::exists(save / "settings.db"));
    EXPECT_NE(
        result.err.find("HOME is not set: saved progress goes under the working folder, " + save.string()),
        std::string::npos)
        << result.err;
}

// Where the save goes for each way a desktop names (or fails to name) its folders; a relative or
// empty XDG_DATA_HOME is passed over, and an empty HOME counts as none.
TEST_F(ProgramTest, TheSaveFolderFollowsTheDesktopsBaseDirectories) {
    const fs::path work = dir / "work";
    const fs::path home = dir / "home";
    struct Case {
        const char* name;
        std::vector<std::string> env;
        fs::path expected;
    };
    // The working folder is the last resort: it is expected only where neither variable gives a
    // usable folder. In the other cases HOME is set, and an absolute XDG_DATA_HOME goes before it.
    const Case cases[] = {
        {"absolute XDG_DATA_HOME",
         {"XDG_DATA_HOME=" + (dir / "xdg").string(), "HOME=" + home.string()},
         dir / "xdg" / "glumo"},
        {"only HOME", {"HOME=" + home.string()}, home / ".local/share/glumo"},
        {"relative XDG_DATA_HOME",
         {"XDG_DATA_HOME=rel", "HOME=" + home.string()},
         home / ".local/share/glumo"},
        {"empty XDG_DATA_HOME", {"XDG_DATA_HOME=", "HOME=" + home.string()}, home / ".local/share/glumo"},
        {"empty HOME", {"HOME="}, work / ".local/share/glumo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases expect the same path, so a save left by the one before would let the next
        // pass without making anything. The home folder is not made again, so the program must
        // create it with the folders below.
        fs::remove_all(work);
        fs::remove_all(home);
        fs::create_directories(work);
        // The order matters to env: its options come first, then the assignments, then the
        // command. HOME and XDG_DATA_HOME are removed first and come back only where the case sets
        // them.
        std::vector<std::string> args{"-C",
                                      work.string(),
                                      "-u",
                                      "HOME",
                                      "-u",
                                      "XDG_DATA_HOME",
                                      "XDG_STATE_HOME=" + (dir / "state").string()};
        args.insert(args.end(), c.env.begin(), c.env.end());
        args.insert(args.end(), {GLUMO_BINARY, "--headless", "--seconds", "0"});
        const auto result = testing::RunProcess("/usr/bin/env", args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_TRUE(fs::exists(c.expected / "settings.db")) << result.err;
        // XDG_DATA_HOME=rel would mean this folder if it were taken relative to the working one.
        EXPECT_FALSE(fs::exists(work / "rel")) << "nothing is made under a relative base";
    }
}

// One copy of the game per save: the second says so and stops; the lock dies with its holder.
TEST_F(ProgramTest, ASecondCopyOnTheSameSaveExitsOneUntilTheFirstIsGoneEvenByAKill) {
    const fs::path saves = dir / "saves";
    // The long run keeps the first copy alive while the second starts; the test ends it itself.
    testing::Process first(GLUMO_BINARY, {"--headless", "--seconds", "100000", "--data-dir", saves.string()},
                           {"XDG_STATE_HOME=" + (dir / "state").string()});
    const SaveFolder save(saves / "settings.db");
    // The first copy needs time to start and take the lock. This asks up to 1000 times, 10 ms
    // apart, so it waits about ten seconds at most and goes on as soon as the holder is the first
    // process.
    for (int i = 0; i < 1000 && save.LockHolder() != first.pid(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Without the lock held the rest would prove nothing, so the test stops here.
    ASSERT_EQ(save.LockHolder(), first.pid()) << "the first copy holds the save";

    const auto second = Run({"--headless", "--seconds", "0", "--data-dir", saves.string()});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
    // The message names the folder and the process that holds it, so a player can find the other
    // copy.
    EXPECT_NE(second.err.find("the saved progress in " + saves.string() +
                              " is in use by another copy of the game (process " +
                              std::to_string(first.pid()) + ")"),
              std::string::npos)
        << second.err;

    // SIGKILL cannot be caught, so the first copy gets no chance to release the lock itself.
    first.Kill(SIGKILL);
    // The process must be gone before the third copy starts, or that copy could still find the
    // lock held.
    first.Wait();
    const auto third = Run({"--headless", "--seconds", "0", "--data-dir", saves.string()});
    EXPECT_EQ(third.exitCode, 0) << third.err;
    EXPECT_EQ(third.err.find("[error]"), std::string::npos) << third.err;
}

TEST_F(ProgramTest, ABadSettingsFileIsFoundAtStartUpAndKeptAside) {
    fs::create_directories(dir / "saves");
    // The unnamed stream closes at the end of the statement, so the words are on disk before the
    // program starts.
    std::ofstream(dir / "saves" / "settings.db") << "this is not a database, just words";
    // A damaged store does not stop the game: the file is put aside and the run still ends with 0.
    const auto result = Run({"--headless", "--seconds", "0", "--data-dir", (dir / "saves").string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("is not a sound settings store (file is not a database); kept it aside"),
              std::string::npos)
        << result.err;
    // Counts files by the beginning of their name only, as the rest of it is not fixed here.
    // Exactly one must be there, so the bad file was neither deleted nor set aside twice.
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir / "saves")) {
        aside += entry.path().filename().string().starts_with("settings.db.corrupt-") ? 1 : 0;
    }
    EXPECT_EQ(aside, 1);
}

TEST_F(ProgramTest, ABadScriptStopsTheProgramBeforeAnythingRuns) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A value out of range is found with the rest of the script, not when its line runs.
    for (const Case c : {Case{"set int GEM 5\nfly away\n", ":2: unknown command \"fly\"\n"},
                         Case{"wait 1\nset float HighScore 1e40\n",
                              ":2: set float needs a finite number within the 32-bit float range\n"}}) {
        const fs::path script = dir / "bad.txt";
        // In both scripts the first line is good and the second bad. The value 1e40 is a valid
        // number but beyond a 32-bit float, whose greatest is about 3.4e38.
        std::ofstream(script) << c.text;
        const auto result =
            Run({"--headless", "--data-dir", (dir / "saves").string(), "--script", script.string()});
        EXPECT_EQ(result.exitCode, 2);
        // The whole of stderr is compared, so there is no log line before or after the message,
        // which starts with the script's path and the number of the bad line.
        EXPECT_EQ(result.err, script.string() + c.message);
        EXPECT_FALSE(fs::exists(dir / "saves" / "settings.db")) << "nothing ran, not even the store";
    }
}

TEST_F(ProgramTest, AScriptPreparesSavedDataAndTheDumpShowsIt) {
    const fs::path script = dir / "run.txt";
    // A save past its first start, which the menu would otherwise fill with the defaults.
    std::ofstream(script) << "set string ilk iki\nset int GEM 250\nset string renk mavi2\nwait 0.5\nquit\n";
    const fs::path dump = dir / "state.json";
    // No --seconds is given: the quit at the end of the script ends the run.
    const auto result = Run({"--headless", "--data-dir", (dir / "saves").string(), "--script",
                             script.string(), "--dump-state", dump.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::ifstream in(dump);
    const auto state = nlohmann::json::parse(in);
    EXPECT_EQ(state["scene"], "ANAMENU");
    // A setting is dumped with its type beside its value, so the number 250 and the text "250"
    // stay apart.
    EXPECT_EQ(state["settings"]["GEM"], (nlohmann::json{{"type", "int"}, {"value", 250}}));
    EXPECT_EQ(state["settings"]["renk"]["value"], "mavi2");
    EXPECT_NEAR(state["realtime"].get<double>(), 0.5, 1e-4) << "the menu paces its frames on a float grid";
}

// Text in the save that is not UTF-8 (another program wrote it, or a script did) is dumped with
// U+FFFD in place of each bad byte, and the log says which setting, in every scene.
TEST_F(ProgramTest, TheDumpShowsTextThatIsNotUtf8ReplacedInEveryScene) {
    {
        // The store and its log live only in this block, so both are closed before the program
        // opens the same save.
        Log quiet(Log::Options{.toStderr = false, .filePath = {}, .capture = false});
        auto store = SettingsStore::Open(dir / "saves", quiet);
        store->SetString("ilk", "iki");
        // The bytes FF and FE cannot occur in UTF-8 at all, so "ab" is kept and two replacement
        // characters follow it.
        store->SetString("skin", "ab\xff\xfe");
        // C3 opens a two-byte sequence whose second byte does not come, so it becomes one
        // replacement character.
        store->SetString("HATDURUM", "\xc3");
    }
    const fs::path script = dir / "wait.txt";
    std::ofstream(script) << "wait 0.2\nquit\n";
    for (const char* scene : {"ANAMENU", "OYUN", "Market"}) {
        SCOPED_TRACE(scene);
        const fs::path dump = dir / (std::string(scene) + ".json");
        const auto result = Run({"--headless", "--data-dir", (dir / "saves").string(), "--scene", scene,
                                 "--script", script.string(), "--dump-state", dump.string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        std::ifstream in(dump);
        // With false as the last argument a parse error gives a discarded value instead of an
        // exception, and the check below turns that into a plain failure.
        const auto state = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(state.is_discarded());
        EXPECT_EQ(state["settings"]["skin"]["value"], "ab\uFFFD\uFFFD");
        EXPECT_EQ(state["settings"]["HATDURUM"]["value"], "\uFFFD");
        EXPECT_NE(result.err.find("the setting \"skin\" holds text that is not UTF-8"), std::string::npos)
            << result.err;
    }
}

// A script's words echoed in a message carry its control bytes as text, never raw.
TEST_F(ProgramTest, AScriptsControlBytesReachTheLogEscaped) {
    const fs::path script = dir / "bytes.txt";
    // The literal is split because a \x escape takes all the hex digits after it: joined up, the b
    // of "button" would become part of the byte 07.
    std::ofstream(script) << "tap no\x1b[2Jsuch\x07"
                             "button\nquit\n";
    const auto result =
        Run({"--headless", "--data-dir", (dir / "saves").string(), "--script", script.string()});
    // The script can be read, so this is not the 2 of a bad script: it fails only when the tap
    // runs and finds no such button.
    EXPECT_EQ(result.exitCode, 1);
    // The doubled backslashes stand for the escaped text itself, with its hex digits in capitals;
    // the next two checks make sure the raw bytes are absent.
    EXPECT_NE(result.err.find("no\\x1B[2Jsuch\\x07button"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\x1b'), std::string::npos);
    EXPECT_EQ(result.err.find('\x07'), std::string::npos);
}

TEST_F(ProgramTest, WithoutADisplayTheWindowedGameSaysSoAndFails) {
    // Both display variables are emptied and --headless is left out, so the program tries for a
    // window and has nowhere to open one.
    const auto result =
        testing::RunProcess(GLUMO_BINARY, {"--data-dir", (dir / "saves").string()},
                            {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_STATE_HOME=" + dir.string()});
    EXPECT_EQ(result.exitCode, 1);
    // The message must name the option that lets the game run without a display.
    EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace glumo
