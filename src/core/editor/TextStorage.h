#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// The characters of a text, lines separated by a single LF, kept in a gap buffer with an
// index of line starts. An edit moves the gap to itself and shifts the starts of the
// following lines lazily, so that typing on one line stays cheap however long the text is.
class TextStorage {
public:
    explicit TextStorage(std::string text = {});

    std::size_t size() const { return buffer_.size() - gapLength(); }
    char at(std::size_t offset) const;
    std::string copy(std::size_t offset, std::size_t count) const;
    std::string text() const { return copy(0, size()); }

    std::size_t lineCount() const { return starts_.size(); }
    std::size_t lineStart(std::size_t line) const;
    // Characters before the line's LF, or before the end of the text.
    std::size_t lineLength(std::size_t line) const;
    std::string line(std::size_t line) const { return copy(lineStart(line), lineLength(line)); }
    std::size_t lineOf(std::size_t offset) const;

    void insert(std::size_t offset, std::string_view text);
    void erase(std::size_t offset, std::size_t count);
    // Replaces one character that is not a line break by another that is not.
    void replace(std::size_t offset, char c);

    // One byte per line for the colouring, which knows what it means; it moves with the
    // lines. Every edit lowers firstStaleState() to its line: states from there on are to
    // be computed again.
    std::uint8_t lineState(std::size_t line) const { return states_[line]; }
    void setLineState(std::size_t line, std::uint8_t state) { states_[line] = state; }
    std::size_t firstStaleState() const { return firstStale_; }
    void markStatesFresh(std::size_t upToLine) { firstStale_ = upToLine; }

private:
    std::size_t gapLength() const { return gapEnd_ - gapStart_; }
    void moveGap(std::size_t offset);
    void reserveGap(std::size_t count);
    void shiftStarts(std::size_t fromLine, std::ptrdiff_t delta);
    void flushShift();

    std::vector<char> buffer_;
    std::size_t gapStart_ = 0;
    std::size_t gapEnd_ = 0;
    // starts_[i] is exact below shiftFrom_ and needs shift_ added from there on.
    std::vector<std::size_t> starts_;
    std::size_t shiftFrom_ = 0;
    std::ptrdiff_t shift_ = 0;
    std::vector<std::uint8_t> states_;
    std::size_t firstStale_ = 0;
};

} // namespace quillane
