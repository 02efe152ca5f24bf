#include "core/shell/PalmCharset.h"

#include <gtest/gtest.h>
#include <set>

namespace quillane {
namespace {

struct CharCase {
    unsigned char byte;
    char16_t codePoint;
};

// The Windows-1252 characters users type most, and every place where Palm differs.
constexpr CharCase Chars[] = {
    {'A', u'A'},       {0x7F, u'\u007F'}, {0x80, u'\u20AC'}, {0x85, u'\u2026'}, {0x8C, u'\u0152'},
    {0x8D, u'\u2666'}, {0x8E, u'\u2663'}, {0x8F, u'\u2665'}, {0x90, u'\u2660'}, {0x91, u'\u2018'},
    {0x92, u'\u2019'}, {0x93, u'\u201C'}, {0x94, u'\u201D'}, {0x96, u'\u2013'}, {0x99, u'\u2122'},
    {0x9D, u'\u2318'}, {0x9E, u'\u017E'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xE9, u'\u00E9'},
    {0xFF, u'\u00FF'},
};

TEST(PalmCharset, EachByteHasItsPalmCharacter) {
    for (const CharCase& c : Chars) {
        EXPECT_EQ(PalmCharToUnicode(c.byte), c.codePoint) << int(c.byte);
        EXPECT_EQ(static_cast<unsigned char>(PalmCharFromUnicode(c.codePoint)), c.byte)
            << int(c.byte);
    }
}

// Showing a text and taking it back unchanged must not change a single byte, and bytes
// 0x80 to 0x9F must not show as invisible control characters.
TEST(PalmCharset, EveryByteRoundTripsThroughItsOwnVisibleCodePoint) {
    std::set<char16_t> seen;
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t shown = PalmCharToUnicode(static_cast<unsigned char>(byte));
        EXPECT_TRUE(seen.insert(shown).second) << byte;
        EXPECT_EQ(static_cast<unsigned char>(PalmCharFromUnicode(shown)), byte);
        const bool invisible = shown >= 0x80 && shown <= 0x9F;
        EXPECT_EQ(invisible, byte == 0x81) << byte;
    }
}

TEST(PalmCharset, CharactersOutsideTheSetBecomeQuestionMarks) {
    for (const char32_t outside :
         {U'\u017D', U'\u0080', U'\u008D', U'\u0100', U'\u4E2D', U'\U0001F600'})
        EXPECT_EQ(PalmCharFromUnicode(outside), '?') << static_cast<unsigned>(outside);
}

TEST(PalmCharset, TextsConvertBothWays) {
    const std::u16string typed = u"5\u20AC \u201Cquoted\u201D\u2026 Quillane\u2122";
    const std::string bytes = "5\x80 \x93quoted\x94\x85 Quillane\x99";
    EXPECT_EQ(PalmTextFromUtf16(typed), bytes);
    EXPECT_EQ(PalmTextToUtf16(bytes), typed);
}

TEST(PalmCharset, SurrogatesGiveOneQuestionMarkPerCharacter) {
    // A pair is one character; a lone half is one unmappable unit.
    EXPECT_EQ(PalmTextFromUtf16(u"a\U0001F600b"), "a?b");
    EXPECT_EQ(PalmTextFromUtf16(std::u16string{u'a', char16_t(0xD83D), u'b'}), "a?b");
    EXPECT_EQ(PalmTextFromUtf16(std::u16string{char16_t(0xDE00), char16_t(0xD83D)}), "??");
}

} // namespace
} // namespace quillane
