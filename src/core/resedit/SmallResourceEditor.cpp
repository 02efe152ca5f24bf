/*
 * Edits a string table, hex, data or integer resource node through a set of plain text fields.
 * LayoutOf() tells at which child index each kind keeps the fields beyond its name and ID, and
 * reading, checking and writing all go by it. open() copies the node into `opened_`, the baseline
 * for everything after: a field counts as edited only when its text differs from it, so open() has
 * to run before commit(). commit() lets check() judge all edited fields first and touches the node
 * only when none is faulty; then it marks the project.
 */
#include "core/resedit/SmallResourceEditor.h"

#include "core/project/Sections.h"
#include "core/project/TextHelpers.h"
#include "core/resedit/BracketedLists.h"
#include "core/resedit/HexLines.h"
#include "core/resedit/PopupMemo.h"
#include "core/resedit/ResourceFieldChecks.h"
#include "core/resedit/UnreadableParts.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"

#include <filesystem>

namespace quillane {

namespace {

// The ID is child 0 in all four kinds, so Layout has no index for it.
constexpr std::size_t IdChild = 0;

// Where each kind keeps its fields, and what a missing child holds.
struct Layout {
    // An index that is not set means the kind has no such field; open(), check() and commit() then
    // skip it.
    std::optional<std::size_t> lines{};
    std::optional<std::size_t> type{};
    std::optional<std::size_t> file{};
    std::optional<std::size_t> integer{};
    // By child index; child 0, the ID, takes the ID field's value instead.
    std::vector<std::string> defaults;
};

// The layouts are static, so the returned reference stays valid. Each `defaults` must reach at
// least to the highest index its layout names, because open() and childAt() index it without a
// check: the string table keeps its lines at child 3 and so needs four entries.
const Layout& LayoutOf(SmallResourceKind kind) {
    static const Layout stringTable{.lines = 3, .defaults = {"", "0", "", ">>>"}};
    static const Layout hex{.lines = 1, .type = 2, .defaults = {"", ">>>", "junk"}};
    static const Layout data{.type = 2, .file = 1, .defaults = {"", "", "junk"}};
    static const Layout integer{.integer = 1, .defaults = {"", "0"}};
    switch (kind) {
    case SmallResourceKind::StringTable:
        return stringTable;
    case SmallResourceKind::Hex:
        return hex;
    case SmallResourceKind::Data:
        return data;
    case SmallResourceKind::Integer:
        break;
    }
    return integer;
}

// open() does not read this child; commit() empties it after any change to a string table.
constexpr std::size_t StringTableReservedChild = 2;

// The field's label without its colon, to name it in a sentence.
std::string FieldName(SmallResourceKind kind, SmallField field) {
    // "ID:" becomes "ID", so that reportProblems() can add its own colon; "Integer" has none and
    // stays whole.
    std::string label = SmallFieldLabel(kind, field);
    if (!label.empty() && label.back() == ':')
        label.pop_back();
    return label;
}

} // namespace

// A relative name is taken from the project directory: "icons/a.bin" in project "/p" opens the
// dialog in "/p/icons" with "a.bin" filled in. If that folder does not exist, or no file is named,
// the dialog starts in the project directory with an empty name.
FileDialogRequest DataFileRequest(const std::string& file, const std::string& projectDirectory) {
    FileDialogRequest request;
    request.title = "Data file";
    request.filter = "All files|*";
    std::filesystem::path path(file);
    if (!file.empty() && path.is_relative())
        path = std::filesystem::path(projectDirectory) / path;
    // With an error code the directory test reports a failure as false instead of throwing, which
    // leads to the project directory as well.
    std::error_code error;
    const bool folderExists =
        !file.empty() && std::filesystem::is_directory(path.parent_path(), error);
    request.startDirectory = folderExists ? path.parent_path().string() : projectDirectory;
    request.fileName = folderExists ? path.filename().string() : std::string();
    return request;
}

int SmallResourceSection(SmallResourceKind kind) {
    switch (kind) {
    case SmallResourceKind::StringTable:
        return SectionStringTables;
    case SmallResourceKind::Hex:
        return SectionHex;
    case SmallResourceKind::Data:
        return SectionData;
    case SmallResourceKind::Integer:
        break;
    }
    return SectionInteger;
}

// Searches by way of SmallResourceSection(), so the pairs of kind and section are written down
// just once. A section of any other kind gives nothing.
std::optional<SmallResourceKind> SmallResourceKindOfSection(int section) {
    for (const SmallResourceKind kind : {SmallResourceKind::StringTable, SmallResourceKind::Hex,
                                         SmallResourceKind::Data, SmallResourceKind::Integer})
        if (SmallResourceSection(kind) == section)
            return kind;
    return std::nullopt;
}

std::string SmallResourceCaption(SmallResourceKind kind) {
    switch (kind) {
    case SmallResourceKind::StringTable:
        return "String Table";
    case SmallResourceKind::Hex:
        return "Hex";
    case SmallResourceKind::Data:
        return "Data";
    case SmallResourceKind::Integer:
        break;
    }
    return "Integer ";
}

// Derived from the layout, so a window shows just the fields commit() can write. The order is that
// of the window, not of the node: a hex node keeps its lines at child 1 before the type at child
// 2, but Type is listed first.
std::vector<SmallField> SmallResourceFieldsOf(SmallResourceKind kind) {
    const Layout& layout = LayoutOf(kind);
    std::vector<SmallField> fields = {SmallField::Object, SmallField::Id};
    if (layout.type)
        fields.push_back(SmallField::Type);
    if (layout.file)
        fields.push_back(SmallField::File);
    if (layout.integer)
        fields.push_back(SmallField::Integer);
    if (layout.lines)
        fields.push_back(SmallField::Lines);
    return fields;
}

std::string SmallFieldLabel(SmallResourceKind kind, SmallField field) {
    switch (field) {
    case SmallField::Object:
        return "Object ID:";
    case SmallField::Id:
        return "ID:";
    case SmallField::Type:
        return "Type:";
    case SmallField::File:
        return "File:";
    case SmallField::Integer:
        return "Integer";
    case SmallField::Lines:
        break;
    }
    return kind == SmallResourceKind::Hex ? "Strings:" : "String:";
}

// Keeps references to the project and the node, so both must outlive the editor. The fields stay
// empty until open() is called.
SmallResourceEditor::SmallResourceEditor(Project& project, ProjectNode& node,
                                         SmallResourceKind kind, bool idEditable)
    : project_(project), node_(node), kind_(kind), idEditable_(idEditable) {}

const SmallResourceFields& SmallResourceEditor::open() {
    const Layout& layout = LayoutOf(kind_);
    std::vector<std::string> problems;
    // Null for a child the node does not have; a hand-edited node may stop short.
    const auto child = [&](std::size_t index) -> const ProjectNode* {
        return index < node_.childCount() ? &node_.child(index) : nullptr;
    };
    // Starts from empty fields, so that a second call leaves nothing of the first reading behind.
    opened_ = {};
    opened_.object = node_.text();
    openedId_.reset();
    if (const ProjectNode* id = child(IdChild)) {
        openedId_ = ReadIdField(id->text());
        if (openedId_) {
            opened_.id = std::to_string(*openedId_);
        } else {
            // Shown as it is, for the user to correct.
            opened_.id = id->text();
            problems.push_back(Format("the ID \"%s\" is not a number", id->text().c_str()));
        }
    } else {
        opened_.id = "0";
        problems.push_back("the ID is missing");
    }
    if (layout.lines) {
        const char* what = kind_ == SmallResourceKind::Hex ? "hex lines" : "strings";
        if (const ProjectNode* list = child(*layout.lines)) {
            // A wrong marker is only reported; the lines below it are read all the same.
            if (list->text() != ListMarker)
                problems.push_back(Format("the list of %s is marked \"%s\" instead of \">>>\"",
                                          what, list->text().c_str()));
            opened_.lines = MemoTextOfLines(ReadBracketedLines(*list));
        } else {
            problems.push_back(Format("the list of %s is missing", what));
        }
    }
    const auto plain = [&](std::optional<std::size_t> index, std::string& field,
                           const char* missing) {
        // The kind has no such field, which is no problem to report.
        if (!index)
            return;
        if (const ProjectNode* value = child(*index))
            field = value->text();
        else {
            // The default goes into the field only. The node gets the child later, if commit() has
            // to write at or beyond that index.
            field = layout.defaults[*index];
            problems.push_back(missing);
        }
    };
    plain(layout.type, opened_.type, "the type is missing");
    plain(layout.file, opened_.file, "the file name is missing");
    plain(layout.integer, opened_.integer, "the value is missing");
    // Tested only when the child exists, since a missing one is already reported. The unreadable
    // text stays in the field for the user to correct.
    if (layout.integer && child(*layout.integer) && !ReadIntegerField(opened_.integer).value)
        problems.push_back(
            Format("the value \"%s\" is not a valid integer", opened_.integer.c_str()));
    if (!problems.empty()) {
        // The integer caption ends in a blank, which would otherwise double the one before the
        // node's name.
        const std::string kindName(TrimBlanks(SmallResourceCaption(kind_)));
        ReportMessage(MessageWarning,
                      UnreadablePartsMessage(kindName + " " + node_.text(), problems));
    }
    return opened_;
}

// Faults are added in field order. Only edited fields are judged, so a bad value that was already
// in the node does not keep the user from changing another field. `lines` and `split` are set only
// when the memo was edited; commit() uses `lines` under that same condition.
std::vector<FieldProblem> SmallResourceEditor::check(const SmallResourceFields& typed,
                                                     std::vector<std::string>& lines,
                                                     bool& split) const {
    std::vector<FieldProblem> problems;
    if (typed.object != opened_.object && TrimBlanks(typed.object).empty())
        problems.push_back({SmallField::Object, "the name is empty"});
    if (idEditable_ && typed.id != opened_.id && !ReadIdField(typed.id))
        problems.push_back(
            {SmallField::Id, Format("'%s' is not a valid integer value", typed.id.c_str())});
    const Layout& layout = LayoutOf(kind_);
    if (layout.file && typed.file != opened_.file)
        if (std::string why = DataFileProblem(typed.file, project_.directory); !why.empty())
            problems.push_back({SmallField::File, std::move(why)});
    if (layout.integer && typed.integer != opened_.integer)
        if (IntegerField value = ReadIntegerField(typed.integer); !value.value)
            problems.push_back({SmallField::Integer, std::move(value.problem)});
    // An untouched memo is neither parsed nor cut, so its stored lines stay as they are.
    if (!layout.lines || typed.lines == opened_.lines)
        return problems;
    lines = MemoLines(typed.lines);
    if (kind_ != SmallResourceKind::Hex) {
        // Has to be asked before the next step replaces the long lines with their pieces. Lines of
        // a string table are cut where needed but never refused.
        split = HasLongLines(lines);
        lines = SplitLongLines(lines);
        return problems;
    }
    // Hex lines are cut only once all of them parse; cutting may then find faults of its own,
    // which are reported in the same way.
    std::vector<HexLineProblem> faults = ReadHexLines(lines).problems;
    HexLinesSplit pieces;
    if (faults.empty()) {
        pieces = SplitLongHexLines(lines, LongLineLimit);
        faults = pieces.problems;
    }
    for (const HexLineProblem& fault : faults)
        problems.push_back({SmallField::Lines,
                            Format("line %zu: %s", fault.line + 1, fault.text.c_str()),
                            fault.line});
    split = pieces.split;
    lines = std::move(pieces.lines);
    return problems;
}

SmallResourceCommit SmallResourceEditor::commit(const SmallResourceFields& typed) {
    SmallResourceCommit result;
    std::vector<std::string> lines;
    bool split = false;
    result.problems = check(typed, lines, split);
    if (!result.accepted()) {
        reportProblems(result.problems);
        return result;
    }
    const Layout& layout = LayoutOf(kind_);
    // The text of a locked ID field is ignored, whatever `typed` holds.
    const bool idTyped = idEditable_ && typed.id != opened_.id;
    // check() has accepted a typed ID by now, so it has a value to dereference in the next line.
    const std::optional<int> id = idTyped ? ReadIdField(typed.id) : openedId_;
    // The ID text is passed to every write, because childAt() needs it when the node has no ID
    // child yet.
    const std::string idText = idTyped ? std::to_string(*id) : opened_.id;
    bool changed = false;
    // A new name is a new define in the ID header, as a new ID is.
    bool idsChanged = false;
    if (typed.object != opened_.object) {
        // The name is stored without its outer blanks, so adding only a blank to a trimmed name
        // changes nothing.
        const std::string name(TrimBlanks(typed.object));
        if (name != node_.text()) {
            node_.setText(name);
            changed = idsChanged = true;
        }
    }
    if (idTyped) {
        // The write stands left of `||` here and below: the other way round, an earlier change
        // would short-circuit it and the field would not be stored.
        changed = writeChild(IdChild, idText, idText) || changed;
        // Compares the numbers, not the texts: the same number typed another way leaves the ID
        // header valid. An ID that was unreadable before counts as changed.
        idsChanged = idsChanged || id != openedId_;
    }
    if (layout.type && typed.type != opened_.type)
        changed = writeChild(*layout.type, typed.type, idText) || changed;
    if (layout.file && typed.file != opened_.file)
        changed = writeChild(*layout.file, typed.file, idText) || changed;
    if (layout.integer && typed.integer != opened_.integer)
        changed = writeChild(*layout.integer,
                             std::to_string(*ReadIntegerField(typed.integer).value), idText) ||
                  changed;
    if (layout.lines && typed.lines != opened_.lines) {
        // childAt() may add children even if the lines then turn out equal; the count shows that
        // as a change.
        const std::size_t before = node_.childCount();
        ProjectNode& list = childAt(*layout.lines, idText);
        changed = WriteBracketedLines(list, lines) || node_.childCount() != before || changed;
    }
    // The reserved child is always empty once the table is written.
    if (kind_ == SmallResourceKind::StringTable && changed &&
        node_.childCount() > StringTableReservedChild)
        node_.child(StringTableReservedChild).setText("");
    // One mark at most is set, and none when every edited field came out as it was stored.
    if (idsChanged)
        project_.markIdsChanged();
    else if (changed)
        project_.markChanged();
    result.changed = changed;
    result.idsChanged = idsChanged;
    result.linesSplit = split;
    if (split)
        ReportMessage(MessageInformation, LongLinesMessage());
    return result;
}

// Returns the child at `index`, first filling a short node up to it. A string table holding only
// its ID, asked for child 3, gets "0", "" and ">>>" added; existing children are not touched.
ProjectNode& SmallResourceEditor::childAt(std::size_t index, const std::string& idText) {
    const std::vector<std::string>& defaults = LayoutOf(kind_).defaults;
    while (node_.childCount() <= index) {
        const std::size_t next = node_.childCount();
        node_.addChild(next == IdChild ? idText : defaults[next]);
    }
    return node_.child(index);
}

// Returns whether the node changed. Added children count even when the text already matches: in a
// node without children, an ID typed as 5 is added as "5" by childAt(), and only the count tells
// of it.
bool SmallResourceEditor::writeChild(std::size_t index, const std::string& text,
                                     const std::string& idText) {
    const std::size_t before = node_.childCount();
    ProjectNode& child = childAt(index, idText);
    if (child.text() == text)
        return node_.childCount() != before;
    child.setText(text);
    return true;
}

// Puts each fault on a line of its own under the field's label. The name in the message is the
// stored one, as nothing typed has been written.
void SmallResourceEditor::reportProblems(const std::vector<FieldProblem>& problems) const {
    std::string lines;
    for (const FieldProblem& problem : problems)
        lines += "\n" + FieldName(kind_, problem.field) + ": " + problem.text;
    ReportMessage(
        MessageError,
        Format(
            "{%s is not stored}\n%s\n\nNothing was changed; correct the value and press OK again.",
            node_.text().c_str(), lines.c_str()));
}

} // namespace quillane
