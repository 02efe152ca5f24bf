/*
 * Checks the INI text model: parsing, lookup, editing in place and typed access. Parse keeps the
 * lines it does not understand, so setValue followed by serialize gives back the user's comments,
 * spelling and order except on the line that changed. The typed readers and writers sit on top of
 * the same string values, and a reader returns the caller's fallback when the key is missing or
 * its text does not convert.
 */
#include "core/shell/IniDocument.h"

#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(IniDocument, NamesMatchWithoutCaseAndValuesLoseSurroundingBlanks) {
    IniDocument document =
        IniDocument::Parse("[display]\n  ISCOLOR = 0 \nOutFontName=Courier New\n");
    EXPECT_TRUE(document.hasSection("Display"));
    EXPECT_EQ(document.value("Display", "isColor"), "0");
    EXPECT_EQ(document.value("DISPLAY", "outfontname"), "Courier New");
    EXPECT_EQ(document.value("Display", "Missing"), std::nullopt);
    EXPECT_EQ(document.value("Other", "isColor"), std::nullopt);
}

// The first "Key" wins over its duplicate, and the second section of the same name, "[a]", is not
// merged into "[A]": "Late" exists only there and is not found. Keys above the first header belong
// to no section, not even to the empty name.
TEST(IniDocument, OnlyKeysOfTheirOwnFirstSectionCount) {
    IniDocument document = IniDocument::Parse("Loose=1\n"
                                              "[A]\n"
                                              ";Commented=1\n"
                                              "junk line\n"
                                              "Key=first\n"
                                              "Key=second\n"
                                              "[B]\n"
                                              "Other=1\n"
                                              "[a]\n"
                                              "Key=third\n"
                                              "Late=1\n");
    EXPECT_EQ(document.value("A", "Key"), "first");
    EXPECT_EQ(document.value("A", "Other"), std::nullopt);
    EXPECT_EQ(document.value("A", "Late"), std::nullopt);
    EXPECT_EQ(document.value("A", ";Commented"), std::nullopt);
    EXPECT_EQ(document.value("", "Loose"), std::nullopt);
}

// One edit: setValue is called with section, key and value on the text in before, and the whole
// serialized text must equal after.
struct EditCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

class IniEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(IniEditTest, ChangesOnlyTheLineOfTheKey) {
    IniDocument document = IniDocument::Parse(GetParam().before);
    document.setValue(GetParam().section, GetParam().key, GetParam().value);
    EXPECT_EQ(document.serialize(), GetParam().after);
}

// Line ends follow the file: CRLF stays, while a lone CR is read as a line end and written back as
// LF. In a value each CR or LF becomes one blank, so "a\r\n[Evil]\nb" is stored as "a  [Evil] b"
// with two blanks after the a. A new key goes above the blank line that closes its section, and a
// missing final line end is added before a new section.
INSTANTIATE_TEST_SUITE_P(
    Edits, IniEditTest,
    ::testing::Values(
        EditCase{"ReplacedInPlaceKeepingItsSpelling", "; mine\n[Display]\nzoom = 2\nMine=x\n",
                 "display", "Zoom", "0", "; mine\n[Display]\nzoom=0\nMine=x\n"},
        EditCase{"AddedAfterTheLastLineOfItsSection", "[A]\nx=1\n\n[B]\ny=2\n", "A", "z", "3",
                 "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
        EditCase{"NewSectionAtTheEndAfterABlankLine", "[A]\nx=1", "B", "y", "2",
                 "[A]\nx=1\n\n[B]\ny=2\n"},
        EditCase{"IntoAnEmptyFile", "", "B", "y", "2", "[B]\ny=2\n"},
        EditCase{"WindowsLineEndsStay", "[A]\r\nx=1\r\nkeep=me\r\n", "A", "x", "9",
                 "[A]\r\nx=9\r\nkeep=me\r\n"},
        EditCase{"OldMacLineEndsReadAsLines", "[A]\rx=1\r", "A", "x", "2", "[A]\nx=2\n"},
        EditCase{"ByteOrderMarkStaysAndHidesNothing", "\xEF\xBB\xBF[A]\nx=1\n", "A", "x", "2",
                 "\xEF\xBB\xBF[A]\nx=2\n"},
        EditCase{"LineBreaksInAValueCannotStartASection", "[A]\n", "A", "cmd", "a\r\n[Evil]\nb",
                 "[A]\ncmd=a  [Evil] b\n"}),
    test::CaseName);

struct TypedCase {
    const char* name;
    const char* text;
    int integer; // read with the fallback 77
    bool flag;   // read with the fallback true
};

class IniTypedReadTest : public ::testing::TestWithParam<TypedCase> {};

// A flag is read as a number and is true unless that number is zero, so -1 and 2 are true. "false"
// is not a number and therefore gives the fallback, true. The fallback 77 occurs in no input,
// which makes its use visible.
TEST_P(IniTypedReadTest, GarbageGivesTheFallback) {
    IniDocument document = IniDocument::Parse(std::string("[S]\nk=") + GetParam().text + "\n");
    EXPECT_EQ(document.readInteger("S", "k", 77), GetParam().integer);
    EXPECT_EQ(document.readBool("S", "k", true), GetParam().flag);
    // A key with an empty value is still present, so the string reader returns "" and not "none",
    // though the number reader falls back.
    EXPECT_EQ(document.readString("S", "k", "none"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IniTypedReadTest,
    ::testing::Values(TypedCase{"Zero", "0", 0, false}, TypedCase{"One", "1", 1, true},
                      TypedCase{"MinusOne", "-1", -1, true}, TypedCase{"Two", "2", 2, true},
                      TypedCase{"HexZero", "0x0", 0, false},
                      TypedCase{"HexSixteen", "0x10", 16, true}, TypedCase{"Yes", "yes", 77, true},
                      TypedCase{"Empty", "", 77, true}, TypedCase{"False", "false", 77, true}),
    test::CaseName);

TEST(IniDocument, MissingKeysGiveTheFallbacks) {
    IniDocument document;
    EXPECT_EQ(document.readInteger("S", "k", 5), 5);
    EXPECT_FALSE(document.readBool("S", "k", false));
    EXPECT_EQ(document.readString("S", "k", "def"), "def");
    EXPECT_EQ(document.readColor("S", "k", ButtonShadowColor), ButtonShadowColor);
}

// A colour is written as a signed 32-bit decimal: the system colour 0x80000010 appears as
// -2147483632, and readColor must bring back the same unsigned value. Backslashes are stored as
// they are, without escaping.
TEST(IniDocument, TypedWritesReadBack) {
    IniDocument document;
    document.writeBool("S", "b", true);
    document.writeInteger("S", "i", -12);
    document.writeColor("S", "c", ButtonShadowColor);
    document.writeString("S", "s", "C:\\palm\\tools");
    EXPECT_EQ(document.serialize(), "[S]\nb=1\ni=-12\nc=-2147483632\ns=C:\\palm\\tools\n");
    IniDocument reread = IniDocument::Parse(document.serialize());
    EXPECT_EQ(reread.readColor("S", "c", 0), ButtonShadowColor);
    EXPECT_EQ(reread.readInteger("S", "i", 0), -12);
}

} // namespace
} // namespace quillane
