#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillane {

// A generated file under construction: lines built piece by piece, each ended with CR LF.
class TextLines {
public:
    TextLines& add(std::string_view piece) {
        text_.append(piece);
        return *this;
    }
    TextLines& add(char c) {
        text_ += c;
        return *this;
    }
    TextLines& addNumber(long long value);
    // Double quotes escaped.
    TextLines& addEscaped(std::string_view text);
    // Escaped quotes, inside double quotes.
    TextLines& addQuoted(std::string_view text);
    // A file name: backslashes doubled and quotes escaped, inside double quotes.
    TextLines& addQuotedPath(std::string_view path);
    TextLines& blanks(std::size_t count) {
        text_.append(count, ' ');
        return *this;
    }
    void endLine() {
        text_ += "\r\n";
        lineStart_ = text_.size();
        ++lineCount_;
    }
    void line(std::string_view text) {
        add(text);
        endLine();
    }
    // Characters of the line being built so far.
    std::size_t lineLength() const { return text_.size() - lineStart_; }
    // Lines ended so far.
    std::size_t lineCount() const { return lineCount_; }

    const std::string& text() const { return text_; }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
    std::size_t lineStart_ = 0;
    std::size_t lineCount_ = 0;
};

} // namespace quillane
