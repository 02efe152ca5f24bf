/*
 * Pins three text helpers of the resource generator to tables of input and exact output, one table
 * per helper.
 */
#include "core/rcpgen/TextEscapes.h"

#include "core/rcpgen/Generation.h"
#include "core/rcpgen/Pictures.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(TextEscapesTest, OnlyQuotesAreEscaped) {
    // A backslash already in the text stays single, so a Windows path passes unchanged and a quote
    // after a backslash gains just one more.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"plain", "plain"},
        {"\"", "\\\""},
        {"a\"b\"", "a\\\"b\\\""},
        {"C:\\Art\\icon.bmp", "C:\\Art\\icon.bmp"},
        {"\\\"", "\\\\\""},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(EscapeQuotes(text), escaped) << text;
}

TEST(TextEscapesTest, TransparencyClauseByLeadingNumbers) {
    // Three leading numbers give TRANSPARENT, one or two give TRANSPARENTINDEX, none gives no
    // clause; the text is carried over whole, as with 7x.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"(None)", ""},
        {"", ""},
        {"none", ""},
        {"0", " TRANSPARENTINDEX 0"},
        {"12 34", " TRANSPARENTINDEX 12 34"},
        {"255 0 255", " TRANSPARENT 255 0 255"},
        {"7x", " TRANSPARENTINDEX 7x"},
    };
    for (const auto& [text, clause] : cases)
        EXPECT_EQ(TransparencyClause(text), clause) << text;
}

TEST(TextEscapesTest, SectionCommentRuns) {
    // The run does not follow from the title's length: Header and Forms differ in length, yet both
    // take 53 stops.
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"Header", 53}, {"Forms", 53},   {"String Table", 52},    {"Hex", 61},
        {"Data", 60},   {"Integer", 60}, {"User Defined RCP", 53}};
    for (const auto& [title, stops] : cases)
        EXPECT_EQ(SectionComment(title), "//" + std::string(stops, '.') + " " + title);
}

} // namespace
} // namespace quillane
