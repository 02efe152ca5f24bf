/*
 * Checks the comment states kept along with a text model, which are asked for line by line while
 * the text is being edited. Every answer is compared with a plain scan from the first line, the
 * slow but simple reference. The edits go through the model's own InsertText and DeleteText, and
 * no test tells the states about them. Asking far down before editing higher up matters, because
 * only then are there computed states that could go stale.
 */
#include "core/editor/SyntaxLineStates.h"

#include "EditorTestText.h"
#include "core/editor/SyntaxTokenizer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace quillane {
namespace {

// The states a scan of the whole text from its start gives.
std::vector<bool> ScannedStates(const TextModel& model) {
    std::vector<bool> result;
    bool inComment = false;
    for (int i = 0; i < model.lineCount(); ++i) {
        // Stored before the line is scanned, since the entry tells how the line starts; the result
        // of the scan belongs to the next line.
        result.push_back(inComment);
        inComment = CommentStateAfterLine(model.lineText(i), inComment);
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
    // Begins near the end, then jumps back and forth, so an answer may not depend on the line
    // before having been asked for.
    for (const int line : {4, 1, 5, 0, 3, 2}) {
        EXPECT_EQ(StartsInComment(model, line), scanned[line]) << line;
    }
}

// Random edits of comment pairs, line breaks and letters, each followed by asking for a
// random line: the lazily kept states always equal a scan from the start.
TEST(SyntaxLineStates, RandomEditsKeepTheStatesOfAScanFromTheStart) {
    TextModel model = ModelWith(Lines(40));
    std::mt19937 random(7);
    const std::vector<std::string> pieces = {"/*", "*/", "\n", "x", "/", "*"};
    for (int step = 0; step < 2000; ++step) {
        const std::size_t size = model.storage().size();
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, size)(random);
        // Nothing can be deleted at the very end, and a deletion near it is cut to the characters
        // left. Since single characters go, pairs are broken up and new ones formed.
        if (random() % 3 == 0 && at < size) {
            model.DeleteText(at, std::min<std::size_t>(1 + random() % 3, size - at));
        } else {
            model.InsertText(at, pieces[random() % pieces.size()]);
        }
        const int line = std::uniform_int_distribution<int>(0, model.lineCount() - 1)(random);
        ASSERT_EQ(StartsInComment(model, line), ScannedStates(model)[line]) << "step " << step;
    }
}

} // namespace
} // namespace quillane
