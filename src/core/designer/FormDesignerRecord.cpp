/*
 * Translates between a CONTROL and the project node that stores it. RecordFieldLayout drives both
 * directions: it gives the number of fields a record must have and the order in which they are
 * written. Writing first builds the full text and child lines, compares them with the node, and
 * replaces the node's content only if the meaning differs.
 */
#include "core/designer/FormDesignerRecord.h"

#include "core/designer/ControlRecordReader.h"
#include "core/project/TextHelpers.h"

namespace quillane {

namespace {

constexpr std::string_view ListMarker = ">>>";
// The ID, the name and the kind come first in every record; the fields that depend on the kind
// start at this index.
constexpr std::size_t FirstKindField = 3;

bool HasChildLines(int kind) {
    return kind == KindLabel || kind == KindList;
}

// A list keeps its lines in items; the other kind with child lines, the label, keeps them in text.
const std::string& ChildText(const CONTROL& control) {
    return control.kind == KindList ? control.items : control.text;
}

std::string FieldText(const CONTROL& control, const RecordFieldTarget& target) {
    if (const auto* text = std::get_if<std::string CONTROL::*>(&target))
        return control.*(*text);
    if (const auto* number = std::get_if<int CONTROL::*>(&target))
        return std::to_string(control.*(*number));
    if (const auto* flag = std::get_if<bool CONTROL::*>(&target))
        return control.*(*flag) ? "1" : "0";
    // The marker of lines kept in the children; without lines the record ends before it.
    return ChildText(control).empty() ? std::string() : std::string(ListMarker);
}

// Order and count must match, and a child with children of its own never counts as the same.
bool SameChildLines(const ProjectNode& node, const std::vector<std::string>& lines) {
    if (node.childCount() != lines.size())
        return false;
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (node.child(k).childCount() != 0 || node.child(k).text() != lines[k])
            return false;
    return true;
}

// Whether the node already holds this record, written the same or in a form that reads the
// same (a hand-edited "007" stays as it is until the element really changes).
bool MeansTheSame(ProjectNode& node, const std::string& text,
                  const std::vector<std::string>& lines) {
    // The cheap comparison comes first; only a node written differently is read again below.
    if (node.text() == text && SameChildLines(node, lines))
        return true;
    CONTROL stored;
    // A record that cannot be read has no meaning to compare, so the caller overwrites it.
    if (ReadDesignerRecord(node, stored))
        return false;
    // The stored record is put through the same writing steps as the new one, so only differences
    // in value remain.
    return JoinControlRecord(ControlRecordFields(stored)) == text &&
           ControlChildLines(stored) == lines;
}

} // namespace

std::optional<std::string> ReadDesignerRecord(ProjectNode& node, CONTROL& control) {
    const std::vector<std::string> fields = SplitControlRecord(node.text());
    // A record without a kind field, or with a kind that is no number, is left for
    // ReadControlRecord to judge. With a layout of five fields, a record needs 3 + 5 = 8.
    if (fields.size() >= FirstKindField) {
        const std::optional<int> kind = ParseDecimal(fields[2]);
        if (kind && fields.size() < FirstKindField + RecordFieldLayout(*kind).size())
            return std::string("the record has too few fields");
    }
    if (std::optional<std::string> error = ReadControlRecord(node, control))
        return error;
    // Bound only after a successful read, so a refused record does not become the target of a
    // later WriteBack.
    control.node = &node;
    return std::nullopt;
}

std::vector<std::string> ControlRecordFields(const CONTROL& control) {
    std::vector<std::string> fields = {std::to_string(control.id), control.name,
                                       std::to_string(control.kind)};
    for (const RecordFieldTarget& target : RecordFieldLayout(control.kind))
        fields.push_back(FieldText(control, target));
    return fields;
}

std::vector<std::string> ControlChildLines(const CONTROL& control) {
    std::vector<std::string> lines;
    if (!HasChildLines(control.kind))
        return lines;
    // Always one pair more than the reader strips, so a line that itself starts with "<" and
    // ends with ">" reads back unchanged.
    for (const std::string& item : DecodeCommaText(ChildText(control)))
        lines.push_back("<" + item + ">");
    return lines;
}

bool WriteBack(CONTROL& control) {
    if (!control.node)
        return false;
    ProjectNode& node = *control.node;
    const std::string text = JoinControlRecord(ControlRecordFields(control));
    const std::vector<std::string> lines = ControlChildLines(control);
    if (MeansTheSame(node, text, lines))
        return false;
    node.setText(text);
    // Children under the other kinds are left as they are. For a label or list the old lines go
    // first, and with no new lines the node ends up without children.
    if (HasChildLines(control.kind)) {
        node.clearChildren();
        for (const std::string& line : lines)
            node.addChild(line);
    }
    return true;
}

} // namespace quillane
