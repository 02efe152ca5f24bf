/*
 * Moves an alert between its project node, plain values and the inspector's control. Reading keeps
 * the default of any part it cannot read and collects a problem for it; writing compares two sets
 * of values and touches just the children that differ. The node's children are found by position,
 * and two of them, the message and the buttons, are lists while the others are single texts. That
 * split is decided in ListOf, which comparing and writing share.
 */
#include "core/resedit/AlertRecord.h"

#include "core/project/TextHelpers.h"
#include "core/resedit/UnreadableParts.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"

namespace quillane {

namespace {

// The text of a list node itself, with the lines as its children. Reader refuses a list without
// it, and FillList writes it back.
constexpr std::string_view ListText = ">>>";

const char* ChildName(std::size_t child) {
    switch (child) {
    case AlertIdChild:
        return "the ID";
    case AlertHelpChild:
        return "the help ID";
    case AlertTypeChild:
        return "the alert type";
    case AlertTitleChild:
        return "the title";
    case AlertMessageChild:
        return "the message lines";
    case AlertButtonsChild:
        return "the buttons";
    default:
        return "the default button";
    }
}

// Goes on after a fault, so one reading reports the problems of every child. A value it cannot
// read keeps what the caller put there.
class Reader {
public:
    explicit Reader(const ProjectNode& alert) : alert_(alert) {}

    void number(std::size_t child, int& value) {
        if (!present(child))
            return;
        const std::string& text = alert_.child(child).text();
        if (const std::optional<int> parsed = ParseDecimal(text))
            value = *parsed;
        else
            problems.push_back(Format("%s \"%s\" is not a number", ChildName(child), text.c_str()));
    }

    void text(std::size_t child, std::string& value) {
        if (present(child))
            value = alert_.child(child).text();
    }

    void lines(std::size_t child, std::vector<std::string>& value) {
        if (!present(child))
            return;
        const ProjectNode& list = alert_.child(child);
        if (list.text() != ListText) {
            problems.push_back(
                Format("%s are not a list (\"%s\")", ChildName(child), list.text().c_str()));
            // Leaves before the clear below, so a node that is not a list keeps the default lines.
            return;
        }
        value.clear();
        // Takes off the brackets StoredAlertLine puts on.
        for (std::size_t i = 0; i < list.childCount(); ++i)
            value.push_back(StripBrackets(list.child(i).text()));
    }

    std::vector<std::string> problems;

private:
    bool present(std::size_t child) {
        if (child < alert_.childCount())
            return true;
        // The two lists have plural names: "the message lines are missing", but "the title is
        // missing".
        problems.push_back(
            Format("%s %s missing", ChildName(child),
                   child == AlertMessageChild || child == AlertButtonsChild ? "are" : "is"));
        return false;
    }

    const ProjectNode& alert_;
};

// Expects a child that is not a list; a list child would fall to the default and give the default
// button's number.
std::string ScalarText(const AlertValues& values, std::size_t child) {
    switch (child) {
    case AlertIdChild:
        return std::to_string(values.id);
    case AlertHelpChild:
        return std::to_string(values.helpId);
    case AlertTypeChild:
        return std::to_string(values.type);
    case AlertTitleChild:
        return values.title;
    default:
        return std::to_string(values.defaultButton);
    }
}

// Null marks a child that holds a single text.
const std::vector<std::string>* ListOf(const AlertValues& values, std::size_t child) {
    if (child == AlertMessageChild)
        return &values.message;
    if (child == AlertButtonsChild)
        return &values.buttons;
    return nullptr;
}

void FillList(ProjectNode& list, const std::vector<std::string>& lines) {
    list.setText(std::string(ListText));
    list.clearChildren();
    for (const std::string& line : lines)
        list.addChild(StoredAlertLine(line));
}

bool Differs(const AlertValues& now, const AlertValues& before, std::size_t child) {
    // Whether a child is a list depends on `child` alone, so the second ListOf is not null when
    // the first is not.
    if (const std::vector<std::string>* lines = ListOf(now, child))
        return *lines != *ListOf(before, child);
    return ScalarText(now, child) != ScalarText(before, child);
}

} // namespace

AlertReading ReadAlert(const ProjectNode& alert) {
    AlertReading reading;
    AlertValues& v = reading.values;
    v.name = alert.text();
    Reader read(alert);
    read.number(AlertIdChild, v.id);
    read.number(AlertHelpChild, v.helpId);
    read.number(AlertTypeChild, v.type);
    read.text(AlertTitleChild, v.title);
    read.lines(AlertMessageChild, v.message);
    read.lines(AlertButtonsChild, v.buttons);
    read.number(AlertDefaultChild, v.defaultButton);
    reading.problems = std::move(read.problems);
    return reading;
}

// The control has one string for each list, so the lines are packed as comma text. AlertValuesOf
// must undo this field for field, or a field lost on the way would look like an edit and be
// written to the node.
CONTROL AlertHolder(const AlertValues& values) {
    CONTROL holder;
    holder.kind = ElementAlert;
    holder.name = values.name;
    holder.id = values.id;
    holder.helpId = values.helpId;
    holder.alertType = values.type;
    holder.text = values.title;
    holder.message = EncodeCommaText(values.message);
    holder.buttons = EncodeCommaText(values.buttons);
    holder.defaultButton = values.defaultButton;
    return holder;
}

AlertValues AlertValuesOf(const CONTROL& holder) {
    AlertValues values;
    values.name = holder.name;
    values.id = holder.id;
    values.helpId = holder.helpId;
    values.type = holder.alertType;
    values.title = holder.text;
    values.message = DecodeCommaText(holder.message);
    values.buttons = DecodeCommaText(holder.buttons);
    values.defaultButton = holder.defaultButton;
    return values;
}

std::string StoredAlertLine(const std::string& line) {
    return "<" + line + ">";
}

AlertWrite WriteAlert(ProjectNode& alert, const AlertValues& now, const AlertValues& before) {
    AlertWrite result;
    // The name is the node's own text, not a child, and changing it counts as a change of IDs,
    // like the ID itself.
    if (now.name != before.name) {
        alert.setText(now.name);
        result.changed = result.idsChanged = true;
    }
    for (std::size_t child = 0; child < AlertChildCount; ++child) {
        // A part that could not be read has the same default in `now` and `before`, so its text in
        // the node stays as written until someone edits that value.
        if (!Differs(now, before, child))
            continue;
        result.changed = true;
        result.idsChanged = result.idsChanged || child == AlertIdChild;
        // A hand-edited node may stop short: the children before this one come from `now`.
        while (alert.childCount() <= child) {
            // Children are added in order up to the changed one: a node with two children whose
            // child 5 changed gains children 2 to 5 here. Missing children after it stay missing
            // unless they differ too.
            const std::size_t added = alert.childCount();
            ProjectNode& node = alert.addChild({});
            if (const std::vector<std::string>* lines = ListOf(now, added))
                FillList(node, *lines);
            else
                node.setText(ScalarText(now, added));
            // Added children also alter the node's structure, so the caller has to learn of them
            // even when a single text changed.
            result.nodesReplaced = true;
        }
        // Fetched after the loop, because this child may have just been added.
        ProjectNode& node = alert.child(child);
        if (const std::vector<std::string>* lines = ListOf(now, child)) {
            FillList(node, *lines);
            // FillList removes the old line nodes and adds new ones, even for a change in one
            // line, so references to the old ones must not be kept.
            result.nodesReplaced = true;
        } else {
            node.setText(ScalarText(now, child));
        }
    }
    return result;
}

std::string AlertProblemsMessage(const std::string& alertName,
                                 const std::vector<std::string>& problems) {
    return UnreadablePartsMessage("Alert " + alertName, problems);
}

} // namespace quillane
