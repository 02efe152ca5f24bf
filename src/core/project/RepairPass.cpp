/*
 * Brings the lines of a project or export text to the current format and can replace the file on
 * disk. RepairProjectLines first looks for the format flag, because its value decides how records
 * are converted, then sends each line through one RepairWalk. The walk tracks the section and
 * child position, rewrites the line just emitted and queues the lines that must follow it. The
 * flag line is set last, once it is known whether anything changed. RepairProjectFile adds the
 * reading, and ReplaceRepairedFile keeps a copy, writes and informs the user.
 */
#include "core/project/RepairPass.h"

#include "core/project/ControlRecord.h"
#include "core/project/FileOps.h"
#include "core/project/ProjectLines.h"
#include "core/project/ProjectSideFiles.h"
#include "core/project/TextHelpers.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"

#include <filesystem>
#include <optional>

namespace quillane {

namespace {

std::string tabs(std::size_t count) {
    return std::string(count, '\t');
}

// The decimal number at the start of a flag line after its first two characters.
int leadingNumber(std::string_view line) {
    if (line.size() <= 2)
        return 0;
    line.remove_prefix(2);
    int value = 0;
    // Nine digits at most keep the value within 999999999, which fits an int of 32 bits. Reading
    // stops at the first other character, so 12x gives 12.
    for (std::size_t i = 0; i < line.size() && line[i] >= '0' && line[i] <= '9' && i < 9; ++i)
        value = value * 10 + (line[i] - '0');
    return value;
}

// Where the format flag lives, found before the walk.
struct FlagPlan {
    int flag = 0;
    std::optional<std::size_t> existing; // input index of the flag line
    std::optional<std::size_t> insertAt; // input index before which "\t\t0" goes
};

// In a project file the flag is the Program node's child 12. A node with twelve children
// predates the flag: it belongs right after them. Fewer children mean an older shape still,
// whose missing children (the flag among them) are added when the tree is converted.
FlagPlan projectFlag(const std::vector<std::string_view>& lines) {
    FlagPlan plan;
    // Without a Program node to judge by, the records are taken as current: converting
    // current records would corrupt them.
    if (lines.size() < 2 || LeadingTabs(lines[1]) != 1) {
        plan.flag = 1;
        return plan;
    }
    std::size_t children = 0;
    std::size_t end = 2;
    for (; end < lines.size(); ++end) {
        const std::size_t depth = LeadingTabs(lines[end]);
        if (depth <= 1)
            break;
        // The count is compared before it grows, so this holds at the thirteenth line of depth 2,
        // which is child 12 counted from 0. Deeper lines between the children are passed over.
        if (depth == 2 && children++ == 12) {
            plan.existing = end;
            plan.flag = leadingNumber(lines[end]);
            return plan;
        }
    }
    // Here end is the first line past the Program node's subtree, or lines.size() when the text
    // stops there.
    if (children == 12)
        plan.insertAt = end;
    return plan;
}

// Export and template files keep their flag on line 2.
FlagPlan exportFlag(const std::vector<std::string_view>& lines) {
    FlagPlan plan;
    if (lines.size() > 2 && !lines[2].empty() && lines[2].front() == '\t') {
        plan.existing = 2;
        plan.flag = leadingNumber(lines[2]);
    } else {
        plan.insertAt = std::min<std::size_t>(2, lines.size());
    }
    return plan;
}

// The commas after which an old record gains the graphical-control fields.
std::optional<std::size_t> graphicalFieldsComma(int kind) {
    switch (kind) {
    case 1:
    case 11:
        return 13;
    case 9:
    case 10:
        return 12;
    case 12:
        return 11;
    default:
        return std::nullopt;
    }
}

// Index just after the n-th comma, if the line has that many.
std::optional<std::size_t> afterComma(std::string_view line, std::size_t n) {
    std::size_t found = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == ',' && ++found == n)
            return i + 1;
    return std::nullopt;
}

std::string joinedFields(const std::vector<std::string>& items, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += items[i];
        text += ',';
    }
    return text;
}

class RepairWalk {
public:
    RepairWalk(RepairedText& result, int formatFlag) : r_(result), formatFlag_(formatFlag) {}

    // Handles one line and then the lines its conversion inserted, in their turn.
    void visit(std::string_view line) {
        handle(line);
        while (!pending_.empty()) {
            std::string next = std::move(pending_.front());
            pending_.pop_front();
            // Inserted lines go through the same rules as lines read from the text, so the items
            // of a converted list get their angle brackets here.
            handle(keep(std::move(next)));
        }
    }

    std::size_t emitted() const { return r_.lines.size(); }

private:
    std::string_view keep(std::string line) { return r_.storage.emplace_back(std::move(line)); }

    void replace(std::string line) {
        // Works on the last emitted line, so a conversion must call it before its queued lines
        // come out.
        r_.lines.back() = keep(std::move(line));
        r_.converted = true;
    }

    void handle(std::string_view line) {
        const std::size_t full = line.size();
        while (!line.empty() && line.back() == ' ')
            line.remove_suffix(1);
        if (line.size() != full)
            r_.repaired = true;
        r_.lines.push_back(line);

        const std::size_t d = LeadingTabs(line);
        // section_ starts at -1, so the first unindented line opens section 0. An empty line opens
        // a section too, with a letter that matches no case below.
        if (d == 0) {
            ++section_;
            letter_ = line.empty() ? '\0' : line.front();
        }
        // Lines deeper than 2 leave child_ alone, so it stays the index of the depth-2 line they
        // belong to.
        if (d <= 1)
            child_ = -1;
        else if (d == 2)
            ++child_;
        const std::string_view body = line.substr(d);

        // Section numbers settle what the letter leaves open: under A, section 0 has picture
        // fields at children 7 and 8, while a later section has lists at 4 and 5.
        switch (letter_) {
        case 'A':
            if (section_ == 0) {
                if (d == 2 && (child_ == 7 || child_ == 8))
                    pictureList(line, body);
            } else if (d == 2 && (child_ == 4 || child_ == 5)) {
                list(body, d);
            } else if (d == 3) {
                bracket(line, body, d);
            }
            break;
        case 'B':
            if (d == 2 && child_ == 2)
                pictureList(line, body);
            break;
        case 'C':
            if (d == 2 && child_ == 1)
                list(body, d);
            else if (d == 3)
                bracket(line, body, d);
            break;
        case 'F':
            if (section_ <= 1 && d == 2)
                record(body, d);
            else if (section_ <= 1 && d == 3)
                bracket(line, body, d);
            break;
        case 'S':
            if (section_ != 11 && d == 2 && child_ == 1)
                list(body, d);
            else if (section_ != 11 && d == 3)
                bracket(line, body, d);
            break;
        default:
            break;
        }
    }

    void bracket(std::string_view line, std::string_view body, std::size_t d) {
        // A line with both brackets is left alone, so a second pass changes nothing. An empty body
        // becomes <>.
        if (!body.empty() && body.front() == '<' && line.back() == '>')
            return;
        replace(tabs(d) + "<" + std::string(body) + ">");
    }

    void list(std::string_view body, std::size_t d) {
        if (body == ">>>")
            return;
        std::vector<std::string> items = DecodeCommaText(body);
        if (!items.empty() && items.front() == ">>>")
            return;
        // Items a and b turn one line into three: the marker, then a and b one level deeper. visit
        // hands those to bracket, which makes them <a> and <b>.
        replace(tabs(d) + ">>>");
        for (std::string& item : items)
            pending_.push_back(tabs(d + 1) + item);
    }

    void pictureList(std::string_view line, std::string_view body) {
        if (line == "\t\t>>>")
            return;
        // The old value becomes the first of six queued lines, so one field line grows to seven.
        // All six are deeper than 2, so the next field keeps its child number.
        std::string blackAndWhite = "\t\t\t" + std::string(body);
        replace("\t\t>>>");
        pending_.push_back(std::move(blackAndWhite));
        for (const char* picture : {"\t\t\t", "\t\t\t", "\t\t\t\t0", "\t\t\t", "\t\t\t\t0"})
            pending_.push_back(picture);
    }

    void record(std::string_view body, std::size_t d) {
        // Reading the kind first spares a record that needs no change the splitting of all its
        // fields. When the first three fields are not plain, the full decoding decides.
        if (const std::optional<int> kind = plainKind(body)) {
            // Only old-format graphical controls, labels and lists can need converting.
            if (graphicalFieldsComma(*kind) ? formatFlag_ != 0
                                            : *kind != KindLabel && *kind != KindList)
                return;
        }
        convertRecord(body, d, DecodeCommaText(body));
    }

    // The kind of a record whose first three fields are plain, read without splitting the
    // rest; nothing when those fields need the full comma-text reading.
    static std::optional<int> plainKind(std::string_view body) {
        std::size_t field = 0;
        std::size_t kindStart = 0;
        for (std::size_t i = 0; i < body.size(); ++i) {
            const char c = body[i];
            if (static_cast<unsigned char>(c) <= 32 || c == '"')
                return std::nullopt;
            if (c != ',')
                continue;
            // In a,b,9,x the second comma is at index 3 and the third at 5, so the kind is the
            // text from 4 up to 5, which is 9.
            if (++field == 2)
                kindStart = i + 1;
            else if (field == 3)
                return ParseDecimal(body.substr(kindStart, i - kindStart));
        }
        return std::nullopt;
    }

    void convertRecord(std::string_view body, std::size_t d,
                       const std::vector<std::string>& items) {
        const std::optional<int> kind = items.size() > 2 ? ParseDecimal(items[2]) : std::nullopt;
        if (!kind)
            return;
        // The new text goes straight into the original, so the other fields keep their quoting.
        // For kind 12 three zeros follow the eleventh comma and become fields 11 to 13, counted
        // from 0. A record with too few commas stays as it is.
        if (auto n = graphicalFieldsComma(*kind); n && formatFlag_ == 0) {
            if (auto at = afterComma(body, *n))
                replace(tabs(d) + std::string(body.substr(0, *at)) + "0,0,0," +
                        std::string(body.substr(*at)));
        } else if (*kind == KindList && items.size() >= 11 &&
                   (items.size() == 11 || items[11] != ">>>")) {
            // A list of 13 fields keeps its first 11, gains the marker as field 11 and moves the
            // last two to lines of their own. With exactly 11 fields no line follows.
            replace(tabs(d) + joinedFields(items, 11) + ">>>");
            for (std::size_t i = 11; i < items.size(); ++i)
                pending_.push_back(tabs(d + 1) + items[i]);
        } else if (*kind == KindLabel && items.size() > 9 && items[9] != ">>>") {
            std::string label;
            if (auto at = afterComma(body, 9)) {
                // Cut from the raw text rather than taken from the split items, so a label with
                // commas stays in one piece; one closing comma is dropped.
                label = body.substr(*at);
                if (!label.empty() && label.back() == ',')
                    label.pop_back();
            }
            replace(tabs(d) + joinedFields(items, 9) + ">>>");
            pending_.push_back(tabs(d + 1) + label);
        }
    }

    RepairedText& r_;
    const int formatFlag_;
    std::deque<std::string> pending_;
    int section_ = -1;
    char letter_ = '\0';
    int child_ = -1;
};

} // namespace

std::string RepairedText::text() const {
    std::size_t size = 0;
    for (std::string_view line : lines)
        size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

RepairedText RepairProjectText(std::string_view text) {
    return RepairProjectLines(SplitProjectLines(text));
}

RepairedText RepairProjectLines(const std::vector<std::string_view>& input) {
    RepairedText result;
    const bool projectFile = !input.empty() && !input[0].empty() && input[0].front() == 'A';
    const FlagPlan plan = projectFile ? projectFlag(input) : exportFlag(input);
    // A missing flag line marks an old format even when no record needs a change, so the text
    // counts as converted.
    if (plan.insertAt)
        result.converted = true;

    result.lines.reserve(input.size() + (plan.insertAt ? 1 : 0));
    RepairWalk walk(result, plan.flag);
    std::optional<std::size_t> flagLine;
    // Runs one step past the last line, because the flag may have to be inserted at the very end.
    for (std::size_t i = 0; i <= input.size(); ++i) {
        if (plan.insertAt == i) {
            // An index into the output, taken before the line is emitted. It can differ from i:
            // two converted picture fields add six lines each, so a flag at input index 14 lands
            // at 26.
            flagLine = walk.emitted();
            walk.visit(result.storage.emplace_back("\t\t0"));
        }
        if (i == input.size())
            break;
        if (plan.existing == i)
            flagLine = walk.emitted();
        walk.visit(input[i]);
    }
    result.hasFlagLine = flagLine.has_value();
    // Done after the walk, since only then is changed() final. An unchanged text keeps its flag
    // line as it was.
    if (result.changed() && flagLine)
        result.lines[*flagLine] = result.storage.emplace_back("\t\t1");
    return result;
}

bool ReplaceRepairedFile(const std::string& path, const std::string& content, bool repaired) {
    namespace fs = std::filesystem;
    const std::string name = fs::path(path).filename().string();
    const std::string extension = repaired ? ".err" : ".old";
    const char* heading = repaired ? "{Quillane found some errors in project or import file}"
                                   : "{Quillane found old project file format}";
    std::error_code error;
    const std::optional<std::string> copy = KeepCopy(path, extension, &error);
    // The copy comes first: without one the write is not tried. Afterwards copy tells which step
    // failed and error tells why.
    if (!copy || !WriteFileAtomically(path, content, &error)) {
        // A second error code, so that the removal cannot overwrite the cause reported below.
        std::error_code ignored;
        // The original is still in place: a copy of it would only mislead.
        if (copy)
            fs::remove(*copy, ignored);
        ReportMessage(MessageWarning,
                      Format("%s\n\n\t- File {%s} was %s in memory only.\n\t- The file was "
                             "not rewritten: %s: %s.",
                             heading, name.c_str(), repaired ? "fixed" : "converted",
                             copy ? "it could not be written" : "its original could not be kept",
                             error.message().c_str()));
        return false;
    }
    // The message names the copy only when an older copy took the usual name.
    const std::string keptAs =
        *copy == ReplaceExtension(path, extension)
            ? std::string()
            : Format(" as {%s}", fs::path(*copy).filename().string().c_str());
    if (repaired)
        ReportMessage(MessageInformation,
                      Format("%s\n\n\t- File {%s} was fixed.\n\t- Original file was saved with "
                             "extension (*.err)%s",
                             heading, name.c_str(), keptAs.c_str()));
    else
        ReportMessage(MessageInformation,
                      Format("%s\n\n\t- File {%s} was converted.\n\t- Original file was saved "
                             "with extension (*.old)%s",
                             heading, name.c_str(), keptAs.c_str()));
    return true;
}

bool RepairProjectFile(const std::string& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text)
        return false;
    const RepairedText repaired = RepairProjectText(*text);
    // Nothing to change leaves the file untouched and counts as success.
    if (!repaired.changed())
        return true;
    return ReplaceRepairedFile(path, repaired.text(), repaired.repaired);
}

} // namespace quillane
