/*
 * A widget that hosts a FormDesigner: it turns Qt events and main window commands into designer
 * calls and shows what the designer draws. Changed areas gather in dirty_, composeDirty() has the
 * designer draw them into surface_, and image_, which shares that canvas's pixels, is painted to
 * the screen. designer_ exists from open() until closeDesigner(), and the handlers do nothing with
 * the form outside that time. The settings, inspector and position store are remembered by the
 * widget, so they can be set before a form is opened.
 */
#include "ui/designer/TfForm.h"

#include "core/designer/FormDesignerSettings.h"
#include "core/shell/Messages.h"
#include "core/shell/WindowPositions.h"
#include "ui/designer/PalmReadout.h"
#include "ui/shell/CanvasImages.h"
#include "ui/shell/DesignerSurface.h"
#include "ui/shell/FramePlacement.h"
#include "ui/shell/Text.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <array>

namespace quillane::ui {

namespace {

constexpr const char* PositionBand = "tbPosition";
// These numbers are positions among the labels of the band, so the order of the labels there
// matters.
constexpr int LeftTopReadout = 0;
constexpr int WidthHeightReadout = 1;
constexpr int PointerReadout = 2;

struct NewControlItem {
    const char* caption;
    int kind;
};

// The count must match the rows: more rows do not compile, and fewer would leave menu items with a
// null caption.
constexpr std::array<NewControlItem, 14> NewControlItems = {{
    {"&Label", KindLabel},
    {"&Field", KindField},
    {"&Button", KindButton},
    {"&Check Box", KindCheckBox},
    {"B&itmap", KindFormBitmap},
    {"Ga&dget", KindGadget},
    {"&Graffiti Shift", KindGraffitiShift},
    {"&List", KindList},
    {"P&opup Trigger", KindPopupTrigger},
    {"&Push Button", KindPushButton},
    {"&Repeat Button", KindRepeatButton},
    {"&Selector Trigger", KindSelectorTrigger},
    {"&Table", KindTable},
    {"Scro&ll Bar", KindScrollBar},
}};

Qt::CursorShape CursorOf(PointerShape shape) {
    switch (shape) {
    case PointerShape::SizeNorthWestSouthEast:
        return Qt::SizeFDiagCursor;
    case PointerShape::SizeNorthEastSouthWest:
        return Qt::SizeBDiagCursor;
    case PointerShape::SizeVertical:
        return Qt::SizeVerCursor;
    case PointerShape::SizeHorizontal:
        return Qt::SizeHorCursor;
    case PointerShape::Move:
        return Qt::SizeAllCursor;
    case PointerShape::Normal:
        break;
    }
    return Qt::ArrowCursor;
}

// Modifiers play no part here, so Ctrl and Shift with an arrow still count as that arrow.
std::optional<ArrowKey> ArrowOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return ArrowKey::Left;
    case Qt::Key_Right:
        return ArrowKey::Right;
    case Qt::Key_Up:
        return ArrowKey::Up;
    case Qt::Key_Down:
        return ArrowKey::Down;
    default:
        return std::nullopt;
    }
}

// Only Ctrl and Shift are compared, so the keypad flag or Alt does not matter. The inner
// parentheses are needed because == binds tighter than &.
bool IsUndo(const QKeyEvent& key) {
    return key.key() == Qt::Key_Z &&
           (key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) == Qt::ControlModifier;
}

// Ctrl+Y as on Windows, Ctrl+Shift+Z as on the other desktops.
bool IsRedo(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    return (key.key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
           (key.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
}

// The keys the designer takes before any shortcut of the main window sees them.
bool IsDesignerKey(const QKeyEvent& key) {
    return ArrowOf(key.key()) || IsUndo(key) || IsRedo(key);
}

// Only direct children are counted, since a label nested in another widget of the band would shift
// the indices. Null sends showReadout() to its plain text path.
QLabel* ReadoutLabel(TfMain* main, int index) {
    if (!main)
        return nullptr;
    auto* band = main->findChild<QToolBar*>(PositionBand);
    if (!band)
        return nullptr;
    const QList<QLabel*> labels = band->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    return index < labels.size() ? labels[index] : nullptr;
}

} // namespace

TfForm::TfForm(QWidget* parent) : QWidget(parent) {
    setObjectName("fForm");
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is down, and the pointer shape and
    // position could not follow a free pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    buildContextMenu();
}

TfForm::~TfForm() {
    // The frame and the main window may be half gone here; only the inspector is released.
    if (designer_)
        designer_->close();
}

// An attached main window's view values take precedence over those passed in. A designer already
// open is not told; it gets display values through rebuild().
void TfForm::setSettings(const DesignerSettings& settings) {
    settings_ = settings;
    if (main_)
        settings_.display = WithViewValues(settings_.display, main_->designerDisplay());
}

void TfForm::setInspector(ElementInspector* inspector) {
    inspector_ = inspector;
    if (designer_)
        designer_->setInspector(inspector);
}

void TfForm::setPositionStore(WindowPositionStore* positions) {
    positions_ = positions;
}

void TfForm::attach(TfMain& main) {
    main_ = &main;
    settings_.display = WithViewValues(settings_.display, main.designerDisplay());
    // The main window outlives a designer window it once routed to.
    const QPointer<TfForm> self(this);
    // The guarded pointer turns null when this widget is destroyed, so a handler still registered
    // then does nothing.
    main.setCommandHandler(MainCommand::NewControl, [self](int kind) {
        if (self)
            self->newControl(kind);
    });
    // The outer lambda may capture by reference because it is used only during attach(). The
    // handler it registers lives on and so copies the pointer and the action.
    const auto route = [&](MainCommand command, void (TfForm::*action)()) {
        main.setCommandHandler(command, [self, action](int) {
            if (self)
                (self.data()->*action)();
        });
    };
    route(MainCommand::SendToBack, &TfForm::sendToBack);
    route(MainCommand::BringToFront, &TfForm::bringToFront);
    route(MainCommand::DeleteControl, &TfForm::deleteControl);
    for (const auto& [command, action] :
         {std::pair{MainCommand::Undo, &TfForm::undo}, std::pair{MainCommand::Redo, &TfForm::redo}})
        main.setDesignerCommandHandler(command, [self, action](int) {
            if (self)
                (self.data()->*action)();
        });
    // Sets the enabled state at once, as a form may have been open before the main window was
    // attached.
    updateUndoCommands();
}

void TfForm::buildContextMenu() {
    popup_ = new QMenu(this);
    const auto add = [this](const char* name, const char* caption, const QKeySequence& keys,
                            auto slot) {
        QAction* action = popup_->addAction(QString::fromUtf8(caption));
        action->setObjectName(name);
        // Shown in the menu; the key itself reaches the action through keyPressEvent, so that
        // a main window shortcut on the same key (Ctrl+F) cannot make it ambiguous.
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add("MoveResizecontrol1", "&Move / Resize control", {},
        [] { ShowPlainMessage(DesignerKeyboardHelp); });
    add("SendToBack1", "Send To &Back", QKeySequence(Qt::CTRL | Qt::Key_U),
        [this] { sendToBack(); });
    add("BringToFront1", "Bring To &Front", QKeySequence(Qt::CTRL | Qt::Key_F),
        [this] { bringToFront(); });
    // A click on a checkable action flips its mark before this runs. Setting the mark from the
    // shared switch afterwards keeps the two equal, and puts the mark back when no designer is
    // there to toggle anything.
    mHide_ = add("mHide", "&Hide UnUsable Controls", QKeySequence(Qt::CTRL | Qt::Key_H), [this] {
        if (designer_)
            designer_->toggleHideUnusable();
        mHide_->setChecked(SharedDesignerSwitches().hideUnusable);
    });
    mLock_ = add("mLock", "&Lock Controls", QKeySequence(Qt::CTRL | Qt::Key_K), [this] {
        if (designer_)
            designer_->toggleLockControls();
        mLock_->setChecked(SharedDesignerSwitches().lockControls);
    });
    mHide_->setCheckable(true);
    mLock_->setCheckable(true);
    QMenu* newMenu = popup_->addMenu("&New Control");
    newMenu->setObjectName("New1");
    for (const NewControlItem& item : NewControlItems) {
        QAction* action = newMenu->addAction(QString::fromUtf8(item.caption));
        const int kind = item.kind;
        connect(action, &QAction::triggered, this, [this, kind] { newControl(kind); });
    }
    add("mDelete", "&Delete Control", QKeySequence(Qt::Key_Delete), [this] { deleteControl(); });
}

void TfForm::open(Project& project, ProjectNode& form) {
    // A form still open is closed first, which saves the window's position before
    // restorePosition() reads it below.
    closeDesigner();
    FormDesignerHost& host = *this;
    designer_ = std::make_unique<FormDesigner>(project, form, settings_, host);
    designer_->setInspector(inspector_);
    mLock_->setChecked(designer_->lockControls());
    mHide_->setChecked(designer_->hideUnusable());
    restorePosition();
    // The side comes from the designer, so it must exist by now; the canvas is then ready before
    // the designer opens.
    resizeSurface();
    // Qt stacks override cursors, so this call needs exactly one matching restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    designer_->open();
    QApplication::restoreOverrideCursor();
    updateUndoCommands();
    update();
}

void TfForm::closeDesigner() {
    if (!designer_)
        return;
    // The order matters: the position is saved and the designer closed while it still exists.
    // After the reset, updateUndoCommands() finds no designer and disables both commands.
    savePosition();
    designer_->close();
    designer_.reset();
    // An empty text gives a null pixmap, which blanks the label.
    for (int readout : {LeftTopReadout, WidthHeightReadout, PointerReadout})
        showReadout(readout, {});
    updateUndoCommands();
}

void TfForm::newControl(int kind) {
    if (designer_)
        designer_->newControl(kind);
}

void TfForm::deleteControl() {
    if (designer_)
        designer_->deleteControl();
}

void TfForm::sendToBack() {
    if (designer_)
        designer_->sendToBack();
}

void TfForm::bringToFront() {
    if (designer_)
        designer_->bringToFront();
}

void TfForm::selectControlById(int id) {
    if (designer_)
        designer_->selectElementById(id);
}

void TfForm::selectRecord(const ProjectNode& record) {
    if (designer_)
        designer_->selectRecord(record);
}

void TfForm::undo() {
    if (designer_)
        designer_->undo();
}

void TfForm::redo() {
    if (designer_)
        designer_->redo();
}

void TfForm::rebuild(const DesignerDisplay& display) {
    // Stored even with no form open, so that the next open() starts from these values.
    settings_.display = WithViewValues(settings_.display, display);
    if (!designer_)
        return;
    designer_->rebuild(settings_.display);
    // The designer must have the new display first, since resizeSurface() asks it for the side.
    resizeSurface();
}

void TfForm::RebuildDesigner() {
    const PaintDisplay& now = settings_.display;
    // Without a main window the current grid, frame and zoom are passed back in, so the rebuild
    // runs with the view values unchanged.
    rebuild(main_ ? main_->designerDisplay() : DesignerDisplay{now.grid, now.redFrame, now.zoom});
}

// Needs a designer; both callers make sure of one. The image is taken again after each resize
// because the canvas may have moved its pixels, and the whole square is marked for drawing.
void TfForm::resizeSurface() {
    const int side = designer_->clientSide();
    surface_.resize(side, side, settings_.display.window);
    // The image shares the canvas's pixels: composing into the canvas is all a repaint needs.
    image_ = CanvasImageView(surface_);
    dirty_ = QRegion(0, 0, side, side);
    // The minimum goes first: when the side shrinks, the old minimum would stop resize() from
    // reaching the new one.
    setMinimumSize(side, side);
    resize(side, side);
}

void TfForm::composeDirty() {
    if (!designer_ || dirty_.isEmpty())
        return;
    // QRect::right() is the last pixel inside, while the designer's rectangle ends one past it. An
    // area at left 10 with width 5 has right() 14 and is passed as 10 to 15.
    for (const QRect& r : dirty_)
        designer_->compose(surface_, {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    dirty_ = QRegion();
}

const QImage& TfForm::picture() {
    // Pending changes are drawn first, so the caller gets the current picture without waiting for
    // a paint event.
    composeDirty();
    return image_;
}

void TfForm::invalidate(const Rect& area) {
    const QRect rect(area.left, area.top, area.width(), area.height());
    // Kept apart from Qt's own update region: a window merely uncovered needs painting from the
    // image but no new drawing by the designer.
    dirty_ += rect;
    update(rect);
}

void TfForm::showReadout(int index, const std::string& text) {
    // The label's own background goes into the pixmap, so the text blends with the band. With a
    // main window but no such label, the text is passed on as plain text; with neither, nothing is
    // shown.
    if (QLabel* label = ReadoutLabel(main_, index)) {
        label->setPixmap(PalmReadoutPixmap(text, label->palette().color(label->backgroundRole())));
        return;
    }
    if (main_)
        main_->setPositionReadout(index, QString::fromStdString(text));
}

void TfForm::showReadouts(const std::string& leftTop, const std::string& widthHeight) {
    showReadout(LeftTopReadout, leftTop);
    showReadout(WidthHeightReadout, widthHeight);
    // The signal goes out even when no main window is attached.
    emit readoutsChanged(QString::fromStdString(leftTop), QString::fromStdString(widthHeight));
}

void TfForm::showPointerPosition(const std::string& position) {
    showReadout(PointerReadout, position);
    emit pointerPositionChanged(QString::fromStdString(position));
}

void TfForm::setPointerShape(PointerShape shape) {
    setCursor(CursorOf(shape));
}

void TfForm::setCaption(const std::string& caption) {
    setWindowTitle(ToQString(caption));
}

void TfForm::recordsChanged() {
    // Done before the signal, so that listeners find the undo and redo commands already up to
    // date.
    updateUndoCommands();
    emit formRecordsChanged();
}

void TfForm::updateUndoCommands() {
    if (!main_)
        return;
    main_->setDesignerCommandEnabled(MainCommand::Undo, designer_ && designer_->canUndo());
    main_->setDesignerCommandEnabled(MainCommand::Redo, designer_ && designer_->canRedo());
}

void TfForm::restorePosition() {
    RestoreFramePosition(*this, positions_, FormPositionSection);
}

void TfForm::savePosition() {
    SaveFramePosition(*this, positions_, FormPositionSection);
}

QAction* TfForm::actionForKey(const QKeyEvent& key) const {
    return MenuActionForKey(*popup_, key);
}

bool TfForm::event(QEvent* event) {
    // Qt sends this event before it looks for a matching shortcut. Accepting it makes the key
    // arrive as an ordinary press in keyPressEvent(). With no form open the key is left to the
    // main window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && designer_ &&
        (IsDesignerKey(*static_cast<QKeyEvent*>(event)) ||
         actionForKey(*static_cast<QKeyEvent*>(event)))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TfForm::paintEvent(QPaintEvent* event) {
    composeDirty();
    PaintSurface(*this, image_, event->rect());
}

void TfForm::mouseMoveEvent(QMouseEvent* event) {
    if (!designer_)
        return;
    const QPoint p = event->position().toPoint();
    // A move counts as a drag only when the press was taken here and the button is still down,
    // which also covers a release that never arrived.
    designer_->pointerMoved(p.x(), p.y(), leftPressed_ && (event->buttons() & Qt::LeftButton));
}

void TfForm::mousePressEvent(QMouseEvent* event) {
    if (!designer_ || event->button() != Qt::LeftButton)
        return;
    setFocus();
    leftPressed_ = true;
    const QPoint p = event->position().toPoint();
    designer_->leftButtonPressed(p.x(), p.y());
}

void TfForm::mouseReleaseEvent(QMouseEvent* event) {
    // A release whose press was not taken here, such as one made before the form was open, is
    // ignored.
    if (!designer_ || event->button() != Qt::LeftButton || !leftPressed_)
        return;
    leftPressed_ = false;
    designer_->leftButtonReleased();
}

void TfForm::keyPressEvent(QKeyEvent* event) {
    if (!designer_) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The menu's actions come first, then undo, redo and the arrows. A key none of them takes goes
    // to the base class, which leaves it for the parent widget.
    if (QAction* action = actionForKey(*event)) {
        action->trigger();
        return;
    }
    if (IsUndo(*event)) {
        designer_->undo();
        return;
    }
    if (IsRedo(*event)) {
        designer_->redo();
        return;
    }
    if (const std::optional<ArrowKey> arrow = ArrowOf(event->key())) {
        designer_->arrowKey(*arrow, event->modifiers() & Qt::ControlModifier,
                            event->modifiers() & Qt::ShiftModifier);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfForm::contextMenuEvent(QContextMenuEvent* event) {
    // popup() returns at once, and the chosen action runs later through its signal.
    if (designer_)
        popup_->popup(event->globalPos());
}

void TfForm::closeEvent(QCloseEvent* event) {
    // The position is saved here, before the base class handles the close. A second close finds no
    // designer and saves nothing.
    closeDesigner();
    QWidget::closeEvent(event);
}

} // namespace quillane::ui
