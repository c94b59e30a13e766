#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace glumo {

class Log;

// Glyphs of DejaVu Sans (found through fontconfig), rasterised by SDL2_ttf on first use at each
// pixel size and packed into one single-channel texture. When the texture is full it starts
// again empty at the next frame. Without a font, text is not drawn and the log says why once.
class TextAtlas {
public:
    static constexpr int kTextureSize = 1024;
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 160;

    // A glyph in the texture; offsets and sizes in pixels, y down from the top of the line.
    struct Glyph {
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        glm::vec2 offset{0.0f};  // from the pen position at the top of the line to the glyph's corner
        glm::vec2 size{0.0f};    // zero for a blank such as a space
        float advance = 0.0f;
    };
    struct LineMetrics {
        float ascent = 0.0f;
        float height = 0.0f;  // from one line's top to the next
    };

    explicit TextAtlas(Log& log);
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
    // Start of a frame: empties the texture if it ran full during the last one.
    void BeginFrame();
    [[nodiscard]] GLuint texture() const { return texture_; }

private:
    using Key = std::tuple<char32_t, int, bool>;

    TTF_Font* Font(int pixelSize, bool bold);
    std::optional<Glyph> Rasterise(char32_t code, int pixelSize, bool bold);
    void Clear();

    Log& log_;
    std::string regularFile_;
    std::string boldFile_;  // empty: the regular face made bold by SDL2_ttf
    bool ttfStarted_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Glyph> glyphs_;
    GLuint texture_ = 0;
    glm::ivec2 pen_{1, 1};  // where the next glyph goes on the current shelf
    int shelfHeight_ = 0;
    bool full_ = false;
    bool fontErrorReported_ = false;
};

}  // namespace glumo
