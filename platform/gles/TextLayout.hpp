#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace glumo {

// Turns a label's UTF-8 string into lines of code points that fit a width: words wrap at spaces,
// a word wider than the line breaks between letters, and '\n' always starts a new line.
class TextLayout {
public:
    // The advance of a code point, in the same unit as the width.
    using Advance = std::function<float(char32_t)>;

    // Code points of a UTF-8 string; each byte that does not start a valid sequence becomes U+FFFD.
    [[nodiscard]] static std::u32string Decode(std::string_view utf8);
    // The lines, without the spaces at which they broke; a width that is not positive never wraps.
    [[nodiscard]] static std::vector<std::u32string> Wrap(const std::u32string& text, float maxWidth,
                                                          const Advance& advance);
    // The summed advances of a line.
    [[nodiscard]] static float Width(const std::u32string& line, const Advance& advance);
};

}  // namespace glumo
