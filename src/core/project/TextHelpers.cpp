/*
 * Converts short texts: adds and removes angle brackets, reduces a text to an identifier, cuts
 * long lines, and packs a list of items into one comma-separated text and back. IsBracketed
 * decides for both bracket functions. EncodeCommaText and DecodeCommaText are a pair, so a change
 * to the quoting rules of one must be matched in the other.
 */
#include "core/project/TextHelpers.h"

#include <charconv>

namespace quillane {

bool IsBracketed(std::string_view text) {
    return !text.empty() && text.front() == '<' && text.back() == '>';
}

std::string AddBrackets(std::string_view text) {
    if (IsBracketed(text))
        return std::string(text);
    return "<" + std::string(text) + ">";
}

// Takes off one pair only: "<<a>>" becomes "<a>", and "<a" comes back unchanged.
std::string StripBrackets(std::string_view text) {
    if (!IsBracketed(text) || text.size() < 2)
        return std::string(text);
    return std::string(text.substr(1, text.size() - 2));
}

namespace {
bool isBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= 32;
}
} // namespace

std::string RemoveSpaces(std::string_view text) {
    while (!text.empty() && isBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlankOrControl(text.back()))
        text.remove_suffix(1);
    std::string result;
    // Only the blank is dropped here, so a tab between two letters stays. The limit counts the
    // characters kept, not those read.
    for (char c : text)
        if (c != ' ' && result.size() < MaxIdentifierLength)
            result += c;
    return result;
}

std::vector<std::string> SplitLongLines(const std::vector<std::string>& lines) {
    std::vector<std::string> result;
    for (const std::string& line : lines) {
        // Short lines are copied here, which also preserves empty ones; the loop below would add
        // nothing for them.
        if (line.size() <= LongLineLimit) {
            result.push_back(line);
            continue;
        }
        // A line of 600 characters becomes pieces of 250, 250 and 100.
        for (std::size_t pos = 0; pos < line.size(); pos += LongLineLimit)
            result.push_back(line.substr(pos, LongLineLimit));
    }
    return result;
}

bool HasLongLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (line.size() > LongLineLimit)
            return true;
    return false;
}

int TextToIntDef(std::string_view text, int fallback) {
    return ParseDecimal(text).value_or(fallback);
}

namespace {
bool needsQuotes(const std::string& item) {
    for (char c : item)
        if (isBlankOrControl(c) || c == '"' || c == ',')
            return true;
    return false;
}
// Code 0 is skipped too: an unquoted item stops at it, so leaving it would never advance.
bool isSkippable(char c) {
    return isBlankOrControl(c);
}
} // namespace

std::string EncodeCommaText(const std::vector<std::string>& items) {
    // One empty item must differ from an empty list, which encodes to an empty text.
    if (items.size() == 1 && items.front().empty())
        return "\"\"";
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += ',';
        const std::string& item = items[i];
        // A bare empty last item would read back as a trailing comma, which adds no item.
        const bool lastEmpty = item.empty() && i + 1 == items.size();
        if (!lastEmpty && !needsQuotes(item)) {
            text += item;
            continue;
        }
        text += '"';
        for (char c : item) {
            // A quote inside an item is doubled: a"b is written as "a""b".
            if (c == '"')
                text += '"';
            text += c;
        }
        text += '"';
    }
    return text;
}

std::vector<std::string> DecodeCommaText(std::string_view text) {
    std::vector<std::string> items;
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && isSkippable(text[i]))
            ++i;
    };
    skip();
    while (i < text.size()) {
        std::string item;
        if (text[i] == '"') {
            ++i;
            // An item without a closing quote runs to the end of the text.
            while (i < text.size()) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            // A blank ends an unquoted item as a comma does, so "a b" gives two items. In "a,,b"
            // this loop reads nothing at the second comma, which yields the empty middle item.
            while (i < text.size() && !isBlankOrControl(text[i]) && text[i] != ',')
                item += text[i++];
        }
        items.push_back(std::move(item));
        skip();
        // At most one comma is consumed per item, and one at the end adds nothing: "a," gives one
        // item.
        if (i < text.size() && text[i] == ',') {
            ++i;
            skip();
        }
    }
    return items;
}

} // namespace quillane
