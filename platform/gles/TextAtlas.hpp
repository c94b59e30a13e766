#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/gles/FontLocator.hpp"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace glumo {

class GlCalls;
class Log;

// Text of DejaVu Sans (found through fontconfig), rasterised by SDL2_ttf on first use and packed
// into one single-channel texture: single glyphs at each pixel size, for counters that change
// every frame, and whole runs of text, shaped, kerned and wrapped by SDL2_ttf's UTF-8 functions,
// for labels. When the texture is full it starts again empty at the next frame. Without a font,
// text is not drawn and the log says why once.
class TextAtlas {
public:
    // The texture's side: the small one on a phone-sized screen of up to kSmallScreenPixels (the
    // whole interface's text takes about 60% of it at 540x960), the large one above.
    static constexpr int kSmallTexture = 1024;
    static constexpr int kLargeTexture = 2048;
    static constexpr int kSmallScreenPixels = 720 * 1008;
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 160;

    // A glyph in the texture; offsets and sizes in pixels, y down from the top of the line.
    struct Glyph {
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        glm::vec2 offset{0.0f};  // from the pen position at the top of the line to the glyph's corner
        glm::vec2 size{0.0f};    // zero for a blank such as a space
        float advance = 0.0f;
        glm::vec2 extent{0.0f};  // a run's whole picture, which its alignment places; its ink is
                                 // the part at offset, of size, that the texture holds
    };
    struct LineMetrics {
        float ascent = 0.0f;
        float height = 0.0f;  // from one line's top to the next
    };

    // With the faces being looked up elsewhere (FontLocator::FindInterfaceFaces), or looked up now.
    TextAtlas(Log& log, GlCalls& calls, std::future<FontLocator::Faces> faces = {});
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    // A font was found and opened.
    [[nodiscard]] bool available() const { return !regularFile_.empty(); }
    // Sizes are clamped to kMinPixelSize..kMaxPixelSize.
    [[nodiscard]] static int ClampSize(float pixels);
    // The glyph of a code point (the font's '?' when it has none); none when there is no font or
    // no room left in the texture this frame.
    [[nodiscard]] std::optional<Glyph> GetGlyph(char32_t code, int pixelSize, bool bold);
    [[nodiscard]] LineMetrics Metrics(int pixelSize, bool bold);
    // How the lines of a run line up.
    enum class Align { Left, Center, Right };
    // A whole run of UTF-8 text, shaped and kerned, wrapped at wrapPixels (0: only at '\n') with
    // its lines aligned; its extent is the picture's (lines x line height high), and only the
    // inked part of it, at offset and of size, is kept and drawn.
    // None without a font, for empty text, or when the texture has no room left this frame.
    [[nodiscard]] std::optional<Glyph> GetRun(std::string_view utf8, int pixelSize, bool bold, int wrapPixels,
                                              Align align);
    // Start of a frame on a screen of `size` pixels: empties the texture if it ran full during
    // the last one, and makes it again at the side that screen asks for when that changed.
    void BeginFrame(glm::ivec2 size);
    [[nodiscard]] GLuint texture() const { return texture_; }

private:
    using Key = std::tuple<char32_t, int, bool>;
    // A run by its text, size, style, wrap and alignment; found by a view of its text, so a
    // look-up copies nothing (the map compares keys as views).
    using RunKey = std::tuple<std::string, int, bool, int, Align>;
    using RunView = std::tuple<std::string_view, int, bool, int, Align>;
    struct RunOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return RunView(a) < RunView(b);
        }
    };

    TTF_Font* Font(int pixelSize, bool bold);
    std::optional<Glyph> Rasterise(char32_t code, int pixelSize, bool bold);
    // The smallest box (inclusive corners) around a locked surface's pixels that are not wholly
    // see-through; none when all are.
    struct InkBox {
        int x0, y0, x1, y1;
    };
    static std::optional<InkBox> Ink(const SDL_Surface& surface);
    // Copies the alpha of a rendered surface's rectangle into the texture; false when full.
    bool Pack(SDL_Surface& surface, int x0, int y0, int w, int h, Glyph& glyph);
    void Clear();

    Log& log_;
    GlCalls& calls_;
    std::string regularFile_;
    std::string boldFile_;  // empty: the regular face made bold by SDL2_ttf
    bool ttfStarted_ = false;
    // One face a style (regular, bold), set to whichever size it is asked for next: a face
    // opened for every size kept about 0.1 MiB each, and a menu asks for a dozen sizes.
    struct Face {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        bool failed = false;  // reported once, not tried again
    };
    std::array<Face, 2> faces_;
    std::map<std::pair<int, bool>, LineMetrics> metrics_;
    std::map<Key, Glyph> glyphs_;
    std::map<RunKey, Glyph, RunOrder> runs_;
    GLuint texture_ = 0;
    int side_ = 0;          // the texture's side; 0 until the first frame says the screen's size
    glm::ivec2 pen_{1, 1};  // where the next glyph goes on the current shelf
    int shelfHeight_ = 0;
    bool full_ = false;
    bool fontErrorReported_ = false;
};

}  // namespace glumo
