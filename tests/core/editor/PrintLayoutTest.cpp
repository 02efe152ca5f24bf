/*
 * Checks how a text is cut into printed pages: rows of limited width, pages of limited height,
 * numbered lines and a page heading. One test compares whole pages, one counts pages at and around
 * a full page, and one joins the rows again to show that no character is lost or doubled.
 */
#include "core/editor/PrintLayout.h"

#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

TEST(LayOutForPrint, RowsWrapAndPagesFill) {
    const TextStorage text("int a;\n\tx = 1;\n0123456789ABCDE\n\n}\n");
    const std::vector<PrintPage> pages = LayOutForPrint(text, 6, 3, 4);
    const std::vector<PrintPage> expected = {
        {{1, "int a;"}, {2, "    x "}, {0, "= 1;"}},
        {{3, "012345"}, {0, "6789AB"}, {0, "CDE"}},
        {{4, ""}, {5, "}"}},
    };
    EXPECT_EQ(pages, expected);
}

TEST(LayOutForPrint, PageCountOfKnownTexts) {
    struct Case {
        std::string text;
        int columns;
        int rows;
        std::size_t pages;
    };
    const std::string hundredLines = [] {
        std::string text;
        for (int i = 0; i < 100; ++i) {
            text += "line\n";
        }
        return text;
    }();
    // A part-filled page counts as a page: 100 rows at 49 need 3. An empty text still gives one.
    const Case cases[] = {
        {"", 80, 60, 1},
        {"\n", 80, 60, 1},
        {hundredLines, 80, 50, 2},
        {hundredLines, 80, 49, 3},
        {hundredLines + "last", 80, 50, 3},
        {hundredLines, 2, 50, 4}, // every line takes two rows
        {std::string(500, 'x'), 100, 2, 3},
        {"a\nb", 0, 0, 2}, // at least one character and one row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayOutForPrint(TextStorage(c.text), c.columns, c.rows, 4).size(), c.pages)
            << c.text.size() << " characters, " << c.columns << " x " << c.rows;
    }
}

TEST(LayOutForPrint, EveryCharacterIsPrintedOnce) {
    std::string line(1000, ' ');
    for (std::size_t i = 0; i < line.size(); ++i) {
        line[i] = static_cast<char>('a' + i % 26);
    }
    std::string printed;
    // 1000 characters make 13 full rows and one of 51, spread over 3 pages.
    for (const PrintPage& page : LayOutForPrint(TextStorage(line), 73, 5, 4)) {
        for (const PrintRow& row : page) {
            printed += row.text;
        }
    }
    EXPECT_EQ(printed, line);
}

TEST(LineNumberDigits, DigitsOfTheLastLine) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {9, 1}, {10, 2}, {999, 3}, {1000, 4}};
    for (const auto& [lines, digits] : cases) {
        EXPECT_EQ(LineNumberDigits(lines), digits) << lines;
    }
}

TEST(PrintPageHeading, NamesThePageAndTheCount) {
    EXPECT_EQ(PrintPageHeading(2, 7), "Page 2 of 7");
}

} // namespace
} // namespace quillane
