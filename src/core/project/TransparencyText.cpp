/*
 * Reads transparency texts with three degrees of strictness. ReadTransparency takes numbers from
 * the front and ignores what follows them, CanonicalTransparencyText demands a complete text but
 * tolerates extra blanks, and IsWellFormedTransparency accepts single blanks only. The last two
 * share numbersOnly and the range check, and all three scan digits with readNumber.
 */
#include "core/project/TransparencyText.h"

#include "core/shell/AsciiText.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace quillane {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits from `i` on as a number, saturating at INT_MAX; `i` ends after them.
int readNumber(std::string_view text, std::size_t& i) {
    long long value = 0;
    while (i < text.size() && isDigit(text[i])) {
        // Capping at every digit, not just at the end, keeps the product far inside long long
        // however many digits follow.
        value = std::min<long long>(value * 10 + (text[i] - '0'), INT_MAX);
        ++i;
    }
    return static_cast<int>(value);
}

// The numbers of a text made only of numbers separated by runs of `blank`; nothing when
// anything else is in it.
std::optional<std::vector<int>> numbersOnly(std::string_view text, bool singleBlanks) {
    std::vector<int> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isDigit(text[i]))
            return std::nullopt;
        numbers.push_back(readNumber(text, i));
        if (i == text.size())
            break;
        if (text[i] != ' ')
            return std::nullopt;
        ++i;
        // With `singleBlanks` a second blank is left in place and fails the digit test of the next
        // round.
        if (!singleBlanks)
            while (i < text.size() && text[i] == ' ')
                ++i;
        // A blank must be followed by another number, so "12 " is refused.
        if (i == text.size())
            return std::nullopt;
    }
    if (numbers.empty())
        return std::nullopt;
    return numbers;
}

// Only the upper bound needs a test, since numbers read from digits alone cannot be negative.
bool allComponents(const std::vector<int>& numbers) {
    for (int n : numbers)
        if (n > 255)
            return false;
    return true;
}

} // namespace

Transparency ReadTransparency(std::string_view text) {
    Transparency result;
    if (text == NoTransparencyText)
        return result;
    int numbers[3] = {};
    int count = 0;
    std::size_t i = 0;
    // A sign or a leading blank stops the loop at once and leaves the kind None; "12x" reads as
    // index 12.
    while (count < 3 && i < text.size() && isDigit(text[i])) {
        numbers[count++] = readNumber(text, i);
        while (i < text.size() && text[i] == ' ')
            ++i;
    }
    if (count == 3) {
        result.kind = Transparency::Kind::Rgb;
        result.red = numbers[0];
        result.green = numbers[1];
        result.blue = numbers[2];
    } else if (count > 0) {
        result.kind = Transparency::Kind::Index;
        result.index = numbers[0];
    }
    return result;
}

std::optional<std::string> CanonicalTransparencyText(std::string_view text) {
    text = TrimBlanks(text);
    if (text == NoTransparencyText)
        return std::string(NoTransparencyText);
    const std::optional<std::vector<int>> numbers = numbersOnly(text, false);
    // Two numbers are refused here, although IsWellFormedTransparency accepts them in a stored
    // text.
    if (!numbers || (numbers->size() != 1 && numbers->size() != 3) || !allComponents(*numbers))
        return std::nullopt;
    std::string canonical;
    // "007  0 255" becomes "7 0 255"; the text is empty only before the first number, so no blank
    // is put in front.
    for (int n : *numbers)
        canonical += (canonical.empty() ? "" : " ") + std::to_string(n);
    return canonical;
}

bool IsWellFormedTransparency(std::string_view text) {
    if (text == NoTransparencyText)
        return true;
    const std::optional<std::vector<int>> numbers = numbersOnly(text, true);
    return numbers && numbers->size() <= 3 && allComponents(*numbers);
}

} // namespace quillane
