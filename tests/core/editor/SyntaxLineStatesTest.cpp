#include "core/editor/SyntaxLineStates.h"

#include "EditorTestText.h"
#include "core/editor/SyntaxCommentStates.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quillane {
namespace {

// The states a scan of the whole text from its start gives.
std::vector<bool> ScannedStates(const TextModel& model) {
    std::vector<std::string> lines;
    for (int i = 0; i < model.lineCount(); ++i) {
        lines.push_back(model.lineText(i));
    }
    SyntaxCommentStates states;
    states.rebuild(model.lineCount(), [&](int line) { return std::string_view(lines[line]); });
    std::vector<bool> result;
    for (int i = 0; i < model.lineCount(); ++i) {
        result.push_back(states.startsInComment(i));
    }
    return result;
}

void ExpectStatesAsScanned(TextModel& model, int fromLine) {
    const std::vector<bool> scanned = ScannedStates(model);
    for (int i = fromLine; i < model.lineCount(); ++i) {
        EXPECT_EQ(StartsInComment(model, i), scanned[i]) << "line " << i;
    }
}

std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "int v" + std::to_string(i) + ";\n";
    }
    return text;
}

TEST(SyntaxLineStates, CommentOpenedOnOneLineReachesUntilItCloses) {
    TextModel model = ModelWith(Lines(10) + "/* open\nstill\nstill\nclosed */ int x;\nafter");
    for (int line = 0; line <= 10; ++line) {
        EXPECT_FALSE(StartsInComment(model, line)) << line;
    }
    EXPECT_TRUE(StartsInComment(model, 11));
    EXPECT_TRUE(StartsInComment(model, 13));
    EXPECT_FALSE(StartsInComment(model, 14));
}

TEST(SyntaxLineStates, EditsAboveComputedLinesAreRescanned) {
    TextModel model = ModelWith(Lines(30));
    // States computed far down first, then edits above them must not leave stale values.
    EXPECT_FALSE(StartsInComment(model, 25));
    model.InsertText(model.storage().lineStart(5), "/* ");
    ExpectStatesAsScanned(model, 0);
    model.InsertText(model.storage().lineStart(12), "*/\n\n");
    ExpectStatesAsScanned(model, 8);
    model.DeleteText(model.storage().lineStart(5), 3);
    ExpectStatesAsScanned(model, 0);
}

TEST(SyntaxLineStates, AskingOutOfOrderGivesTheForwardScan) {
    TextModel model = ModelWith("a /* b\nc\nd */ e /*\nf\ng */\nh");
    const std::vector<bool> scanned = ScannedStates(model);
    for (const int line : {4, 1, 5, 0, 3, 2}) {
        EXPECT_EQ(StartsInComment(model, line), scanned[line]) << line;
    }
}

} // namespace
} // namespace quillane
