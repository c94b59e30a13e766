// --bench-frames is refused before any window opens when it cannot run: no display needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/Subprocess.hpp"

namespace glumo {
namespace {

TEST(BenchOptionTest, BadFrameCountsAndHeadlessAreRefusedByNameWithExitTwo) {
    const std::vector<std::string> cases[] = {
        {"--bench-frames", "0"},
        {"--bench-frames", "-5"},
        {"--bench-frames", "ten"},
        {"--bench-frames", "2.5"},
        {"--bench-frames", "99999999999"},
        {"--bench-frames"},
        {"--headless", "--bench-frames", "30"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        // A display must not matter: these never get as far as a window.
        const auto result = testing::RunProcess(GLUMO_BINARY, args, {"DISPLAY=", "WAYLAND_DISPLAY="});
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find("--bench-frames"), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
}

}  // namespace
}  // namespace glumo
