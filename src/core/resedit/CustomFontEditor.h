#pragma once

#include "core/project/Project.h"
#include "core/project/ProjectHost.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quillane {

// The custom font dialog's four fields as the user sees them.
struct CustomFontFields {
    std::string id{};
    std::string name{};
    std::string fontId{};
    std::string fileName{};

    bool operator==(const CustomFontFields&) const = default;
};

// Warns when two custom fonts of the section share a Font ID, and gives false then. IDs
// outside 0 to 255 are not counted.
bool CheckCustomFontIds(const ProjectNode& fonts);

// The name as the dialog keeps it once the field is left: the first 128 characters looked
// at, trimmed, without blanks.
std::string CleanFontName(std::string_view typed);

// The file dialog of the "..." button, opened where the named file is.
FileDialogRequest FontFileRequest(const std::string& file, const std::string& projectDirectory);

// The dialog's help text, line by line.
extern const std::array<std::string_view, 11> CustomFontHelpLines;

// One custom font resource copied into the dialog's fields. Opening changes nothing in the
// tree; commit checks the typed fields, loads the font under its Font ID and only then writes
// the node, so a refused OK leaves the tree, and the font the designers draw with, as they were.
class CustomFontEditor {
public:
    // `idEditable` is false while the option that keeps users from editing IDs is on.
    CustomFontEditor(Project& project, ProjectNode& node, bool idEditable);

    const ProjectNode& node() const { return node_; }
    bool idEditable() const { return idEditable_; }

    // Reads the node, naming in one message what it could not read, and checks the Font IDs
    // of every custom font of the project.
    const CustomFontFields& open();
    const CustomFontFields& opened() const { return opened_; }

    // OK: true when the node took the fields and the dialog may close. Otherwise a message
    // said why, and nothing changed.
    bool commit(const CustomFontFields& typed);

private:
    void write(const CustomFontFields& fields, bool idChanged);

    Project& project_;
    ProjectNode& node_;
    bool idEditable_;
    CustomFontFields opened_;
    std::optional<int> openedId_;
    std::optional<int> openedFontId_;
};

} // namespace quillane
