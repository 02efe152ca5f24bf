/*
 * Checks the eight built-in fonts against a table of the device's advance widths and against the
 * font files themselves. The files are read here by small functions of their own, so a mistake in
 * the loader cannot hide behind itself. Some tests compare the loaded fonts with the table, others
 * judge the glyph drawings as rows of text, and the rendering tests compare a canvas with those
 * same rows. The loaded fonts are shared by the whole process, so LoadBuiltInFonts has to succeed
 * before a test asks for one.
 */
#include "core/designer/BuiltInFonts.h"

#include "FontTestSupport.h"
#include "core/designer/PalmText.h"
#include "support/TestNames.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quillane {
namespace {

// The device's advance widths, by code, for fonts 0 to 7.
std::vector<std::array<int, BuiltInFontCount>> DeviceWidths() {
    // The result is indexed by code first and font second. Each line of the table gives a code and
    // then one width per font; blank lines and lines starting with "#" are skipped. If the file
    // cannot be opened no line is counted, and the check for 256 at the end reports it.
    std::ifstream in(std::string(QUILLANE_TEST_DATA) + "/designer/font-widths.tsv");
    std::vector<std::array<int, BuiltInFontCount>> widths(256);
    std::string line;
    int seen = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int code = 0;
        fields >> code;
        // at() throws for a code outside 0 to 255, where [] would write past the table.
        for (int& w : widths.at(code))
            fields >> w;
        ++seen;
    }
    EXPECT_EQ(seen, 256);
    return widths;
}

// The value of a header keyword as the shipped file states it.
int HeaderValue(int fontId, const std::string& keyword) {
    // The space after the keyword keeps a longer keyword with the same beginning from matching.
    // The result is -1 when the file or the keyword is missing, which the comparison with the font
    // table then reports.
    std::ifstream in(std::string(QUILLANE_DATA_DIR) + "/fonts/" +
                     std::string(BuiltInFontTable[fontId].fileName));
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with(keyword + " "))
            return std::stoi(line.substr(keyword.size() + 1));
    return -1;
}

// The rows the shipped file gives for one glyph, read independently of the font loader.
std::vector<std::string> GlyphRowsInFile(int fontId, int code) {
    // Collects the non-empty lines between the wanted GLYPH line and the next one. A code the file
    // does not have gives no rows, so callers check for that before they look at the first row.
    std::ifstream in(std::string(QUILLANE_DATA_DIR) + "/fonts/" +
                     std::string(BuiltInFontTable[fontId].fileName));
    std::vector<std::string> rows;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.starts_with("GLYPH ")) {
            // The wanted glyph ends where the next one begins, so the rest of the file need not be
            // read.
            if (inside)
                break;
            // stoi stops after the number, so any text that follows the code on the line is
            // ignored.
            inside = std::stoi(line.substr(6)) == code;
        } else if (inside && !line.empty()) {
            rows.push_back(line);
        }
    }
    return rows;
}

class BuiltInFontsTest : public ::testing::Test {
protected:
    // Once for the suite is enough, because the loaded fonts stay in place between tests.
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(LoadBuiltInFonts(QUILLANE_DATA_DIR, &error)) << error;
    }
};

TEST_F(BuiltInFontsTest, EveryCodeHasTheDevicesWidthAndHeight) {
    const auto widths = DeviceWidths();
    for (int id = 0; id < BuiltInFontCount; ++id) {
        const CFont* font = BuiltInFont(id);
        ASSERT_TRUE(font) << id;
        const BuiltInFontInfo& info = BuiltInFontTable[id];
        EXPECT_EQ(font->height(), info.height) << info.listName;
        EXPECT_EQ(font->maxRows(), info.height) << info.listName;
        // Ascent and descent must add up to the height within the program's own table, and the
        // file's header must then state the same two values.
        EXPECT_EQ(info.ascent + info.descent, info.height) << info.listName;
        EXPECT_EQ(HeaderValue(id, "ascent"), info.ascent) << info.listName;
        EXPECT_EQ(HeaderValue(id, "descent"), info.descent) << info.listName;
        for (int code = 0; code < 256; ++code) {
            const GlyphEntry& glyph = font->glyph(static_cast<unsigned char>(code));
            EXPECT_FALSE(glyph.missing) << info.listName << " code " << code;
            EXPECT_EQ(glyph.rows, info.height) << info.listName << " code " << code;
            EXPECT_EQ(glyph.width, widths[code][id]) << info.listName << " code " << code;
        }
    }
}

TEST_F(BuiltInFontsTest, ListNamesMatchTheFontChoices) {
    EXPECT_EQ(BuiltInFontTable[0].listName, "Standard");
    EXPECT_EQ(BuiltInFontTable[7].listName, "Bold 12");
    for (const BuiltInFontInfo& info : BuiltInFontTable)
        EXPECT_TRUE(info.fileName.starts_with("Quillane")) << info.fileName;
}

TEST_F(BuiltInFontsTest, TheGlyphsTheSystemDrawsAreNotBlank) {
    struct Mark {
        int fontId;
        int code;
    };
    // Pairs of font and code. Codes are given as numbers where the glyph is not a plain character.
    const Mark marks[] = {{0, 'A'}, {0, 157}, {0, 22}, {0, 24},  {1, 157}, {1, 24},
                          {2, 'g'}, {7, 'W'}, {3, 7},  {3, 13},  {4, 0},   {4, 1},
                          {4, 4},   {5, 1},   {5, 4},  {6, '0'}, {6, '8'}, {6, '-'}};
    for (const Mark& mark : marks) {
        Canvas canvas(40, 40, White);
        // Built with a length because code 0 is among the marks; as a C string it would give an
        // empty text.
        const std::string text(1, static_cast<char>(mark.code));
        BuiltInFont(mark.fontId)->drawInk(canvas, 0, 0, text, White, Black, 1);
        // Asks for at least three black pixels, so that a stray dot does not pass for a glyph.
        EXPECT_GT(test::CountPixels(canvas, Black), 2)
            << "font " << mark.fontId << " code " << mark.code;
    }
}

constexpr std::array<int, 4> TextFonts = {0, 1, 2, 7};

// Must stay above LettersAndDigits, which is built from it: objects at namespace scope in one file
// are initialised in the order of their definitions.
const std::string Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string LettersAndDigits = Letters + "0123456789";

// Both "-" and "." stand for a clear pixel in the files' rows; any other character counts as ink.
bool IsInk(char c) {
    return c != '-' && c != '.';
}

// The columns of a glyph's rows that hold ink, first and last; {-1, -1} for a blank glyph.
std::pair<int, int> InkColumns(const std::vector<std::string>& rows) {
    // -1 means no ink found yet, and is also what a blank glyph returns. The rows "-#--" and
    // "--#-" together give {1, 2}.
    int first = -1;
    int last = -1;
    for (const std::string& row : rows) {
        for (int k = 0; k < static_cast<int>(row.size()); ++k) {
            if (IsInk(row[k])) {
                first = first < 0 ? k : std::min(first, k);
                last = std::max(last, k);
            }
        }
    }
    return {first, last};
}

// What a reader sees of a glyph: its ink, wherever it stands across the cell, at its height.
std::vector<std::string> InkShape(const std::vector<std::string>& rows) {
    // Cuts each row to the columns between the glyph's first and last ink, so "-#-" and "#--" both
    // become "#". Blank rows are kept, so the same drawing at another height remains a different
    // shape.
    const auto [first, last] = InkColumns(rows);
    std::vector<std::string> shape;
    for (const std::string& row : rows) {
        std::string seen;
        // A blank glyph starts at k = -1, and the test for k >= 0 then ends the loop at once. A
        // row shorter than the last ink column is filled up with "-".
        for (int k = first; k >= 0 && k <= last; ++k)
            seen += k < static_cast<int>(row.size()) && IsInk(row[k]) ? '#' : '-';
        shape.push_back(seen);
    }
    return shape;
}

// The loader drops pixels right of a glyph's width and below the font's height, so a
// drawing that spills over loses strokes silently; the files must not ask for that.
TEST_F(BuiltInFontsTest, NoGlyphInkLeavesItsCell) {
    const auto widths = DeviceWidths();
    for (int id = 0; id < BuiltInFontCount; ++id) {
        const BuiltInFontInfo& info = BuiltInFontTable[id];
        for (int code = 0; code < 256; ++code) {
            // The rows must match the cell exactly, neither larger nor smaller: as many rows as
            // the font is high, each as long as the device's width for the code.
            const std::vector<std::string> rows = GlyphRowsInFile(id, code);
            EXPECT_EQ(static_cast<int>(rows.size()), info.height)
                << info.listName << " code " << code;
            for (const std::string& row : rows)
                EXPECT_EQ(static_cast<int>(row.size()), widths[code][id])
                    << info.listName << " code " << code << ": " << row;
        }
    }
}

TEST_F(BuiltInFontsTest, NoTwoLettersOfATextFontAreDrawnAlike) {
    for (int id : TextFonts) {
        std::map<std::vector<std::string>, char> seen;
        for (char c : LettersAndDigits) {
            // emplace leaves an existing entry alone and returns it. `fresh` is therefore false
            // when a shape was already seen, and `other` gives the earlier character for the
            // message.
            const auto [other, fresh] = seen.emplace(InkShape(GlyphRowsInFile(id, c)), c);
            EXPECT_TRUE(fresh) << BuiltInFontTable[id].listName << ": '" << c << "' is drawn as '"
                               << other->second << "'";
        }
    }
}

// A letter's last column stays clear, so that letters side by side never merge (as a
// standard "I" and "l" once did into one thick bar).
TEST_F(BuiltInFontsTest, LettersKeepTheirLastColumnClear) {
    for (int id : TextFonts) {
        for (char c : LettersAndDigits) {
            const std::vector<std::string> rows = GlyphRowsInFile(id, c);
            // Stops here when the file has no such glyph, since the row length below is taken from
            // rows[0].
            ASSERT_FALSE(rows.empty()) << c;
            // In a cell 6 columns wide the last ink may stand in column 4 at most, leaving column
            // 5 clear.
            EXPECT_LT(InkColumns(rows).second, static_cast<int>(rows[0].size()) - 1)
                << BuiltInFontTable[id].listName << " '" << c << "'";
        }
    }
}

// Bold letters fill their advance but for the spacing column, as device bold does; a
// narrower glyph centred in its cell makes bold words look letter-spaced.
TEST_F(BuiltInFontsTest, BoldLettersFillTheirCells) {
    // Only letters are held to this, not digits. In a cell 8 columns wide the ink must run from
    // column 0 to exactly column 6.
    for (int id : {1, 7}) {
        for (char c : Letters) {
            const std::vector<std::string> rows = GlyphRowsInFile(id, c);
            ASSERT_FALSE(rows.empty()) << c;
            const auto [first, last] = InkColumns(rows);
            EXPECT_EQ(first, 0) << BuiltInFontTable[id].listName << " '" << c << "'";
            EXPECT_EQ(last, static_cast<int>(rows[0].size()) - 2)
                << BuiltInFontTable[id].listName << " '" << c << "'";
        }
    }
}

// Text is a std::string so that a case can hold control codes, such as code 1 in font 4.
struct RenderCase {
    int fontId;
    std::string text;
    int zoom;
};

// Deriving from BuiltInFontsTest brings its suite set-up along, which loads the fonts.
class BuiltInRenderTest : public BuiltInFontsTest,
                          public ::testing::WithParamInterface<RenderCase> {};

// Each glyph lands at the running sum of the advance widths, magnified, in the canvas ink on
// its fill colour, exactly as the file draws it.
TEST_P(BuiltInRenderTest, GlyphsMatchTheFileAtTheirAdvancePositions) {
    const RenderCase& c = GetParam();
    const auto widths = DeviceWidths();
    // Ink, paper and the untouched canvas are given separate colours, so a pixel shows whether it
    // was drawn, filled or left alone.
    const Colour ink = Rgb(0, 0, 128);
    Canvas canvas(200, 60, test::Outside);
    canvas.setFillColour(test::Paper);
    canvas.setInkColour(ink);
    // The text starts away from the canvas edge, so that the pixel to its left can be checked too.
    const int x0 = 3;
    const int y0 = 2;
    DrawPalmText(canvas, x0, y0, c.text, c.zoom, c.fontId, true);
    int x = x0;
    // Read as unsigned char, because a code of 128 or more would be a negative index where char is
    // signed.
    for (unsigned char code : c.text) {
        test::ExpectCell(canvas, x, y0, c.zoom, GlyphRowsInFile(c.fontId, code), ink, test::Paper);
        // Only the advance is multiplied by the zoom, not the starting point: a first glyph 6 wide
        // at zoom 2 puts the second at 3 + 12 = 15.
        x += widths[code][c.fontId] * c.zoom;
    }
    // x now stands on the first column after the text. The fill must have stopped there, left of
    // the start and below the last magnified row.
    EXPECT_EQ(canvas.pixel(x, y0), test::Outside);
    EXPECT_EQ(canvas.pixel(x0 - 1, y0), test::Outside);
    EXPECT_EQ(canvas.pixel(x0, y0 + BuiltInFontTable[c.fontId].height * c.zoom), test::Outside);
    // Measuring must agree with drawing: the width returned is the sum of the magnified advances.
    EXPECT_EQ(PalmTextWidth(canvas, c.text, c.zoom, c.fontId, false), x - x0);
}

INSTANTIATE_TEST_SUITE_P(Strings, BuiltInRenderTest,
                         ::testing::Values(RenderCase{0, "Ky", 1}, RenderCase{1, "OK", 1},
                                           RenderCase{2, "Wig", 1}, RenderCase{7, "A1", 1},
                                           RenderCase{0, "Hi!", 2}, RenderCase{6, "12,3", 1},
                                           RenderCase{4, std::string("\x01", 1), 3}),
                         test::NameEach([](const RenderCase& c) {
                             return "Font" + std::to_string(c.fontId) + " " + c.text + " zoom " +
                                    std::to_string(c.zoom);
                         }));

TEST(BuiltInFontsLoadTest, ConverterReadsTheSameWidthTable) {
    // Reads in binary, so the comparison covers every byte, line endings included.
    auto whole = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string tested = whole(std::string(QUILLANE_TEST_DATA) + "/designer/font-widths.tsv");
    // Two files that cannot be opened would both read as empty and compare equal, so the tested
    // table must hold something.
    ASSERT_FALSE(tested.empty());
    EXPECT_EQ(whole(std::string(QUILLANE_DATA_DIR) + "/../tools/palm-font-widths.tsv"), tested);
}

TEST(BuiltInFontsLoadTest, MissingDirectoryFailsAndKeepsTheLoadedFonts) {
    // This suite does not use the fixture, so it loads the fonts itself to have something that the
    // failed load could disturb.
    ASSERT_TRUE(LoadBuiltInFonts(QUILLANE_DATA_DIR));
    const CFont* before = BuiltInFont(0);
    std::string error;
    EXPECT_FALSE(LoadBuiltInFonts("/nonexistent/quillane", &error));
    EXPECT_NE(error.find("QuillaneStandard.fnt"), std::string::npos) << error;
    // The same pointer as before shows that the failed load did not replace the fonts, so pointers
    // handed out earlier stay valid.
    EXPECT_EQ(BuiltInFont(0), before);
    EXPECT_TRUE(BuiltInFontsLoaded());
    // 8 and -1 lie just outside the valid range of 0 to 7 and give a null pointer.
    EXPECT_EQ(BuiltInFont(8), nullptr);
    EXPECT_EQ(BuiltInFont(-1), nullptr);
}

} // namespace
} // namespace quillane
