// The gallery (scripts/screenshots) as the README and a player see it: every picture is taken,
// each theme's horizon stands out against its sky, and the frame rate shows only when asked for.
// Needs a display (scripts/test runs it under Xvfb).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/sdl/WindowSupport.hpp"
#include "tests/support/Subprocess.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;
using testing::Png;
using testing::Rgb;

constexpr int kWidth = 540;  // the default window, standing, with the banner along its bottom
constexpr int kHeight = 960;
const char* const kPictures[] = {"menu",         "quit",       "settings",   "shop",
                                 "shop-colours", "shop-hats",  "shop-skins", "run-grass",
                                 "run-snow",     "run-desert", "run-hell",   "run-heaven",
                                 "jump",         "jetpack",    "pause",      "gameover"};
const char* const kThemePictures[] = {"run-grass", "run-snow", "run-desert", "run-hell", "run-heaven"};

double Distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// The sharpest change of the mean colour from a band of rows to the band just below, over the
// middle of the picture where the horizon lies: sky meeting land that looks the same scores low.
double HorizonContrast(const Png& png) {
    const int band = png.height / 25;
    double best = 0.0;
    for (int y = png.height / 5; y < png.height * 2 / 3; ++y) {
        best = std::max(best, Distance(png.Rows(y - band, y - 1), png.Rows(y + 1, y + band)));
    }
    return best;
}

struct GalleryTest : ::testing::Test {
    testing::TempDir temp;  // its own, as another suite's gallery may be taken at the same time
    fs::path dir = temp.path();
    void SetUp() override {
        if (!testing::HaveDisplay()) GTEST_SKIP() << "no display; scripts/test runs window tests under Xvfb";
    }
    testing::ProcessResult Take(const fs::path& folder, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{folder.string(), "--window",
                                      std::to_string(kWidth) + "x" + std::to_string(kHeight)};
        args.insert(args.end(), extra.begin(), extra.end());
        return testing::RunProcess(GLUMO_GALLERY, args, {"ASAN_OPTIONS=detect_leaks=0"});
    }
};

TEST_F(GalleryTest, EveryThemesHorizonStandsOutAndTheFrameRateShowsOnlyWhenAskedFor) {
    const auto plain = Take(dir / "plain");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    for (const char* name : kPictures) {
        const auto png = testing::LoadPng(dir / "plain" / (std::string(name) + ".png"));
        ASSERT_TRUE(png.has_value()) << name;
        EXPECT_EQ(png->width, kWidth);
        EXPECT_EQ(png->height, kHeight);
    }
    for (const char* name : kThemePictures) {
        const auto png = testing::LoadPng(dir / "plain" / (std::string(name) + ".png"));
        ASSERT_TRUE(png.has_value());
        EXPECT_GT(HorizonContrast(*png), 60.0) << name << ": the land melts into the sky";
    }

    // The same run with the frame rate asked for: only its place under the pause button changes,
    // and it does, there where the banner cannot cover it.
    const auto shown = Take(dir / "shown", {"--show-fps"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const auto a = testing::LoadPng(dir / "plain" / "run-grass.png");
    const auto b = testing::LoadPng(dir / "shown" / "run-grass.png");
    ASSERT_TRUE(a && b);
    int corner = 0;
    int elsewhere = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool changed = std::memcmp(a->At(x, y), b->At(x, y), 3) != 0;
            const bool inCorner = x < kWidth / 3 && y > kHeight / 10 && y < kHeight / 5;
            (inCorner ? corner : elsewhere) += changed ? 1 : 0;
        }
    }
    EXPECT_GT(corner, 20) << "--show-fps shows the frame rate under the pause button";
    EXPECT_EQ(elsewhere, 0) << "and nothing else differs: by default it is hidden";
}

}  // namespace
}  // namespace glumo
