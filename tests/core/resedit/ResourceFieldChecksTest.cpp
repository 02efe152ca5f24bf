/*
 * Checks how text typed into resource fields is judged: integers, ids, and names of data files.
 * Integer and file checks answer with a message for the user, compared here word for word, while
 * an id gives only a value or nothing. The file checks run on real entries in a temporary
 * directory.
 */
#include "core/resedit/ResourceFieldChecks.h"

#include "support/Fifo.h"
#include "support/TempDir.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// In each case below either value is set or problem has a text, never both; what becomes the name
// of the test.
struct IntegerCase {
    std::string what;
    std::string typed;
    std::optional<int> value;
    std::string problem;
};

class IntegerFieldTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerFieldTest, ReadsDecimalIntegersOfThirtyTwoBits) {
    const IntegerCase& c = GetParam();
    const IntegerField field = ReadIntegerField(c.typed);
    EXPECT_EQ(field.value, c.value);
    EXPECT_EQ(field.problem, c.problem);
}

// Digits beyond the range are reported as out of range however many there are, not as a malformed
// number. The smallest value is written as -2147483647 - 1 because 2147483648 does not fit an int
// before the minus applies.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerFieldTest,
    ::testing::Values(
        IntegerCase{"Plain", "42", 42, ""}, IntegerCase{"LeadingZeros", "0042", 42, ""},
        IntegerCase{"BlanksAround", " \t-7 ", -7, ""}, IntegerCase{"PlusSign", "+5", 5, ""},
        IntegerCase{"MinusZero", "-0", 0, ""}, IntegerCase{"Largest", "2147483647", 2147483647, ""},
        IntegerCase{"Smallest", "-2147483648", -2147483647 - 1, ""},
        IntegerCase{"OneAboveTheLargest", "2147483648", std::nullopt,
                    "'2147483648' is out of range: an integer resource holds -2147483648 to "
                    "2147483647"},
        IntegerCase{"OneBelowTheSmallest", "-2147483649", std::nullopt,
                    "'-2147483649' is out of range: an integer resource holds -2147483648 to "
                    "2147483647"},
        IntegerCase{"ManyDigits", "123456789012345678901234567890", std::nullopt,
                    "'123456789012345678901234567890' is out of range: an integer resource "
                    "holds -2147483648 to 2147483647"},
        IntegerCase{"Letters", "12a", std::nullopt,
                    "'12a' is not a whole number in decimal digits"},
        IntegerCase{"Hex", "0x2A", std::nullopt, "'0x2A' is not a whole number in decimal digits"},
        IntegerCase{"SignAlone", "-", std::nullopt, "'-' is not a whole number in decimal digits"},
        IntegerCase{"TwoSigns", "+-1", std::nullopt,
                    "'+-1' is not a whole number in decimal digits"},
        IntegerCase{"BlankInside", "1 000", std::nullopt,
                    "'1 000' is not a whole number in decimal digits"},
        IntegerCase{"Fraction", "1.5", std::nullopt,
                    "'1.5' is not a whole number in decimal digits"},
        IntegerCase{"Empty", "  ", std::nullopt, "the value is empty"}),
    test::NameEach(&IntegerCase::what));

TEST(IdFieldTest, TakesTheDecimalValueOnly) {
    // Leading zeros do not make the number octal, which would give 10.
    EXPECT_EQ(ReadIdField("0012"), 12);
    EXPECT_EQ(ReadIdField(" 1001 "), 1001);
    EXPECT_EQ(ReadIdField("-1"), -1);
    EXPECT_EQ(ReadIdField("12a"), std::nullopt);
    EXPECT_EQ(ReadIdField(""), std::nullopt);
    EXPECT_EQ(ReadIdField("99999999999"), std::nullopt);
}

// Only a regular file (a link to one too) can be the data; a FIFO is refused without being
// opened, so the check cannot hang.
TEST(DataFileTest, NamesWhyAFileCannotBeTheData) {
    test::TempDir dir;
    test::WriteFile(dir / "table.bin", "\x01\x02");
    std::filesystem::create_directory(dir / "folder");
    // The link's target is relative, so it is looked up in the link's own directory.
    std::filesystem::create_symlink("table.bin", dir / "link.bin");
    test::WatchedFifo fifo(dir / "pipe");
    // Without the pipe, the check at the end that nobody opened it would prove nothing.
    ASSERT_TRUE(fifo.created());
    const std::string project = dir.path().string();
    struct Case {
        std::string file;
        std::string problem;
    };
    // A relative name is looked up in the project directory and an absolute one is used as it
    // stands; the message quotes the name as given. An empty name is no problem.
    const std::vector<Case> cases = {
        {"", ""},
        {"table.bin", ""},
        {"link.bin", ""},
        {(dir / "table.bin").string(), ""},
        {"missing.bin", "'missing.bin': the file does not exist"},
        {"folder", "'folder': the path is a directory, not a file"},
        {"pipe", "'pipe': the file is a named pipe (FIFO), not a regular file"},
        {"/dev/zero", "'/dev/zero': the file is a device, not a regular file"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFileProblem(c.file, project), c.problem) << c.file;
    EXPECT_FALSE(fifo.wasOpened());
}

} // namespace
} // namespace quillane
