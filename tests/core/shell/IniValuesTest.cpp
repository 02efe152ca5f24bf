/*
 * Checks the conversions between setting text and integers, booleans and colours, and the lookup
 * of system colours in a table. Parsers return an empty optional for text they reject, so a bad
 * value stays distinct from a real 0. Colours travel as signed decimal text and must come back
 * with the same bits.
 */
#include "core/shell/IniValues.h"

#include "core/shell/AsciiText.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>
#include <optional>

namespace quillane {
namespace {

struct IntegerCase {
    const char* name;
    const char* text;
    std::optional<int> value;
};

class IniIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IniIntegerTest, ReadsDecimalAndHexOnly) {
    EXPECT_EQ(ParseIniInteger(GetParam().text), GetParam().value) << GetParam().text;
}

// Hex text is taken as a 32-bit pattern, so 0x80000010, which is 2147483664, becomes -2147483632
// after subtracting 2^32. Decimal text must fit a signed int, so 2147483648 is refused. The
// smallest integer is written as -2147483647 - 1 because the literal 2147483648 does not fit an
// int.
INSTANTIATE_TEST_SUITE_P(
    Texts, IniIntegerTest,
    ::testing::Values(
        IntegerCase{"Decimal", "12", 12}, IntegerCase{"Negative", "-5", -5},
        IntegerCase{"PlusSign", "+7", 7}, IntegerCase{"SurroundingBlanks", " 42\t", 42},
        IntegerCase{"HexLowerPrefix", "0x1F", 31}, IntegerCase{"HexUpperPrefix", "0XFF", 255},
        IntegerCase{"HexAllBitsIsMinusOne", "0xFFFFFFFF", -1},
        IntegerCase{"HexHighBitIsNegative", "0x80000010", -2147483632},
        IntegerCase{"SmallestInteger", "-2147483648", -2147483647 - 1},
        IntegerCase{"Empty", "", std::nullopt}, IntegerCase{"Letters", "abc", std::nullopt},
        IntegerCase{"TrailingLetters", "12abc", std::nullopt},
        IntegerCase{"Fraction", "1.5", std::nullopt},
        IntegerCase{"HexWithoutDigits", "0x", std::nullopt},
        IntegerCase{"HexBadDigit", "0xG1", std::nullopt},
        IntegerCase{"NegativeHex", "-0x10", std::nullopt},
        IntegerCase{"HexTooLarge", "0x100000000", std::nullopt},
        IntegerCase{"DecimalTooLarge", "2147483648", std::nullopt},
        IntegerCase{"TwoSigns", "+-1", std::nullopt},
        IntegerCase{"DoubleMinus", "--1", std::nullopt},
        IntegerCase{"InnerBlank", "1 2", std::nullopt}),
    test::CaseName);

TEST(IniDecimal, AcceptsOnlyPlainDecimalText) {
    EXPECT_EQ(ParseDecimal("-40"), -40);
    EXPECT_EQ(ParseDecimal("+40"), 40);
    // Stricter than ParseIniInteger: hex and surrounding blanks, which that function accepts, are
    // refused here.
    for (const char* text : {"0x10", " 4", "4 ", "", "+", "4k", "99999999999"})
        EXPECT_EQ(ParseDecimal(text), std::nullopt) << text;
}

TEST(IniValueText, ColoursWriteTheSignedIntegerThatReadsBack) {
    // The colour ~0u has every bit set, so its text reads back as -1, and the cast to ColorRef
    // restores the original bits.
    for (ColorRef color : {ColorRef{0}, ColorRef{0xB8D0C0}, ButtonShadowColor, ColorRef{~0u}}) {
        std::optional<int> read = ParseIniInteger(IniColorText(color));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(static_cast<ColorRef>(*read), color);
    }
    EXPECT_EQ(IniColorText(0xB8D0C0), "12112064");
    EXPECT_EQ(IniBoolText(true), "1");
    EXPECT_EQ(IniIntegerText(-3), "-3");
}

TEST(SystemColors, ResolveThroughTheTable) {
    SystemColorTable table = ClassicSystemColors();
    // Entry 16 is the one ButtonShadowColor refers to, so changing it must change the resolved
    // colour. A plain value such as 0x123456 passes through without a lookup.
    table.colors[16] = MakeColor(1, 2, 3);
    EXPECT_EQ(ResolveColor(ButtonShadowColor, table), MakeColor(1, 2, 3));
    EXPECT_EQ(ResolveColor(0x123456, table), 0x123456u);
    EXPECT_EQ(ResolveColor(SystemColorFlag | 200, table), MakeColor(0, 0, 0));
    EXPECT_EQ(ResolveColor(ButtonShadowColor, ClassicSystemColors()), MakeColor(128, 128, 128));
}

} // namespace
} // namespace quillane
