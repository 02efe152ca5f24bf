/*
 * Keeps the text in one buffer of two pieces with a gap between them, and keeps the line index in
 * step with it. An insertion fills the front of the gap and an erasure widens the gap, after
 * moveGap has brought it to the offset. Both then correct starts_ and states_ and leave the change
 * of the later line starts pending in shift_. Only one such shift can be pending, so an edit on
 * another line first has flushShift write it into the index.
 */
#include "core/editor/TextStorage.h"

#include <algorithm>
#include <cstring>

namespace quillane {

namespace {
// Sets the gap for texts of up to 32768 characters; beyond that an eighth of the text is larger.
constexpr std::size_t MinimumGap = 4096;
}

TextStorage::TextStorage(std::string text) {
    // The gap is there from the start, so that the first keystroke does not copy the text.
    buffer_.resize(text.size() + std::max(MinimumGap, text.size() / 8));
    std::memcpy(buffer_.data(), text.data(), text.size());
    gapStart_ = text.size();
    gapEnd_ = buffer_.size();
    // Even an empty text has one line, and a final LF opens another, empty one: "a\n" gives the
    // starts 0 and 2.
    starts_.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            starts_.push_back(i + 1);
        }
    }
    states_.assign(starts_.size(), 0);
    shiftFrom_ = starts_.size();
}

// The offset must be below size(); it is not checked here.
char TextStorage::at(std::size_t offset) const {
    return offset < gapStart_ ? buffer_[offset] : buffer_[offset + gapLength()];
}

// Limiting count to what is left after offset also keeps their sum from overflowing. A range
// across the gap is joined from two pieces: in "hello world" with the gap at 5, copy(3, 5) takes
// "lo" before it and " wo" after it.
std::string TextStorage::copy(std::size_t offset, std::size_t count) const {
    offset = std::min(offset, size());
    count = std::min(count, size() - offset);
    std::string out;
    out.reserve(count);
    const std::size_t end = offset + count;
    if (offset < gapStart_) {
        out.append(buffer_.data() + offset, std::min(end, gapStart_) - offset);
    }
    if (end > gapStart_) {
        const std::size_t from = std::max(offset, gapStart_);
        out.append(buffer_.data() + from + gapLength(), end - from);
    }
    return out;
}

std::size_t TextStorage::lineStart(std::size_t line) const {
    // A negative shift_ wraps when converted to std::size_t, and the sum comes out as the smaller
    // offset.
    return line >= shiftFrom_ ? starts_[line] + shift_ : starts_[line];
}

std::size_t TextStorage::lineLength(std::size_t line) const {
    const std::size_t end = line + 1 < starts_.size() ? lineStart(line + 1) - 1 : size();
    return end - lineStart(line);
}

std::size_t TextStorage::lineOf(std::size_t offset) const {
    std::size_t low = 0;
    std::size_t high = starts_.size();
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (lineStart(middle) <= offset) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low;
}

// Only the characters between the old and the new place are moved. Source and target overlap when
// there are more of them than the gap is long, hence memmove.
void TextStorage::moveGap(std::size_t offset) {
    if (offset < gapStart_) {
        const std::size_t count = gapStart_ - offset;
        std::memmove(buffer_.data() + gapEnd_ - count, buffer_.data() + offset, count);
        gapStart_ -= count;
        gapEnd_ -= count;
    } else if (offset > gapStart_) {
        const std::size_t count = offset - gapStart_;
        std::memmove(buffer_.data() + gapStart_, buffer_.data() + gapEnd_, count);
        gapStart_ += count;
        gapEnd_ += count;
    }
}

void TextStorage::reserveGap(std::size_t count) {
    if (gapLength() >= count) {
        return;
    }
    // Growing by a share of the text keeps a long run of typing amortised constant.
    const std::size_t grow = std::max({count, MinimumGap, size() / 8});
    // The length of the tail must be taken before the resize. The tail then goes to the new end of
    // the buffer, and the gap takes up the added room.
    const std::size_t tail = buffer_.size() - gapEnd_;
    buffer_.resize(buffer_.size() + grow);
    std::memmove(buffer_.data() + buffer_.size() - tail, buffer_.data() + gapEnd_, tail);
    gapEnd_ = buffer_.size() - tail;
}

void TextStorage::flushShift() {
    if (shift_ != 0) {
        for (std::size_t i = shiftFrom_; i < starts_.size(); ++i) {
            starts_[i] += shift_;
        }
    }
    shift_ = 0;
    shiftFrom_ = starts_.size();
}

// Repeated typing on one line only adds to shift_ and touches no line start. When an erasure
// brings the sum back to 0, nothing is pending and shiftFrom_ returns to the end.
void TextStorage::shiftStarts(std::size_t fromLine, std::ptrdiff_t delta) {
    if (shift_ != 0 && shiftFrom_ != fromLine) {
        flushShift();
    }
    if (shift_ == 0) {
        shiftFrom_ = fromLine;
    }
    shift_ += delta;
    if (shift_ == 0) {
        shiftFrom_ = starts_.size();
    }
}

void TextStorage::insert(std::size_t offset, std::string_view text) {
    if (text.empty()) {
        return;
    }
    offset = std::min(offset, size());
    const std::size_t line = lineOf(offset);
    reserveGap(text.size());
    moveGap(offset);
    std::memcpy(buffer_.data() + gapStart_, text.data(), text.size());
    gapStart_ += text.size();

    std::vector<std::size_t> added;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            added.push_back(offset + i + 1);
        }
    }
    // The entries added below are exact and must lie before shiftFrom_. A shift pending from the
    // next line can stay, with its first line moved past them; one from elsewhere has to be
    // written out first.
    if (shift_ != 0 && shiftFrom_ != line + 1) {
        flushShift();
    }
    if (!added.empty()) {
        starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(line + 1), added.begin(),
                       added.end());
        states_.insert(states_.begin() + static_cast<std::ptrdiff_t>(line + 1), added.size(), 0);
        if (shift_ != 0) {
            shiftFrom_ += added.size();
        }
    }
    // Inserting "x\ny" at offset 1 of "ab\ncd" adds the start 3, and the old start 3 behind it is
    // shifted to 6.
    shiftStarts(line + 1 + added.size(), static_cast<std::ptrdiff_t>(text.size()));
    firstStale_ = std::min(firstStale_, line);
}

void TextStorage::erase(std::size_t offset, std::size_t count) {
    offset = std::min(offset, size());
    count = std::min(count, size() - offset);
    if (count == 0) {
        return;
    }
    // Both lines are looked up before the index changes. Their difference is the number of LFs
    // erased, and so of the lines that merge into the first.
    const std::size_t line = lineOf(offset);
    const std::size_t lastLine = lineOf(offset + count);
    moveGap(offset);
    gapEnd_ += count;

    if (shift_ != 0 && shiftFrom_ != line + 1) {
        flushShift();
    }
    const std::size_t removed = lastLine - line;
    if (removed != 0) {
        const auto first = static_cast<std::ptrdiff_t>(line + 1);
        const auto last = static_cast<std::ptrdiff_t>(lastLine + 1);
        starts_.erase(starts_.begin() + first, starts_.begin() + last);
        states_.erase(states_.begin() + first, states_.begin() + last);
    }
    if (shift_ == 0) {
        shiftFrom_ = line + 1;
    }
    // Erasing 3 characters at offset 1 of "ab\ncd\nef" drops the start 3 and shifts the start 6 to
    // 3.
    shiftStarts(line + 1, -static_cast<std::ptrdiff_t>(count));
    firstStale_ = std::min(firstStale_, line);
}

// Neither the gap nor the line index is touched, which holds only while no LF is involved.
void TextStorage::replace(std::size_t offset, char c) {
    if (offset >= size()) {
        return;
    }
    (offset < gapStart_ ? buffer_[offset] : buffer_[offset + gapLength()]) = c;
    firstStale_ = std::min(firstStale_, lineOf(offset));
}

} // namespace quillane
