/*
 * Turns one frame's laid-out interface into quads in window pixels and hands them to the batch.
 * Draw adds the graphics back to front, then the focus frame, then the overlays, and flushes last;
 * the batch keeps the look of that order, so what is added later covers what came before. An image
 * becomes at most one quad, while labels and overlay texts share AddText, which asks the atlas for
 * a whole shaped run or for single glyphs. Its scratch members decoded_ and lines_ are overwritten
 * by the next counter, so nothing in them lasts from one text to another.
 */
#include "platform/gles/UiRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "platform/gles/OverlayLayout.hpp"
#include "platform/gles/TextLayout.hpp"

namespace glumo {

namespace {

constexpr glm::vec4 kPanelColour{0.07f, 0.07f, 0.09f, 1.0f};  // an advert covers the game
constexpr glm::vec4 kPanelText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kCloseColour{0.85f, 0.85f, 0.88f, 1.0f};
constexpr glm::vec4 kCloseText{0.1f, 0.1f, 0.12f, 1.0f};
constexpr glm::vec4 kBannerColour{0.16f, 0.17f, 0.2f, 0.95f};
constexpr glm::vec4 kBannerEdge{0.95f, 0.75f, 0.2f, 1.0f};
constexpr glm::vec4 kNoticeColour{0.1f, 0.1f, 0.12f, 0.88f};
constexpr glm::vec4 kFocusColour{1.0f, 0.93f, 0.35f, 1.0f};
constexpr glm::vec4 kFocusEdge{0.0f, 0.0f, 0.0f, 0.55f};

// The tint of the nearest button on the object or above it: the one a touch there would press.
glm::vec4 ButtonTint(const GameObject& object) {
    const Button* button = Button::NearestTo(object);
    // White leaves the graphic's own colour unchanged, because tints are multiplied in.
    return button != nullptr ? button->tint() : glm::vec4(1.0f);
}

bool UpperRow(TextAlignment a) {
    return a == TextAlignment::UpperLeft || a == TextAlignment::UpperCenter || a == TextAlignment::UpperRight;
}
bool LowerRow(TextAlignment a) {
    return a == TextAlignment::LowerLeft || a == TextAlignment::LowerCenter || a == TextAlignment::LowerRight;
}
bool LeftColumn(TextAlignment a) {
    return a == TextAlignment::UpperLeft || a == TextAlignment::MiddleLeft || a == TextAlignment::LowerLeft;
}
bool RightColumn(TextAlignment a) {
    return a == TextAlignment::UpperRight || a == TextAlignment::MiddleRight ||
           a == TextAlignment::LowerRight;
}

// Counters (the score, the gem count, a countdown) change from frame to frame and are drawn glyph
// by glyph; any other text is drawn as a whole shaped run, kerned and wrapped by SDL2_ttf.
bool Counter(std::string_view text) {
    // "12:30" and "+1,250" are counters; a single letter or a line break makes the text a shaped
    // run.
    return text.find_first_not_of("0123456789 .,:+-") == std::string_view::npos;
}

TextAtlas::Align RunAlign(TextAlignment a) {
    return LeftColumn(a)    ? TextAtlas::Align::Left
           : RightColumn(a) ? TextAtlas::Align::Right
                            : TextAtlas::Align::Center;
}

}  // namespace

UiRenderer::UiRenderer(Log& log, GlCalls& calls, std::future<FontLocator::Faces> faces)
    : atlas_(log, calls, std::move(faces)), batch_(log, calls) {}

void UiRenderer::Draw(const UiDrawList& list, const Overlays& overlays, glm::ivec2 size) {
    atlas_.BeginFrame(size);
    for (const Graphic* graphic : list.graphics) {
        if (!graphic->isActiveAndEnabled()) continue;  // hidden by a handler since the layout
        const glm::vec4 tint = ButtonTint(graphic->gameObject());
        // A graphic that is neither an image nor a text adds nothing.
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            AddImage(*image, tint);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            AddLabel(*text, tint);
        }
    }
    if (list.focused != nullptr) AddFocusRing(*list.focused);
    AddOverlays(overlays, glm::vec2(size));
    // Nothing reaches the GPU before this call, and the glyph quads hold coordinates in this
    // texture, so it comes after all the text has been added.
    batch_.Flush(size, atlas_.texture());
}

void UiRenderer::AddFocusRing(const Button& button) {
    const auto* rect = button.gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    const auto corners = rect->WorldCorners();
    // The smallest upright box around the four corners, so a turned button still gets an upright
    // frame.
    glm::vec2 low(corners[0]);
    glm::vec2 high(corners[0]);
    for (const glm::vec3& corner : corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    // A frame just outside the button, thick enough to see from the sofa, with a dark edge that
    // keeps it visible on light buttons and a light sky alike.
    const float side = std::min(high.x - low.x, high.y - low.y);
    // Six per cent of the shorter side within 3 to 10 pixels: a side of 100 gives 6, a side of 40
    // gives 3 and a side of 200 gives 10.
    const float thickness = std::clamp(side * 0.06f, 3.0f, 10.0f);
    // Four strips just inside min and max. The side strips are shortened by t at both ends, so no
    // corner is covered twice; with the half-transparent kFocusEdge a double cover would show as
    // darker squares.
    const auto frame = [this](glm::vec2 min, glm::vec2 max, float t, glm::vec4 colour) {
        batch_.AddRect(min, glm::vec2(max.x - min.x, t), colour);
        batch_.AddRect(glm::vec2(min.x, max.y - t), glm::vec2(max.x - min.x, t), colour);
        batch_.AddRect(glm::vec2(min.x, min.y + t), glm::vec2(t, max.y - min.y - 2.0f * t), colour);
        batch_.AddRect(glm::vec2(max.x - t, min.y + t), glm::vec2(t, max.y - min.y - 2.0f * t), colour);
    };
    const glm::vec2 gap(thickness * 0.6f);
    // The dark frame starts 2 pixels further out and is 4 thicker, so it shows 2 pixels on either
    // side of the bright one drawn over it. With a thickness of 5 the gap is 3: the bright frame
    // lies 3 to 8 pixels outside the button, the dark one 1 to 10.
    frame(low - gap - glm::vec2(thickness + 2.0f), high + gap + glm::vec2(thickness + 2.0f), thickness + 4.0f,
          kFocusEdge);
    frame(low - gap - glm::vec2(thickness), high + gap + glm::vec2(thickness), thickness, kFocusColour);
}

void UiRenderer::AddImage(const Image& image, glm::vec4 tint) {
    const RectTransform* rect = image.rectTransform();
    if (rect == nullptr) return;
    const Rect r = rect->rect();
    // A mirrored object has a negative scale; the absolute value keeps the half sizes positive,
    // while the mirroring itself stays in the world corners.
    const glm::vec3 scale = glm::abs(image.transform().lossyScale());
    const glm::vec2 half = r.size * 0.5f * glm::vec2(scale);
    // Written as a negation so that a NaN size is turned away along with an empty one.
    if (!(half.x > 0.0f && half.y > 0.0f)) return;
    const auto corners = rect->WorldCorners();
    UiBatch::Quad q;
    for (std::size_t i = 0; i < 4; ++i) q.corners[i] = glm::vec2(corners[i]);
    // Same corner order as q.corners: lower left, upper left, upper right, lower right. The two
    // must agree, or the shape is evaluated at the wrong place in the quad.
    q.local = {-half, glm::vec2(-half.x, half.y), half, glm::vec2(half.x, -half.y)};
    q.uv = {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
    q.colour = image.color * tint;
    // The cast goes by number, so the image's shape values must stay in step with UiBatch::Kind,
    // where Rectangle is 0 and Ring is 3. The fill method and origin are passed by number in the
    // same way.
    q.kind = static_cast<UiBatch::Kind>(static_cast<int>(image.shape));
    q.fillMethod = static_cast<int>(image.fillMethod);
    q.fillAmount = image.fillAmount();
    q.fillOrigin = static_cast<int>(image.fillOrigin);
    q.clockwise = image.fillClockwise;
    q.halfSize = half;
    // A quad has a single radius for both axes, so under uneven scaling the smaller scale is used.
    q.cornerRadius = std::max(image.cornerRadius, 0.0f) * std::min(scale.x, scale.y);
    // The image gives the ring's thickness as a fraction of the shorter half side, the quad wants
    // pixels: 0.2 of a 50 by 30 half size is 6.
    q.ringThickness = std::clamp(image.ringThickness, 0.0f, 1.0f) * std::min(half.x, half.y);
    batch_.Add(q);
}

void UiRenderer::AddLabel(const Text& text, glm::vec4 tint) {
    const RectTransform* rect = text.rectTransform();
    if (rect == nullptr || text.text.empty()) return;
    const glm::vec3 scale = glm::abs(text.transform().lossyScale());
    AddText(text.text, rect->rect(), text.transform().WorldMatrix(), glm::vec2(scale),
            static_cast<float>(text.fontSize), text.alignment, text.bold, text.color * tint);
}

void UiRenderer::AddText(std::string_view text, const Rect& box, const glm::mat4& toWorld,
                         glm::vec2 pixelsPerUnit, float fontUnits, TextAlignment alignment, bool bold,
                         glm::vec4 colour) {
    float wanted = fontUnits * pixelsPerUnit.y;
    // Text under one pixel high is dropped, and so are NaN and infinite sizes. Passing this also
    // means that neither component of pixelsPerUnit is zero, which toScreen relies on when it
    // divides by them.
    if (!(wanted >= 1.0f) || !(pixelsPerUnit.x > 0.0f) || !std::isfinite(wanted)) return;
    int pixelSize = TextAtlas::ClampSize(wanted);
    // Past the largest rasterised size the glyphs are stretched rather than cut down.
    float stretch = wanted / static_cast<float>(pixelSize);
    // Captures pixelSize and stretch by reference, so after the shrinking loop below changes them
    // the same function measures at the new size. A glyph the atlas cannot give counts as zero
    // wide, matching the drawing loop, which skips it without moving the pen.
    const auto advance = [&](char32_t c) {
        const auto glyph = atlas_.GetGlyph(c, pixelSize, bold);
        return glyph ? glyph->advance * stretch : 0.0f;
    };
    const glm::vec2 boxPixels = box.size * pixelsPerUnit;
    // Layout runs downwards from the top while the box's space has y up, hence the subtraction.
    // For a box from (0, 0) to (100, 50) at 2 pixels a unit, 20 right and 10 down is the local
    // point (10, 45).
    const auto toScreen = [&](float px, float py) {  // pixels right of and below the box's upper left
        const glm::vec4 local(box.min.x + px / pixelsPerUnit.x, box.max().y - py / pixelsPerUnit.y, 0.0f,
                              1.0f);
        return glm::vec2(toWorld * local);
    };
    if (!Counter(text)) {
        // The run is rasterised before stretching, so the wrap width is taken back to that scale:
        // a 300 pixel box at a stretch of 1.5 wraps at 200.
        const int wrap = static_cast<int>(std::floor(boxPixels.x / stretch));
        if (const auto run = atlas_.GetRun(text, pixelSize, bold, std::max(wrap, 1), RunAlign(alignment))) {
            const glm::vec2 size = run->extent * stretch;
            const float x0 = LeftColumn(alignment)    ? 0.0f
                             : RightColumn(alignment) ? boxPixels.x - size.x
                                                      : (boxPixels.x - size.x) * 0.5f;
            // A block taller than its box gets a negative start: 60 pixels in a box of 40 begin at
            // -10 when centred and at -20 when aligned to the bottom.
            const float y0 = UpperRow(alignment)   ? 0.0f
                             : LowerRow(alignment) ? boxPixels.y - size.y
                                                   : (boxPixels.y - size.y) * 0.5f;
            if (!(run->size.x > 0.0f)) return;  // no ink
            // The quad covers the ink only, placed where it sits in the aligned picture.
            const glm::vec2 low = glm::vec2(x0, y0) + run->offset * stretch;
            const glm::vec2 high = low + run->size * stretch;
            UiBatch::Quad q;
            // Here y counts downwards, so high.y is the lower edge; it is paired with uvMax.y to
            // keep the text upright.
            q.corners = {toScreen(low.x, high.y), toScreen(low.x, low.y), toScreen(high.x, low.y),
                         toScreen(high.x, high.y)};
            q.uv = {glm::vec2(run->uvMin.x, run->uvMax.y), run->uvMin, glm::vec2(run->uvMax.x, run->uvMin.y),
                    run->uvMax};
            q.colour = colour;
            q.kind = UiBatch::Kind::Glyph;
            batch_.Add(q);
        }
        // A run the atlas could not supply is left out for this frame; there is no fallback to
        // single glyphs.
        return;
    }
    TextLayout::Decode(text, decoded_);
    // A number reads whole: one wider than its box is drawn smaller rather than broken.
    if (decoded_.find(U'\n') == std::u32string::npos) {
        // A size of 40 that measures 125 in a box of 100 becomes 40 * 100 / 125 * 0.98 = 31.36.
        // Widths need not shrink exactly in step with the size, so the result is measured again,
        // up to three times, and never goes below one pixel.
        for (int tries = 0; tries < 3; ++tries) {
            const float width = TextLayout::Width(decoded_, advance);
            if (!(width > boxPixels.x) || !(boxPixels.x > 0.0f)) break;
            const float smaller = wanted * boxPixels.x / width * 0.98f;
            if (!(smaller >= 1.0f)) break;
            wanted = smaller;
            pixelSize = TextAtlas::ClampSize(wanted);
            stretch = wanted / static_cast<float>(pixelSize);
        }
    }
    TextLayout::Wrap(decoded_, boxPixels.x, advance, lines_);
    // Read after the loop above, since the line height must belong to the final pixelSize.
    const TextAtlas::LineMetrics metrics = atlas_.Metrics(pixelSize, bold);
    const float lineHeight = metrics.height * stretch;
    const float total = lineHeight * static_cast<float>(lines_.size());
    float top = UpperRow(alignment)   ? 0.0f
                : LowerRow(alignment) ? boxPixels.y - total
                                      : (boxPixels.y - total) * 0.5f;

    for (std::size_t l = 0; l < lines_.size(); ++l) {
        const std::u32string_view line = lines_[l];
        const float width = TextLayout::Width(line, advance);
        float pen = LeftColumn(alignment)    ? 0.0f
                    : RightColumn(alignment) ? boxPixels.x - width
                                             : (boxPixels.x - width) * 0.5f;
        for (const char32_t c : line) {
            const auto glyph = atlas_.GetGlyph(c, pixelSize, bold);
            if (!glyph) continue;
            // A glyph with no width to draw adds no quad but still moves the pen.
            if (glyph->size.x > 0.0f) {
                const float x0 = pen + glyph->offset.x * stretch;
                const float y0 = top + glyph->offset.y * stretch;
                const float x1 = x0 + glyph->size.x * stretch;
                const float y1 = y0 + glyph->size.y * stretch;
                UiBatch::Quad q;
                q.corners = {toScreen(x0, y1), toScreen(x0, y0), toScreen(x1, y0), toScreen(x1, y1)};
                q.uv = {glm::vec2(glyph->uvMin.x, glyph->uvMax.y), glyph->uvMin,
                        glm::vec2(glyph->uvMax.x, glyph->uvMin.y), glyph->uvMax};
                q.colour = colour;
                q.kind = UiBatch::Kind::Glyph;
                batch_.Add(q);
            }
            pen += glyph->advance * stretch;
        }
        top += lineHeight;
    }
}

void UiRenderer::AddOverlays(const Overlays& overlays, glm::vec2 screen) {
    // Overlay boxes are already in window pixels, so their text needs no transform and one unit is
    // one pixel.
    const glm::mat4 identity(1.0f);
    const glm::vec2 onePixel(1.0f);

    if (const std::optional<Rect>& banner = overlays.banner) {
        const Rect& strip = *banner;
        // The edge all round, two pixels wide, and the strip in the colour it blends to over the
        // edge: each pixel drawn once.
        constexpr float kEdge = 2.0f;
        // The edge lies outside the strip: one at (10, 10) of 300 by 50 gets bars 304 wide
        // starting at (8, 8) and (8, 60), and side bars only as tall as the strip, so the corners
        // are not drawn twice.
        const glm::vec2 outer = strip.min - glm::vec2(kEdge);
        const glm::vec2 width(strip.size.x + 2.0f * kEdge, kEdge);
        batch_.AddRect(outer, width, kBannerEdge);
        batch_.AddRect(glm::vec2(outer.x, strip.max().y), width, kBannerEdge);
        batch_.AddRect(glm::vec2(outer.x, strip.min.y), glm::vec2(kEdge, strip.size.y), kBannerEdge);
        batch_.AddRect(glm::vec2(strip.max().x, strip.min.y), glm::vec2(kEdge, strip.size.y), kBannerEdge);
        // The banner colour's alpha serves only as the mixing weight: red is 0.05 * 0.95 + 0.95 *
        // 0.16, about 0.2, and the face itself is opaque.
        const glm::vec4 face(glm::mix(glm::vec3(kBannerEdge), glm::vec3(kBannerColour), kBannerColour.a),
                             1.0f);
        batch_.AddRect(strip.min, strip.size, face);
        AddText("Test banner advert", strip, identity, onePixel, strip.height() * 0.36f,
                TextAlignment::MiddleCenter, false, kPanelText);
    }

    if (overlays.shareNotice) {
        const Rect box = OverlayLayout::Notice(screen);
        batch_.AddRect(box.min, box.size, kNoticeColour, UiBatch::Kind::RoundedRectangle, 14.0f);
        // The inset matches the corner radius, 14 pixels on each side, hence 28 off the size.
        const Rect inner{box.min + glm::vec2(14.0f), box.size - glm::vec2(28.0f)};
        AddText(*overlays.shareNotice, inner, identity, onePixel, OverlayLayout::TextSize(screen, 0.035f),
                TextAlignment::MiddleCenter, false, kPanelText);
    }

    // What the player should know about their saved progress, in the same kind of box.
    if (overlays.storeNotice) {
        const Rect box = OverlayLayout::StoreNotice(screen);
        batch_.AddRect(box.min, box.size, kNoticeColour, UiBatch::Kind::RoundedRectangle, 14.0f);
        const Rect inner{box.min + glm::vec2(14.0f), box.size - glm::vec2(28.0f)};
        AddText(*overlays.storeNotice, inner, identity, onePixel, OverlayLayout::TextSize(screen, 0.035f),
                TextAlignment::MiddleCenter, false, kPanelText);
    }

    if (overlays.rewardedSecondsLeft) {
        // Opaque and as large as the screen, so it hides everything added before it, banner and
        // notices included.
        batch_.AddRect(glm::vec2(0.0f), screen, kPanelColour);
        AddText("Rewarded advert", OverlayLayout::AdvertTitle(screen), identity, onePixel,
                OverlayLayout::TextSize(screen, 0.06f), TextAlignment::MiddleCenter, true, kPanelText);
        const Rect countdown = OverlayLayout::AdvertCountdown(screen);
        // AddRect takes the ring's thickness in pixels, not as the fraction an Image holds: a
        // width of 200 gives 10.
        batch_.AddRect(countdown.min, countdown.size, glm::vec4(1.0f, 1.0f, 1.0f, 0.9f), UiBatch::Kind::Ring,
                       0.0f, countdown.width() * 0.05f);
        // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once no time is left.
        const int seconds = static_cast<int>(std::ceil(*overlays.rewardedSecondsLeft));
        AddText(std::to_string(seconds), countdown, identity, onePixel, countdown.height() * 0.45f,
                TextAlignment::MiddleCenter, true, kPanelText);
        const Rect close = OverlayLayout::AdvertClose(screen);
        batch_.AddRect(close.min, close.size, kCloseColour, UiBatch::Kind::Ellipse);
        AddText("X", close, identity, onePixel, close.height() * 0.5f, TextAlignment::MiddleCenter, true,
                kCloseText);
    }
}

}  // namespace glumo
