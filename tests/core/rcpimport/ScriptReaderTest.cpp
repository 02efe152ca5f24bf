/*
 * Checks how script text is read before and while it becomes resources: string escapes and
 * joining, comments, conditionals, symbols, ID arithmetic, includes and headers. Most tests write
 * a short script to a fresh folder, parse it and look up a string resource by its ID, so the
 * compiled string shows which lines and symbols took effect. The fault tests go the other way:
 * each script must raise a ScriptError with the right file, line and words.
 */
#include "ImportSupport.h"

namespace quillane::test {
namespace {

using ReaderTest = ImportTest;

std::string stringOf(const ParsedScript& script, long long id) {
    const ScriptResource* resource = FindResource(script, "tSTR", id);
    // The marker keeps a missing resource apart from an empty string. The text is returned as a
    // copy, so the caller may pass a script that is only a temporary.
    return resource ? std::get<ScriptText>(resource->content).text : "<no string>";
}

struct TextCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters and
    // digits.
    const char* name;
    // The string under test must have ID 1, the one the test looks up.
    std::string script;
    std::string bytes;
};

class StringForms : public ReaderTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(StringForms, GiveTheBytesPilrcCompiles) {
    ScriptFolder folder;
    EXPECT_EQ(stringOf(folder.parse(GetParam().script), 1), GetParam().bytes);
}

// In Escapes, \101 is octal for A and \x42 is hexadecimal for B; the expected text gives its
// length, 15, because a plain literal would end at the zero byte. An octal escape takes at most
// three digits, so \1011 is A followed by 1. A backslash between two strings is skipped, while one
// before a line end joins the lines, even inside a string. In Nested, B is undefined, so the inner
// #ifdef A is skipped although A is defined, and its #endif must not close the outer block.
INSTANTIATE_TEST_SUITE_P(
    Strings, StringForms,
    ::testing::Values(
        TextCase{"Escapes", R"(STRING ID 1 "a\nb\tc\rd\"e\\f\101\x42\0g")",
                 std::string("a\nb\tc\rd\"e\\fAB\0g", 15)},
        TextCase{"OctalStopsAfterThreeDigits", R"(STRING ID 1 "\1011")", "A1"},
        TextCase{"Adjacent", R"(STRING ID 1 "a" "b"  "c")", "abc"},
        TextCase{"Plus", R"(STRING ID 1 "a" + "b"+"c")", "abc"},
        TextCase{"BackslashBetween", "STRING ID 1 \"foo\"+\" \"\\\"bar\"", "foo bar"},
        TextCase{"ContinuedLine", "STRING ID 1 \"one \" \\\r\n    \"two\"", "one two"},
        TextCase{"ContinuedInsideString", "STRING ID 1 \"one \\\ntwo\"", "one two"},
        TextCase{"StringSymbol", "#define GREETING \"Hi\"\nSTRING ID 1 GREETING \" there\"",
                 "Hi there"},
        TextCase{"Comments",
                 "// a line\n/* a block\n over lines */ STRING /* inside */ ID 1 "
                 "\"x\" // after\n",
                 "x"},
        TextCase{"CommentMarksInStrings", R"(STRING ID 1 "// not /* a comment")",
                 "// not /* a comment"},
        TextCase{"IfdefTaken",
                 "#define A\n#ifdef A\nSTRING ID 1 \"yes\"\n#else\nSTRING ID 1 "
                 "\"no\"\n#endif",
                 "yes"},
        TextCase{"ElseTaken", "#ifdef A\nSTRING ID 1 \"yes\"\n#else\nSTRING ID 1 \"no\"\n#endif",
                 "no"},
        TextCase{"Ifndef", "#ifndef A\nSTRING ID 1 \"yes\"\n#endif", "yes"},
        TextCase{"Nested",
                 "#define A\n#ifdef B\n#ifdef A\nSTRING ID 1 \"b\"\n#endif\n#else\n"
                 "#ifndef C\nSTRING ID 1 \"a\"\n#endif\n#endif",
                 "a"},
        TextCase{"UndefEndsASymbol",
                 "#define A\n#undef A\n#ifdef A\nSTRING ID 1 \"yes\"\n"
                 "#else\nSTRING ID 1 \"no\"\n#endif",
                 "no"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ReaderTest, IdsComeFromDefinesWithTheirSymbolsAndArithmetic) {
    ScriptFolder folder;
    const ParsedScript script = folder.parse("#define BASE 0x100\n#define NEXT BASE+1\n"
                                             "STRING ID NEXT \"a\"\nSTRING ID (BASE+2)*2 \"b\"\n"
                                             "STRING ID 2+3*4 \"c\"\nSTRING ID 'AB' \"d\"");
    ASSERT_EQ(script.statements.size(), 4u);
    // BASE is 0x100, or 256, so NEXT is 257; an ID written as a lone symbol also keeps that
    // symbol's name.
    EXPECT_EQ(script.statements[0].resource->id.number, 257);
    EXPECT_EQ(script.statements[0].resource->id.symbol, "NEXT");
    // (256 + 2) * 2 = 516. An expression has no single symbol to name it, so the name stays empty.
    EXPECT_EQ(script.statements[1].resource->id.number, 516);
    EXPECT_EQ(script.statements[1].resource->id.symbol, "");
    // PilRC evaluates from left to right.
    EXPECT_EQ(script.statements[2].resource->id.number, 20);
    // The first character is the high byte: A is 0x41 and B is 0x42.
    EXPECT_EQ(script.statements[3].resource->id.number, 0x4142);
}

TEST_F(ReaderTest, IncludesAreFoundBesideTheFileThatIncludesThem) {
    ScriptFolder folder;
    std::filesystem::create_directories(folder.dir().path() / "res" / "ids");
    folder.write("res/ids/Ids.h", "#define Greeting 7\n");
    // The path ids/Ids.h exists only under res, so looking from the main script's folder would not
    // find it.
    folder.write("res/Part.rcp", "#include \"ids/Ids.h\"\nSTRING ID Greeting \"from part\"\n");
    const ParsedScript script = folder.parse("#include \"res/Part.rcp\"\nSTRING ID 8 \"main\"");
    EXPECT_EQ(stringOf(script, 7), "from part");
    EXPECT_EQ(stringOf(script, 8), "main");
}

TEST_F(ReaderTest, TheGivenHeaderDefinesSymbolsTheScriptDoesNotInclude) {
    ScriptFolder folder;
    const auto header = folder.write("App.h", "#define Hello 12\n");
    // The script has no #include, so Hello can only come from the header passed beside it.
    const auto script = folder.write("App.rcp", "STRING ID Hello \"h\"\n");
    EXPECT_EQ(stringOf(ParseFiles(script.string(), header.string()), 12), "h");
}

TEST_F(ReaderTest, HeadersDefineOnlySymbols) {
    ScriptFolder folder;
    // Directives, declarations and the macro with parameters are passed over, as is the lone
    // apostrophe in the #warning, which must not open a literal. Both the #define and the equ form
    // give a symbol.
    folder.write("App.h", "#pragma once\n#warning this header isn't C++\ntypedef struct { int a; } "
                          "T;\nextern int f(char c);\n#define Seven 7\n#define F(x) ((x)+1)\n"
                          "kEight equ 8\n");
    const ParsedScript script =
        folder.parse("#include \"App.h\"\nSTRING ID Seven \"s\"\nSTRING ID kEight \"e\"\n");
    EXPECT_EQ(stringOf(script, 7), "s");
    EXPECT_EQ(stringOf(script, 8), "e");
}

struct FaultCase {
    const char* name;
    std::string script;
    // Counted from 1, and tied to the line breaks in the script text above it.
    int line;
    std::string words; // what the message says, the token among it
};

class Faults : public ReaderTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(Faults, NameTheFileTheLineAndTheToken) {
    ScriptFolder folder;
    const std::string path = folder.write("Bad.rcp", GetParam().script).string();
    try {
        ParseFiles(path);
        // Reached only when the parse succeeds, which is the failure here.
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.file(), path);
        EXPECT_EQ(error.line(), GetParam().line) << error.what();
        const std::string prefix = path + ":" + std::to_string(GetParam().line) + ": error: ";
        // The whole message must begin with path, line and the word error, not merely contain
        // them.
        EXPECT_EQ(std::string(error.what()).rfind(prefix, 0), 0u) << error.what();
        EXPECT_NE(std::string(error.what()).find(GetParam().words), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, Faults,
    ::testing::Values(
        FaultCase{"UnknownSymbol", "\nSTRING ID Nowhere \"x\"", 2, "unknown symbol \"Nowhere\""},
        FaultCase{"MissingId", "STRING 5 \"x\"", 1, "expected \"ID\", found \"5\""},
        FaultCase{"UnclosedString", "STRING ID 1 \"x\nSTRING ID 2 \"y\"", 1, "not closed"},
        FaultCase{"UnclosedComment", "\n\n/* never closed\nSTRING ID 1 \"x\"", 3,
                  "not closed with \"*/\""},
        FaultCase{"MissingInclude", "\n#include \"Gone.h\"", 2, "\"Gone.h\" does not exist"},
        FaultCase{"ElseAlone", "#else", 1, "#else without #ifdef"},
        FaultCase{"EndifAlone", "\n#endif", 2, "#endif without"},
        FaultCase{"IfWithoutEndif", "#ifdef A\nSTRING ID 1 \"x\"", 2, "without #endif"},
        FaultCase{"IfExpression", "#if 1\n#endif", 1, "#if is not understood"},
        FaultCase{"FormWithoutAt", "FORM ID 1 BEGIN\nEND", 1, "expected \"AT\", found \"BEGIN\""},
        FaultCase{"ButtonWithoutId",
                  "FORM ID 1 AT (0 0 160 160)\nBEGIN\n  BUTTON \"a\" AT (1 2 3 "
                  "4)\nEND",
                  3, "expected \"ID\", found \"AT\""},
        FaultCase{"AtMissingACoordinate",
                  "FORM ID 1 AT (0 0 160 160)\nBEGIN\n\n  BUTTON \"a\" "
                  "ID 2 AT (1 2 3)\nEND",
                  4, "found \")\""},
        FaultCase{"FormWithoutEnd",
                  "FORM ID 1 AT (0 0 160 160)\nBEGIN\n  BUTTON \"a\" ID 2 AT "
                  "(1 2 3 4)\nSTRING ID 3 \"x\"",
                  4, "expected \"END\" of the form, found \"STRING\""},
        FaultCase{"AutoOfAGadget",
                  "FORM ID 1 AT (0 0 160 160)\nBEGIN\n  GADGET ID 2 AT (1 2 "
                  "AUTO 4)\nEND",
                  3, "\"AUTO\" cannot stand for a width"},
        FaultCase{"MenuItemWithoutId",
                  "MENU ID 1\nBEGIN\n  PULLDOWN \"F\"\n  BEGIN\n    "
                  "MENUITEM \"a\" \"A\"\n  END\nEND",
                  5, "expected \"ID\""},
        FaultCase{"StrayNumber", "STRING ID 1 \"x\"\n42", 2, "expected a statement, found \"42\""},
        FaultCase{"DivisionByZero", "STRING ID 4/0 \"x\"", 1, "division by zero"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quillane::test
