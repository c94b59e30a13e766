// Labels broken into lines: UTF-8 decoding and wrapping at a width.
#include <gtest/gtest.h>

#include "platform/gles/TextLayout.hpp"

namespace glumo {
namespace {

// Every letter 10 wide, so widths read as letter counts.
float Ten(char32_t) {
    return 10.0f;
}

TEST(TextLayoutTest, DecodesUtf8AndReplacesEachBrokenByte) {
    EXPECT_EQ(TextLayout::Decode("Skor: 12"), U"Skor: 12");
    EXPECT_EQ(TextLayout::Decode("ışık ğü"), U"ışık ğü");
    EXPECT_EQ(TextLayout::Decode("\xF0\x9F\x92\x8E"), U"\U0001F48E");
    EXPECT_EQ(TextLayout::Decode("a\xFF"
                                 "b"),
              U"a\uFFFDb");
    EXPECT_EQ(TextLayout::Decode("\xE2\x82"), U"\uFFFD\uFFFD") << "a sequence cut short";
    EXPECT_EQ(TextLayout::Decode("\xC0\xAF"), U"\uFFFD\uFFFD") << "an overlong slash";
    EXPECT_EQ(TextLayout::Decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "a surrogate";
}

TEST(TextLayoutTest, WrapsAtSpacesBreaksLongWordsAndKeepsNewlines) {
    struct Case {
        const char32_t* text;
        float width;
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        {U"aa bb cc", 50.0f, {U"aa bb", U"cc"}},
        {U"aa bb cc", 0.0f, {U"aa bb cc"}},  // no width: no wrapping
        {U"abcdefgh", 30.0f, {U"abc", U"def", U"gh"}},
        {U"go!\nnow", 500.0f, {U"go!", U"now"}},
        {U"aa    bb", 30.0f, {U"aa", U"bb"}},  // the spaces at a wrap go
        {U"  x", 100.0f, {U"  x"}},            // typed indentation stays
        {U"", 100.0f, {U""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(TextLayout::Wrap(c.text, c.width, Ten), c.lines);
    }
    EXPECT_FLOAT_EQ(TextLayout::Width(U"abc", Ten), 30.0f);
}

}  // namespace
}  // namespace glumo
