/*
 * Runs tables of inputs through the small text helpers and compares the results: angle brackets,
 * identifier clean-up, the cutting of long lines, decimal parsing and comma text. The table loops
 * name the current input through SCOPED_TRACE, so a failure says which row it came from. Comma
 * text is checked in both directions where a list and its text belong to each other, and by
 * decoding alone where several texts lead to the same list.
 */
#include "core/project/TextHelpers.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

struct BracketCase {
    std::string text;
    bool bracketed;
    std::string added;
    std::string stripped;
};

TEST(BracketsTest, AddAndStripFollowTheFirstAndLastCharacter) {
    const std::vector<BracketCase> cases = {
        {"", false, "<>", ""},       {"<>", true, "<>", ""},
        {"<a", false, "<<a>", "<a"}, {"a>", false, "<a>>", "a>"},
        {"<a>", true, "<a>", "a"},   {" Hello world ", false, "< Hello world >", " Hello world "},
        {"<", false, "<<>", "<"},
    };
    for (const BracketCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsBracketed(c.text), c.bracketed);
        EXPECT_EQ(AddBrackets(c.text), c.added);
        EXPECT_EQ(StripBrackets(c.text), c.stripped);
        // Stripping undoes adding unless the text had brackets to begin with. "<a" becomes "<<a>"
        // and comes back as "<a", but "<a>" is left alone by AddBrackets and then loses its own
        // pair, giving "a".
        EXPECT_EQ(StripBrackets(AddBrackets(c.text)), c.bracketed ? c.stripped : c.text);
    }
}

TEST(RemoveSpacesTest, TrimsEndsDropsInnerBlanksAndCutsAt127) {
    EXPECT_EQ(RemoveSpaces("  My Form  1 "), "MyForm1");
    EXPECT_EQ(RemoveSpaces("\t\r\nName\x01"), "Name");
    EXPECT_EQ(RemoveSpaces("   "), "");
    EXPECT_EQ(RemoveSpaces(std::string(200, 'x')).size(), MaxIdentifierLength);
    // The limit counts what remains after the blanks are dropped. The input has 152 characters
    // with the "b" last, so cutting at 127 first would lose it.
    EXPECT_EQ(RemoveSpaces("a" + std::string(150, ' ') + "b"), "ab");
}

TEST(SplitLongLinesTest, CutsLinesLongerThan250IntoPieces) {
    const std::string line501(501, 'x');
    // 501 characters make two full pieces of 250 and a rest of 1.
    const auto pieces = SplitLongLines({line501});
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].size(), 250u);
    EXPECT_EQ(pieces[1].size(), 250u);
    EXPECT_EQ(pieces[2].size(), 1u);
    EXPECT_TRUE(HasLongLines({line501}));

    // A line of exactly 250 characters is not long yet, and an empty line stays an entry of its
    // own instead of vanishing.
    const std::vector<std::string> kept = {std::string(250, 'y'), "", "short"};
    EXPECT_EQ(SplitLongLines(kept), kept);
    EXPECT_FALSE(HasLongLines(kept));

    // 10 + 245 = 255 characters, so the second piece has 5. The digits show that the cut counts
    // from the start of the line, and "a" and "b" that the pieces stay between their neighbours.
    const std::string mixed = "0123456789" + std::string(245, 'z');
    const auto cut = SplitLongLines({"a", mixed, "b"});
    EXPECT_EQ(cut, (std::vector<std::string>{"a", mixed.substr(0, 250), mixed.substr(250), "b"}));
}

TEST(NumbersTest, DecimalTextOrFallback) {
    // 2147483647 is the largest 32-bit int; one more gives no value instead of wrapping round.
    // Blanks, a second sign or trailing letters refuse the whole text.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"1001", 1001},     {"-1", -1},   {"+7", 7},   {"0", 0},  {"", {}},
        {"12a", {}},        {" 12", {}},  {"+-5", {}}, {"-", {}}, {"2147483647", 2147483647},
        {"2147483648", {}}, {"0x10", {}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseDecimal(text), expected);
        // No row parses to -99, so the fallback cannot be mistaken for a number that was read.
        EXPECT_EQ(TextToIntDef(text, -99), expected.value_or(-99));
    }
}

struct CommaCase {
    std::vector<std::string> items;
    std::string text;
};

TEST(CommaTextTest, EncodesAndDecodesBack) {
    // An empty item is written as nothing between commas but as "" at the end, because a trailing
    // comma adds no item when decoded. The quotes also tell a list of one empty item from an empty
    // list.
    const std::vector<CommaCase> cases = {
        {{}, ""},
        {{""}, "\"\""},
        {{"a"}, "a"},
        {{"a", "b c", "d\"e"}, "a,\"b c\",\"d\"\"e\""},
        {{"a", "", "b"}, "a,,b"},
        {{"x,y", "tab\there"}, "\"x,y\",\"tab\there\""},
        {{"Line one", "Line two"}, "\"Line one\",\"Line two\""},
        {{"", "a"}, ",a"},
        {{"a", ""}, "a,\"\""},
        {{"a", "", ""}, "a,,\"\""},
    };
    for (const CommaCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EncodeCommaText(c.items), c.text);
        EXPECT_EQ(DecodeCommaText(c.text), c.items);
    }
}

TEST(CommaTextTest, DecodingRules) {
    // These texts are not what the encoder writes, so only decoding is checked. Blanks separate
    // items as commas do, an unclosed quote runs to the end, and a closing quote ends its item, so
    // "q"r gives two.
    const std::vector<CommaCase> cases = {
        {{"a", "b"}, "a,b,"},
        {{"a", "b"}, "a b"},
        {{"a", "b"}, "  a ,  b  "},
        {{"Line", "one", "Line", "two"}, "Line one,Line two"},
        {{"open ended"}, "\"open ended"},
        {{"q", "r"}, "\"q\"r"},
        {{""}, ","},
    };
    for (const CommaCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecodeCommaText(c.text), c.items);
    }
}

TEST(CommaTextTest, NulCharactersAreSkippedInsteadOfStoppingTheWalk) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL in the string; a plain literal would end at it. Outside quotes a
    // NUL separates items like a blank, inside quotes it belongs to the item.
    EXPECT_EQ(DecodeCommaText("a\0b"s), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(DecodeCommaText("\0\0,\0"s), (std::vector<std::string>{""}));
    EXPECT_EQ(DecodeCommaText("\"x\0y\""s), (std::vector<std::string>{"x\0y"s}));
}

} // namespace
} // namespace quillane
