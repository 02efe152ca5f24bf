/*
 * Builds a dialog for drawing one picture at several colour depths, with the pictures themselves
 * held by a PaintSession. Menu, toolbar and tab commands go to the session or to its current
 * editor, and the session answers through pictureChanged, pictureReplaced and stateChanged, which
 * bring the widgets up to date. The editor pointer is null while the shown depth has no picture,
 * so code that draws or edits checks it first. Actions are found by object name rather than kept
 * in members, which makes the names in the tables and the order of construction matter. Until
 * built_ is set, those three reports are ignored because the widgets they touch may not exist yet.
 */
#include "ui/resedit/TfPaint.h"

#include "core/resedit/BitmapLayout.h"
#include "core/resedit/PaintLayout.h"
#include "core/resedit/PaintToolPictures.h"
#include "core/resedit/PaintView.h"
#include "ui/resedit/PaintArea.h"
#include "ui/resedit/PaintSwatches.h"
#include "ui/shell/CanvasImages.h"
#include "ui/shell/Icons.h"
#include "ui/shell/Text.h"

#include <QAction>
#include <QActionGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <filesystem>

namespace quillane::ui {

namespace {

// The first two bound the scroll area's minimum size at opening, not the picture or the zoom.
// PreviewFrame is the border on each side of the preview.
constexpr int LargestOpeningView = 520;
constexpr int SmallestView = 260;
constexpr int PreviewFrame = 2;

// name becomes the action's object name, by which action() finds it, so it must be unique within
// the dialog.
struct ToolEntry {
    PaintTool tool;
    const char* name;
    const char* caption;
};

// The order here is the order on the toolbar. A tool left out gets no button, and toolAction
// returns null for it.
constexpr ToolEntry Tools[] = {
    {PaintTool::Pencil, "tPencil", "Pencil"},
    {PaintTool::Eraser, "tEraser", "Eraser"},
    {PaintTool::Line, "tLine", "Line"},
    {PaintTool::Rectangle, "tRectangle", "Rectangle"},
    {PaintTool::FilledRectangle, "tFilledRectangle", "Filled Rectangle"},
    {PaintTool::Ellipse, "tEllipse", "Ellipse"},
    {PaintTool::FloodFill, "tFill", "Flood Fill"},
    {PaintTool::ColourPicker, "tPicker", "Pick Colour"},
    {PaintTool::Select, "tSelect", "Select"},
};

struct DitherEntry {
    PaintDither dither;
    const char* name;
    const char* caption;
};

// The enum value travels as the action's data and is read back by dither().
constexpr DitherEntry Dithers[] = {
    {PaintDither::Nearest, "mNearest", "&Nearest Colour"},
    {PaintDither::Bayer4, "mDither4", "Ordered Dithering &4 x 4"},
    {PaintDither::Bayer8, "mDither8", "Ordered Dithering &8 x 8"},
};

// The length is passed along with the pointer, so the caption needs no terminating zero. slot is
// not checked; callers here stay below PaintDepthCount.
QString DepthCaption(std::size_t slot) {
    return QString::fromUtf8(DepthCaptions[slot].data(),
                             static_cast<qsizetype>(DepthCaptions[slot].size()));
}

QString SlotName(std::size_t slot) {
    return QString::fromStdString(DepthLabel(static_cast<int>(slot)));
}

QIcon IconOf(const PaintPicture& picture) {
    return QIcon(QPixmap::fromImage(ImageOfCanvas(picture.toCanvas())));
}

// The picture at its own size, as the device shows it pixel for pixel.
class TruePreview : public QWidget {
public:
    explicit TruePreview(PaintSession& session) : session_(session) {
        setObjectName("iPreview");
        fit();
    }
    // Must run again whenever another picture is shown, since the size is fixed and does not
    // follow the session. Without an editor only the frame remains, 4 x 4.
    void fit() {
        const PaintEditor* editor = session_.editor();
        const QSize picture =
            editor ? QSize(editor->picture().width(), editor->picture().height()) : QSize(0, 0);
        // The frame counts twice in each direction: a 32 x 32 picture gives a 36 x 36 widget.
        setFixedSize(picture + QSize(2 * PreviewFrame, 2 * PreviewFrame));
    }

protected:
    // The picture is converted afresh at each paint, so update() is enough to show new pixels.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().dark());
        if (const PaintEditor* editor = session_.editor())
            painter.drawImage(PreviewFrame, PreviewFrame,
                              ImageOfCanvas(editor->picture().toCanvas()));
    }

private:
    PaintSession& session_;
};

// Runs a modal dialog and returns nothing when it is cancelled. Both sides stay between 1 and
// MaxFormBitmapSide.
std::optional<QSize> AskBitmapSize(QWidget* parent, const QSize& suggested) {
    QDialog dialog(parent);
    dialog.setObjectName("fPaintSize");
    dialog.setWindowTitle("New Picture");
    auto* width = new QSpinBox;
    width->setObjectName("eWidth");
    auto* height = new QSpinBox;
    height->setObjectName("eHeight");
    // The range comes before the values because a new spin box stops at 99: a suggested width of
    // 200 set first would be cut to 99.
    for (QSpinBox* side : {width, height})
        side->setRange(1, MaxFormBitmapSide);
    width->setValue(suggested.width());
    height->setValue(suggested.height());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QFormLayout(&dialog);
    layout->addRow("&Width:", width);
    layout->addRow("&Height:", height);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QSize(width->value(), height->value());
}

} // namespace

TfPaint::TfPaint(PaintTarget target, std::size_t slot, PaintClipboard& clipboard, QWidget* parent)
    : QDialog(parent), clipboard_(clipboard) {
    setObjectName("fPaint");
    dialogs_.chooseSize = [this](const QSize& suggested) { return AskBitmapSize(this, suggested); };
    PaintSessionHost& host = *this;
    // The session comes before the widgets because the paint area, the preview and the swatches
    // each take a reference to it. target has been moved from after this line; later code reads
    // session_->target().
    session_ = std::make_unique<PaintSession>(std::move(target), slot, host);

    depths_ = new QTabBar;
    depths_->setObjectName("tbDepths");
    for (std::size_t s = 0; s < PaintDepthCount; ++s)
        depths_->addTab(DepthCaption(s));
    // Adding the first tab and choosing the current one both emit currentChanged. The connection
    // follows them so that setting up the tabs does not call showSlot.
    depths_->setCurrentIndex(static_cast<int>(session_->slot()));
    connect(depths_, &QTabBar::currentChanged, this,
            [this](int index) { session_->showSlot(static_cast<std::size_t>(index)); });

    area_ = new PaintArea(*session_);
    area_->setFocusPolicy(Qt::ClickFocus);
    // eventFilter takes the arrow keys from the area and the wheel from the viewport, which is why
    // the filter is installed on both. The area needs the click focus above to receive keys at
    // all.
    area_->installEventFilter(this);
    connect(area_, &PaintArea::pointed, this, &TfPaint::showPointer);
    scrollBox_ = new QScrollArea;
    scrollBox_->setObjectName("sbPaint");
    scrollBox_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollBox_->setWidget(area_);
    scrollBox_->viewport()->installEventFilter(this);
    // Page 0 is the picture and page 1 the notice for a depth without one; showState selects them
    // by these numbers.
    pages_ = new QStackedWidget;
    pages_->addWidget(scrollBox_);
    pages_->addWidget(buildEmptyPage());

    status_ = new QLabel;
    status_->setObjectName("lStatus");

    auto* menus = new QMenuBar;
    buildMenus(menus);
    auto* work = new QHBoxLayout;
    work->addWidget(pages_, 1);
    work->addWidget(buildSide());
    auto* layout = new QVBoxLayout(this);
    // This must precede buildToolBar. Setting the menu bar makes it a child of the dialog, and
    // only then can findChild reach the menu actions that the toolbar shares; before that action()
    // would return null.
    layout->setMenuBar(menus);
    layout->addWidget(buildToolBar());
    layout->addWidget(depths_);
    layout->addLayout(work, 1);
    layout->addWidget(status_);

    // Without a picture the window is sized for the one that New Picture would suggest, so it
    // suits a picture created later.
    const PaintSession::Size opening =
        session_->editor() ? PaintSession::Size{session_->editor()->picture().width(),
                                                session_->editor()->picture().height()}
                           : session_->newPictureSize();
    // Needs the zoom box from buildToolBar and the zoom actions from buildMenus, so it cannot move
    // above the layout.
    setZoom(InitialPaintZoom(opening.width, opening.height));
    const QSize view = QSize(opening.width, opening.height) * zoom() + QSize(4, 4);
    // The upper bound is applied first, then the lower. At zoom 10 a 16 x 16 picture asks for 164
    // and gets 260, a 32 x 32 one asks for 324 and keeps it, and a 64 x 64 one asks for 644 and
    // gets 520.
    scrollBox_->setMinimumSize(view.boundedTo({LargestOpeningView, LargestOpeningView})
                                   .expandedTo({SmallestView, SmallestView}));
    // From here on the session's reports are acted upon. The two calls below make up for those
    // ignored during construction and fill the widgets for the first time.
    built_ = true;
    pictureReplaced();
    stateChanged();
}

TfPaint::~TfPaint() = default;

// Searches all descendants of the dialog and returns null for an unknown name. Most callers use
// the result unchecked, so renaming an action means changing each place that asks for it.
QAction* TfPaint::action(const char* name) const {
    return findChild<QAction*>(name);
}

QAction* TfPaint::toolAction(PaintTool tool) const {
    for (const ToolEntry& entry : Tools)
        if (entry.tool == tool)
            return action(entry.name);
    return nullptr;
}

// Creates an action with the given object name in the menu. run may be empty for entries whose
// checked state is read or connected elsewhere.
QAction* TfPaint::menuAction(QMenu* menu, const char* name, const QString& text,
                             const QKeySequence& shortcut, std::function<void()> run) {
    auto* item = menu->addAction(text);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    // Calling an empty std::function throws, so such an entry gets no connection.
    if (run)
        connect(item, &QAction::triggered, this, [run = std::move(run)] { run(); });
    // The dialog's own actions answer their shortcuts while the menus are closed.
    addAction(item);
    return item;
}

// Runs an editor command that takes no arguments and does nothing without a picture. Cut, copy and
// paste need the clipboard and make the same check themselves.
void TfPaint::onEditor(void (PaintEditor::*command)()) {
    if (PaintEditor* editor = session_->editor())
        (editor->*command)();
}

void TfPaint::buildMenus(QMenuBar* bar) {
    QMenu* file = bar->addMenu("&File");
    menuAction(file, "mSave", "&Save", QKeySequence::Save, [this] { save(); });
    file->addSeparator();
    // Close takes the same path as Escape, so a gesture in progress or a refused closeQuery keeps
    // the window open.
    menuAction(file, "mClose", "&Close", {}, [this] { reject(); });

    QMenu* edit = bar->addMenu("&Edit");
    menuAction(edit, "mUndo", "&Undo", QKeySequence::Undo,
               [this] { onEditor(&PaintEditor::undo); });
    menuAction(edit, "mRedo", "&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y),
               [this] { onEditor(&PaintEditor::redo); });
    edit->addSeparator();
    menuAction(edit, "mCut", "Cu&t", QKeySequence::Cut, [this] {
        if (PaintEditor* editor = session_->editor())
            editor->cut(clipboard_);
    });
    menuAction(edit, "mCopy", "&Copy", QKeySequence::Copy, [this] {
        if (const PaintEditor* editor = session_->editor())
            editor->copy(clipboard_);
    });
    menuAction(edit, "mPaste", "&Paste", QKeySequence::Paste, [this] { paste(); });
    menuAction(edit, "mDelete", "&Delete", QKeySequence::Delete,
               [this] { onEditor(&PaintEditor::deleteSelection); });
    menuAction(edit, "mSelectAll", "Select &All", QKeySequence::SelectAll, [this] {
        session_->setTool(PaintTool::Select);
        onEditor(&PaintEditor::selectAll);
    });

    QMenu* image = bar->addMenu("&Image");
    menuAction(image, "mFlipHorizontal", "Flip &Horizontal", {},
               [this] { onEditor(&PaintEditor::flipHorizontal); });
    menuAction(image, "mFlipVertical", "Flip &Vertical", {},
               [this] { onEditor(&PaintEditor::flipVertical); });
    menuAction(image, "mRotateRight", "Rotate &Right", {},
               [this] { onEditor(&PaintEditor::rotateClockwise); });
    menuAction(image, "mRotateLeft", "Rotate &Left", {},
               [this] { onEditor(&PaintEditor::rotateCounterClockwise); });
    image->addSeparator();
    menuAction(image, "mNewPicture", "&New Picture", {}, [this] { newPicture(); });
    image->addSeparator();
    menuAction(image, "mDeriveAll", "Make All &Other Depths from This One", {},
               [this] { deriveAll(); });
    // The names run mDerive0, mDerive1 and so on, and showState rebuilds them the same way. The
    // target depth is fixed in each entry, while the source is whichever depth is shown when it is
    // chosen.
    for (std::size_t to = 0; to < PaintDepthCount; ++to) {
        const QByteArray name = "mDerive" + QByteArray::number(static_cast<int>(to));
        menuAction(image, name.constData(), "Make " + DepthCaption(to) + " from This One", {},
                   [this, to] { derive(session_->slot(), to); });
    }
    image->addSeparator();
    // The group is exclusive by default, so ticking one entry clears the others and one stays
    // ticked. That is what lets dither() use checkedAction() without a check.
    dithers_ = new QActionGroup(this);
    for (const DitherEntry& entry : Dithers) {
        QAction* item = menuAction(image, entry.name, entry.caption, {}, {});
        item->setCheckable(true);
        item->setChecked(entry.dither == PaintDither::Nearest);
        item->setData(static_cast<int>(entry.dither));
        dithers_->addAction(item);
    }

    QMenu* view = bar->addMenu("&View");
    menuAction(view, "mZoomIn", "Zoom &In", QKeySequence::ZoomIn, [this] { setZoom(zoom() + 1); });
    menuAction(view, "mZoomOut", "Zoom &Out", QKeySequence::ZoomOut,
               [this] { setZoom(zoom() - 1); });
    QAction* grid = menuAction(view, "mGrid", "&Grid", {}, {});
    grid->setCheckable(true);
    // Ticked before the connection is made, so the area hears only of later toggles and keeps its
    // own initial grid state until then.
    grid->setChecked(true);
    connect(grid, &QAction::toggled, area_, &PaintArea::setGrid);
}

QToolBar* TfPaint::buildToolBar() {
    auto* bar = new QToolBar;
    bar->setObjectName("tbPaint");
    bar->setIconSize(QSize(ToolPictureSide, ToolPictureSide));
    tools_ = new QActionGroup(this);
    for (const ToolEntry& entry : Tools) {
        auto* item = bar->addAction(IconOf(ToolPicture(entry.tool)), entry.caption);
        item->setObjectName(entry.name);
        item->setCheckable(true);
        tools_->addAction(item);
        // triggered comes from the user and not from setChecked, so showState can tick the current
        // tool without calling setTool again.
        connect(item, &QAction::triggered, this,
                [this, tool = entry.tool] { session_->setTool(tool); });
    }
    bar->addSeparator();
    for (const char* name : {"mUndo", "mRedo", "mCut", "mCopy", "mPaste"}) {
        // The toolbar shows the menu's own action, so enabling, shortcut and icon are shared by
        // both places.
        QAction* item = action(name);
        // The main window's pictures of the same commands.
        const QByteArray icon = "edit-" + QByteArray(name + 1).toLower();
        item->setIcon(ThemedIcon(icon.constData(), icon.constData()));
        bar->addAction(item);
    }
    bar->addSeparator();
    const std::pair<const char*, PaintTurn> turns[] = {
        {"mFlipHorizontal", PaintTurn::FlipHorizontal},
        {"mFlipVertical", PaintTurn::FlipVertical},
        {"mRotateRight", PaintTurn::RotateClockwise},
        {"mRotateLeft", PaintTurn::RotateCounterClockwise},
    };
    for (const auto& [name, turn] : turns) {
        QAction* item = action(name);
        item->setIcon(IconOf(TurnPicture(turn)));
        bar->addAction(item);
    }
    bar->addSeparator();
    zoomBox_ = new QSpinBox;
    zoomBox_->setObjectName("eZoom");
    zoomBox_->setRange(MinPaintZoom, MaxPaintZoom);
    zoomBox_->setPrefix("Zoom ");
    zoomBox_->setSuffix("x");
    // Connected after setRange, which can move the box from its initial 0 and emit valueChanged
    // before the opening zoom is chosen.
    connect(zoomBox_, &QSpinBox::valueChanged, this, &TfPaint::setZoom);
    bar->addWidget(zoomBox_);
    return bar;
}

QWidget* TfPaint::buildEmptyPage() {
    auto* page = new QWidget;
    page->setObjectName("pNoPicture");
    noPicture_ = new QLabel;
    noPicture_->setObjectName("lNoPicture");
    noPicture_->setWordWrap(true);
    newButton_ = new QPushButton("&New Picture");
    newButton_->setObjectName("bNewPicture");
    connect(newButton_, &QPushButton::clicked, this, &TfPaint::newPicture);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(noPicture_);
    layout->addWidget(newButton_, 0, Qt::AlignLeft);
    // One button is made for each depth, and showState reveals those that can serve as a source.
    // Here the source is fixed and the target is the depth shown at the click, the reverse of the
    // menu's entries.
    for (std::size_t from = 0; from < PaintDepthCount; ++from) {
        auto* button = new QPushButton("Make from " + DepthCaption(from));
        button->setObjectName("bMakeFrom" + QString::number(from));
        connect(button, &QPushButton::clicked, this,
                [this, from] { derive(from, session_->slot()); });
        layout->addWidget(button, 0, Qt::AlignLeft);
        deriveButtons_[from] = button;
    }
    layout->addStretch();
    return page;
}

QWidget* TfPaint::buildSide() {
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel("Preview"));
    // preview_ must hold a TruePreview, because pictureReplaced casts it back without a check.
    preview_ = new TruePreview(*session_);
    layout->addWidget(preview_);
    layout->addWidget(new QLabel("Colours"));
    swatches_ = new PaintSwatches(*session_);
    layout->addWidget(swatches_);
    auto* transparency = new QLabel("Transparent: " + ToQString(session_->target().transparency));
    transparency->setObjectName("lTransparent");
    layout->addWidget(transparency);
    layout->addStretch();
    return side;
}

int TfPaint::zoom() const {
    return area_->zoom();
}

// The one place where the zoom changes, whether from the menu, the box or the wheel. The box and
// the two commands are set from what the area reports afterwards, not from the argument.
void TfPaint::setZoom(int zoom) {
    area_->setZoom(zoom);
    // Without the blocker, setting the box would emit valueChanged and call this method again.
    const QSignalBlocker quiet(zoomBox_);
    zoomBox_->setValue(area_->zoom());
    action("mZoomIn")->setEnabled(area_->zoom() < MaxPaintZoom);
    action("mZoomOut")->setEnabled(area_->zoom() > MinPaintZoom);
}

PaintDither TfPaint::dither() const {
    return static_cast<PaintDither>(dithers_->checkedAction()->data().toInt());
}

// The signal goes out whatever the result, so a listener must not take it as a sign that the save
// succeeded.
bool TfPaint::save() {
    const bool saved = session_->save();
    emit picturesSaved();
    return saved;
}

// Only a form bitmap lets the user choose the size, and cancelling that choice creates nothing.
// Other kinds take the session's size unasked.
void TfPaint::newPicture() {
    PaintSession::Size size = session_->newPictureSize();
    if (session_->target().kind == NewPictureKind::FormBitmap) {
        const std::optional<QSize> chosen = dialogs_.chooseSize(QSize(size.width, size.height));
        if (!chosen)
            return;
        size = {chosen->width(), chosen->height()};
    }
    session_->newPicture(size);
}

void TfPaint::derive(std::size_t from, std::size_t to) {
    session_->derive(from, to, dither());
}

void TfPaint::deriveAll() {
    session_->deriveAll(dither());
}

// The scroll bars give the offset into the zoomed area in screen pixels; pixelAt turns that into a
// pixel of the picture.
QPoint TfPaint::visibleTopLeft() const {
    const QPoint shown(scrollBox_->horizontalScrollBar()->value(),
                       scrollBox_->verticalScrollBar()->value());
    return area_->pixelAt(shown);
}

void TfPaint::paste() {
    PaintEditor* editor = session_->editor();
    if (!editor)
        return;
    // Pasting at the visible corner rather than at 0, 0 puts the pasted part in view when a large
    // picture is scrolled.
    const QPoint at = visibleTopLeft();
    editor->paste(clipboard_, at.x(), at.y(), dither());
}

// Handles changed pixels in a picture of unchanged size, so the preview is redrawn but not
// resized.
void TfPaint::pictureChanged(const Rect& area) {
    // The session reports while the window is still being built.
    if (!built_)
        return;
    area_->pictureChanged(area);
    preview_->update();
}

// Handles a different picture, which may differ in size and colours: the preview is fitted again
// before it is redrawn and the swatches are refreshed too.
void TfPaint::pictureReplaced() {
    if (!built_)
        return;
    area_->pictureReplaced();
    static_cast<TruePreview*>(preview_)->fit();
    preview_->update();
    swatches_->refresh();
}

void TfPaint::stateChanged() {
    if (!built_)
        return;
    showState();
}

// Passes the news on to the callback, if one has been set. It does not wait for built_ because it
// touches no widget.
void TfPaint::pictureCreated(std::size_t slot, const std::string& path) {
    if (pictureCreated_)
        pictureCreated_(slot, path);
}

// Sets pages, tabs, buttons, actions and captions from the session's present state. It keeps
// nothing from the previous call, so it may run after any change and as often as needed.
void TfPaint::showState() {
    const std::size_t shown = session_->slot();
    PaintEditor* editor = session_->editor();
    const bool selected = editor && editor->selection().has_value();
    pages_->setCurrentIndex(editor ? 0 : 1);
    {
        // The session already shows this depth. Unblocked, a change of tab here would call
        // showSlot from within the session's own report.
        const QSignalBlocker quiet(depths_);
        depths_->setCurrentIndex(static_cast<int>(shown));
    }
    for (std::size_t s = 0; s < PaintDepthCount; ++s)
        depths_->setTabText(static_cast<int>(s),
                            DepthCaption(s) + (session_->modified(s) ? " *" : ""));

    const std::string& unreadable = session_->unreadable(shown);
    // An empty message means there is simply no picture; otherwise the text names the file and the
    // reason it could not be read.
    noPicture_->setText(unreadable.empty()
                            ? SlotName(shown) + " has no picture yet."
                            : "The picture of " + SlotName(shown) +
                                  " cannot be read: " + PathToQString(session_->path(shown)) +
                                  ": " + PathToQString(unreadable));
    // A depth whose file cannot be read offers no new picture, neither here nor in the menu. It
    // can still be made from another depth where canDerive allows it.
    newButton_->setVisible(unreadable.empty());
    for (std::size_t from = 0; from < PaintDepthCount; ++from)
        deriveButtons_[from]->setVisible(!editor && session_->canDerive(from, shown));

    action("mUndo")->setEnabled(editor && editor->canUndo());
    action("mRedo")->setEnabled(editor && editor->canRedo());
    for (const char* name : {"mCut", "mCopy", "mDelete"})
        action(name)->setEnabled(selected);
    for (const char* name : {"mPaste", "mSelectAll", "mFlipHorizontal", "mFlipVertical",
                             "mRotateRight", "mRotateLeft", "mDeriveAll"})
        action(name)->setEnabled(editor != nullptr);
    action("mNewPicture")->setEnabled(!editor && unreadable.empty());
    // The temporary string lives until the end of the whole statement, so the pointer from c_str()
    // is valid during the lookup.
    for (std::size_t to = 0; to < PaintDepthCount; ++to)
        action(("mDerive" + std::to_string(to)).c_str())
            ->setEnabled(session_->canDerive(shown, to));
    // Saving depends on the session as a whole, so it stays available while an unmodified depth is
    // shown.
    action("mSave")->setEnabled(session_->modified());
    for (const ToolEntry& entry : Tools) {
        QAction* item = action(entry.name);
        item->setEnabled(editor != nullptr);
        item->setChecked(entry.tool == session_->tool());
    }
    swatches_->update();
    showCaption();
    // No picture contains -1, -1, so the status line falls back to size and depth until the
    // pointer moves again.
    showPointer(-1, -1);
}

// A depth that has no path yet is titled with the file name planned for it in newPaths. The star
// here stands for the session, while the stars on the tabs stand for single depths.
void TfPaint::showCaption() {
    const std::size_t shown = session_->slot();
    const std::string& path =
        session_->path(shown).empty() ? session_->target().newPaths[shown] : session_->path(shown);
    const QString file = PathToQString(std::filesystem::path(path).filename().string());
    setWindowTitle("Pixel Editor - " + file + (session_->modified() ? " *" : ""));
}

void TfPaint::showPointer(int x, int y) {
    const PaintEditor* editor = session_->editor();
    if (!editor) {
        status_->clear();
        return;
    }
    const PaintPicture& picture = editor->picture();
    QString text = QString("%1 x %2, %3 bits")
                       .arg(picture.width())
                       .arg(picture.height())
                       .arg(BitsPerPixel(picture.depth()));
    // The position is tested before at() is called, since x and y may lie outside the picture.
    // Inside it the line reads, for example, 32 x 32, 4 bits, then 5, 7: colour 12.
    if (picture.contains(x, y))
        text += QString("    %1, %2: colour %3").arg(x).arg(y).arg(picture.at(x, y));
    status_->setText(text);
}

// Escape arrives here. During a gesture the first press only cancels the drawing, and the next one
// asks closeQuery, which can refuse and keep the window open.
void TfPaint::reject() {
    if (PaintEditor* editor = session_->editor(); editor && editor->inGesture()) {
        editor->cancelGesture();
        return;
    }
    if (session_->closeQuery())
        QDialog::reject();
}

void TfPaint::keyPressEvent(QKeyEvent* event) {
    // Enter draws nothing and must not close the window as a dialog's default button would.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

bool TfPaint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::KeyPress) {
        // The arrows move the selection a pixel; without one they scroll.
        const auto* key = static_cast<QKeyEvent*>(event);
        PaintEditor* editor = session_->editor();
        // Keys other than the arrows give 0 for both steps and pass on as usual. Left gives -1, 0
        // and Down gives 0, 1.
        if (editor && editor->selection()) {
            const int dx = key->key() == Qt::Key_Left ? -1 : key->key() == Qt::Key_Right ? 1 : 0;
            const int dy = key->key() == Qt::Key_Up ? -1 : key->key() == Qt::Key_Down ? 1 : 0;
            if (dx != 0 || dy != 0) {
                editor->moveSelection(dx, dy);
                // Consuming the key keeps the scroll area from scrolling as well as moving the
                // selection.
                return true;
            }
        }
    }
    if (watched == scrollBox_->viewport() && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Only the sign of the delta counts, so 120 and 240 both zoom in by one step.
            setZoom(zoom() + (wheel->angleDelta().y() > 0 ? 1 : -1));
            // Reported as handled so that zooming does not also scroll; without Ctrl the wheel
            // goes on to the scroll area.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quillane::ui
