/*
 * Checks line matching and the letter rules beneath it without touching a file. A table runs the
 * matcher on single lines with the case and whole word options. Two further tests examine the byte
 * functions that tell letters from other characters and turn small letters into capitals. Text is
 * treated as single bytes, so accented letters are written as hex escapes.
 */
#include "core/editor/FindInFiles.h"
#include "core/editor/PalmLetters.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

struct MatchCase {
    const char* name;
    std::string text;
    bool matchCase;
    bool wholeWords;
    std::string line;
    bool matches;
};

class LineMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(LineMatch, JudgesTheLine) {
    const MatchCase& c = GetParam();
    LineMatcher matcher({c.text, c.matchCase, c.wholeWords});
    EXPECT_EQ(matcher.matches(c.line), c.matches) << c.line;
}

// With whole words, the first occurrence alone is judged: in "print(x); int y;" it lies inside
// "print", so the line is refused despite the later word. Letters and digits on either side join a
// word, while an underscore, a control character or a no-break space ends it. Accents mostly pair
// at a distance of 0x20, as 0xE9 with 0xC9, but 0xFF pairs with 0x9F and 0x9C with 0x8C, so a
// fixed offset is not enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineMatch,
    testing::Values(
        MatchCase{"IgnoringCaseFindsCapitals", "int", false, false, "INT x;", true},
        MatchCase{"IgnoringCaseFindsMixed", "int", false, false, "Int x;", true},
        MatchCase{"CapitalTextFindsSmall", "INT", false, false, "int x;", true},
        MatchCase{"MatchCaseRefusesCapitals", "int", true, false, "INT x;", false},
        MatchCase{"MatchCaseFindsExact", "Int", true, false, "a Int x;", true},
        MatchCase{"InsideAWordWithoutWholeWords", "int", false, false, "print(x);", true},
        MatchCase{"WholeWordDeclaration", "int", false, true, "int x;", true},
        MatchCase{"WholeWordRefusesCall", "int", false, true, "print(x);", false},
        MatchCase{"OnlyTheFirstOccurrenceDecides", "int", false, true, "print(x); int y;", false},
        MatchCase{"WholeWordAtLineEnd", "int", false, true, "return (int", true},
        MatchCase{"WholeWordInParentheses", "int", false, true, "(int)x", true},
        MatchCase{"TabAndControlAreSpaces", "int", false, true, "\tint\x01", true},
        MatchCase{"UnderscoreIsPunctuation", "int", false, true, "my_int_t", true},
        MatchCase{"DigitJoinsTheWord", "int", false, true, "int2 x;", false},
        MatchCase{"DigitBeforeJoinsTheWord", "int", false, true, "2int x;", false},
        MatchCase{"PalmLetterJoinsTheWord", "int", false, true, "int\xE9rieur", false},
        MatchCase{"GuillemetsArePunctuation", "int", false, true, "\xABint\xBB", true},
        MatchCase{"NoBreakSpaceIsASpace", "int", false, true, "\xA0int\xA0", true},
        MatchCase{"SmallAccentFindsCapital", "caf\xE9", false, false, "CAF\xC9 noir", true},
        MatchCase{"CapitalAccentFindsSmall", "\xC9T\xC9", false, false, "l'\xE9t\xE9", true},
        MatchCase{"MatchCaseKeepsAccentsApart", "\xE9", true, false, "\xC9", false},
        MatchCase{"YWithDiaeresisPairsApart", "\xFF", false, false, "\x9F", true},
        MatchCase{"OeLigaturePairsApart", "\x9C", false, false, "\x8C", true},
        MatchCase{"SharpSIsNotDoubleS", "\xDF", false, false, "SS", false},
        MatchCase{"MultiplyIsNotDivide", "\xD7", false, false, "\xF7", false},
        MatchCase{"EmptyTextMatchesNothing", "", false, false, "int x;", false},
        MatchCase{"LongerThanTheLine", "integer", false, false, "int", false}),
    test::CaseName);

TEST(PalmLetters, CapitalsAreLettersAndFoldOnce) {
    // The counter is an int because an unsigned char would wrap to 0 before reaching 256 and the
    // loop would not end.
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const char upper = UpperPalmLetter(c);
        // Turning a byte into its capital must neither make nor lose a letter, and doing it twice
        // must change nothing more. Otherwise two spellings of a word could compare differently.
        EXPECT_EQ(IsPalmLetter(upper), IsPalmLetter(c)) << byte;
        EXPECT_EQ(UpperPalmLetter(upper), upper) << byte;
        // Bytes that are not letters must come back unchanged, or different signs could match each
        // other when case is ignored.
        if (!IsPalmLetter(c)) {
            EXPECT_EQ(upper, c) << byte;
        }
    }
}

TEST(PalmLetters, LettersBeyondAscii) {
    struct Case {
        // Unsigned, because values such as 0xC0 do not fit a signed char and the braces would
        // refuse the narrowing.
        unsigned char byte;
        bool letter;
    };
    // 0xD7 and 0xF7 are the multiply and divide signs, which lie among the accented letters and
    // have to be left out of that range.
    for (const Case& c : {Case{0xC0, true}, Case{0xDE, true}, Case{0xDF, true}, Case{0xFF, true},
                          Case{0x8A, true}, Case{0x83, true}, Case{0xAA, true}, Case{0xB5, true},
                          Case{0xD7, false}, Case{0xF7, false}, Case{0xA0, false},
                          Case{0xA9, false}, Case{0xB2, false}, Case{0x80, false},
                          Case{0x8D, false}, Case{0x9D, false}, Case{'_', false}, Case{'z', true}})
        EXPECT_EQ(IsPalmLetter(static_cast<char>(c.byte)), c.letter) << int(c.byte);
}

} // namespace
} // namespace quillane
