#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/Subprocess.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo::testing {

// The real program played headless on a script, with seed 1, a data folder and a log folder of
// its own; `Dump(NAME)` is the script line that writes a state dump Read(NAME) reads back,
// `Tap(NAME)` the one that taps a button.
// GLUMO_BINARY names the program.
struct ScriptedProgram : ::testing::Test {
    TempDir temp_;
    std::filesystem::path dir = temp_.path();
    ProcessResult result;

    // Writes the script, runs the program on it with `extra` arguments, expects exit code 0.
    void PlayScript(const std::string& script, const std::vector<std::string>& extra = {}) {
        std::ofstream(dir / "script.txt") << script;
        std::vector<std::string> args{"--headless",
                                      "--seed",
                                      "1",
                                      "--data-dir",
                                      (dir / "data").string(),
                                      "--script",
                                      (dir / "script.txt").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        result = RunProcess(GLUMO_BINARY, args, {"XDG_STATE_HOME=" + (dir / "state").string()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }
    std::string Dump(const char* name) const { return "dump " + (dir / name).string() + ".json\n"; }
    // The script line that taps the button of that name.
    static std::string Tap(const char* button) { return std::string("tap ") + button + "\n"; }
    nlohmann::json Read(const char* name) const {
        std::ifstream in((dir / name).string() + ".json");
        return nlohmann::json::parse(in);
    }
    // The dumped object of that name; a failed expectation (and an empty object) when there is none.
    static const nlohmann::json& Object(const nlohmann::json& state, const std::string& name) {
        for (const nlohmann::json& o : state["objects"]) {
            if (o["name"] == name) return o;
        }
        static const nlohmann::json missing;
        ADD_FAILURE() << "no object named " << name;
        return missing;
    }
    static bool Shown(const nlohmann::json& state, const std::string& name) {
        return Object(state, name).value("activeInHierarchy", false);
    }
};

}  // namespace glumo::testing
