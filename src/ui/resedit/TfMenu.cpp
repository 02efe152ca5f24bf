/*
 * Puts a MenuDesigner on screen: the widget paints the designer's canvas and turns mouse presses,
 * keys, context menu choices and main window commands into calls on it. The designer answers
 * through the host functions: pictureChanged() takes over a new canvas, setCaption() the title,
 * and nodesChanged() refreshes undo and redo and tells listeners. The owner calls open() to start.
 * closeDesigner() destroys the designer, and a null designer_ then marks the window as finished,
 * which the input handlers test before acting.
 */
#include "ui/resedit/TfMenu.h"

#include "core/resedit/MenuImport.h"
#include "core/shell/WindowPositions.h"
#include "ui/shell/CanvasImages.h"
#include "ui/shell/DesignerSurface.h"
#include "ui/shell/FramePlacement.h"
#include "ui/shell/Text.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace quillane::ui {

namespace {

// The commands that closeDesigner() unhooks from the main window. They must match the ones
// attach() registers through `route`; undo and redo are registered separately and are not in this
// list.
constexpr MainCommand MenuCommands[] = {MainCommand::NewPopupMenu, MainCommand::NewMenuItem,
                                        MainCommand::DeletePopupMenu, MainCommand::DeleteMenuItem};

bool IsUndo(const QKeyEvent& key) {
    // Shift is part of the mask, so Ctrl+Shift+Z does not count as undo and is left to IsRedo. Alt
    // is outside the mask and makes no difference.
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

} // namespace

TfMenu::TfMenu(Project& project, ProjectNode& menu, QWidget* parent)
    : QWidget(parent), project_(project), menu_(menu) {
    setObjectName("fMenu");
    setFocusPolicy(Qt::StrongFocus);
    // Tells Qt not to clear the background before painting, so paintEvent() has to cover the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    MenuDesignerHost& host = *this;
    // The window passes itself as host, which is how pictures, captions and node changes come back
    // to it.
    designer_ = std::make_unique<MenuDesigner>(project_, menu, PaintDisplay{}, host);
    buildContextMenu();
}

TfMenu::~TfMenu() {
    // The frame and the main window may be half gone here; only the inspector is released.
    if (designer_)
        designer_->close();
}

void TfMenu::setInspector(ElementInspector* inspector) {
    inspector_ = inspector;
    if (designer_)
        designer_->setInspector(inspector);
}

void TfMenu::setPositionStore(WindowPositionStore* positions) {
    positions_ = positions;
}

void TfMenu::setOptions(const OptionsSettings* options) {
    options_ = options;
}

void TfMenu::setTemplateDirectory(std::string directory) {
    templateDirectory_ = std::move(directory);
}

void TfMenu::setFileChooser(FileChooser chooser) {
    chooseFile_ = std::move(chooser);
}

void TfMenu::attach(TfMain& main) {
    main_ = &main;
    // The main window outlives a designer window it once routed to.
    const QPointer<TfMenu> self(this);
    const auto route = [&](MainCommand command, void (MenuDesigner::*action)()) {
        // The stored handler holds the guarded pointer and the action by value. It does nothing
        // once the window is gone or its designer has been closed.
        main.setCommandHandler(command, [self, action](int) {
            if (self && self->designer_)
                (self->designer_.get()->*action)();
        });
    };
    route(MainCommand::NewPopupMenu, &MenuDesigner::newPopup);
    route(MainCommand::NewMenuItem, &MenuDesigner::newItem);
    route(MainCommand::DeletePopupMenu, &MenuDesigner::deletePopup);
    route(MainCommand::DeleteMenuItem, &MenuDesigner::deleteItem);
    for (const auto& [command, action] : {std::pair{MainCommand::Undo, &MenuDesigner::undo},
                                          std::pair{MainCommand::Redo, &MenuDesigner::redo}})
        main.setDesignerCommandHandler(command, [self, action](int) {
            if (self && self->designer_)
                (self->designer_.get()->*action)();
        });
    // Sets both commands to this designer's state at once instead of waiting for its first change.
    updateUndoCommands();
}

void TfMenu::open(const PaintDisplay& display) {
    // Needs a live designer, so call it before closeDesigner(). The display is set ahead of the
    // designer's open(), which can then work with it from the start.
    RestoreFramePosition(*this, positions_, MenuPositionSection);
    designer_->setDisplay(display);
    designer_->open();
}

const ProjectNode& TfMenu::resourceNode() const {
    return menu_;
}

void TfMenu::applyDisplay(const PaintDisplay& display) {
    if (designer_)
        designer_->setDisplay(display);
}

// Reached from outside and from closeEvent(), so a second call returns at once. The position is
// saved first, and the designer is closed before it is destroyed.
void TfMenu::closeDesigner() {
    if (!designer_)
        return;
    savePosition();
    designer_->close();
    designer_.reset();
    if (main_) {
        // The four menu commands lose their handlers. Undo and redo keep theirs, which do nothing
        // without a designer, and are disabled by updateUndoCommands(), which finds designer_ null
        // by now.
        for (MainCommand command : MenuCommands)
            main_->setCommandHandler(command, nullptr);
        updateUndoCommands();
    }
}

void TfMenu::buildContextMenu() {
    popup_ = new QMenu(this);
    // Each entry stores a pointer to a designer method and looks the designer up when triggered,
    // so an entry chosen after closing has no effect.
    const auto add = [this](const char* name, const char* caption, const QKeySequence& keys,
                            void (MenuDesigner::*action)()) {
        QAction* item = popup_->addAction(QString::fromUtf8(caption));
        item->setObjectName(name);
        // Shown in the menu; the key itself reaches the action through keyPressEvent.
        item->setShortcut(keys);
        connect(item, &QAction::triggered, this, [this, action] {
            if (designer_)
                (designer_.get()->*action)();
        });
    };
    using D = MenuDesigner;
    add("mNewItem", "&New Menu Item", QKeySequence(Qt::Key_Insert), &D::newItem);
    add("mDeleteItem", "Delete Menu &Item", QKeySequence(Qt::Key_Delete), &D::deleteItem);
    add("mNewPopup", "&New Menu Popup", {}, &D::newPopup);
    add("mDeletePopup", "Delete Menu &Popup", {}, &D::deletePopup);
    add("mMoveUp", "&Move Item &Up", QKeySequence(Qt::CTRL | Qt::Key_Up), &D::moveItemUp);
    add("mMoveDown", "Move Item &Down", QKeySequence(Qt::CTRL | Qt::Key_Down), &D::moveItemDown);
    add("mMoveRight", "Move Popup Right", QKeySequence(Qt::CTRL | Qt::Key_Right),
        &D::movePopupRight);
    add("mMoveLeft", "Move Popup Left", QKeySequence(Qt::CTRL | Qt::Key_Left), &D::movePopupLeft);
    add("mUp", "Up Item", QKeySequence(Qt::Key_Up), &D::previousItem);
    add("mDown", "Down Item", QKeySequence(Qt::Key_Down), &D::nextItem);
    add("mRight", "Right Popup", QKeySequence(Qt::Key_Right), &D::nextPopup);
    add("mLeft", "Left Popup", QKeySequence(Qt::Key_Left), &D::previousPopup);
    QAction* import = popup_->addAction("&Import Menu");
    import->setObjectName("mImport");
    // Importing goes through the window rather than straight to the designer, because it has to
    // ask for a file first.
    connect(import, &QAction::triggered, this, &TfMenu::importMenu);
}

void TfMenu::selectNode(const ProjectNode& node) {
    if (designer_)
        designer_->selectNode(node);
}

void TfMenu::importMenu() {
    if (!designer_ || !chooseFile_)
        return;
    const std::string path =
        chooseFile_({ImportMenuTitle, ImportMenuFilter, ImportMenuExtension, templateDirectory_});
    // An empty path means that no file was chosen. If no options were set, IDs are imported as
    // well.
    if (!path.empty())
        designer_->importFile(path, !options_ || options_->importId);
}

void TfMenu::pictureChanged() {
    if (!designer_)
        return;
    // The canvas is kept as a member because image_ only points into its pixels; a temporary would
    // leave the image without data.
    surface_ = designer_->picture();
    // The image shares the canvas's pixels.
    image_ = CanvasImageView(surface_);
    const int side = designer_->clientSide();
    // The picture is square, so the width alone tells whether the size changed. An unchanged side
    // skips the resize and just repaints.
    if (minimumWidth() != side) {
        setMinimumSize(side, side);
        resize(side, side);
    }
    update();
}

void TfMenu::setCaption(const std::string& caption) {
    setWindowTitle(ToQString(caption));
}

void TfMenu::nodesChanged() {
    updateUndoCommands();
    emit menuNodesChanged();
}

void TfMenu::updateUndoCommands() {
    if (!main_)
        return;
    // Without a designer both conditions are false, so the commands are switched off.
    main_->setDesignerCommandEnabled(MainCommand::Undo, designer_ && designer_->canUndo());
    main_->setDesignerCommandEnabled(MainCommand::Redo, designer_ && designer_->canRedo());
}

void TfMenu::savePosition() {
    SaveFramePosition(*this, positions_, MenuPositionSection);
}

QAction* TfMenu::actionForKey(const QKeyEvent& key) const {
    return MenuActionForKey(*popup_, key);
}

bool TfMenu::event(QEvent* event) {
    // The designer's keys come before any shortcut of the main window on the same key.
    if (event->type() == QEvent::ShortcutOverride && designer_) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver the key as an ordinary press, which
        // keyPressEvent() then handles. The same three tests are used there, so the keys claimed
        // here are the ones acted on.
        if (actionForKey(key) || IsUndo(key) || IsRedo(key)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void TfMenu::paintEvent(QPaintEvent* event) {
    PaintSurface(*this, image_, event->rect());
}

void TfMenu::mousePressEvent(QMouseEvent* event) {
    if (!designer_ || event->button() != Qt::LeftButton)
        return;
    // Takes the focus so that the arrow and editing keys after a click go to this designer.
    setFocus();
    const QPoint p = event->position().toPoint();
    designer_->leftButtonPressed(p.x(), p.y());
}

void TfMenu::keyPressEvent(QKeyEvent* event) {
    if (!designer_) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Context menu keys come first and run through their QAction, the same path as a click on the
    // entry; undo and redo have no entry and are handled below.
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
    QWidget::keyPressEvent(event);
}

void TfMenu::closeEvent(QCloseEvent* event) {
    // Releases the designer and saves the position before the base class handles the close.
    closeDesigner();
    QWidget::closeEvent(event);
}

void TfMenu::contextMenuEvent(QContextMenuEvent* event) {
    // popup() returns without waiting for a choice, so the designer may be gone when an entry is
    // triggered; the entries test for that themselves.
    if (designer_)
        popup_->popup(event->globalPos());
}

} // namespace quillane::ui
