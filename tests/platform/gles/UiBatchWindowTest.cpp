// The interface batch draws its quads in fewer runs than the order they came in, and the picture
// is the one drawn quad by quad in that order: overlapping quads keep their order, blended and
// opaque, plain, soft-edged and filled alike. Needs a display (scripts/test runs it under Xvfb).
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "engine/log/Log.hpp"
#include "platform/gles/GlCalls.hpp"
#include "platform/gles/UiBatch.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "tests/platform/sdl/WindowSupport.hpp"

namespace glumo {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;

struct UiBatchWindowTest : ::testing::Test {
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    std::unique_ptr<SdlPlatform> platform;

    void SetUp() override {
        if (!testing::HaveDisplay()) GTEST_SKIP() << "no display; scripts/test runs window tests under Xvfb";
        platform = std::make_unique<SdlPlatform>(log);
        ASSERT_TRUE(platform->Open(kWidth, kHeight));  // its context is current from here
    }

    // Clears the window's back buffer, lets `add` fill the batch (flushing when it likes), flushes
    // and reads the pixels back.
    std::vector<std::uint8_t> Draw(UiBatch& batch, const std::function<void()>& add) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        add();
        batch.Flush({kWidth, kHeight}, 0);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth * kHeight * 4));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
};

TEST_F(UiBatchWindowTest, QuadsJoinedIntoRunsDrawThePictureOfTheirOrder) {
    using Kind = UiBatch::Kind;
    struct Shape {
        glm::vec2 min;
        glm::vec2 size;
        glm::vec4 colour;
        Kind kind;
        float radius;
        float fill;  // below 1: a radial fill of that amount
    };
    // Buttons apart from each other (an edge, a middle and a label each), two of them overlapped
    // by a see-through panel and a filled ring that must still come after them, and a plain
    // opaque strip across everything at the end.
    std::vector<Shape> shapes;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 2; ++column) {
            const glm::vec2 at(12.0f + 114.0f * static_cast<float>(column),
                               12.0f + 72.0f * static_cast<float>(row));
            shapes.push_back(
                {at, {100.0f, 60.0f}, {0.9f, 0.5f, 0.2f, 1.0f}, Kind::RoundedRectangle, 12.0f, 1.0f});
            shapes.push_back({at + glm::vec2(20.0f, 20.0f),
                              {60.0f, 20.0f},
                              {1.0f, 1.0f, 1.0f, 1.0f},
                              Kind::Rectangle,
                              0.0f,
                              1.0f});
            shapes.push_back({at + glm::vec2(70.0f, 10.0f),
                              {24.0f, 24.0f},
                              {0.1f, 0.2f, 0.9f, 0.8f},
                              Kind::Ellipse,
                              0.0f,
                              1.0f});
        }
    }
    shapes.push_back(
        {{40.0f, 40.0f}, {160.0f, 90.0f}, {0.0f, 0.0f, 0.0f, 0.5f}, Kind::RoundedRectangle, 20.0f, 1.0f});
    shapes.push_back({{90.0f, 60.0f}, {70.0f, 70.0f}, {0.3f, 1.0f, 0.4f, 0.9f}, Kind::Ring, 0.0f, 0.6f});
    shapes.push_back(
        {{0.0f, 150.0f}, {240.0f, 16.0f}, {0.6f, 0.1f, 0.6f, 1.0f}, Kind::Rectangle, 0.0f, 1.0f});

    GlCalls calls;
    UiBatch batch(log, calls);
    const auto add = [&batch](const Shape& s) {
        UiBatch::Quad q;
        const glm::vec2 max = s.min + s.size;
        const glm::vec2 half = s.size * 0.5f;
        q.corners = {s.min, glm::vec2(s.min.x, max.y), max, glm::vec2(max.x, s.min.y)};
        q.local = {-half, glm::vec2(-half.x, half.y), half, glm::vec2(half.x, -half.y)};
        q.uv = {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
        q.colour = s.colour;
        q.kind = s.kind;
        q.fillMethod = s.fill < 1.0f ? 3 : 0;
        q.fillAmount = s.fill;
        q.halfSize = half;
        q.cornerRadius = s.radius;
        q.ringThickness = s.kind == Kind::Ring ? 8.0f : 0.0f;
        batch.Add(q);
    };

    calls.BeginFrame();
    const std::vector<std::uint8_t> oneByOne = Draw(batch, [&] {
        for (const Shape& s : shapes) {
            add(s);
            batch.Flush({kWidth, kHeight}, 0);
        }
    });
    const int drawsOneByOne = calls.counts().draws;
    calls.BeginFrame();
    const std::vector<std::uint8_t> joined = Draw(batch, [&] {
        for (const Shape& s : shapes) add(s);
    });
    const int drawsJoined = calls.counts().draws;

    EXPECT_EQ(joined, oneByOne) << "the same picture to the byte";
    EXPECT_LE(drawsJoined, 6) << "a run per kind before the panel, and the few the overlaps need after it";
    EXPECT_GT(drawsOneByOne, 3 * drawsJoined);
}

// A bar filled to nothing, a gauge's empty segment and a fully transparent panel colour no pixel:
// they are not drawn at all, and the picture is the one without them.
TEST_F(UiBatchWindowTest, QuadsThatColourNothingAreLeftOut) {
    GlCalls calls;
    UiBatch batch(log, calls);
    const auto visible = [&batch] {
        batch.AddRect({30.0f, 40.0f}, {120.0f, 50.0f}, {0.9f, 0.5f, 0.2f, 1.0f});
    };
    calls.BeginFrame();
    const std::vector<std::uint8_t> alone = Draw(batch, visible);
    ASSERT_EQ(calls.counts().draws, 1);

    const auto filled = [&batch](glm::vec2 min, UiBatch::Kind kind, int method, float amount) {
        UiBatch::Quad q;
        const glm::vec2 half(40.0f, 30.0f);
        const glm::vec2 max = min + 2.0f * half;
        q.corners = {min, glm::vec2(min.x, max.y), max, glm::vec2(max.x, min.y)};
        q.local = {-half, glm::vec2(-half.x, half.y), half, glm::vec2(half.x, -half.y)};
        q.uv = {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
        q.colour = {0.3f, 1.0f, 0.4f, 1.0f};
        q.kind = kind;
        q.fillMethod = method;
        q.fillAmount = amount;
        q.halfSize = half;
        q.ringThickness = 10.0f;
        batch.Add(q);
    };
    calls.BeginFrame();
    const std::vector<std::uint8_t> withNothings = Draw(batch, [&] {
        filled({100.0f, 60.0f}, UiBatch::Kind::RoundedRectangle, 1, 0.0f);  // across the visible one
        filled({20.0f, 150.0f}, UiBatch::Kind::Ring, 3, 0.0f);
        filled({120.0f, 150.0f}, UiBatch::Kind::Rectangle, 2, -0.5f);
        visible();
        batch.AddRect({0.0f, 0.0f}, {240.0f, 320.0f}, {1.0f, 1.0f, 1.0f, 0.0f},
                      UiBatch::Kind::RoundedRectangle, 16.0f);
    });
    EXPECT_EQ(withNothings, alone) << "the same picture to the byte";
    EXPECT_EQ(calls.counts().draws, 1);
}

// A radial fill of part of a turn is drawn on a quad cut to the box its wedge can reach; the
// picture is the one of the whole quad (here the same quad with its corners listed from the
// opposite one, which is drawn whole), for every origin, both ways round, on a turned quad.
TEST_F(UiBatchWindowTest, AWedgeCutToItsBoxDrawsTheWholeQuadsPicture) {
    GlCalls calls;
    UiBatch batch(log, calls);
    const auto ring = [&batch](glm::vec2 min, int origin, bool clockwise, float amount, bool whole) {
        UiBatch::Quad q;
        const glm::vec2 half(33.0f, 33.0f);
        const glm::vec2 max = min + 2.0f * half;
        q.local = {-half, glm::vec2(-half.x, half.y), half, glm::vec2(half.x, -half.y)};
        // Turned by a fifth of a right angle about its centre, as a gauge's segments are.
        const glm::vec2 centre = (min + max) * 0.5f;
        const float c = std::cos(0.314f);
        const float s = std::sin(0.314f);
        for (std::size_t i = 0; i < 4; ++i) {
            const glm::vec2 l = q.local[i];
            q.corners[i] = centre + glm::vec2(c * l.x - s * l.y, s * l.x + c * l.y);
        }
        q.uv = {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
        if (whole) {
            std::rotate(q.corners.begin(), q.corners.begin() + 2, q.corners.end());
            std::rotate(q.local.begin(), q.local.begin() + 2, q.local.end());
            std::rotate(q.uv.begin(), q.uv.begin() + 2, q.uv.end());
        }
        q.colour = {0.3f, 1.0f, 0.4f, 0.9f};
        q.kind = UiBatch::Kind::Ring;
        q.fillMethod = 3;
        q.fillAmount = amount;
        q.fillOrigin = origin;
        q.clockwise = clockwise;
        q.halfSize = half;
        q.ringThickness = 12.0f;
        batch.Add(q);
    };
    const float amounts[] = {0.03f, 0.2f, 0.45f};
    const auto all = [&](bool whole) {
        for (int origin = 0; origin < 4; ++origin) {
            for (int way = 0; way < 2; ++way) {
                for (int a = 0; a < 3; ++a) {
                    const glm::vec2 at(3.0f + 79.0f * static_cast<float>(a),
                                       3.0f + 40.0f * static_cast<float>(origin * 2 + way));
                    ring(at, origin, way == 1, amounts[a], whole);
                }
            }
        }
    };
    const std::vector<std::uint8_t> cut = Draw(batch, [&] { all(false); });
    const std::vector<std::uint8_t> whole = Draw(batch, [&] { all(true); });
    // Listing the corners from the other end rounds an edge pixel here and there by a step on its
    // own (as it does with fills the cut leaves whole); a wedge's pixel lost to the cut would be
    // off by far more.
    ASSERT_EQ(cut.size(), whole.size());
    int differ = 0;
    int most = 0;
    for (std::size_t i = 0; i < cut.size(); ++i) {
        const int step = std::abs(static_cast<int>(cut[i]) - static_cast<int>(whole[i]));
        differ += step > 0 ? 1 : 0;
        most = std::max(most, step);
    }
    EXPECT_LE(most, 1);
    EXPECT_LE(differ, 12);
}

}  // namespace
}  // namespace glumo
