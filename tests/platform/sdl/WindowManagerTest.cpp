// The game's window under a real window manager (openbox), as a desktop player meets it: it opens
// where it was left, start after start, whole on the screen, and it carries the launcher's class.
// Needs a display and openbox (scripts/lib.sh installs it); skips itself without either.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include "platform/sdl/SdlWindow.hpp"
#include "tests/platform/sdl/WindowSupport.hpp"
#include "tests/support/Subprocess.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;
constexpr const char* kOpenbox = "/usr/bin/openbox";
constexpr const char* kXprop = "/usr/bin/xprop";
constexpr const char* kXwininfo = "/usr/bin/xwininfo";

struct WindowManagerTest : ::testing::Test {
    testing::TempDir temp_;
    fs::path dir;
    std::optional<testing::Process> manager;

    void SetUp() override {
        if (!testing::HaveDisplay()) GTEST_SKIP() << "no display; scripts/test runs window tests under Xvfb";
        for (const char* tool : {kOpenbox, kXprop, kXwininfo}) {
            if (access(tool, X_OK) != 0)
                GTEST_SKIP() << tool << " is not installed (scripts/lib.sh installs it)";
        }
        dir = temp_.path();
        // A display of our own under Xvfb has no window manager yet; one already there is used.
        if (!ManagerRunning()) {
            manager.emplace(kOpenbox, std::vector<std::string>{"--sm-disable"},
                            std::vector<std::string>{"HOME=" + dir.string()});
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!ManagerRunning() && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        ASSERT_TRUE(ManagerRunning()) << "openbox did not start";
    }
    void TearDown() override {
        if (manager) {
            manager->Kill(SIGTERM);
            manager->Wait();
        }
    }
    static bool ManagerRunning() {
        const auto result = testing::RunProcess(kXprop, {"-root", "_NET_SUPPORTING_WM_CHECK"});
        return result.exitCode == 0 && result.out.find("window id") != std::string::npos;
    }
    [[nodiscard]] testing::Process Start(std::vector<std::string> args) const {
        args.insert(args.end(), {"--scene", "ANAMENU", "--data-dir", (dir / "saves").string()});
        return testing::Process(
            GLUMO_BINARY, args,
            {"XDG_STATE_HOME=" + (dir / "state").string(), "ASAN_OPTIONS=detect_leaks=0"});
    }
    [[nodiscard]] nlohmann::json Window() const {
        std::ifstream in(dir / "saves" / "desktop.json");
        const nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
        return prefs.is_object() ? prefs.value("window", nlohmann::json::object()) : nlohmann::json::object();
    }
    void Leave(int x, int y, int width, int height) const {
        fs::create_directories(dir / "saves");
        std::ofstream(dir / "saves" / "desktop.json")
            << nlohmann::json{{"window", {{"x", x}, {"y", y}, {"width", width}, {"height", height}}}}.dump();
    }
};

// What xwininfo says of the game's window (its own area, the frame aside), polled while it opens.
struct Seen {
    int x = 0, y = 0, width = 0, height = 0;
};
std::optional<Seen> FindWindow() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        const auto info = testing::RunProcess(kXwininfo, {"-name", "Glumo"});
        std::smatch x, y, w, h;
        if (info.exitCode == 0 &&
            std::regex_search(info.out, x, std::regex(R"(Absolute upper-left X:\s+(-?\d+))")) &&
            std::regex_search(info.out, y, std::regex(R"(Absolute upper-left Y:\s+(-?\d+))")) &&
            std::regex_search(info.out, w, std::regex(R"(Width:\s+(\d+))")) &&
            std::regex_search(info.out, h, std::regex(R"(Height:\s+(\d+))"))) {
            return Seen{std::stoi(x[1]), std::stoi(y[1]), std::stoi(w[1]), std::stoi(h[1])};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

// The same, once the game has placed it (before its first frame; its run lasts longer): the
// first look after 600 ms that agrees with the one before, so a loaded machine only takes longer.
std::optional<Seen> LookAtWindow() {
    std::optional<Seen> last = FindWindow();
    if (!last) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    for (int look = 0; look < 20; ++look) {
        const std::optional<Seen> now = FindWindow();
        if (!now) return last;  // the run ended: the last look stands
        if (now->x == last->x && now->y == last->y && now->width == last->width &&
            now->height == last->height)
            return now;
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return last;
}

TEST_F(WindowManagerTest, TheWindowOpensWhereItWasLeftTenStartsInARow) {
    Leave(100, 150, 360, 640);
    for (int start = 1; start <= 10; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        testing::Process game = Start({"--seconds", "1.5"});
        const std::optional<Seen> seen = LookAtWindow();
        const auto result = game.Wait();
        ASSERT_EQ(result.exitCode, 0) << result.err;
        ASSERT_TRUE(seen.has_value()) << "no window named Glumo";
        EXPECT_EQ(seen->x, 100);
        EXPECT_EQ(seen->y, 150) << "the window walked";
        EXPECT_EQ(seen->width, 360);
        EXPECT_EQ(seen->height, 640);
        const nlohmann::json kept = Window();
        ASSERT_TRUE(kept.contains("x") && kept.contains("y")) << kept.dump();
        ASSERT_EQ(kept["x"], 100);
        ASSERT_EQ(kept["y"], 150);
    }
}

// The frame openbox draws around the window: left, right, top and bottom.
std::array<int, 4> FrameOf() {
    const auto extents = testing::RunProcess(kXprop, {"-name", "Glumo", "_NET_FRAME_EXTENTS"});
    std::smatch m;
    if (!std::regex_search(extents.out, m, std::regex(R"(= (\d+), (\d+), (\d+), (\d+))")))
        return {0, 0, 0, 0};
    return {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
}

// Xvfb's screen is 1280 x 1024 and openbox keeps no panel, so the usable area is all of it: the
// window comes back whole, its frame too, moved (and shrunk) by no more than the frame takes.
TEST_F(WindowManagerTest, APlacePartlyOffTheScreenOpensWholeOnIt) {
    struct Case {
        int x, y, width, height;
        Seen expected;  // before the frame is counted in
    };
    const Case cases[] = {
        {100, 800, 360, 640, {100, 1024 - 640, 360, 640}},  // its bottom below the screen
        {1100, 50, 360, 640, {1280 - 360, 50, 360, 640}},   // its right side off
        {-30, 300, 360, 640, {0, 300, 360, 640}},           // its left side off
        // A size larger than the screen is not remembered at all (WindowPlacement's own test).
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << ", " << c.width << "x" << c.height);
        Leave(c.x, c.y, c.width, c.height);
        testing::Process game = Start({"--seconds", "2"});
        const std::optional<Seen> seen = LookAtWindow();
        const auto [left, right, top, bottom] = FrameOf();
        const auto result = game.Wait();
        ASSERT_EQ(result.exitCode, 0) << result.err;
        ASSERT_TRUE(seen.has_value());
        EXPECT_GE(seen->x - left, 0);
        EXPECT_GE(seen->y - top, 0);
        EXPECT_LE(seen->x + seen->width + right, 1280);
        EXPECT_LE(seen->y + seen->height + bottom, 1024);
        EXPECT_NEAR(seen->x, c.expected.x, left + right);
        EXPECT_NEAR(seen->y, c.expected.y, top + bottom);
        EXPECT_NEAR(seen->width, c.expected.width, left + right);
        EXPECT_NEAR(seen->height, c.expected.height, top + bottom);
    }
}

TEST_F(WindowManagerTest, TheWindowCarriesTheLaunchersClass) {
    testing::Process game = Start({"--seconds", "4"});
    ASSERT_TRUE(LookAtWindow().has_value());
    const auto wmClass = testing::RunProcess(kXprop, {"-name", "Glumo", "WM_CLASS"});
    game.Wait();
    ASSERT_EQ(wmClass.exitCode, 0) << wmClass.err;
    const std::string id = SdlWindow::kAppId;
    EXPECT_NE(wmClass.out.find("\"" + id + "\", \"" + id + "\""), std::string::npos) << wmClass.out;
}

}  // namespace
}  // namespace glumo
