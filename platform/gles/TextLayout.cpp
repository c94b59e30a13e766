/*
 * Decodes UTF-8 into code points and breaks those into lines, measuring with the advance the
 * caller supplies. The returning forms run the buffer-filling ones on a local buffer. Wrapping is
 * one greedy pass that appends the kept characters to a single string and records each line's end,
 * so a line starts where the previous one ended.
 */
#include "platform/gles/TextLayout.hpp"

namespace glumo {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool Continuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

}  // namespace

std::u32string TextLayout::Decode(std::string_view utf8) {
    std::u32string out;
    Decode(utf8, out);
    return out;
}

void TextLayout::Decode(std::string_view utf8, std::u32string& out) {
    out.clear();
    // Each pass of the loop consumes at least one byte and writes one code point, so the byte
    // count is always room enough.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 0;
        char32_t code = 0;
        // The smallest value that needs this many bytes: C0 80 decodes to 0, below 0x80, and is
        // rejected.
        char32_t minimum = 0;
        if (lead < 0x80u) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0u) == 0xC0u) {
            length = 2;
            code = lead & 0x1Fu;
            minimum = 0x80;
        } else if ((lead & 0xF0u) == 0xE0u) {
            length = 3;
            code = lead & 0x0Fu;
            minimum = 0x800;
        } else if ((lead & 0xF8u) == 0xF0u) {
            length = 4;
            code = lead & 0x07u;
            minimum = 0x10000;
        }
        // Testing the length first keeps the loop below from reading past the end of a truncated
        // sequence.
        bool valid = length > 0 && i + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(utf8[i + k]);
            valid = Continuation(byte);
            // Six bits a byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
            code = (code << 6) | (byte & 0x3Fu);
        }
        // Overlong forms, surrogates and values past Unicode are as broken as a stray byte.
        valid = valid && code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (valid) {
            out.push_back(code);
            i += length;
        } else {
            out.push_back(kReplacement);
            // Only the lead byte is skipped, so E2 82 followed by 'A' gives two replacements and
            // still keeps the 'A'.
            ++i;
        }
    }
}

float TextLayout::Width(std::u32string_view line, Advance advance) {
    float width = 0.0f;
    for (const char32_t c : line) width += advance(c);
    return width;
}

std::vector<std::u32string> TextLayout::Wrap(std::u32string_view text, float maxWidth, Advance advance) {
    Lines lines;
    Wrap(text, maxWidth, advance, lines);
    std::vector<std::u32string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) out.emplace_back(lines[i]);
    return out;
}

// The text must not be a view of out's own lines, which are cleared before it is read.
void TextLayout::Wrap(std::u32string_view text, float maxWidth, Advance advance, Lines& out) {
    out.text_.clear();
    out.ends_.clear();
    std::u32string& written = out.text_;
    std::size_t lineStart = 0;  // where the line in progress begins in written
    float lineWidth = 0.0f;
    const bool wraps = maxWidth > 0.0f;
    const auto lineEmpty = [&] { return written.size() == lineStart; };
    const auto finish = [&] {
        while (!lineEmpty() && written.back() == U' ') {
            lineWidth -= advance(U' ');
            written.pop_back();
        }
        // Recorded even when the line is empty, so consecutive '\n' keep their blank lines.
        out.ends_.push_back(written.size());
        lineStart = written.size();
        lineWidth = 0.0f;
    };

    bool wrapped = false;  // the line in progress began where the previous one wrapped
    const auto wrap = [&] {
        finish();
        wrapped = true;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'\n') {
            finish();
            wrapped = false;
            ++i;
            continue;
        }
        if (text[i] == U' ') {
            // Spaces the author typed at the start of a line stay; those at a wrap go.
            if (!lineEmpty() || !wrapped) {
                written.push_back(U' ');
                lineWidth += advance(U' ');
            }
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != U' ' && text[end] != U'\n') ++end;
        const std::u32string_view word = text.substr(i, end - i);
        const float wordWidth = Width(word, advance);
        // At width 10 with advances of 1, "hello " measures 6 and "world" would make it 11, so the
        // line closes as "hello".
        if (wraps && lineWidth + wordWidth > maxWidth && !lineEmpty()) wrap();
        if (wraps && wordWidth > maxWidth) {
            // Too long for any line: break between letters, at least one letter a line.
            for (const char32_t c : word) {
                const float w = advance(c);
                // A letter wider than the line still goes on an empty one; without that test it
                // would leave a blank line before it.
                if (lineWidth + w > maxWidth && !lineEmpty()) wrap();
                written.push_back(c);
                lineWidth += w;
            }
        } else {
            written += word;
            lineWidth += wordWidth;
        }
        i = end;
    }
    // Closes the last line, so empty text gives one empty line.
    finish();
}

}  // namespace glumo
