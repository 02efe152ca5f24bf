/*
 * Turns a command text into words in one pass, tracking an open quote separately from a started
 * word.
 */
#include "core/pipeline/CommandWords.h"

namespace quillane {

std::vector<std::string> SplitCommandWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            // A quote alone starts a word, so "" yields an empty one.
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord)
                words.push_back(std::move(word));
            // A moved-from string has unspecified content.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // Ends the last word, even inside an unclosed quote.
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

} // namespace quillane
