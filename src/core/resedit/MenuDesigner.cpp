/*
 * Edits the nodes of one menu around a current popup and item, both counted from 1. An edit checks
 * its limits, opens a Gesture, changes the nodes, marks the project and calls select(), which runs
 * render() to rebuild sketch, layout and holder from the nodes and then hands the holder to the
 * inspector. Changes made in the inspector come back through elementChanged(). Undo and redo share
 * restore(), which replaces the nodes without a Gesture.
 */
#include "core/resedit/MenuDesigner.h"

#include "core/designer/PaintControl.h"
#include "core/resedit/MenuImport.h"
#include "core/resedit/MenuNodes.h"
#include "core/resedit/MenuRender.h"
#include "core/resedit/UnreadableParts.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"
#include "core/shell/WindowLayout.h"

#include <algorithm>

namespace quillane {

namespace {

constexpr int NewPopupItems = 5;

} // namespace

// The scope of one undo step: the menu is handed over before the edit, so a Gesture must be
// created before the first node changes.
MenuDesigner::Gesture::Gesture(MenuDesigner& designer) : designer_(designer) {
    designer_.undo_.begin(designer_.menu_);
}

// Runs on each way out of the edit, early returns included. As the Gesture outlives the closing
// select() or render(), the host hears of changed nodes when selection and holder are already up
// to date.
MenuDesigner::Gesture::~Gesture() {
    if (designer_.undo_.end(designer_.menu_))
        designer_.host_.nodesChanged();
}

MenuDesigner::MenuDesigner(Project& project, ProjectNode& menu, PaintDisplay display,
                           MenuDesignerHost& host)
    : project_(project), menu_(menu), display_(display), host_(host) {}

MenuDesigner::~MenuDesigner() {
    close();
}

void MenuDesigner::open() {
    // Must be set before select(), because showHolder() does nothing while the designer is closed.
    open_ = true;
    select(1, 1);
    const std::vector<std::string> problems = MenuProblems(menu_);
    if (problems.empty())
        return;
    ReportMessage(MessageWarning, UnreadablePartsMessage("Menu " + menu_.text(), problems));
}

void MenuDesigner::close() {
    if (!open_)
        return;
    // Cleared before the inspector lets go, so an elementChanged() that arrives from here on is
    // ignored. A second close(), as from the destructor, returns above.
    open_ = false;
    if (inspector_)
        inspector_->clearElement();
}

void MenuDesigner::setDisplay(const PaintDisplay& display) {
    display_ = display;
    render();
}

int MenuDesigner::zoom() const {
    return DisplayZoom(display_);
}

int MenuDesigner::clientSide() const {
    return *DesignerClientSide(ChildKindMenuDesigner, zoom());
}

Canvas MenuDesigner::picture() const {
    return MenuClientPicture(sketch_, layout_, display_, zoom());
}

// The numbers may be out of range: render() clamps them before the holder is shown.
void MenuDesigner::select(int p, int i) {
    p_ = p;
    i_ = i;
    render();
    showHolder();
}

// Child 0 of the menu is its ID, so a popup's index is already its number, while items count from
// 0 and need one added. The second item of the third popup has index 1 under index 3 and gives
// select(3, 2). The ID node and the fields of an item match neither branch.
void MenuDesigner::selectNode(const ProjectNode& node) {
    const ProjectNode* parent = node.parent();
    if (parent == &menu_ && node.indexInParent() > 0)
        select(static_cast<int>(node.indexInParent()), 1);
    else if (parent && parent->parent() == &menu_ && parent->indexInParent() > 0)
        select(static_cast<int>(parent->indexInParent()),
               static_cast<int>(node.indexInParent()) + 1);
}

void MenuDesigner::render() {
    // What is left after a delete or an undo may be fewer popups or items than before.
    p_ = std::clamp(p_, 1, std::max(1, MenuPopupCount(menu_)));
    // Clamped after the popup, since the item count depends on it. In an empty menu both numbers
    // stay 1, and the node lookups return null for them.
    i_ = std::clamp(i_, 1, std::max(1, MenuItemCount(menu_, p_)));
    sketch_ = SketchMenu(menu_, p_, i_);
    layout_ = LayOutMenu(sketch_);
    holder_ = MenuHolder(menu_, p_, i_);
    holder_.node = &menu_;
    // The baseline for the next inspector edit. It has to be renewed with each load, or
    // WriteMenuHolder would compare against old values.
    loaded_ = holder_;
    host_.setCaption(menu_.text());
    host_.pictureChanged();
}

void MenuDesigner::showHolder() {
    if (inspector_ && open_)
        inspector_->showElement(*this, holder_, ElementMenuBar);
}

void MenuDesigner::modified(bool idsChanged) {
    if (idsChanged)
        project_.markIdsChanged();
    else
        project_.markChanged();
}

// Without an ID child, a newly added popup would become child 0 and be read as the menu's ID.
void MenuDesigner::ensureMenuId() {
    if (menu_.childCount() == 0)
        menu_.addChild(std::to_string(holder_.id));
}

void MenuDesigner::leftButtonPressed(int px, int py) {
    const int z = zoom();
    if (const int title = MenuTitleAt(layout_, px, py, z)) {
        select(title, 1);
        return;
    }
    const int item = MenuItemAt(layout_, px, py, z);
    // Zero means no item was hit; the current item is then selected again.
    select(p_, item ? item : i_);
}

void MenuDesigner::newItem() {
    ProjectNode* popup = MenuPopup(menu_, p_);
    // Checked before the Gesture and before an auto ID is taken, so a full popup costs neither.
    if (!popup || static_cast<int>(popup->childCount()) >= MaxNewMenuItems)
        return;
    Gesture gesture(*this);
    const std::string id = std::to_string(project_.takeAutoId());
    AddMenuItem(*popup, "Item" + id, id, "Menu Item", "Short Cut");
    modified(true);
    select(p_, i_);
}

void MenuDesigner::deleteItem() {
    ProjectNode* popup = MenuPopup(menu_, p_);
    const ProjectNode* item = MenuItemNode(menu_, p_, i_);
    if (!popup || !item)
        return;
    if (popup->childCount() == 1) {
        ReportMessage(MessageWarning,
                      Format("{Can't Delete Single Item}\n\n\t- If you delete {%s} menu will be "
                             "empty\n\t- In order to delete menu, delete menu completly from "
                             "project window.",
                             item->text().c_str()));
        return;
    }
    Gesture gesture(*this);
    popup->deleteChild(static_cast<std::size_t>(i_ - 1));
    modified(true);
    // Deleting item 4 of 4 leaves 3 children and selects item 3; from the middle, the number stays
    // and now means the following item.
    select(p_, std::min(i_, static_cast<int>(popup->childCount())));
}

void MenuDesigner::newPopup() {
    // The count includes the ID child, so the limit of 17 children means 16 popups.
    if (menu_.childCount() >= MaxMenuChildren)
        return;
    Gesture gesture(*this);
    ensureMenuId();
    ProjectNode& popup = menu_.addChild("Popup");
    for (int k = 1; k <= NewPopupItems; ++k) {
        const std::string id = std::to_string(project_.takeAutoId());
        AddMenuItem(popup, "Item" + id, id, "Menu Item " + std::to_string(k),
                    "Short Cut " + std::to_string(k));
    }
    modified(true);
    select(p_, i_);
}

void MenuDesigner::deletePopup() {
    const ProjectNode* popup = MenuPopup(menu_, p_);
    if (!popup)
        return;
    if (MenuPopupCount(menu_) == 1) {
        ReportMessage(MessageWarning,
                      Format("{Can't Delete Single Popup}\n\n\t- If you delete {%s} menu will be "
                             "empty\n\t- In order to delete menu, delete menu completly from "
                             "project window.",
                             popup->text().c_str()));
        return;
    }
    // Asked before the Gesture begins, so a refusal leaves nodes and undo steps alone.
    if (ReportMessage(MessageYesNo, Format("{Confirm}\n\n\t- To delete popup menu {%s}.\n\t- This "
                                           "Action can't undo.",
                                           popup->text().c_str())) != ResultYes)
        return;
    Gesture gesture(*this);
    menu_.deleteChild(static_cast<std::size_t>(p_));
    modified(true);
    select(std::min(p_, MenuPopupCount(menu_)), i_);
}

void MenuDesigner::moveItemUp() {
    ProjectNode* popup = MenuPopup(menu_, p_);
    if (!popup || i_ <= 1 || i_ > static_cast<int>(popup->childCount()))
        return;
    Gesture gesture(*this);
    // Item numbers are one above child indexes: item 3 moves from index 2 to 1 and is selected as
    // item 2, so the selection follows the moved item.
    popup->moveChild(static_cast<std::size_t>(i_ - 1), static_cast<std::size_t>(i_ - 2));
    modified(false);
    select(p_, i_ - 1);
}

void MenuDesigner::moveItemDown() {
    ProjectNode* popup = MenuPopup(menu_, p_);
    if (!popup || i_ >= static_cast<int>(popup->childCount()))
        return;
    Gesture gesture(*this);
    popup->moveChild(static_cast<std::size_t>(i_ - 1), static_cast<std::size_t>(i_));
    modified(false);
    select(p_, i_ + 1);
}

void MenuDesigner::movePopupLeft() {
    // Popup 1 may not move left, as that would put it in the place of the ID at child 0.
    if (p_ <= 1 || p_ > MenuPopupCount(menu_))
        return;
    Gesture gesture(*this);
    menu_.moveChild(static_cast<std::size_t>(p_), static_cast<std::size_t>(p_ - 1));
    modified(false);
    select(p_ - 1, i_);
}

void MenuDesigner::movePopupRight() {
    if (p_ >= MenuPopupCount(menu_))
        return;
    Gesture gesture(*this);
    menu_.moveChild(static_cast<std::size_t>(p_), static_cast<std::size_t>(p_ + 1));
    modified(false);
    select(p_ + 1, i_);
}

// Stepping stops at the ends instead of wrapping, and makes no undo step because no node changes.
void MenuDesigner::previousItem() {
    if (i_ > 1)
        select(p_, i_ - 1);
}

void MenuDesigner::nextItem() {
    if (i_ < MenuItemCount(menu_, p_))
        select(p_, i_ + 1);
}

void MenuDesigner::previousPopup() {
    if (p_ > 1)
        select(p_ - 1, 1);
}

void MenuDesigner::nextPopup() {
    if (p_ < MenuPopupCount(menu_))
        select(p_ + 1, 1);
}

void MenuDesigner::importFile(const std::string& path, bool newIds) {
    Gesture gesture(*this);
    // The import marks the project itself, so modified() is not called here. When it reports a
    // problem, no popup has been appended.
    const MenuImportResult result = ImportMenuFile(project_, menu_, path, newIds);
    if (result.problem) {
        ReportMessage(MessageError, ImportProblemMessage(path, *result.problem));
        return;
    }
    select(p_, i_);
}

void MenuDesigner::undo() {
    restore(true);
}

void MenuDesigner::redo() {
    restore(false);
}

void MenuDesigner::restore(bool undo) {
    if (!(undo ? undo_.undo(menu_) : undo_.redo(menu_)))
        return;
    // The restored state may hold other IDs than the current one, so the IDs are marked as
    // changed.
    modified(true);
    select(p_, i_);
    host_.nodesChanged();
}

void MenuDesigner::elementChanged(CONTROL& element) {
    // Compared by address: a holder other than this designer's own is not written to the menu.
    if (&element != &holder_ || !open_)
        return;
    Gesture gesture(*this);
    // The names and IDs have to be compared before render(), which reloads both holders and would
    // make them equal. An edit of just a title, caption or shortcut marks a plain change.
    if (WriteMenuHolder(menu_, p_, i_, loaded_, holder_))
        modified(holder_.name != loaded_.name || holder_.id != loaded_.id ||
                 holder_.itemName != loaded_.itemName || holder_.itemId != loaded_.itemId);
    // The inspector reads the stored values back from the same holder.
    render();
}

} // namespace quillane
