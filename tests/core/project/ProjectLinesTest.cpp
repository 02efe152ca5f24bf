/*
 * Checks the way from project text to a node tree and back, and the validation of that text.
 * SplitProjectLines cuts the text into views, ReadProjectLines turns indentation into tree depth,
 * and WriteProjectText writes the tree out again. ValidateProjectText judges the same split lines
 * together with the size of the text. Reader and validator return an error on failure and nothing
 * on success, so a false result is the good one.
 */
#include "core/project/ProjectLines.h"

#include "core/project/ProjectValidation.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// Prints depth as dots, one node per line, so a node under the wrong parent shows at once: a
// grandchild C gives "..C".
std::string outline(const ProjectNode& node, int depth = 0) {
    std::string text = std::string(static_cast<std::size_t>(depth), '.') + node.text() + "\n";
    for (std::size_t i = 0; i < node.childCount(); ++i)
        text += outline(node.child(i), depth + 1);
    return text;
}

std::string outline(const ProjectTree& tree) {
    std::string text;
    for (std::size_t i = 0; i < tree.topLevelCount(); ++i)
        text += outline(tree.topLevel(i));
    return text;
}

TEST(SplitProjectLinesTest, AcceptsEveryLineEnd) {
    // Four lines in each case: a closing line end opens no fifth line, but an empty line in the
    // middle stays. In the last text \r\n is one end while \n\r is two, which makes the empty
    // third line.
    const std::vector<std::string_view> expected = {"a", "\tb", "", "c"};
    for (std::string_view text :
         {"a\r\n\tb\r\n\r\nc\r\n", "a\n\tb\n\nc", "a\r\tb\r\rc\r", "a\r\n\tb\n\rc"}) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(SplitProjectLines(text), expected);
    }
    EXPECT_TRUE(SplitProjectLines("").empty());
}

TEST(ReadProjectLinesTest, SiblingChildAndAncestorRule) {
    ProjectTree tree;
    // One level per whitespace character, space or tab, so " H" lands at level 1 and " \tI" at
    // level 2. F follows E at level 3 and climbs back to become a child of A.
    const auto lines = SplitProjectLines("A\n\tB\n\t\tC\n\t\tD\n\t\t\tE\n\tF\nG\n H\n \tI\n");
    ASSERT_FALSE(ReadProjectLines(lines, tree));
    EXPECT_EQ(outline(tree), "A\n.B\n..C\n..D\n...E\n.F\nG\n.H\n..I\n");
}

TEST(ReadProjectLinesTest, ALineTwoLevelsDeeperIsAnError) {
    ProjectTree tree;
    const auto lines = SplitProjectLines("A\n\tB\n\t\t\tToo deep\n");
    const auto error = ReadProjectLines(lines, tree);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 3u);
    EXPECT_NE(error->problem.find("level 3"), std::string::npos);
    EXPECT_NE(error->problem.find("Too deep"), std::string::npos);
    // The two good lines before the error leave nothing behind.
    EXPECT_TRUE(tree.empty());
}

TEST(WriteProjectTextTest, TabsTextAndCrLfOnly) {
    ProjectTree tree;
    ProjectNode& program = tree.addTopLevel("Application").addChild("Program");
    program.addChild("1006");
    // An empty field becomes a line of just two tabs and must survive the round trip, or the
    // fields after it would shift.
    program.addChild("");
    program.addChild(">>>").addChild("<a b >");
    tree.addTopLevel("Forms");
    const std::string text = WriteProjectText(tree);
    EXPECT_EQ(text, "Application\r\n\tProgram\r\n\t\t1006\r\n\t\t\r\n\t\t>>>\r\n\t\t\t<a b >\r\n"
                    "Forms\r\n");
    ProjectTree again;
    ASSERT_FALSE(ReadProjectLines(SplitProjectLines(text), again));
    EXPECT_EQ(WriteProjectText(again), text);
}

// The head of a valid project: Application, a Program with `children` fields, seven more
// sections.
std::string projectText(const std::string& counter = "1006", int children = 15) {
    // The counter is the first of the children, so the loop starts at 1: children = 7 gives the
    // counter and the fields 1 to 6.
    std::string text = "Application\r\n\tProgram\r\n\t\t" + counter + "\r\n";
    for (int i = 1; i < children; ++i)
        text += "\t\t" + std::to_string(i) + "\r\n";
    for (const char* section :
         {"Forms", "Menus", "Strings", "Alerts", "Bitmaps", "Units", "Resource"})
        text += std::string(section) + "\r\n";
    return text;
}

// Lines count from 1; 0 marks a fault of the whole text, such as a missing section. The problem is
// a part of the message, not all of it.
struct InvalidCase {
    std::string name;
    std::string text;
    std::size_t line;
    std::string problem;
};

TEST(ValidateProjectTextTest, NamesTheLineAndTheProblem) {
    using namespace std::string_literals;
    const std::string valid = projectText();
    // The s suffix keeps the text after the embedded NUL, which a plain literal would lose on
    // conversion. substr(13) skips "Application" and its two line end characters, so only the
    // first word is wrong in that case.
    const std::vector<InvalidCase> cases = {
        {"empty", "", 0, "empty"},
        {"too deep", "Application\r\n\tProgram\r\n\t\t\t\tx\r\n", 3, "level 4"},
        {"indented first", "\tApplication\r\n", 1, "indented"},
        {"counter not numeric", projectText("abc"), 3, "\"abc\" is not a number"},
        {"counter empty", projectText(""), 3, "not a number"},
        {"seven sections", valid.substr(0, valid.rfind("Resource")), 0, "7 sections"},
        {"nul byte", "Application\r\n\tPro\0gram\r\n"s + valid, 2, "NUL"},
        {"binary", "Application\r\n\x01\x02\x7f\r\n", 2, "control character 1"},
        {"one megabyte line", std::string(1 << 20, 'A'), 1, "Application"},
        {"not application", "Header\r\n\tProgram\r\n" + valid.substr(13), 1, "Application"},
        {"no program",
         "Application\r\nForms\r\nMenus\r\nStrings\r\nAlerts\r\nBitmaps\r\nUnits\r\n"
         "Resource\r\n",
         1, "no Program"},
        {"short program", projectText("1006", 7), 2, "7 fields"},
    };
    for (const InvalidCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = SplitProjectLines(c.text);
        const auto error = ValidateProjectText(lines, c.text.size());
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, c.line);
        EXPECT_NE(error->problem.find(c.problem), std::string::npos) << error->problem;
    }
}

TEST(ValidateProjectTextTest, AcceptsOldTrailingBlankAndLongLineShapes) {
    // Lines as long as a label line typed into the property grid.
    const std::string label = "\t\t\t<" + std::string(12000, 'x') + ">\r\n";
    // Programs of 8 and 12 fields pass as well as 15, and so does a counter with a trailing space.
    // A line of a megabyte is accepted here; the equally long one among the invalid cases fails
    // for not being Application.
    for (const std::string& text :
         {projectText(), projectText("1006", 8), projectText("1006 ", 12),
          projectText() + "Extern\r\n\tmain.c \r\n\t   \r\n",
          projectText() + "More\r\n\tsections\r\n",
          projectText() + "Forms\r\n\tF\r\n\t\t1,L,2,0,0,1,1,1,0,>>>,\r\n" + label,
          projectText() + "Long\r\n\t" + std::string(1 << 20, 'x') + "\r\n"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ValidateProjectText(SplitProjectLines(text), text.size()));
    }
}

} // namespace
} // namespace quillane
