#pragma once

#include "core/project/Project.h"
#include "core/project/ProjectHost.h"

#include <optional>
#include <string>
#include <vector>

namespace quillane {

// The four resource kinds without a Palm look, edited in plain fields.
enum class SmallResourceKind { StringTable, Hex, Data, Integer };

enum class SmallField { Object, Id, Type, File, Integer, Lines };

// The fields of one of the windows as the user sees them; `lines` is the memo's text.
struct SmallResourceFields {
    std::string object{};
    std::string id{};
    std::string type{};
    std::string file{};
    std::string integer{};
    std::string lines{};

    bool operator==(const SmallResourceFields&) const = default;
};

struct FieldProblem {
    SmallField field;
    std::string text;
    // The memo's line (from 0) the fault is on.
    std::optional<std::size_t> line{};

    bool operator==(const FieldProblem&) const = default;
};

struct SmallResourceCommit {
    // Faults of the typed values, in field order; with any, nothing was written.
    std::vector<FieldProblem> problems;
    bool changed = false;
    bool idsChanged = false;
    // Lines longer than a line may hold were stored as two or more.
    bool linesSplit = false;

    bool accepted() const { return problems.empty(); }
};

// The section of each kind, and the kind of a section.
int SmallResourceSection(SmallResourceKind kind);
std::optional<SmallResourceKind> SmallResourceKindOfSection(int section);

// The file dialog of the data window's "..." button, opened where the named file is.
FileDialogRequest DataFileRequest(const std::string& file, const std::string& projectDirectory);

// The window's caption: "String Table", "Hex", "Data", "Integer " (with its blank).
std::string SmallResourceCaption(SmallResourceKind kind);
// The fields the kind's window shows, in order, and their labels.
std::vector<SmallField> SmallResourceFieldsOf(SmallResourceKind kind);
std::string SmallFieldLabel(SmallResourceKind kind, SmallField field);

// One string table, hex, data or integer resource node copied into fields. Opening and
// looking change nothing; commit writes the fields the user changed, once every changed field
// holds a valid value, and nothing else.
class SmallResourceEditor {
public:
    // `idEditable` is false while the option that keeps users from editing IDs is on.
    SmallResourceEditor(Project& project, ProjectNode& node, SmallResourceKind kind,
                        bool idEditable);

    SmallResourceKind kind() const { return kind_; }
    const ProjectNode& node() const { return node_; }
    bool idEditable() const { return idEditable_; }

    // Reads the node; parts that are missing or unreadable get defaults and are named in one
    // message. The node is left as it was.
    const SmallResourceFields& open();
    const SmallResourceFields& opened() const { return opened_; }

    // OK: every field that differs from what open() gave is checked. A fault is reported in
    // one message naming each faulty field, and nothing is written; otherwise the changed
    // fields are written, the project's flags set for what changed, and cut lines told.
    SmallResourceCommit commit(const SmallResourceFields& typed);

private:
    std::vector<FieldProblem> check(const SmallResourceFields& typed,
                                    std::vector<std::string>& lines, bool& split) const;
    ProjectNode& childAt(std::size_t index, const std::string& idText);
    bool writeChild(std::size_t index, const std::string& text, const std::string& idText);
    void reportProblems(const std::vector<FieldProblem>& problems) const;

    Project& project_;
    ProjectNode& node_;
    SmallResourceKind kind_;
    bool idEditable_;
    SmallResourceFields opened_;
    // The ID's value when the window opened; none when the node held no readable ID.
    std::optional<int> openedId_;
};

} // namespace quillane
