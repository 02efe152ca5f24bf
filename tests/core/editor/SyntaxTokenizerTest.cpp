#include "core/editor/SyntaxTokenizer.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace quillane {
namespace {

// One letter per element keeps the expected texts short. Elements not listed give '?', which no
// case expects, so such a run shows up as a failure.
char ElementCode(SyntaxElement element) {
    switch (element) {
    case SyntaxElement::NormalText:
        return 'N';
    case SyntaxElement::Keyword:
        return 'K';
    case SyntaxElement::Comment:
        return 'C';
    case SyntaxElement::Preprocessor:
        return 'P';
    case SyntaxElement::String:
        return 'S';
    case SyntaxElement::Character:
        return 'Q';
    case SyntaxElement::Symbol:
        return 'Y';
    case SyntaxElement::Number:
        return 'D';
    default:
        return '?';
    }
}

// Each run as its element's code and its text, so a case reads like the painted line.
std::string Describe(std::string_view line, const std::vector<SyntaxRun>& runs) {
    std::string out;
    for (const SyntaxRun& run : runs) {
        if (!out.empty()) {
            out += ' ';
        }
        out += ElementCode(run.element);
        out += '[';
        // Taken from the line by start and length, so a wrong position shows as wrong text even
        // when the element is right.
        out +=
            line.substr(static_cast<std::size_t>(run.start), static_cast<std::size_t>(run.length));
        out += ']';
    }
    return out;
}

// runs holds the expected output of Describe, and the two flags are the comment state before and
// after the line. Both texts are std::string rather than plain pointers so that a case can contain
// a NUL character.
struct LineCase {
    const char* name;
    std::string line;
    bool startsInComment;
    std::string runs;
    bool endsInComment;
};

class TokenizeLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(TokenizeLineTest, PaintsEachTokenInItsElement) {
    const LineCase& c = GetParam();
    std::vector<SyntaxRun> runs;
    const bool endsInComment = TokenizeLine(c.line, c.startsInComment, runs);
    EXPECT_EQ(Describe(c.line, runs), c.runs);
    EXPECT_EQ(endsInComment, c.endsInComment);
}

const LineCase LineCases[] = {
    {"Declaration", "int x; // c", false, "K[int] N[ ] N[x] Y[;] N[ ] C[// c]", false},
    {"KeywordsOfEveryLength", "while volatile namespace protected template do", false,
     "K[while] N[ ] K[volatile] N[ ] K[namespace] N[ ] K[protected] N[ ] K[template] N[ ] K[do]",
     false},
    {"KeywordsAreCaseSensitive", "Int INT", false, "N[Int] N[ ] N[INT]", false},
    {"KeywordPrefixAndLongerWord", "in ints namespaces", false,
     "N[in] N[ ] N[ints] N[ ] N[namespaces]", false},
    {"UnderscoreWordIsNumber", "_start", false, "D[_start]", false},
    {"LetterThenDigitIsNormal", "x1", false, "N[x1]", false},
    {"Numbers", "0x1F 42 0777 10UL", false, "D[0x1F] N[ ] D[42] N[ ] D[0777] N[ ] D[10UL]", false},
    {"FractionSplitsAtThePoint", "1.5e3", false, "D[1] Y[.] D[5e3]", false},
    {"ExponentSignIsASymbol", "2e-3", false, "D[2e] Y[-] D[3]", false},
    {"WordAtLineEnd", "return", false, "K[return]", false},
    {"SymbolsOneEach", "a+=b;", false, "N[a] Y[+] Y[=] N[b] Y[;]", false},
    {"KeywordInsideString", "s = \"int while\";", false,
     "N[s] N[ ] Y[=] N[ ] S[\"int while\"] Y[;]", false},
    {"EscapedQuote", R"("a\"b" x)", false, R"(S["a\"b"] N[ ] N[x])", false},
    {"EscapedBackslashBeforeClose", R"("a\\" x)", false, R"(S["a\\"] N[ ] N[x])", false},
    {"EvenBackslashes", R"("\\\\" x)", false, R"(S["\\\\"] N[ ] N[x])", false},
    {"EscapedQuoteThenEscapedBackslash", R"("\"\\" x)", false, R"(S["\"\\"] N[ ] N[x])", false},
    {"UnterminatedString", "\"open to the end", false, "S[\"open to the end]", false},
    {"StringEndingInBackslash", "\"ab\\", false, "S[\"ab\\]", false},
    {"Characters", "c = 'a' + '\\'';", false,
     "N[c] N[ ] Y[=] N[ ] Q['a'] N[ ] Y[+] N[ ] Q['\\''] Y[;]", false},
    {"OtherQuoteInsideLiteral", "'\"' \"'\"", false, "Q['\"'] N[ ] S[\"'\"]", false},
    {"IncludeThenLineComment", "#include <stdio.h> // io", false, "P[#include <stdio.h> ] C[// io]",
     false},
    {"DirectiveThenBlockComment", "#define N 4 /* four */ x", false,
     "P[#define N 4 ] C[/* four */] N[ ] N[x]", false},
    {"DirectiveStopsAtOpenedComment", "#if 1 /* and on", false, "P[#if 1 ] C[/* and on]", true},
    {"DirectiveRunsToEnd", "#endif", false, "P[#endif]", false},
    {"HashInsideALine", "x # y", false, "N[x] N[ ] P[# y]", false},
    {"BlockCommentClosedInLine", "a /* b */ c", false, "N[a] N[ ] C[/* b */] N[ ] N[c]", false},
    {"BlockCommentOpenAtEnd", "a /* b", false, "N[a] N[ ] C[/* b]", true},
    {"LineStartsInComment", "still here", true, "C[still here]", true},
    {"CommentClosesMidLine", "end */ int y;", true, "C[end */] N[ ] K[int] N[ ] N[y] Y[;]", false},
    {"CloseAtLineStart", "*/x", true, "C[*/] N[x]", false},
    {"SlashAtLineStartDoesNotClose", "/ still", true, "C[/ still]", true},
    {"OpeningStarDoesNotClose", "/*/ x", false, "C[/*/ x]", true},
    {"ClosingSlashDoesNotReopen", "*//* x", true, "C[*/] Y[/] Y[*] N[ ] N[x]", false},
    {"CloseThenStarIsSymbol", "*/*", true, "C[*/] Y[*]", false},
    {"SlashStarAfterLineComment", "//* c", false, "C[//* c]", false},
    {"CommentPairInsideString", "p = \"/*\";", false, "N[p] N[ ] Y[=] N[ ] S[\"/*\"] Y[;]", true},
    {"CommentPairInsideLineComment", "x; // see /* here", false, "N[x] Y[;] N[ ] C[// see /* here]",
     true},
    {"ReopenedAfterClose", "a */ b /* c", true, "C[a */] N[ ] N[b] N[ ] C[/* c]", true},
    {"EmptyLine", "", false, "N[]", false},
    {"EmptyLineInComment", "", true, "N[]", true},
    {"LoneSlashAtEnd", "a /", false, "N[a] N[ ] Y[/]", false},
    {"LoneStarAtEnd", "*", true, "C[*]", true},
    {"LoneQuoteAtEnd", "'", false, "Q[']", false},
    {"LoneHash", "#", false, "P[#]", false},
    {"SpacesRun", "a   b", false, "N[a] N[   ] N[b]", false},
    {"TabIsOneCharacter", "\tint", false, "N[\t] K[int]", false},
    {"TabsEachTheirOwnRun", "x\t\ty", false, "N[x] N[\t] N[\t] N[y]", false},
    {"NulIsPaintedAsText", std::string("a\0b", 3), false, std::string("N[a] N[\0] N[b]", 14),
     false},
    {"DeleteCharacter", "a\x7f", false, "N[a] N[\x7f]", false},
    {"HighCharacterIsASymbol", "caf\xe9", false, "N[caf] Y[\xe9]", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, TokenizeLineTest, testing::ValuesIn(LineCases),
                         [](const testing::TestParamInfo<LineCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SyntaxKeywords, AreExactlyTheListedWords) {
    // All the words stand on one line, so each must be found between its neighbours, and the
    // spaces between them form runs of their own.
    const std::string listed =
        "auto bool break case catch char class const continue default delete do double else "
        "enum extern false float for friend goto if inline int long namespace new operator "
        "private protected public register return short signed sizeof static struct switch "
        "template this throw true try typedef union unsigned void volatile while";
    std::vector<SyntaxRun> runs;
    TokenizeLine(listed, false, runs);
    int keywords = 0;
    for (const SyntaxRun& run : runs) {
        // Skips the runs of spaces, which are told by their first character.
        if (listed[static_cast<std::size_t>(run.start)] != ' ') {
            EXPECT_EQ(run.element, SyntaxElement::Keyword) << listed.substr(
                static_cast<std::size_t>(run.start), static_cast<std::size_t>(run.length));
            ++keywords;
        }
    }
    // Guards the loop above: if words were joined or missing from the runs, the count would not
    // reach 50.
    EXPECT_EQ(keywords, 50);
    // Near misses: other case, one letter short or long, newer C++ keywords, the empty word, and
    // words that sort before and after the whole list.
    for (const char* word : {"", "Auto", "whil", "whiles", "nullptr", "constexpr", "unsignedx",
                             "namespaced", "a", "zzz"}) {
        EXPECT_FALSE(IsSyntaxKeyword(word)) << word;
    }
}

// Whatever the bytes, runs cover the line once, in order, without empty runs (except the one
// of an empty line), and the state agrees with the plain scan.
TEST(TokenizeLine, CoversEveryCharacterOfArbitraryLines) {
    // Slash and star stand in twice, so comment marks come up more often. The rest brings quotes,
    // escapes, a directive, a tab, a control character and a byte above 127.
    const std::string alphabet = "/*/*\"'\\#ab1_ \t\x01\xff.";
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 24);
    // Shared by all rounds, so each call must replace the runs of the line before; leftovers would
    // break the check of the start positions.
    std::vector<SyntaxRun> runs;
    for (int round = 0; round < 20000; ++round) {
        std::string line;
        // A length of 0 is drawn too and gives the empty line, the one case where a run may be
        // empty.
        for (int n = length(random); n > 0; --n) {
            line += alphabet[pick(random)];
        }
        const bool startsInComment = round % 2 == 1;
        const bool endsInComment = TokenizeLine(line, startsInComment, runs);
        // Two separate ways to the same state: the tokenizer's result while painting and the scan
        // that only follows comments. They must agree, or lines below would be coloured
        // differently depending on which one was used.
        ASSERT_EQ(endsInComment, CommentStateAfterLine(line, startsInComment)) << line;
        int next = 0;
        for (const SyntaxRun& run : runs) {
            // Each run has to begin where the last one ended, which rules out both gaps and
            // overlaps; the sum after the loop shows that the line's end is reached.
            ASSERT_EQ(run.start, next) << line;
            ASSERT_TRUE(run.length > 0 || line.empty()) << line;
            next += run.length;
        }
        ASSERT_EQ(next, static_cast<int>(line.size())) << line;
    }
}

} // namespace
} // namespace quillane
