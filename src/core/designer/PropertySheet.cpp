/*
 * Keeps the cells of a property grid in step with one element and writes edits back to it. Showing
 * an element builds a cell per row with its link choices and display text. A commit parses the
 * typed text by row kind, compares the result with the stored value, and on a difference writes it
 * and marks the project changed. The editor is then told, and as it may alter or switch the
 * element, the cells are read afresh. An optional control editor supplies a list of controls whose
 * selection follows the shown element by ID.
 */
#include "core/designer/PropertySheet.h"

#include "core/project/ControlRecord.h"
#include "core/project/ProjectPaths.h"
#include "core/project/Sections.h"
#include "core/project/TextHelpers.h"

namespace quillane {

namespace {

std::string_view trimmed(std::string_view text) {
    // The cast keeps bytes from 128 up from counting as blank where char is signed: 0xE9 would be
    // -23 and pass the test, but is 233 here.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

PropertySheet::PropertySheet(Project& project) : project_(project) {}

void PropertySheet::rebuildFontList() {
    fonts_ = BuildFontList(project_.tree);
    fontsBuilt_ = true;
}

// The sheet keeps pointers to both arguments, so they must outlive it or be replaced by another
// show or a clear. The font list is built only when the first font row needs it.
void PropertySheet::show(ElementEditor& editor, CONTROL& element, int elementKind) {
    editor_ = &editor;
    element_ = &element;
    kind_ = elementKind;
    shownId_ = element.id;
    cells_.clear();
    for (const PropertyRowInfo& info : PropertyRowsOf(elementKind)) {
        if (info.kind == RowKind::Font && !fontsBuilt_)
            rebuildFontList();
        Cell cell{&info, {}, {}};
        // The links must be filled before the text is made, because storedText looks the ID up
        // among them.
        fillLinks(cell);
        cell.text = storedText(cell);
        cells_.push_back(std::move(cell));
    }
    if (IsControlKind(elementKind))
        selectControlOf(element.id);
}

// With element_ null, cellAt finds no row, so the accessors give empty results and commits report
// Unchanged.
void PropertySheet::clear() {
    editor_ = nullptr;
    element_ = nullptr;
    kind_ = -1;
    cells_.clear();
}

std::string_view PropertySheet::caption(std::size_t row) const {
    const Cell* cell = cellAt(row);
    return cell ? cell->info->caption : std::string_view();
}

RowKind PropertySheet::rowKind(std::size_t row) const {
    const Cell* cell = cellAt(row);
    return cell ? cell->info->kind : RowKind::Text;
}

const std::string& PropertySheet::cellText(std::size_t row) const {
    static const std::string none;
    const Cell* cell = cellAt(row);
    return cell ? cell->text : none;
}

std::vector<PropertyChoice> PropertySheet::choices(std::size_t row) const {
    const Cell* cell = cellAt(row);
    return cell ? choicesOf(*cell) : std::vector<PropertyChoice>();
}

std::optional<std::size_t> PropertySheet::currentChoice(std::size_t row) const {
    const Cell* cell = cellAt(row);
    if (!cell)
        return std::nullopt;
    const std::vector<PropertyChoice> list = choicesOf(*cell);
    // The text on show is tried first. The stored value decides only if no entry has that text, as
    // can happen when the font list was rebuilt after the cell was filled.
    if (auto shown = ChoiceOfCellText(list, cell->text))
        return shown;
    return ChoiceOfValue(cell->info->kind, list, NumberOf(*element_, cell->info->target));
}

CommitResult PropertySheet::commit(std::size_t row, std::string_view typed) {
    if (!cellAt(row))
        return CommitResult::Unchanged;
    Cell& cell = cells_[row];
    const RowKind kind = cell.info->kind;
    // Multi-line text is handled before the cut and the trimming below, so it is stored at full
    // length with its blanks.
    if (kind == RowKind::Lines) {
        cell.text = std::string(typed);
        return storeText(row, cell.text);
    }
    typed = typed.substr(0, MaxPropertyText);
    const std::string_view text = trimmed(typed);
    switch (kind) {
    // Plain text keeps its leading and trailing blanks, unlike the kinds below, which use the
    // trimmed copy.
    case RowKind::Text:
        cell.text = std::string(typed);
        return storeText(row, cell.text);
    case RowKind::Picture:
    case RowKind::Transparency:
        cell.text = std::string(text);
        return storeText(row, cell.text);
    case RowKind::Identifier:
        if (text.empty())
            return restore(cell, CommitResult::Unchanged);
        cell.text = RemoveSpaces(text);
        return storeText(row, cell.text);
    case RowKind::YesNo:
        if (text.empty())
            return restore(cell, CommitResult::Unchanged);
        // The match is exact: any other text, "true" included, counts as False.
        cell.text = text == "True" ? "True" : "False";
        return storeNumber(row, text == "True" ? 1 : 0);
    case RowKind::Id:
        // With the resourceId option set, an ID cannot be changed here and the cell goes back to
        // the stored one.
        if (text.empty() || options_.resourceId)
            return restore(cell, CommitResult::Unchanged);
        [[fallthrough]];
    case RowKind::Integer: {
        const std::optional<int> number = ParseDecimal(text);
        if (!number)
            return restore(cell, CommitResult::Refused);
        cell.text = std::to_string(*number);
        return storeNumber(row, *number);
    }
    default: {
        // Lists fall back to their first entry, links to their last, "(None)".
        const std::vector<PropertyChoice> list = choicesOf(cell);
        // This also keeps list.size() - 1 below from wrapping round on an empty list.
        if (list.empty())
            return CommitResult::Unchanged;
        const std::size_t index =
            ChoiceOfCellText(list, text).value_or(kind == RowKind::Link ? list.size() - 1 : 0);
        cell.text = list[index].cellText;
        return storeNumber(row, list[index].value);
    }
    }
}

CommitResult PropertySheet::choose(std::size_t row, std::size_t choice) {
    const std::vector<PropertyChoice> list = choices(row);
    if (choice >= list.size())
        return CommitResult::Unchanged;
    return commit(row, list[choice].cellText);
}

CommitResult PropertySheet::cycle(std::size_t row) {
    const Cell* cell = cellAt(row);
    if (!cell || CellButtonOf(cell->info->kind) != CellButton::DropDown)
        return CommitResult::Unchanged;
    const std::vector<PropertyChoice> list = choicesOf(*cell);
    if (list.empty())
        return CommitResult::Unchanged;
    const std::optional<std::size_t> shown = ChoiceOfCellText(list, cell->text);
    // The step wraps at the end: on a yes/no row "True" is at 1, and (1 + 1) % 2 = 0 gives
    // "False". Text that no entry has starts at the first one.
    return choose(row, shown ? (*shown + 1) % list.size() : 0);
}

CommitResult PropertySheet::choosePicture(std::size_t row, const std::string& path) {
    if (rowKind(row) != RowKind::Picture)
        return CommitResult::Unchanged;
    return commit(row, ChosenPictureName(project_.directory, path, options_.bmpPath));
}

void PropertySheet::setControlEditor(ElementEditor* editor) {
    // Fonts are rebuilt only when an editor arrives where there was none. The relisting in stored
    // passes the editor already set, so it refreshes the control list alone.
    if (editor && !controlEditor_)
        rebuildFontList();
    controlEditor_ = editor;
    controlItems_ = editor ? editor->controlList() : std::vector<std::string>();
    selectedControl_.reset();
    if (element_ && IsControlKind(kind_))
        selectControlOf(shownId_);
}

void PropertySheet::chooseControl(std::size_t index) {
    if (!controlEditor_ || index >= controlItems_.size())
        return;
    // The index is set before the editor is called, so a selection made during that call is not
    // overwritten.
    selectedControl_ = index;
    controlEditor_->selectElementById(ControlIdOfItem(controlItems_[index]));
}

const PropertySheet::Cell* PropertySheet::cellAt(std::size_t row) const {
    // The pointer leads into cells_ and must not be kept across a show or clear.
    return element_ && row < cells_.size() ? &cells_[row] : nullptr;
}

std::string PropertySheet::storedText(const Cell& cell) const {
    const PropertyTarget& target = cell.info->target;
    switch (cell.info->kind) {
    case RowKind::Text:
    case RowKind::Identifier:
    case RowKind::Lines:
    case RowKind::Picture:
    case RowKind::Transparency:
        return TextOf(*element_, target);
    case RowKind::Integer:
    case RowKind::Id:
        return std::to_string(NumberOf(*element_, target));
    default: {
        const std::vector<PropertyChoice> list = choicesOf(cell);
        const int value = NumberOf(*element_, target);
        if (auto index = ChoiceOfValue(cell.info->kind, list, value))
            return list[*index].cellText;
        // A dangling link reads "(None)"; a font or position no list holds shows its number.
        if (cell.info->kind == RowKind::Link && !list.empty())
            return list.back().cellText;
        return std::to_string(value);
    }
    }
}

std::vector<PropertyChoice> PropertySheet::choicesOf(const Cell& cell) const {
    return ChoicesOf(cell.info->kind, fonts_, cell.links);
}

void PropertySheet::fillLinks(Cell& cell) const {
    const ProjectTree& tree = project_.tree;
    auto fromSection = [&](int section) {
        // A section is read only if the tree reaches it: with three top-level nodes, just sections
        // 0 to 2 are.
        if (tree.topLevelCount() > static_cast<std::size_t>(section))
            FillLinkTable(cell.links, tree.section(section));
        else
            FillLinkTable(cell.links, nullptr, KindButton);
    };
    switch (cell.info->link) {
    case LinkSource::None:
        break;
    case LinkSource::Menus:
        fromSection(SectionMenus);
        break;
    case LinkSource::Strings:
        fromSection(SectionStrings);
        break;
    case LinkSource::Bitmaps:
        fromSection(SectionBitmaps);
        break;
    case LinkSource::Buttons:
        // Buttons and lists come from the current resource at the time of showing; the choices are
        // not refreshed until the next show.
        FillLinkTable(cell.links, project_.currentResourceNode, KindButton);
        break;
    case LinkSource::Lists:
        FillLinkTable(cell.links, project_.currentResourceNode, KindList);
        break;
    }
}

CommitResult PropertySheet::restore(Cell& cell, CommitResult result) const {
    cell.text = storedText(cell);
    return result;
}

CommitResult PropertySheet::storeNumber(std::size_t row, int value) {
    const PropertyTarget& target = cells_[row].info->target;
    // Committing an unchanged value stops here, so leaving a cell does not mark the project
    // changed.
    if (NumberOf(*element_, target) == value)
        return CommitResult::Unchanged;
    SetNumber(*element_, target, value);
    return stored(row);
}

CommitResult PropertySheet::storeText(std::size_t row, std::string value) {
    const PropertyRowInfo& info = *cells_[row].info;
    const PropertyTarget& target = info.target;
    if (TextOf(*element_, target) == value)
        return CommitResult::Unchanged;
    // The editor is asked before anything is written. On a refusal the element keeps its old
    // value, while the cell still holds the new text.
    if (!editor_->acceptsValue(*element_, info.caption, value))
        return CommitResult::Rejected;
    SetText(*element_, target, std::move(value));
    return stored(row);
}

CommitResult PropertySheet::stored(std::size_t row) {
    const PropertyRowInfo& info = *cells_[row].info;
    if (ChangesIds(info.kind))
        project_.markIdsChanged();
    else
        project_.markChanged();
    // The new ID is noted before the editor is told, because the relisting below selects by it. If
    // the editor shows another element during the call, show puts that one's ID here instead.
    shownId_ = element_->id;
    const int kind = kind_;
    const bool relist =
        IsControlKind(kind) && (info.kind == RowKind::Identifier || info.kind == RowKind::Id);
    // The editor may show another element from here on, so nothing of this row is used after.
    editor_->elementChanged(*element_);
    // The editor may have changed other values with this one (a list's height follows its
    // visible items): every cell shows what is stored now.
    if (element_)
        for (Cell& cell : cells_)
            cell.text = storedText(cell);
    // List items begin with the control's ID, so after a renumbering the old items would no longer
    // match.
    if (relist && controlEditor_)
        setControlEditor(controlEditor_);
    return CommitResult::Stored;
}

void PropertySheet::selectControlOf(int id) {
    // The comma makes the whole number match: "100," does not fit an item starting "1000,".
    const std::string prefix = std::to_string(id) + ",";
    selectedControl_.reset();
    for (std::size_t i = 0; i < controlItems_.size(); ++i) {
        if (controlItems_[i].starts_with(prefix)) {
            selectedControl_ = i;
            return;
        }
    }
}

int ControlIdOfItem(std::string_view item) {
    // The ID is sought in the first nine characters, so "1000,OK" gives 1000. Without a comma
    // there, all nine are converted, with 0 as the fallback.
    const std::string_view head = item.substr(0, 9);
    return TextToIntDef(head.substr(0, head.find(',')), 0);
}

} // namespace quillane
