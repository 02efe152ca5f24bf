/*
 * Checks the reading of hex data typed as lines of bytes, strings, characters and comments, and
 * the splitting of lines that are too long. ReadHexLines turns lines into bytes plus a list of
 * problems with their line. SplitLongHexLines returns new lines that must read back as the same
 * bytes, so the splitting tests lean on the reader as their judge. Three tables of cases cover
 * valid input, faulty input and long lines.
 */
#include "core/resedit/HexLines.h"

#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

using Lines = std::vector<std::string>;

struct ReadCase {
    std::string what;
    Lines lines;
    // Holds the result as a counted string, as zero bytes are ordinary data. Literals with a zero
    // byte need the s suffix, since a plain literal would end at the first one.
    std::string bytes;
};

class ValidHexLines : public ::testing::TestWithParam<ReadCase> {};

// Lines PilRC takes give exactly the bytes it would store.
TEST_P(ValidHexLines, GiveTheirBytes) {
    const ReadCase& c = GetParam();
    const HexData data = ReadHexLines(c.lines);
    // The problems are checked before the bytes, so a failure shows the reader's own reason first.
    EXPECT_EQ(data.problems, std::vector<HexLineProblem>{});
    EXPECT_EQ(data.bytes, c.bytes);
}

using namespace std::string_literals;

// The escapes follow C. In StringEscapes \x4g stops at the g and gives byte 4 and a 'g', \101 is
// octal for 'A', and the unknown \q leaves just the 'q'. A plus sign or a backslash joins strings,
// also over an empty line, and neither adds a byte.
INSTANTIATE_TEST_SUITE_P(
    Lines, ValidHexLines,
    ::testing::Values(
        ReadCase{"NewResource",
                 {"0x00 0x23 \"String\" 0x00 \"String2\"", "0x00 0x01 0x02", "0x00 0x02 0x04"},
                 "\0\x23String\0String2\0\1\2\0\2\4"s},
        ReadCase{"OneAndTwoDigitsBothCases", {"0x0 0xf 0XAb 0xFF"}, "\0\x0f\xab\xff"s},
        ReadCase{"DecimalBytesUpTo255", {"0 9 10 255 007"}, "\0\x09\x0a\xff\x07"s},
        ReadCase{"NoBlanksNeededBetweenItems", {"0x41\"BC\"0x44"}, "ABCD"},
        ReadCase{"TabsAndIndentation", {"\t 0x01\t0x02  "}, "\1\2"},
        ReadCase{"EmptyAndBlankLines", {"", "0x01", "   ", ""}, "\1"}, ReadCase{"NoLines", {}, ""},
        ReadCase{
            "StringEscapes", {R"("a\"b\\c\n\t\x41\x4g\101\0z\q")"}, "a\"b\\c\n\tA\x04g\x41\0zq"s},
        ReadCase{"EmptyString", {"\"\" 0x01"}, "\1"},
        ReadCase{"CharacterConstants", {R"('A' '\n' '\'' '\x7f')"}, "A\n'\x7f"},
        ReadCase{"StringsJoinedOnOneLine", {"\"ab\" + \"cd\""}, "abcd"},
        ReadCase{"StringsJoinedAcrossLines",
                 {"\"These \" \\", "\"lines\" +", "", "\"!\""},
                 "These lines!"},
        ReadCase{"Comments",
                 {"0x01 // the rest \"is ignored", "/* a", "block */ 0x02 /* and */ 0x03"},
                 "\1\2\3"},
        ReadCase{"WindowsLettersInStrings", {"\"Caf\xe9\""}, "Caf\xe9"}),
    test::NameEach(&ReadCase::what));

struct FaultCase {
    std::string what;
    Lines lines;
    // The line of a problem counts from 0.
    std::vector<HexLineProblem> problems;
};

class FaultyHexLines : public ::testing::TestWithParam<FaultCase> {};

// Each fault is named with the line it is on, one per line, the other lines still read.
TEST_P(FaultyHexLines, AreNamedWithTheirLine) {
    const FaultCase& c = GetParam();
    EXPECT_EQ(ReadHexLines(c.lines).problems, c.problems);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FaultyHexLines,
    ::testing::Values(
        FaultCase{"OddDigitCount",
                  {"0x00 0x123"},
                  {{0, "'0x123' has 3 hex digits: a byte has one or two"}}},
        FaultCase{"MoreThanOneByte",
                  {"0x0102"},
                  {{0, "'0x0102' has 4 hex digits: a byte has one or two"}}},
        FaultCase{"NonHexDigit", {"0x00", "0x1G 0x00"}, {{1, "'0x1G': 'G' is not a hex digit"}}},
        FaultCase{"NoDigitsAfter0x", {"0x"}, {{0, "'0x' has no hex digits"}}},
        FaultCase{"HexWithout0x",
                  {"FF"},
                  {{0, "'FF' is not a byte: hex bytes are written with 0x, as 0xFF"}}},
        FaultCase{"HexDigitsAfterADigit",
                  {"0A0"},
                  {{0, "'0A0' is not a number: hex bytes are written with 0x, as 0x1F"}}},
        FaultCase{"DecimalAbove255", {"256"}, {{0, "'256' is more than 255, the largest byte"}}},
        FaultCase{"LongDecimal",
                  {"99999999999999999999"},
                  {{0, "'99999999999999999999' is more than 255, the largest byte"}}},
        FaultCase{
            "Word", {"kSize"}, {{0, "'kSize' is neither a byte nor a string in double quotes"}}},
        FaultCase{"Comma",
                  {"0x00, 0x01"},
                  {{0, "',' cannot stand in hex data, which holds bytes such as 0x1F and strings "
                       "in double quotes"}}},
        FaultCase{"Minus",
                  {"-1"},
                  {{0, "'-' cannot stand in hex data, which holds bytes such as 0x1F and strings "
                       "in double quotes"}}},
        FaultCase{"UnclosedString",
                  {"\"abc", "0x00"},
                  {{0, "a string is not closed: its double quote must end it on the same line"}}},
        FaultCase{"EscapedClosingQuote",
                  {R"("abc\")"},
                  {{0, "a string is not closed: its double quote must end it on the same line"}}},
        FaultCase{
            "EscapeWithoutHexDigits", {R"("\xg")"}, {{0, "the escape \\x has no hex digits"}}},
        FaultCase{"EmptyCharacter", {"''"}, {{0, "'' holds no character"}}},
        FaultCase{"LongCharacter",
                  {"'PALM'"},
                  {{0, "'PALM' holds more than one character: it is not a byte"}}},
        FaultCase{"JoinAfterAByte",
                  {"0x00 + \"a\""},
                  {{0, "'+' joins two strings: a string must come before it"}}},
        FaultCase{"JoinBeforeAByte",
                  {"\"a\" \\", "0x00"},
                  {{0, "'\\' joins two strings: a byte cannot follow it"}}},
        FaultCase{"JoinAtTheEnd",
                  {"\"a\" +", ""},
                  {{0, "'+' at the end joins nothing: a string must follow it"}}},
        FaultCase{"UnclosedComment",
                  {"0x00", "/* note", "0x01"},
                  {{1, "a comment opened with /* is never closed with */"}}},
        FaultCase{"OnePerLineOnEveryLine",
                  {"0xG 0x123", "0x00", "300"},
                  {{0, "'0xG': 'G' is not a hex digit"},
                   {2, "'300' is more than 255, the largest byte"}}}),
    test::NameEach(&FaultCase::what));

struct SplitCase {
    std::string what;
    Lines lines;
    Lines split;
};

// Builds count items with one blank between them. With the usual four-character item, n items take
// 5n - 1 characters, so Bytes(4) is 19 long.
std::string Bytes(int count, const char* byte = "0x41") {
    std::string line;
    for (int i = 0; i < count; ++i)
        line += std::string(i ? " " : "") + byte;
    return line;
}

class LongHexLines : public ::testing::TestWithParam<SplitCase> {};

// Long lines break between items only, so the bytes stay the same; a line of the limit
// stays whole.
TEST_P(LongHexLines, BreakBetweenItems) {
    const SplitCase& c = GetParam();
    // The limit of 20 is small enough for the cases to be counted by hand.
    const HexLinesSplit split = SplitLongHexLines(c.lines, 20);
    EXPECT_EQ(split.lines, c.split);
    // The flag is also set when a line was merely shortened, as with dropped trailing blanks, and
    // no piece was added.
    EXPECT_EQ(split.split, c.split != c.lines);
    EXPECT_TRUE(split.problems.empty());
    // Comparing the bytes of both versions catches a lost or doubled item whatever the line breaks
    // look like.
    EXPECT_EQ(ReadHexLines(split.lines).bytes, ReadHexLines(c.lines).bytes);
    for (const std::string& line : split.lines)
        EXPECT_LE(line.size(), 20u) << line;
}

// The indentation counts towards the limit and stays on the first piece: two blanks and three
// items make 16 characters, and a fourth item would make 21. In JoinedStringsStayJoined the plus
// sign stays behind the first string, because a line beginning with it would have no string before
// it.
INSTANTIATE_TEST_SUITE_P(
    Lines, LongHexLines,
    ::testing::Values(
        SplitCase{"ExactlyTheLimit", {"0x41 0x41 0x41 0x41"}, {"0x41 0x41 0x41 0x41"}},
        // 0x41 repeated: four fit in 19 characters, the fifth would end at 24.
        SplitCase{"ThreePieces", {Bytes(10) + " 0x42"}, {Bytes(4), Bytes(4), "0x41 0x41 0x42"}},
        SplitCase{"IndentationKept", {"  " + Bytes(5)}, {"  0x41 0x41 0x41", "0x41 0x41"}},
        SplitCase{"StringsWholeOnTheirPiece",
                  {"\"abcdefghij\" \"klmnopqrs\" 0x00"},
                  {"\"abcdefghij\"", "\"klmnopqrs\" 0x00"}},
        SplitCase{"JoinedStringsStayJoined",
                  {"\"abcdefgh\" + \"ijklmnop\""},
                  {"\"abcdefgh\" +", "\"ijklmnop\""}},
        SplitCase{"TrailingBlanksDropped", {Bytes(4) + "        "}, {Bytes(4)}},
        SplitCase{"BlanksOnly", {std::string(30, ' ')}, {""}},
        SplitCase{"OtherLinesUntouched", {"0x01", Bytes(5)}, {"0x01", Bytes(4), "0x41"}}),
    test::NameEach(&SplitCase::what));

TEST(LongHexLinesTest, AnItemLongerThanALineIsNamed) {
    const HexLinesSplit split =
        SplitLongHexLines({"0x00", "0x01 \"" + std::string(30, 'a') + "\""}, 20);
    ASSERT_EQ(split.problems.size(), 1u);
    EXPECT_EQ(split.problems[0].line, 1u);
    EXPECT_EQ(split.problems[0].text, "one item is 32 characters long, more than the 20 a line "
                                      "may hold: split it, a long string into several strings");
}

} // namespace
} // namespace quillane
