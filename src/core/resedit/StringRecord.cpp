/*
 * Translates a string resource between its project node, StringValues and the property holder the
 * inspector edits. ReadString() fills in defaults for what it cannot read and names each such
 * part; WriteString() compares two sets of values and writes just the differences. The node keeps
 * the ID at child 0 and, at child 1, a list marked ">>>" with one bracketed line per child.
 */
#include "core/resedit/StringRecord.h"

#include "core/project/TextHelpers.h"
#include "core/resedit/UnreadableParts.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"

namespace quillane {

namespace {

constexpr std::string_view ListText = ">>>";

// Rebuilds the list from scratch: the old line nodes are gone afterwards, which is why
// WriteString() reports `nodesReplaced`.
void FillLines(ProjectNode& list, const std::vector<std::string>& lines) {
    list.setText(std::string(ListText));
    list.clearChildren();
    for (const std::string& line : lines)
        list.addChild(StoredStringLine(line));
}

} // namespace

// An unreadable ID does not stop the reading of the lines. A missing or unmarked list ends it,
// leaving the lines of a new string.
StringReading ReadString(const ProjectNode& string) {
    StringReading reading;
    StringValues& v = reading.values;
    v.name = string.text();
    if (string.childCount() <= StringIdChild) {
        reading.problems.push_back("the ID is missing");
    } else if (const std::optional<int> id = ParseDecimal(string.child(StringIdChild).text())) {
        v.id = *id;
    } else {
        reading.problems.push_back(
            Format("the ID \"%s\" is not a number", string.child(StringIdChild).text().c_str()));
    }
    if (string.childCount() <= StringLinesChild) {
        reading.problems.push_back("the lines are missing");
        return reading;
    }
    const ProjectNode& list = string.child(StringLinesChild);
    if (list.text() != ListText) {
        reading.problems.push_back(
            Format("the lines are not a list (\"%s\")", list.text().c_str()));
        return reading;
    }
    // Drops the default lines, so that a marked but empty list reads as no lines rather than as
    // "String" and "text".
    v.lines.clear();
    for (std::size_t i = 0; i < list.childCount(); ++i)
        v.lines.push_back(StripBrackets(list.child(i).text()));
    return reading;
}

CONTROL StringHolder(const StringValues& values) {
    CONTROL holder;
    holder.kind = ElementString;
    holder.name = values.name;
    holder.id = values.id;
    holder.text = EncodeCommaText(values.lines);
    return holder;
}

StringValues StringValuesOf(const CONTROL& holder) {
    StringValues values;
    values.name = holder.name;
    values.id = holder.id;
    values.lines = DecodeCommaText(holder.text);
    return values;
}

std::string StoredStringLine(const std::string& line) {
    return "<" + line + ">";
}

// A new name alone sets `idsChanged` but replaces no nodes. Unedited values are skipped by
// comparing `now` with `before`, not with the node's text.
StringWrite WriteString(ProjectNode& string, const StringValues& now, const StringValues& before) {
    StringWrite result;
    if (now.name != before.name) {
        string.setText(now.name);
        result.changed = result.idsChanged = true;
    }
    const bool idEdited = now.id != before.id;
    const bool linesEdited = now.lines != before.lines;
    if (!idEdited && !linesEdited)
        return result;
    result.changed = true;
    // A hand-edited node may stop short: the ID the lines come after is the one shown.
    if (string.childCount() <= StringIdChild) {
        // Also reached when only the lines were edited: they must land at child 1, so child 0 has
        // to exist. With ID 0 shown and no children, "0" is added first.
        string.addChild(std::to_string(now.id));
        result.nodesReplaced = true;
    } else if (idEdited) {
        string.child(StringIdChild).setText(std::to_string(now.id));
    }
    // An ID child added only to make room for the lines does not count as a changed ID.
    result.idsChanged = result.idsChanged || idEdited;
    if (linesEdited) {
        if (string.childCount() <= StringLinesChild)
            string.addChild({});
        // Gives a list that was just added its marker, and restores the marker of one that had
        // another text.
        FillLines(string.child(StringLinesChild), now.lines);
        result.nodesReplaced = true;
    }
    return result;
}

std::string StringProblemsMessage(const std::string& stringName,
                                  const std::vector<std::string>& problems) {
    return UnreadablePartsMessage("String " + stringName, problems);
}

} // namespace quillane
