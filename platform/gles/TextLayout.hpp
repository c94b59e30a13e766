#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace glumo {

// Turns a label's UTF-8 string into lines of code points that fit a width: words wrap at spaces,
// a word wider than the line breaks between letters, and '\n' always starts a new line. The
// forms that fill a caller's buffers allocate nothing once those have grown to the text.
class TextLayout {
public:
    // The advance of a code point, in the same unit as the width: a function, or a callable
    // that outlives the call it is passed to (it is referred to, not copied, so no allocation).
    class Advance {
    public:
        Advance(float (*function)(char32_t)) : function_(function) {}  // NOLINT: converts on purpose
        template <class F>
        requires(!std::is_function_v<F> && !std::is_same_v<std::remove_cvref_t<F>, Advance> &&
                 std::is_invocable_r_v<float, const F&, char32_t>)
            Advance(const F& callable)  // NOLINT: converts on purpose
            : object_(&callable), call_([](const void* object, char32_t c) -> float {
                  return (*static_cast<const F*>(object))(c);
              }) {}
        float operator()(char32_t c) const { return function_ != nullptr ? function_(c) : call_(object_, c); }

    private:
        float (*function_)(char32_t) = nullptr;
        const void* object_ = nullptr;
        float (*call_)(const void*, char32_t) = nullptr;
    };

    // Wrapped lines, their code points kept end to end in one string.
    class Lines {
    public:
        [[nodiscard]] std::size_t size() const { return ends_.size(); }
        [[nodiscard]] std::u32string_view operator[](std::size_t i) const {
            const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
            return std::u32string_view(text_).substr(begin, ends_[i] - begin);
        }

    private:
        friend class TextLayout;
        std::u32string text_;
        std::vector<std::size_t> ends_;  // where each line ends in text_
    };

    // Code points of a UTF-8 string; each byte that does not start a valid sequence becomes U+FFFD.
    [[nodiscard]] static std::u32string Decode(std::string_view utf8);
    // The same into `out`, emptied first.
    static void Decode(std::string_view utf8, std::u32string& out);
    // The lines, without the spaces at which they broke; a width that is not positive never wraps.
    [[nodiscard]] static std::vector<std::u32string> Wrap(std::u32string_view text, float maxWidth,
                                                          Advance advance);
    // The same into `out`, emptied first.
    static void Wrap(std::u32string_view text, float maxWidth, Advance advance, Lines& out);
    // The summed advances of a line.
    [[nodiscard]] static float Width(std::u32string_view line, Advance advance);
};

}  // namespace glumo
