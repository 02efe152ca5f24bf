/*
 * Keeps a form's project records, its live controls and the inspector in step while the form is
 * edited. Building reads each child record of the form node into an Element that holds a CONTROL
 * or an error, paints it and gives readable ones a place in the stacking order, with the form at
 * the bottom. New and inspector-edited controls pass through refresh, which repaints, selects and
 * writes the record back. A Gesture around an edit makes it one undo step. Undo and rebuild
 * destroy all controls and build them again, so a CONTROL pointer must not be kept across them.
 */
#include "core/designer/FormDesigner.h"

#include "core/designer/FormDesignerRecord.h"
#include "core/project/NewControl.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"
#include "core/shell/WindowLayout.h"

#include <algorithm>

namespace quillane {

const char* const DesignerKeyboardHelp =
    "Focus commands:\n\nUp \t\t = Focus up control\nDown \t\t = Focus down control\nLeft \t\t = "
    "Focus left control\nRight \t\t = Focus right control\n\nMove commands:\n\nCtrl-Up \t\t = "
    "Move control up\nCtrl-Down \t = Move control down\nCtrl-Left \t = Move control left\n"
    "Ctrl-Right \t = Move control right\n\nResize commands:\n\nShift-Up \t = Shrink control "
    "height\nShift-Down \t = Grow control height\nShift-Left \t = Shrink control width\n"
    "Shift-Right \t = Grow control width";

// Designers given this same object share the lock and hide switches, which outlive each of them.
DesignerSwitches& SharedDesignerSwitches() {
    static DesignerSwitches switches;
    return switches;
}

namespace {

// Where the designer looks for the element to select after a delete.
constexpr int AfterDeleteProbe = 10;

} // namespace

// Gestures may nest: only the outermost one, going from depth 0 to 1, takes the snapshot, so
// newControl inside a longer gesture adds no step of its own.
void FormDesigner::beginGesture() {
    if (gestureDepth_++ == 0)
        undo_.begin(formNode_);
}

void FormDesigner::endGesture() {
    // An end without a begin is ignored, as the depth is tested before it is lowered. The host is
    // told only when the outermost gesture really changed the records.
    if (gestureDepth_ > 0 && --gestureDepth_ == 0 && undo_.end(formNode_))
        host_.recordsChanged();
}

FormDesigner::FormDesigner(Project& project, ProjectNode& form, DesignerSettings settings,
                           FormDesignerHost& host, DesignerSwitches& switches)
    : project_(project), formNode_(form), settings_(std::move(settings)), host_(host),
      switches_(switches) {
    context_.display = settings_.display;
    context_.tree = &project_.tree;
    context_.pictures = {settings_.pictures, settings_.placeholder, project_.directory};
}

FormDesigner::~FormDesigner() {
    close();
}

void FormDesigner::setInspector(ElementInspector* inspector) {
    inspector_ = inspector;
}

void FormDesigner::open() {
    fonts_ = BuildFontList(project_.tree);
    hideSelection();
    if (formNode_.childCount() > 0) {
        buildAll();
        if (inspector_)
            inspector_->controlListChanged(this);
        select(formControl_);
        showInInspector(*formControl_);
        showSelectedReadouts();
        reportUnreadable();
    } else {
        // Creating the form's own records is not a step the user can take back.
        addNewRecord(KindForm);
        // The button has to follow the form, since addNewRecord refuses other kinds while
        // formControl_ is null.
        if (project_.unsavedNewProject)
            addNewRecord(KindButton);
        if (inspector_)
            inspector_->controlListChanged(this);
    }
    host_.setCaption(formNode_.text());
    invalidateAll();
    open_ = true;
}

void FormDesigner::close() {
    // The destructor calls close as well; the flag makes a second call do nothing.
    if (!open_)
        return;
    open_ = false;
    if (inspector_) {
        // The inspector keeps a reference to the shown CONTROL, so it has to let go before
        // destroyAll frees it.
        inspector_->clearElement();
        inspector_->controlListChanged(nullptr);
    }
    destroyAll();
    host_.showReadouts({}, {});
}

void FormDesigner::rebuild(const PaintDisplay& display) {
    settings_.display = display;
    context_.display = display;
    if (inspector_)
        inspector_->clearElement();
    destroyAll();
    buildAll();
    hideSelection();
    select(formControl_);
    showInInspector(*formControl_);
    showSelectedReadouts();
    host_.setCaption(formNode_.text());
    invalidateAll();
}

void FormDesigner::buildAll() {
    unreadable_.clear();
    for (std::size_t k = 0; k < formNode_.childCount(); ++k)
        build(formNode_.child(k));
    // Callers dereference formControl_ without a test, so a form named after the node stands in.
    // It is not in elements_ and has no node, so nothing is stored for it.
    if (!formControl_) {
        unreadable_.push_back("the form's own record is missing");
        standInForm_ = std::make_unique<CONTROL>();
        standInForm_->name = formNode_.text();
        standInForm_->text = formNode_.text();
        standInForm_->w = PalmScreenSize;
        standInForm_->h = PalmScreenSize;
        formControl_ = standInForm_.get();
        paint(*formControl_, false);
        stacking_.insert(stacking_.begin(), formControl_);
    }
}

void FormDesigner::destroyAll() {
    hideSelection();
    // These pointers and stacking_ refer to controls that elements_ or standInForm_ own, so they
    // are dropped first. Resetting the mouse state keeps a drag from going on with a freed
    // control.
    selected_ = nullptr;
    formControl_ = nullptr;
    stacking_.clear();
    elements_.clear();
    standInForm_.reset();
    dragging_ = false;
    mouseDown_ = false;
    zone_ = GrabNone;
}

CONTROL* FormDesigner::build(ProjectNode& node) {
    Element element;
    element.node = &node;
    auto control = std::make_unique<CONTROL>();
    if (std::optional<std::string> error = ReadDesignerRecord(node, *control)) {
        element.error = *error;
    } else if (control->kind == KindForm && (formControl_ || node.indexInParent() != 0)) {
        element.error = "only the first record may be the form's own";
    }
    if (!element.error.empty()) {
        // An unreadable record still gets an Element, without a control, so that elements_ keeps
        // the order of the records and the control list can show it. Loops over elements_
        // therefore have to test element.control.
        unreadable_.push_back(node.text() + ": " + element.error);
        elements_.push_back(std::move(element));
        return nullptr;
    }
    // Taken before the move; the CONTROL keeps its heap address when elements_ grows, so the
    // pointers in stacking_ stay good.
    CONTROL* built = control.get();
    element.control = std::move(control);
    elements_.push_back(std::move(element));
    paint(*built, false);
    paint(*built, true);
    if (built->kind == KindForm) {
        formControl_ = built;
        stacking_.insert(stacking_.begin(), built);
    } else {
        built->view.visible = !(switches_.hideUnusable && !built->usable);
        stacking_.push_back(built);
    }
    return built;
}

void FormDesigner::addNewRecord(int kind) {
    // A second form is refused here, and below any control while there is no form.
    if (!IsControlKind(kind) || (kind == KindForm && formControl_))
        return;
    if (kind != KindForm && !formControl_)
        return;
    CONTROL* control = build(NewControlRecord(project_, formNode_, kind));
    if (control)
        refresh(*control, false);
}

void FormDesigner::paint(CONTROL& control, bool fromView) {
    PaintControl(context_, control, fromView);
}

void FormDesigner::refresh(CONTROL& control, bool fromView, bool fromInspector) {
    // The old area is invalidated before the paint and the new one after it, so a control that
    // moved or shrank leaves no trace.
    invalidateView(control);
    // This has to come before writeBack: moveWithForm measures the move against the position still
    // stored in the form's record.
    if (control.kind == KindForm && settings_.relative)
        moveWithForm(control);
    paint(control, fromView);
    if (!fromView)
        paint(control, true);
    select(&control);
    showSelection();
    showSelectedReadouts();
    // A change that came from the inspector is already on show there.
    if (!fromInspector)
        showInInspector(control);
    writeBack(control);
    host_.setCaption(formNode_.text());
    if (control.kind == KindForm)
        invalidateAll();
    else
        invalidateView(control);
}

void FormDesigner::showSelected(CONTROL& control) {
    select(&control);
    showSelection();
    showSelectedReadouts();
    showInInspector(control);
}

void FormDesigner::moveWithForm(CONTROL& form) {
    if (!form.node)
        return;
    // The record still has the position from before the move. Stored x 10 and a present x of 13
    // give dx 3, which at zoom 2 shifts each control's view by 6 canvas pixels. If the record
    // cannot be read, nothing moves.
    CONTROL stored;
    if (ReadDesignerRecord(*form.node, stored))
        return;
    const int dx = form.x - stored.x;
    const int dy = form.y - stored.y;
    if (dx == 0 && dy == 0)
        return;
    const int z = zoom();
    for (Element& element : elements_) {
        if (!element.control || element.control->kind == KindForm)
            continue;
        CONTROL& control = *element.control;
        control.view.left += dx * z;
        control.view.top += dy * z;
        paint(control, true);
        writeBack(control);
    }
}

void FormDesigner::writeBack(CONTROL& control) {
    bool changed = WriteBack(control);
    // An empty name is not copied, so the form node then keeps its text.
    if (control.kind == KindForm && control.node && !control.name.empty() &&
        formNode_.text() != control.name) {
        // The form node is named as its own record.
        formNode_.setText(control.name);
        changed = true;
    }
    if (changed)
        modified(false);
}

void FormDesigner::modified(bool idsChanged) {
    if (idsChanged)
        project_.markIdsChanged();
    else
        project_.markChanged();
}

void FormDesigner::select(CONTROL* control) {
    selected_ = control;
}

void FormDesigner::showInInspector(CONTROL& control) {
    // A stand-in for a missing form record has nowhere to store what the inspector changes.
    if (inspector_ && control.node)
        inspector_->showElement(*this, control, control.kind);
}

bool FormDesigner::shown(const CONTROL& control) const {
    return control.view.visible;
}

CONTROL* FormDesigner::findById(int id) {
    for (Element& element : elements_)
        if (element.control && element.control->id == id)
            return element.control.get();
    return nullptr;
}

void FormDesigner::newControl(int kind) {
    if (!IsControlKind(kind))
        return;
    Gesture gesture(*this);
    const std::size_t before = elements_.size();
    addNewRecord(kind);
    // The count also grows for a record that could not be read back, since the list shows those
    // too; an equal count means that addNewRecord refused.
    if (elements_.size() != before && inspector_)
        inspector_->controlListChanged(this);
}

void FormDesigner::deleteControl() {
    if (!selected_ || selected_->kind == KindForm || !selected_->node)
        return;
    Gesture gesture(*this);
    // The inspector, selected_ and stacking_ all let go of the control first, because erasing its
    // element frees it.
    if (inspector_)
        inspector_->clearElement();
    CONTROL* doomed = selected_;
    invalidateView(*doomed);
    hideSelection();
    selected_ = nullptr;
    std::erase(stacking_, doomed);
    const auto element = std::find_if(elements_.begin(), elements_.end(),
                                      [&](const Element& e) { return e.control.get() == doomed; });
    formNode_.deleteChild(element->node->indexInParent());
    elements_.erase(element);

    // Whatever lies topmost at the probe point is selected next; with nothing there the selection
    // stays empty and the inspector cleared.
    CONTROL* next = topmostAt(AfterDeleteProbe, AfterDeleteProbe);
    select(next);
    if (next)
        showInInspector(*next);
    showSelectedReadouts();
    host_.setPointerShape(PointerShape::Normal);
    modified(true);
    if (inspector_)
        inspector_->controlListChanged(this);
}

void FormDesigner::sendToBack() {
    // The form always stays underneath: above the controls it would hide them all.
    if (!selected_ || selected_->kind == KindForm)
        return;
    std::erase(stacking_, selected_);
    // Position 1 is the lowest a control can have, as build and buildAll keep the form at position
    // 0.
    stacking_.insert(stacking_.begin() + 1, selected_);
    invalidateView(*selected_);
}

void FormDesigner::bringToFront() {
    if (!selected_ || selected_->kind == KindForm)
        return;
    std::erase(stacking_, selected_);
    stacking_.push_back(selected_);
    invalidateView(*selected_);
}

void FormDesigner::toggleLockControls() {
    switches_.lockControls = !switches_.lockControls;
    if (selectionShown_)
        host_.invalidate(selection_);
}

void FormDesigner::toggleHideUnusable() {
    switches_.hideUnusable = !switches_.hideUnusable;
    for (Element& element : elements_) {
        if (!element.control || element.control->kind == KindForm)
            continue;
        CONTROL& c = *element.control;
        // The same rule as in build, so a control built later agrees with those already there.
        c.view.visible = !(switches_.hideUnusable && !c.usable);
        paint(c, false);
    }
    invalidateAll();
    // A control that has just been hidden cannot stay selected: the inspector turns to the form
    // while selected_ becomes null.
    if (selected_ && !shown(*selected_)) {
        hideSelection();
        showInInspector(*formControl_);
        select(nullptr);
        showSelectedReadouts();
    }
}

void FormDesigner::undo() {
    restoreFromUndo(true);
}

void FormDesigner::redo() {
    restoreFromUndo(false);
}

void FormDesigner::restoreFromUndo(bool undo) {
    // Refused while the mouse is down, because rebuilding would free a control in the middle of a
    // drag.
    if (mouseDown_ || (undo ? !undo_.canUndo() : !undo_.canRedo()))
        return;
    // The selection is remembered by index, as the pointers do not survive the rebuild. Index 3
    // selects the fourth element afterwards, or the form if that element is absent, unreadable or
    // hidden.
    std::size_t selectedIndex = 0;
    for (std::size_t k = 0; k < elements_.size(); ++k)
        if (elements_[k].control.get() == selected_)
            selectedIndex = k;
    if (inspector_)
        inspector_->clearElement();
    // Controls point to nodes that the restore may delete, so they are destroyed before it and
    // built again after it.
    destroyAll();
    if (undo)
        undo_.undo(formNode_);
    else
        undo_.redo(formNode_);
    buildAll();
    CONTROL* again =
        selectedIndex < elements_.size() ? elements_[selectedIndex].control.get() : nullptr;
    select(again && shown(*again) ? again : formControl_);
    showSelection();
    showInInspector(*selected_);
    showSelectedReadouts();
    // A step may bring a control back or take one away, so the IDs count as changed.
    modified(true);
    if (inspector_)
        inspector_->controlListChanged(this);
    host_.setCaption(formNode_.text());
    host_.recordsChanged();
    invalidateAll();
}

void FormDesigner::elementChanged(CONTROL& element) {
    const bool ours = std::any_of(elements_.begin(), elements_.end(),
                                  [&](const Element& e) { return e.control.get() == &element; });
    if (!ours)
        return;
    Gesture gesture(*this);
    refresh(element, false, true);
}

void FormDesigner::selectElementById(int id) {
    selectShown(findById(id));
}

void FormDesigner::selectRecord(const ProjectNode& record) {
    // An unreadable record passes null, which selectShown ignores, so the selection stays as it
    // was.
    for (Element& element : elements_)
        if (element.node == &record)
            selectShown(element.control.get());
}

void FormDesigner::selectShown(CONTROL* control) {
    if (!control || !shown(*control))
        return;
    hideSelection();
    showSelected(*control);
}

std::string FormDesigner::entryText(const Element& element) const {
    if (!element.control) {
        // The label is the first two fields, as in a readable entry; a record with fewer than two
        // shows its whole text.
        const std::vector<std::string> fields = SplitControlRecord(element.node->text());
        const std::string label =
            fields.size() >= 2 ? fields[0] + "," + fields[1] : element.node->text();
        return label + " (unreadable: " + element.error + ")";
    }
    const CONTROL& c = *element.control;
    std::string entry = std::to_string(c.id) + "," + c.name;
    if (settings_.controlType)
        entry += " (" + std::string(ControlKindNames[static_cast<std::size_t>(c.kind)]) + ")";
    return entry;
}

std::vector<std::string> FormDesigner::controlList() const {
    std::vector<std::string> entries;
    entries.reserve(elements_.size());
    for (const Element& element : elements_)
        entries.push_back(entryText(element));
    return entries;
}

// One message covers the whole list that buildAll gathered. open shows it, while rebuild and
// restoreFromUndo renew the list without a message.
void FormDesigner::reportUnreadable() const {
    if (unreadable_.empty())
        return;
    std::string lines;
    for (const std::string& line : unreadable_)
        lines += "\n" + line;
    ReportMessage(MessageError,
                  Format("{Form %s has records that cannot be read}\n%s\n\nThey are left "
                         "unchanged in the project.",
                         formNode_.text().c_str(), lines.c_str()));
}

} // namespace quillane
