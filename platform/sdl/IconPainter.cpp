/*
 * Computes a square picture from formulas alone: each pixel averages a grid of sample points, and
 * each point is coloured by painting background, road, shadow, ball and gem in that order, later
 * shapes over earlier ones. Shapes are placed in the unit square, so they keep their proportions
 * at any size. Sample colours carry plain alpha; the sums are weighted by it and divided by it
 * again before they become bytes.
 */
#include "platform/sdl/IconPainter.hpp"

#include <algorithm>
#include <cmath>

namespace glumo {

namespace {

struct Colour {
    float r, g, b, a;
};

Colour Mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Paints `top` over `under` by its own alpha.
Colour Over(Colour under, Colour top) {
    // A shadow of alpha 0.35 over an opaque colour gives 0.35 + 1 * 0.65 = 1, and black on top
    // leaves each channel at 65% of its value.
    const float a = top.a + under.a * (1.0f - top.a);
    // Both layers are fully clear; leaving here keeps the channels from being divided by zero.
    if (a <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
    const auto channel = [&](float t, float u) { return (t * top.a + u * under.a * (1.0f - top.a)) / a; };
    return {channel(top.r, under.r), channel(top.g, under.g), channel(top.b, under.b), a};
}

// The icon at one point of the unit square (x right, y down).
Colour Sample(float x, float y) {
    // The rounded square everything sits on.
    constexpr float kRadius = 0.2f;
    // How far the point lies beyond the inner square that holds the corner circles' centres, zero
    // within it. At x = y = 0.95 both are 0.15, and 0.045 exceeds 0.04, so that corner point is
    // clear.
    const float qx = std::max(std::abs(x - 0.5f) - (0.5f - kRadius), 0.0f);
    const float qy = std::max(std::abs(y - 0.5f) - (0.5f - kRadius), 0.0f);
    if (qx * qx + qy * qy > kRadius * kRadius) return {0.0f, 0.0f, 0.0f, 0.0f};

    constexpr float kHorizon = 0.5f;
    Colour c = y < kHorizon
                   ? Mix({0.33f, 0.62f, 0.96f, 1.0f}, {0.72f, 0.88f, 1.0f, 1.0f}, y / kHorizon)
                   : Mix({0.36f, 0.78f, 0.30f, 1.0f}, {0.22f, 0.58f, 0.20f, 1.0f}, (y - kHorizon) * 2.0f);
    // The road narrows to the horizon, white edges and lane lines on grey.
    if (y >= kHorizon) {
        const float depth = (y - kHorizon) / (1.0f - kHorizon);
        // Half the road's width: 0.04 at the horizon, 0.46 at the bottom edge. The lines are
        // measured as shares of it, so they narrow with the road.
        const float half = 0.04f + depth * 0.42f;
        const float across = (x - 0.5f) / half;
        if (std::abs(across) <= 1.0f) {
            c = {0.45f, 0.46f, 0.5f, 1.0f};
            const float line = 0.06f;
            if (std::abs(across) > 1.0f - line || std::abs(std::abs(across) - 0.33f) < line * 0.5f)
                c = {0.96f, 0.96f, 0.96f, 1.0f};
        }
    }
    // The ball: dark with two light stripes and a shine, and its shadow on the road.
    constexpr float kBallX = 0.5f, kBallY = 0.62f, kBall = 0.2f;
    // Offsets in units of the ellipse's radii, 0.22 across and 0.05 down, around y = 0.81. It is
    // painted before the ball, which then covers part of it.
    const float sx = (x - kBallX) / (kBall * 1.1f), sy = (y - (kBallY + kBall * 0.95f)) / (kBall * 0.25f);
    if (sx * sx + sy * sy < 1.0f) c = Over(c, {0.0f, 0.0f, 0.0f, 0.35f});
    const float bx = (x - kBallX) / kBall, by = (y - kBallY) / kBall;
    if (bx * bx + by * by < 1.0f) {
        // The third part of the unit normal, towards the viewer; the circle test above keeps the
        // root's argument positive. Light comes from the upper left, as y grows downwards.
        const float z = std::sqrt(1.0f - bx * bx - by * by);
        const float light = std::clamp(0.35f + 0.65f * (-0.4f * bx - 0.5f * by + 0.77f * z), 0.0f, 1.0f);
        const bool stripe = std::abs(std::sin((bx * 0.8f + by * 0.6f) * 5.0f)) > 0.75f;
        const float base = stripe ? 0.92f : 0.16f;
        c = {base * light, base * light, base * light * 1.05f, 1.0f};
        const float hx = bx + 0.35f, hy = by + 0.4f;
        if (hx * hx + hy * hy < 0.05f) c = Mix(c, {1.0f, 1.0f, 1.0f, 1.0f}, 0.8f);
    }
    // A gem, a square stood on its corner, in the sky to the right.
    const float gx = std::abs(x - 0.76f), gy = std::abs(y - 0.27f);
    // The sum of the two distances makes the square stand on its corner; the diagonal through its
    // middle splits it into a lighter upper left and a darker lower right.
    if (gx + gy < 0.11f)
        c = (x - 0.76f) + (y - 0.27f) < 0.0f ? Colour{0.55f, 0.95f, 1.0f, 1.0f}
                                             : Colour{0.15f, 0.72f, 0.88f, 1.0f};
    return c;
}

}  // namespace

std::vector<std::uint8_t> IconPainter::Paint(int size) {
    size = std::max(size, 1);
    constexpr int kSamples = 4;  // per side, per pixel
    // Widened before multiplying, so a large size does not overflow int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
            for (int s = 0; s < kSamples * kSamples; ++s) {
                const float x =
                    (static_cast<float>(px) + (static_cast<float>(s % kSamples) + 0.5f) / kSamples) /
                    static_cast<float>(size);
                const float y =
                    (static_cast<float>(py) + (static_cast<float>(s / kSamples) + 0.5f) / kSamples) /
                    static_cast<float>(size);
                const Colour c = Sample(x, y);
                // Weighting by alpha keeps clear samples, which are black, from darkening the
                // edges. With 8 of 16 samples opaque white, r / a is still 1 while the stored
                // alpha is 8 / 16, byte 128.
                r += c.r * c.a;
                g += c.g * c.a;
                b += c.b * c.a;
                a += c.a;
            }
            const std::size_t at = (static_cast<std::size_t>(py) * static_cast<std::size_t>(size) +
                                    static_cast<std::size_t>(px)) *
                                   4;
            const auto byte = [](float v) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            };
            pixels[at + 0] = byte(a > 0.0f ? r / a : 0.0f);
            pixels[at + 1] = byte(a > 0.0f ? g / a : 0.0f);
            pixels[at + 2] = byte(a > 0.0f ? b / a : 0.0f);
            pixels[at + 3] = byte(a / (kSamples * kSamples));
        }
    }
    return pixels;
}

}  // namespace glumo
