/*
 * Maps a menu's node tree to the numbers and values the designer works with. Child 0 of the menu
 * is its ID and the popups follow; a popup's children are its items, and an item's children are
 * ID, caption and shortcut. MenuPopup and MenuItemNode do the range checks that the other
 * functions build on. SketchMenu and MenuHolder read the tree for the picture and the inspector,
 * WriteMenuHolder stores edits back, and MenuProblems names what a tree lacks.
 */
#include "core/resedit/MenuNodes.h"

#include "core/project/TextHelpers.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"

namespace quillane {

namespace {

const std::string& ChildOr(const ProjectNode& node, std::size_t k) {
    // Static, so that the returned reference stays valid when the child is missing.
    static const std::string none;
    return k < node.childCount() ? node.child(k).text() : none;
}

int NumberOr(const ProjectNode& node, std::size_t k) {
    return TextToIntDef(ChildOr(node, k), 0);
}

// Sets child k, first adding the children it lacks, up to k and to the size of `fill`, from
// `fill`.
bool SetChild(ProjectNode& node, std::size_t k, const std::string& text,
              const std::vector<std::string>& fill) {
    bool changed = false;
    // Filling up to the size of `fill` keeps an item complete: if just the ID exists and the
    // shortcut is set, the caption is added from `fill` too. With an empty `fill`, the gaps become
    // empty texts.
    while (node.childCount() <= k || node.childCount() < fill.size()) {
        const std::size_t next = node.childCount();
        node.addChild(next < fill.size() ? fill[next] : std::string());
        changed = true;
    }
    if (node.child(k).text() != text) {
        node.child(k).setText(text);
        changed = true;
    }
    return changed;
}

// Reports whether the text really changed, so that storing an equal value does not count as an
// edit.
bool SetText(ProjectNode& node, const std::string& text) {
    if (node.text() == text)
        return false;
    node.setText(text);
    return true;
}

void NumberProblem(std::vector<std::string>& problems, const std::string& where,
                   const ProjectNode& node, std::size_t k, const char* what) {
    if (k >= node.childCount())
        problems.push_back(Format("%s: the %s is missing", where.c_str(), what));
    else if (!ParseDecimal(node.child(k).text()))
        problems.push_back(Format("%s: the %s \"%s\" is not a number", where.c_str(), what,
                                  node.child(k).text().c_str()));
}

} // namespace

int MenuPopupCount(const ProjectNode& menu) {
    // The ID is not counted, and the test keeps a menu without children from giving -1.
    return menu.childCount() > 1 ? static_cast<int>(menu.childCount()) - 1 : 0;
}

const ProjectNode* MenuPopup(const ProjectNode& menu, int p) {
    if (p < 1 || p > MenuPopupCount(menu))
        return nullptr;
    return &menu.child(static_cast<std::size_t>(p));
}

ProjectNode* MenuPopup(ProjectNode& menu, int p) {
    // The cast to const picks the other overload; without it this function would call itself
    // without end. Casting the result back is allowed because the caller's node was not const.
    return const_cast<ProjectNode*>(MenuPopup(static_cast<const ProjectNode&>(menu), p));
}

int MenuItemCount(const ProjectNode& menu, int p) {
    const ProjectNode* popup = MenuPopup(menu, p);
    return popup ? static_cast<int>(popup->childCount()) : 0;
}

const ProjectNode* MenuItemNode(const ProjectNode& menu, int p, int i) {
    // The count is 0 for a popup that does not exist, so past this check MenuPopup cannot return
    // null.
    if (i < 1 || i > MenuItemCount(menu, p))
        return nullptr;
    return &MenuPopup(menu, p)->child(static_cast<std::size_t>(i - 1));
}

ProjectNode* MenuItemNode(ProjectNode& menu, int p, int i) {
    return const_cast<ProjectNode*>(MenuItemNode(static_cast<const ProjectNode&>(menu), p, i));
}

bool IsSeparatorCaption(const std::string& caption) {
    // The first character alone decides: "-" and "-x" are separators, an empty caption is not.
    return !caption.empty() && caption.front() == '-';
}

MenuSketch SketchMenu(const ProjectNode& menu, int p, int i) {
    MenuSketch sketch;
    for (int k = 1; k <= MenuPopupCount(menu); ++k)
        sketch.titles.push_back(MenuPopup(menu, k)->text());
    // Zero stands for no current popup or item, as numbers start at 1.
    sketch.popup = MenuPopup(menu, p) ? p : 0;
    sketch.item = MenuItemNode(menu, p, i) ? i : 0;
    for (int k = 1; k <= MenuItemCount(menu, p); ++k) {
        const ProjectNode& item = *MenuItemNode(menu, p, k);
        MenuLine line;
        line.separator = IsSeparatorCaption(ChildOr(item, 1));
        if (!line.separator) {
            line.text = ChildOr(item, 1);
            line.shortcut = ShownShortcut(ChildOr(item, 2));
        }
        // Separators are added as well, with empty text, so that line positions keep matching item
        // numbers.
        sketch.lines.push_back(std::move(line));
    }
    return sketch;
}

std::vector<std::string> MenuProblems(const ProjectNode& menu) {
    std::vector<std::string> problems;
    NumberProblem(problems, "Menu " + menu.text(), menu, 0, "menu ID");
    for (int p = 1; p <= MenuPopupCount(menu); ++p) {
        for (int i = 1; i <= MenuItemCount(menu, p); ++i) {
            const ProjectNode& item = *MenuItemNode(menu, p, i);
            const std::string where = Format("Item %s of \"%s\"", item.text().c_str(),
                                             MenuPopup(menu, p)->text().c_str());
            NumberProblem(problems, where, item, 0, "item ID");
            // An item without any children gets three entries: for its ID, its caption and its
            // shortcut.
            if (item.childCount() < 2)
                problems.push_back(where + ": the caption is missing");
            if (item.childCount() < MenuItemFields)
                problems.push_back(where + ": the shortcut is missing");
        }
    }
    return problems;
}

CONTROL MenuHolder(const ProjectNode& menu, int p, int i) {
    CONTROL holder;
    holder.kind = ElementMenuBar;
    holder.name = menu.text();
    // An ID that is missing or not a number reads as 0. MenuProblems reports such text, and it
    // stays in the node until the ID is edited.
    holder.id = NumberOr(menu, 0);
    if (const ProjectNode* popup = MenuPopup(menu, p))
        holder.text = popup->text();
    if (const ProjectNode* item = MenuItemNode(menu, p, i)) {
        holder.itemName = item->text();
        holder.itemId = NumberOr(*item, 0);
        holder.itemText = ChildOr(*item, 1);
        holder.shortcut = ChildOr(*item, 2);
    }
    return holder;
}

bool WriteMenuHolder(ProjectNode& menu, int p, int i, const CONTROL& before,
                     const CONTROL& holder) {
    bool changed = false;
    // An emptied name is not stored, so the next load of the holder brings the old one back. A
    // popup's title has no such rule and may become empty.
    if (holder.name != before.name && !holder.name.empty())
        changed |= SetText(menu, holder.name);
    if (holder.id != before.id)
        changed |= SetChild(menu, 0, std::to_string(holder.id), {});
    if (ProjectNode* popup = MenuPopup(menu, p); popup && holder.text != before.text)
        changed |= SetText(*popup, holder.text);
    ProjectNode* item = MenuItemNode(menu, p, i);
    if (!item)
        return changed;
    if (holder.itemName != before.itemName && !holder.itemName.empty())
        changed |= SetText(*item, holder.itemName);
    // All fields go along as filling, though just the edited ones are stored. If an item without
    // children gets the caption "Open", the first call adds "0", "Open" and an empty shortcut.
    const std::vector<std::string> fields = {std::to_string(holder.itemId), holder.itemText,
                                             holder.shortcut};
    const bool edited[] = {holder.itemId != before.itemId, holder.itemText != before.itemText,
                           holder.shortcut != before.shortcut};
    for (std::size_t k = 0; k < MenuItemFields; ++k)
        if (edited[k])
            changed |= SetChild(*item, k, fields[k], fields);
    return changed;
}

ProjectNode& AddMenuItem(ProjectNode& popup, const std::string& name, const std::string& id,
                         const std::string& caption, const std::string& shortcut) {
    ProjectNode& item = popup.addChild(name);
    // This order sets the positions by which the other functions read the fields: 0 for the ID, 1
    // for the caption, 2 for the shortcut.
    for (const std::string& value : {id, caption, shortcut})
        item.addChild(value);
    return item;
}

} // namespace quillane
