/*
 * Draws text into one single-channel texture and remembers where each piece lies, so that a glyph
 * or a whole run is rasterised once and then found by its key. GetGlyph and GetRun look in their
 * caches first; on a miss they take a font from Font, render with SDL2_ttf, trim the picture to
 * its ink and let Pack place it on a shelf. When Pack finds no room it sets full_, new text is
 * refused, and the next BeginFrame empties texture and caches together. The GL calls need a
 * current context, in the constructor and destructor too.
 */
#include "platform/gles/TextAtlas.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/log/Log.hpp"
#include "platform/gles/FontLocator.hpp"
#include "platform/gles/GlCalls.hpp"

namespace glumo {

namespace {
constexpr int kPadding = 1;     // keeps neighbours from bleeding in when sampled linearly
constexpr int kBlankRows = 64;  // rows of the texture blanked by one upload
// Clear blanks whole bands, so a side that is no multiple of the band would make the last upload
// run past the texture.
static_assert(TextAtlas::kSmallTexture % kBlankRows == 0 && TextAtlas::kLargeTexture % kBlankRows == 0);
}  // namespace

TextAtlas::TextAtlas(Log& log, GlCalls& calls, std::future<FontLocator::Faces> faces)
    : log_(log), calls_(calls) {
    if (TTF_Init() != 0) {
        log_.Error("text: SDL2_ttf cannot start ({}); the interface's text is not drawn", TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    // get() waits for a search already under way; without a valid future the search runs here.
    // Entry 0 is the regular face and entry 1 the bold one.
    const FontLocator::Faces files = faces.valid() ? faces.get() : FontLocator::FindInterfaceFaces(log_);
    if (files.size() < 2 || !files[0]) return;
    regularFile_ = *files[0];
    // A bold file equal to the regular one is left out, so that Font makes the bold by style
    // instead of drawing both weights alike.
    if (const std::optional<std::string>& bold = files[1]; bold && *bold != regularFile_) boldFile_ = *bold;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The default minifying filter expects mipmaps, which are not made here, so it has to be
    // replaced for the texture to be usable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Its storage is made at the first frame, at the side the screen asks for.
    log_.Info("text: using {}", regularFile_);
}

// Fonts are closed before TTF_Quit, which runs only if TTF_Init succeeded.
TextAtlas::~TextAtlas() {
    for (Face& face : faces_) {
        if (face.font != nullptr) TTF_CloseFont(face.font);
    }
    if (texture_ != 0) glDeleteTextures(1, &texture_);
    if (ttfStarted_) TTF_Quit();
}

int TextAtlas::ClampSize(float pixels) {
    // Rounding a NaN or an infinity to an integer gives no defined value, so these take the
    // smallest size.
    if (!std::isfinite(pixels)) return kMinPixelSize;
    return std::clamp(static_cast<int>(std::lround(pixels)), kMinPixelSize, kMaxPixelSize);
}

// Caches and texture must be emptied together: a cached glyph holds coordinates into the old
// picture. The line metrics stay, as they do not depend on the texture.
void TextAtlas::Clear() {
    glyphs_.clear();
    runs_.clear();
    pen_ = {kPadding, kPadding};
    shelfHeight_ = 0;
    full_ = false;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage made from a null pointer has undefined contents, and the padding between glyphs must
    // read as zero.
    calls_.TexImage2D(GL_R8, side_, side_, GL_RED, nullptr);
    // Blanked band by band from one small zeroed band, so the texture's bytes are not made a
    // second time on the CPU (where the heap would keep them).
    static const std::array<std::uint8_t, static_cast<std::size_t>(kLargeTexture) * kBlankRows> blank{};
    for (int y = 0; y < side_; y += kBlankRows)
        calls_.TexSubImage2D(0, y, side_, kBlankRows, GL_RED, blank.data());
}

// A software renderer keeps the texture in the program's memory: a phone-sized screen's text
// needs a quarter of the large one's 4 MiB.
void TextAtlas::BeginFrame(glm::ivec2 size) {
    if (texture_ == 0) return;
    // Widened before multiplying so that a large size cannot overflow an int; a negative side
    // counts as zero.
    const long long pixels = static_cast<long long>(std::max(size.x, 0)) * std::max(size.y, 0);
    const int side = pixels <= kSmallScreenPixels ? kSmallTexture : kLargeTexture;
    // A full texture is emptied only here, between frames, so coordinates handed out during a
    // frame stay good until it ends.
    if (side != side_ || full_) {
        side_ = side;
        Clear();
    }
}

// Keeps one open font for each weight and resizes it on demand. The returned font has the asked
// size only until the next call for the same weight with another size.
TTF_Font* TextAtlas::Font(int pixelSize, bool bold) {
    Face& face = faces_[bold ? 1 : 0];
    if (face.font == nullptr) {
        // A file that failed to open is not tried again, which would otherwise happen for each new
        // glyph.
        if (face.failed) return nullptr;
        const std::string& file = bold && !boldFile_.empty() ? boldFile_ : regularFile_;
        face.font = TTF_OpenFont(file.c_str(), pixelSize);
        if (face.font == nullptr) {
            face.failed = true;
            if (!fontErrorReported_)
                log_.Error("text: cannot open {} ({}); that text is not drawn", file, TTF_GetError());
            fontErrorReported_ = true;
            return nullptr;
        }
        // The bold slot has opened the regular file a second time, so the style set here leaves
        // the regular slot's font alone.
        if (bold && boldFile_.empty()) TTF_SetFontStyle(face.font, TTF_STYLE_BOLD);
        face.pixelSize = pixelSize;
    } else if (face.pixelSize != pixelSize) {
        if (TTF_SetFontSize(face.font, pixelSize) != 0) return nullptr;
        face.pixelSize = pixelSize;
    }
    return face.font;
}

TextAtlas::LineMetrics TextAtlas::Metrics(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (const auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    TTF_Font* font = available() ? Font(pixelSize, bold) : nullptr;
    if (font == nullptr) return {static_cast<float>(pixelSize), static_cast<float>(pixelSize)};
    const LineMetrics metrics{static_cast<float>(TTF_FontAscent(font)),
                              static_cast<float>(TTF_FontLineSkip(font))};
    metrics_.emplace(key, metrics);
    return metrics;
}

std::optional<TextAtlas::Glyph> TextAtlas::GetGlyph(char32_t code, int pixelSize, bool bold) {
    if (!available()) return std::nullopt;
    const Key key{code, pixelSize, bold};
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // Text already in the texture is still served when it is full; only new glyphs are turned
    // down.
    if (full_) return std::nullopt;
    std::optional<Glyph> glyph = Rasterise(code, pixelSize, bold);
    if (glyph) glyphs_.emplace(key, *glyph);
    return glyph;
}

// Finds the smallest box holding every pixel with non-zero alpha, both ends included. The caller
// must have locked the surface.
std::optional<TextAtlas::InkBox> TextAtlas::Ink(const SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        Uint32 pixel = 0;
        std::copy_n(row + x * format.BytesPerPixel, std::min<int>(format.BytesPerPixel, 4),
                    reinterpret_cast<std::uint8_t*>(&pixel));
        return static_cast<std::uint8_t>((pixel & format.Amask) >> format.Ashift);
    };
    // Starts inside out: if no pixel has ink, x1 is still -1, which the test after the loops
    // relies on.
    InkBox box{surface.w, surface.h, -1, -1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            box.x0 = std::min(box.x0, x);
            box.x1 = std::max(box.x1, x);
            box.y0 = std::min(box.y0, y);
            box.y1 = std::max(box.y1, y);
        }
    }
    if (box.x1 < 0) return std::nullopt;
    return box;
}

std::optional<TextAtlas::Glyph> TextAtlas::Rasterise(char32_t code, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (font == nullptr) return std::nullopt;
    Uint32 ch = static_cast<Uint32>(code);
    // The question mark is cached under the code that was asked for, so a missing character is
    // looked up in the font once for each size and weight.
    if (TTF_GlyphIsProvided32(font, ch) == 0) ch = U'?';
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(font, ch, &minX, &maxX, &minY, &maxY, &advance) != 0) return std::nullopt;
    Glyph glyph;
    glyph.advance = static_cast<float>(advance);

    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, ch, SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return glyph;  // nothing to draw (a space, a control character)
    SDL_LockSurface(surface);
    // Only the inked part goes into the texture.
    const std::optional<InkBox> ink = Ink(*surface);
    if (!ink) {
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
        return glyph;
    }
    const int x0 = ink->x0;
    const int y0 = ink->y0;
    // The box includes both ends, hence the + 1: ink from 3 to 7 is 5 pixels wide.
    const bool packed = Pack(*surface, x0, y0, ink->x1 - x0 + 1, ink->y1 - y0 + 1, glyph);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    if (!packed) return std::nullopt;
    // SDL2_ttf starts the glyph's picture at the pen, or left of it when the glyph overhangs.
    glyph.offset = glm::vec2(static_cast<float>(std::min(minX, 0) + x0), static_cast<float>(y0));
    return glyph;
}

// Copies the box's alpha into the texture, filling shelves from left to right, each as high as its
// tallest piece. On success it sets the glyph's coordinates and size; offset and advance are the
// caller's. The surface must be locked and the box must lie within it.
bool TextAtlas::Pack(SDL_Surface& surface, int x0, int y0, int w, int h, Glyph& glyph) {
    const SDL_PixelFormat& format = *surface.format;
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + (y0 + y) * surface.pitch;
        for (int x = 0; x < w; ++x) {
            Uint32 pixel = 0;
            std::copy_n(row + (x0 + x) * format.BytesPerPixel, std::min<int>(format.BytesPerPixel, 4),
                        reinterpret_cast<std::uint8_t*>(&pixel));
            ink[static_cast<std::size_t>(y * w + x)] =
                static_cast<std::uint8_t>((pixel & format.Amask) >> format.Ashift);
        }
    }
    if (side_ == 0) {  // asked before any frame: the small side until a frame says otherwise
        side_ = kSmallTexture;
        Clear();
    }
    // With a side of 1024, a pen at x = 1000 and w = 30, 1031 is too far, so a new shelf starts
    // below the tallest piece of this one.
    if (pen_.x + w + kPadding > side_) {
        pen_ = {kPadding, pen_.y + shelfHeight_ + kPadding};
        shelfHeight_ = 0;
    }
    // The width is tested again because a piece wider than the texture does not fit on a fresh
    // shelf either.
    if (w + 2 * kPadding > side_ || pen_.y + h + kPadding > side_) {
        full_ = true;  // emptied at the start of the next frame
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are w bytes with no gap; at the default alignment of 4, GL would step 8 bytes for a row
    // of 5 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    calls_.TexSubImage2D(pen_.x, pen_.y, w, h, GL_RED, ink.data());
    const float size = static_cast<float>(side_);
    glyph.uvMin = glm::vec2(static_cast<float>(pen_.x), static_cast<float>(pen_.y)) / size;
    glyph.uvMax = glm::vec2(static_cast<float>(pen_.x + w), static_cast<float>(pen_.y + h)) / size;
    glyph.size = glm::vec2(static_cast<float>(w), static_cast<float>(h));
    pen_.x += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

std::optional<TextAtlas::Glyph> TextAtlas::GetRun(std::string_view utf8, int pixelSize, bool bold,
                                                  int wrapPixels, Align align) {
    if (!available() || utf8.empty()) return std::nullopt;
    // Negative widths become 0, so they share one cache entry. The view lets the lookup run
    // without copying the text.
    const RunView view{utf8, pixelSize, bold, std::max(wrapPixels, 0), align};
    if (const auto it = runs_.find(view); it != runs_.end()) return it->second;
    if (full_) return std::nullopt;
    TTF_Font* font = Font(pixelSize, bold);
    if (font == nullptr) return std::nullopt;
    // Alignment is a setting of the shared font, so it is set before each rendering, or the
    // previous run's would carry over.
    TTF_SetFontWrappedAlign(font, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER);
    // The copy also gives SDL2_ttf the terminating zero that a string_view does not promise.
    RunKey key{std::string(utf8), pixelSize, bold, std::get<3>(view), align};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(wrapPixels, 0)));
    if (surface == nullptr) return std::nullopt;  // nothing to draw, or text SDL2_ttf refuses
    SDL_LockSurface(surface);
    Glyph run;
    // Advance and extent describe the whole picture, before trimming, so layout does not shift
    // with where the ink happens to lie.
    run.advance = static_cast<float>(surface->w);
    run.extent = glm::vec2(static_cast<float>(surface->w), static_cast<float>(surface->h));
    // Only the ink is kept and drawn: the rest of the picture is see-through pixels that would
    // each cost a texture read and a blend.
    std::optional<InkBox> ink = Ink(*surface);
    if (ink) {
        // One see-through pixel kept round the ink, as the whole picture had it: sampled
        // linearly, the ink's edge bleeds half a pixel into it.
        ink->x0 = std::max(ink->x0 - 1, 0);
        ink->y0 = std::max(ink->y0 - 1, 0);
        ink->x1 = std::min(ink->x1 + 1, surface->w - 1);
        ink->y1 = std::min(ink->y1 + 1, surface->h - 1);
    }
    // A run without ink, such as spaces alone, takes no room but counts as packed, so it is cached
    // with its extent.
    const bool packed =
        !ink || Pack(*surface, ink->x0, ink->y0, ink->x1 - ink->x0 + 1, ink->y1 - ink->y0 + 1, run);
    // Taken after the box has grown by its border, so the trimmed picture lands exactly where it
    // lay in the whole one.
    if (ink) run.offset = glm::vec2(static_cast<float>(ink->x0), static_cast<float>(ink->y0));
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    if (!packed) return std::nullopt;
    runs_.emplace(std::move(key), run);
    return run;
}

}  // namespace glumo
