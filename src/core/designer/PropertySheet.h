#pragma once

#include "core/designer/Control.h"
#include "core/designer/ElementEditor.h"
#include "core/designer/PropertyChoices.h"
#include "core/designer/PropertyRows.h"
#include "core/project/FontList.h"
#include "core/project/LinkTable.h"
#include "core/project/Project.h"
#include "core/shell/Settings.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// Typed texts longer than this are cut (lines rows excepted).
inline constexpr std::size_t MaxPropertyText = 128;

enum class CommitResult {
    Unchanged,
    Stored,
    Refused,  // not a number: the caller beeps; the cell shows the stored value again
    Rejected, // the editor refused the text and said why; the cell keeps it for correction
};

// The property grid without its widgets: the rows of the shown element, the text of every
// value cell, the commit rules and the controls list of the open form.
class PropertySheet {
public:
    explicit PropertySheet(Project& project);

    // ResourceID and BmpPath of "Options" are read at each commit.
    void setOptions(const OptionsSettings& options) { options_ = options; }
    const OptionsSettings& options() const { return options_; }
    // The custom fonts may have changed; also done when a form designer opens.
    void rebuildFontList();

    void show(ElementEditor& editor, CONTROL& element, int elementKind);
    void clear();
    bool hasElement() const { return element_ != nullptr; }
    int elementKind() const { return kind_; }

    std::size_t rowCount() const { return cells_.size(); }
    std::string_view caption(std::size_t row) const;
    RowKind rowKind(std::size_t row) const;
    const std::string& cellText(std::size_t row) const;

    // The drop-down entries of the row and the one to preselect.
    std::vector<PropertyChoice> choices(std::size_t row) const;
    std::optional<std::size_t> currentChoice(std::size_t row) const;

    // Each puts a text into the cell and commits it.
    CommitResult commit(std::size_t row, std::string_view typed);
    CommitResult choose(std::size_t row, std::size_t choice);
    // Double click: the next entry of the row's list, wrapping.
    CommitResult cycle(std::size_t row);
    CommitResult choosePicture(std::size_t row, const std::string& path);

    // lControls: filled from the open form designer, none when it closed.
    void setControlEditor(ElementEditor* editor);
    bool controlsShown() const { return controlEditor_ != nullptr; }
    const std::vector<std::string>& controlItems() const { return controlItems_; }
    std::optional<std::size_t> selectedControl() const { return selectedControl_; }
    void chooseControl(std::size_t index);

private:
    struct Cell {
        const PropertyRowInfo* info;
        std::string text;
        LinkTable links;
    };

    const Cell* cellAt(std::size_t row) const;
    std::string storedText(const Cell& cell) const;
    std::vector<PropertyChoice> choicesOf(const Cell& cell) const;
    void fillLinks(Cell& cell) const;
    CommitResult restore(Cell& cell, CommitResult result) const;
    CommitResult storeNumber(std::size_t row, int value);
    CommitResult storeText(std::size_t row, std::string value);
    CommitResult stored(std::size_t row);
    void selectControlOf(int id);

    Project& project_;
    OptionsSettings options_;
    FontList fonts_;
    bool fontsBuilt_ = false;
    ElementEditor* editor_ = nullptr;
    CONTROL* element_ = nullptr;
    int kind_ = -1;
    int shownId_ = 0;
    std::vector<Cell> cells_;
    ElementEditor* controlEditor_ = nullptr;
    std::vector<std::string> controlItems_;
    std::optional<std::size_t> selectedControl_;
};

// The ID an lControls item names: the number before its first comma, in its first 9
// characters.
int ControlIdOfItem(std::string_view item);

} // namespace quillane
