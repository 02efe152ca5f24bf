/*
 * Turns lines of hex data into bytes, and breaks lines that are too long without cutting an item.
 * Both start from the same scan, which cuts each line into bytes, strings, joins and comments and
 * carries an open block comment from line to line. ReadHexLines then checks the joins over all
 * lines, as a string and its partner may stand on different ones, and gathers the bytes with at
 * most one problem per line. SplitLongHexLines uses only the positions of the items, packing as
 * many into each piece as the limit allows.
 */
#include "core/resedit/HexLines.h"

#include "core/shell/Format.h"

#include <optional>
#include <string_view>

namespace quillane {

namespace {

// Limits the digits after 0x and after the escape \x alike, but differently: a longer 0x word is a
// fault, while \x simply stops after two.
constexpr std::size_t MaxByteDigits = 2;
constexpr unsigned MaxByte = 255;

// Byte covers hex and decimal numbers and character constants; Join is a "+" or a backslash
// outside quotes.
enum class ItemKind { Byte, String, Join, Comment };

// One item of a line: where it stands and, for bytes and strings, the bytes it gives.
struct Item {
    ItemKind kind;
    std::size_t begin;
    // One past the last character, so end - begin is the length in the line, quotes included.
    std::size_t end;
    // Empty for joins and comments, and also for the string "".
    std::string bytes;
};

struct LineItems {
    std::vector<Item> items;
    // Empty while the line reads; the items then stop at the fault.
    std::string problem;
};

// Plain range tests, independent of the locale; a character outside ASCII is simply no digit or
// word character.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool IsWordCharacter(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
// Expects a character that passed IsHexDigit. Setting bit 0x20 turns a capital into its small
// letter, so 'F' and 'f' both give 15.
unsigned HexValue(char c) {
    if (IsDigit(c))
        return static_cast<unsigned>(c - '0');
    return static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

// The escape whose backslash stands at `i`, appended to `out`; `i` ends after it.
bool ReadEscape(std::string_view line, std::size_t& i, std::string& out, std::string& problem) {
    if (i + 1 >= line.size()) {
        problem = "the line ends inside an escape";
        return false;
    }
    const char e = line[i + 1];
    // Steps over the backslash and the character after it at once; the hex and octal cases below
    // go on from there.
    i += 2;
    switch (e) {
    case 'n':
        out += '\n';
        return true;
    case 't':
        out += '\t';
        return true;
    case 'r':
        out += '\r';
        return true;
    case 'a':
        out += '\a';
        return true;
    case 'b':
        out += '\b';
        return true;
    case 'f':
        out += '\f';
        return true;
    case 'v':
        out += '\v';
        return true;
    case 'x': {
        unsigned value = 0;
        std::size_t digits = 0;
        // Takes two digits at most, so "\x414" gives the byte 0x41 followed by the character 4.
        while (digits < MaxByteDigits && i < line.size() && IsHexDigit(line[i])) {
            value = value * 16 + HexValue(line[i++]);
            ++digits;
        }
        if (digits == 0) {
            problem = "the escape \\x has no hex digits";
            return false;
        }
        out += static_cast<char>(value);
        return true;
    }
    default:
        break;
    }
    if (e >= '0' && e <= '7') {
        unsigned value = static_cast<unsigned>(e - '0');
        // Up to two more octal digits follow the first: \101 runs 1, 8, 65. Three digits can reach
        // 511, so the mask keeps the low eight bits and \777 gives 255.
        for (int more = 0; more < 2 && i < line.size() && line[i] >= '0' && line[i] <= '7'; ++more)
            value = value * 8 + static_cast<unsigned>(line[i++] - '0');
        out += static_cast<char>(value & MaxByte);
        return true;
    }
    // \\, \", \' and \? stand for themselves, and so does any other character.
    out += e;
    return true;
}

// The characters between the quote at `i` and its partner, escapes resolved.
std::optional<std::string> ReadQuoted(std::string_view line, std::size_t& i, char quote,
                                      std::string& problem) {
    // An empty result is a valid string; only nullopt means a fault, with the reason in `problem`.
    std::string bytes;
    ++i;
    while (i < line.size() && line[i] != quote) {
        // Escapes are resolved here, so an escaped quote does not end the string.
        if (line[i] == '\\') {
            if (!ReadEscape(line, i, bytes, problem))
                return std::nullopt;
        } else {
            bytes += line[i++];
        }
    }
    if (i >= line.size()) {
        problem = quote == '"' ? "a string is not closed: its double quote must end it on the "
                                 "same line"
                               : "a character constant is not closed with its quote";
        return std::nullopt;
    }
    // Past the closing quote, where the caller takes the item's end.
    ++i;
    return bytes;
}

// A run of letters and digits: a number, or a word PilRC would take for a defined name.
std::optional<char> ReadWord(const std::string& word, std::string& problem) {
    // The word must not be empty; ScanLine passes at least one word character.
    if (word.size() >= 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        const std::string digits = word.substr(2);
        if (digits.empty()) {
            problem = Format("'%s' has no hex digits", word.c_str());
            return std::nullopt;
        }
        for (const char c : digits)
            if (!IsHexDigit(c)) {
                problem = Format("'%s': '%c' is not a hex digit", word.c_str(), c);
                return std::nullopt;
            }
        // Counts digits, not value: 0x01F is refused although it is only 31. Because the digits
        // were checked first, a word such as 0x12G is reported for its G and not for its length.
        if (digits.size() > MaxByteDigits) {
            problem = Format("'%s' has %zu hex digits: a byte has one or two", word.c_str(),
                             digits.size());
            return std::nullopt;
        }
        unsigned value = 0;
        for (const char c : digits)
            value = value * 16 + HexValue(c);
        return static_cast<char>(value);
    }
    // Decimal, even with a leading zero: 010 is ten, not eight.
    if (IsDigit(word[0])) {
        unsigned value = 0;
        for (const char c : word) {
            if (!IsDigit(c)) {
                problem = Format("'%s' is not a number: hex bytes are written with 0x, as 0x1F",
                                 word.c_str());
                return std::nullopt;
            }
            // Stops growing once past 255, so a long run of digits cannot overflow: 99999 goes 9,
            // 99, 999 and stays there. The loop still runs on to find a character that is no
            // digit.
            if (value <= MaxByte)
                value = value * 10 + static_cast<unsigned>(c - '0');
        }
        if (value > MaxByte) {
            problem = Format("'%s' is more than 255, the largest byte", word.c_str());
            return std::nullopt;
        }
        return static_cast<char>(value);
    }
    // From here on the word is a fault, and only the message is chosen: AB gets the hint 0xAB,
    // while a longer word or one with other letters is called neither byte nor string.
    bool hexDigits = word.size() <= MaxByteDigits;
    for (const char c : word)
        hexDigits = hexDigits && IsHexDigit(c);
    problem = hexDigits
                  ? Format("'%s' is not a byte: hex bytes are written with 0x, as 0x%s",
                           word.c_str(), word.c_str())
                  : Format("'%s' is neither a byte nor a string in double quotes", word.c_str());
    return std::nullopt;
}

// The items of one line; `inComment` carries a block comment from line to line.
LineItems ScanLine(const std::string& line, bool& inComment) {
    LineItems out;
    std::size_t i = 0;
    const auto comment = [&](std::size_t from, std::size_t searchFrom) {
        const std::size_t close = line.find("*/", searchFrom);
        const std::size_t end = close == std::string::npos ? line.size() : close + 2;
        inComment = close == std::string::npos;
        out.items.push_back({ItemKind::Comment, from, end, {}});
        i = end;
    };
    while (i < line.size()) {
        // Tested before anything else, since quotes and slashes inside a comment mean nothing. An
        // empty line skips the loop and so leaves inComment as it was.
        if (inComment) {
            comment(i, i);
            continue;
        }
        const char c = line[i];
        const std::size_t begin = i;
        // Without the cast, a character above 127 would be negative where char is signed and would
        // pass for a blank.
        if (static_cast<unsigned char>(c) <= ' ') {
            ++i;
        } else if (line.compare(i, 2, "//") == 0) {
            out.items.push_back({ItemKind::Comment, i, line.size(), {}});
            i = line.size();
        } else if (line.compare(i, 2, "/*") == 0) {
            comment(i, i + 2);
        } else if (c == '"' || c == '\'') {
            std::optional<std::string> bytes = ReadQuoted(line, i, c, out.problem);
            if (!bytes)
                return out;
            // Checked after escapes are resolved: '\n' is one byte, 'ab' is a fault.
            if (c == '\'' && bytes->size() != 1) {
                out.problem = bytes->empty()
                                  ? "'' holds no character"
                                  : Format("%s holds more than one character: it is not a byte",
                                           line.substr(begin, i - begin).c_str());
                return out;
            }
            out.items.push_back(
                {c == '"' ? ItemKind::String : ItemKind::Byte, begin, i, std::move(*bytes)});
        } else if (c == '+' || c == '\\') {
            out.items.push_back({ItemKind::Join, begin, ++i, {}});
        } else if (IsWordCharacter(c)) {
            while (i < line.size() && IsWordCharacter(line[i]))
                ++i;
            const std::optional<char> byte = ReadWord(line.substr(begin, i - begin), out.problem);
            if (!byte)
                return out;
            out.items.push_back({ItemKind::Byte, begin, i, std::string(1, *byte)});
        } else {
            out.problem = Format("'%c' cannot stand in hex data, which holds bytes such as 0x1F "
                                 "and strings in double quotes",
                                 c);
            return out;
        }
    }
    return out;
}

struct ScannedLines {
    std::vector<LineItems> lines;
    // The line where a block comment that never closes opens.
    std::optional<std::size_t> openComment;
};

ScannedLines ScanLines(const std::vector<std::string>& lines) {
    ScannedLines scanned;
    bool inComment = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // Kept because ScanLine overwrites inComment, and the comparison tells a line that left a
        // comment open from one that merely continued it.
        const bool wasInComment = inComment;
        scanned.lines.push_back(ScanLine(lines[n], inComment));
        if (!inComment)
            scanned.openComment.reset();
        else if (!wasInComment || !scanned.openComment)
            scanned.openComment = n;
    }
    return scanned;
}

} // namespace

HexData ReadHexLines(const std::vector<std::string>& lines) {
    ScannedLines scan = ScanLines(lines);
    std::vector<LineItems>& scanned = scan.lines;
    HexData data;
    // "+" and "\" join two strings, which may stand on different lines.
    // Plain values: the optimiser misreads optionals reset in a loop as used uninitialised.
    constexpr std::size_t NoJoin = static_cast<std::size_t>(-1);
    // State that runs across the lines: whether the last item was a string, and the line of a join
    // still waiting for its second string.
    bool afterString = false;
    std::size_t joinLine = NoJoin;
    char joinCharacter = '+';
    const auto fault = [&](std::size_t line, std::string text) {
        // The first problem of a line wins, so a fault from the scan is not replaced by one about
        // its joins.
        if (scanned[line].problem.empty())
            scanned[line].problem = std::move(text);
    };
    for (std::size_t n = 0; n < scanned.size(); ++n) {
        for (const Item& item : scanned[n].items) {
            // Skipped before afterString is updated, so a comment may stand between a string and
            // its join.
            if (item.kind == ItemKind::Comment)
                continue;
            if (item.kind == ItemKind::Join) {
                joinCharacter = lines[n][item.begin];
                // Also catches two joins in a row, because the first one has already cleared
                // afterString.
                if (!afterString || joinLine != NoJoin)
                    fault(n, Format("'%c' joins two strings: a string must come before it",
                                    joinCharacter));
                joinLine = n;
            } else {
                // Reported at the join, which may stand on an earlier line than the byte.
                if (item.kind == ItemKind::Byte && joinLine != NoJoin)
                    fault(joinLine,
                          Format("'%c' joins two strings: a byte cannot follow it", joinCharacter));
                joinLine = NoJoin;
                // Strings add just their characters, with no closing zero. A join adds nothing:
                // strings side by side give the same bytes without one. Bytes are gathered even
                // when there are faults, so they count only if `problems` is empty.
                data.bytes += item.bytes;
            }
            afterString = item.kind == ItemKind::String;
        }
        // A fault ends what the line says; the next line starts afresh.
        if (!scanned[n].problem.empty()) {
            afterString = false;
            joinLine = NoJoin;
        }
    }
    // Checked after the last line, since until then a string could still have followed.
    if (joinLine != NoJoin)
        fault(joinLine,
              Format("'%c' at the end joins nothing: a string must follow it", joinCharacter));
    if (scan.openComment)
        fault(*scan.openComment, "a comment opened with /* is never closed with */");
    // Collected at the end because a fault may be set on an earlier line; this way the problems
    // come in line order, numbered from 0.
    for (std::size_t n = 0; n < scanned.size(); ++n)
        if (!scanned[n].problem.empty())
            data.problems.push_back({n, scanned[n].problem});
    return data;
}

HexLinesSplit SplitLongHexLines(const std::vector<std::string>& lines, std::size_t limit) {
    const std::vector<LineItems> scanned = ScanLines(lines).lines;
    HexLinesSplit result;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        // Lines that fit are passed on unchanged, even when they have faults.
        if (line.size() <= limit) {
            result.lines.push_back(line);
            continue;
        }
        // Set for every line over the limit, even if it comes out as one piece, as when only
        // trailing blanks made it too long.
        result.split = true;
        std::vector<std::string> pieces;
        bool open = false;
        std::size_t start = 0;
        std::size_t end = 0;
        for (const Item& item : scanned[n].items) {
            // An item is not cut, so one longer than the limit is reported, by the line's number
            // in the input, and ends the work on this line.
            if (item.end - item.begin > limit) {
                result.problems.push_back(
                    {n, Format("one item is %zu characters long, more than the %zu a line may "
                               "hold: split it, a long string into several strings",
                               item.end - item.begin, limit)});
                break;
            }
            if (!open) {
                // The first piece keeps the line's indentation when it can.
                start = pieces.empty() && item.end <= limit ? 0 : item.begin;
                end = item.end;
                open = true;
            } else if (item.end - start <= limit) {
                end = item.end;
            } else {
                // The item no longer fits, so the piece is closed before it. With a limit of 10,
                // "0x01 0x02 0x03" fills the first piece up to 9; the third item would make it 14,
                // so it starts a new piece at 10.
                pieces.push_back(line.substr(start, end - start));
                start = item.begin;
                end = item.end;
            }
        }
        if (open) {
            // Keeps whatever follows the last item, such as trailing blanks, if it still fits.
            if (line.size() - start <= limit)
                end = line.size();
            pieces.push_back(line.substr(start, end - start));
        }
        // A line of nothing but blanks has no items; it becomes one empty line instead of
        // vanishing.
        if (pieces.empty())
            pieces.emplace_back();
        for (std::string& piece : pieces)
            result.lines.push_back(std::move(piece));
    }
    return result;
}

} // namespace quillane
