/*
 * Drives TextStorage with fixed and random edits and compares its line index with a plain
 * std::string that gets the same edits. ExpectIndexMatches recomputes each line's start and length
 * by scanning for line breaks, so the expected values don't depend on the index under test. Every
 * edit must therefore be made twice, once on the string and once on the storage, before the two
 * are compared. The last test follows the per-line states instead.
 */
#include "core/editor/TextStorage.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace quillane {
namespace {

// Checks every line start and length against the text itself.
void ExpectIndexMatches(const TextStorage& storage, const std::string& text) {
    ASSERT_EQ(storage.text(), text);
    std::size_t start = 0;
    std::size_t line = 0;
    // The loop runs one step past the last character, because the end of the text closes a line
    // just as a break does. For "a\nb\n" the step at i = 4 closes the third line, which starts at
    // 4 and has length 0.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            ASSERT_LT(line, storage.lineCount());
            EXPECT_EQ(storage.lineStart(line), start) << "line " << line;
            EXPECT_EQ(storage.lineLength(line), i - start) << "line " << line;
            EXPECT_EQ(storage.lineOf(start), line);
            start = i + 1;
            ++line;
        }
    }
    EXPECT_EQ(storage.lineCount(), line);
}

TEST(TextStorage, EmptyTextHasOneEmptyLine) {
    const TextStorage storage;
    EXPECT_EQ(storage.lineCount(), 1u);
    EXPECT_EQ(storage.lineLength(0), 0u);
}

TEST(TextStorage, TextEndingInLineBreakHasEmptyLastLine) {
    const TextStorage storage("a\nb\n");
    EXPECT_EQ(storage.lineCount(), 3u);
    EXPECT_EQ(storage.lineLength(2), 0u);
}

// Random edits at random places, compared with a plain string after each one: the lazy
// shift of line starts must agree with the text whatever order edits come in.
TEST(TextStorage, IndexFollowsRandomEdits) {
    // The fixed seed makes a failing step number repeatable.
    std::mt19937 random(11);
    std::string text = "one\ntwo\n\nthree\nfour";
    TextStorage storage(text);
    const std::string pieces[] = {"x", "\n", "ab\ncd", "\n\n", "long piece of text", "q\n"};
    for (int step = 0; step < 2000; ++step) {
        const std::size_t at = random() % (text.size() + 1);
        if (random() % 3 != 0 || text.empty()) {
            const std::string& piece = pieces[random() % std::size(pieces)];
            text.insert(at, piece);
            storage.insert(at, piece);
        } else {
            // The position may equal the text size and the count may be 0, so erasing nothing at
            // the very end is covered too.
            const std::size_t count = std::min<std::size_t>(random() % 6, text.size() - at);
            text.erase(at, count);
            storage.erase(at, count);
        }
        ExpectIndexMatches(storage, text);
        // An ASSERT in the helper leaves only the helper, so the loop has to stop itself at the
        // first bad step.
        if (HasFailure()) {
            FAIL() << "after step " << step;
        }
    }
}

TEST(TextStorage, TypingOnOneLineKeepsLaterLinesRight) {
    std::string text = "a\nb\nc\nd";
    TextStorage storage(text);
    for (int i = 0; i < 10; ++i) {
        storage.insert(2 + i, "z");
        text.insert(2 + i, "z");
    }
    storage.erase(0, 2);
    text.erase(0, 2);
    ExpectIndexMatches(storage, text);
}

TEST(TextStorage, LineStatesMoveWithLinesAndEditsMarkThemStale) {
    TextStorage storage("a\nb\nc");
    storage.setLineState(2, 1);
    storage.markStatesFresh(3);
    storage.insert(0, "new\n");
    EXPECT_EQ(storage.lineState(3), 1);
    EXPECT_EQ(storage.firstStaleState(), 0u);
    storage.markStatesFresh(4);
    storage.erase(storage.lineStart(2) - 1, 2); // joins line 1 and 2
    EXPECT_EQ(storage.lineState(2), 1);
    EXPECT_EQ(storage.firstStaleState(), 1u);
}

} // namespace
} // namespace quillane
