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
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 0;
        char32_t code = 0;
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
        bool valid = length > 0 && i + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(utf8[i + k]);
            valid = Continuation(byte);
            code = (code << 6) | (byte & 0x3Fu);
        }
        // Overlong forms, surrogates and values past Unicode are as broken as a stray byte.
        valid = valid && code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (valid) {
            out.push_back(code);
            i += length;
        } else {
            out.push_back(kReplacement);
            ++i;
        }
    }
    return out;
}

float TextLayout::Width(const std::u32string& line, const Advance& advance) {
    float width = 0.0f;
    for (const char32_t c : line) width += advance(c);
    return width;
}

std::vector<std::u32string> TextLayout::Wrap(const std::u32string& text, float maxWidth,
                                             const Advance& advance) {
    std::vector<std::u32string> lines;
    std::u32string line;
    float lineWidth = 0.0f;
    const bool wraps = maxWidth > 0.0f;
    const auto finish = [&] {
        while (!line.empty() && line.back() == U' ') {
            lineWidth -= advance(U' ');
            line.pop_back();
        }
        lines.push_back(line);
        line.clear();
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
            if (!line.empty() || !wrapped) {
                line.push_back(U' ');
                lineWidth += advance(U' ');
            }
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != U' ' && text[end] != U'\n') ++end;
        const std::u32string word = text.substr(i, end - i);
        const float wordWidth = Width(word, advance);
        if (wraps && lineWidth + wordWidth > maxWidth && !line.empty()) wrap();
        if (wraps && wordWidth > maxWidth) {
            // Too long for any line: break between letters, at least one letter a line.
            for (const char32_t c : word) {
                const float w = advance(c);
                if (lineWidth + w > maxWidth && !line.empty()) wrap();
                line.push_back(c);
                lineWidth += w;
            }
        } else {
            line += word;
            lineWidth += wordWidth;
        }
        i = end;
    }
    finish();
    return lines;
}

}  // namespace glumo
