/*
 * Shows an application's header fields on three tab pages on top of a HeadEditor, which holds the
 * edited state. Each user edit goes to the editor at once, and whatever depends on it (previews,
 * swatches, trap fields, creator note) is then read back from the editor by the show functions.
 * The project node is left to ok(), which calls the editor's accept() and emits headerWritten when
 * that returns true. Once closed_ is set, ok() skips the writing and just closes.
 */
#include "ui/resedit/TfHead.h"

#include "core/resedit/PaintSession.h"
#include "ui/resedit/QtPictureClipboard.h"
#include "ui/resedit/TfColor.h"
#include "ui/resedit/TfPaint.h"
#include "ui/shell/CanvasImages.h"
#include "ui/shell/FileDialogs.h"
#include "ui/shell/Text.h"

#include <QCheckBox>
#include <QColor>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quillane::ui {

namespace {

// Captions and patterns alternate between bars, with semicolons inside a pattern. DialogFilter
// converts the text before QFileDialog gets it.
const char* const PictureFilter =
    "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons "
    "(*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";

// Indexed by the same depth as the path and preview rows, so the order here must follow the
// editor's order of depths.
constexpr std::array<const char*, IconDepthCount> DepthCaptions = {"BW", "Gray", "Gray16", "Color"};
constexpr int SwatchSide = 21;

QPixmap PixmapOf(const Canvas& canvas) {
    // The view shares the canvas's pixels; the copy gives the pixmap data that does not depend on
    // how long the canvas lives.
    const QImage image = CanvasImageView(canvas);
    return QPixmap::fromImage(image.copy());
}

// Component names count the depths from 1: cIconPath1, cBrowseSmall4, sImage2...
QString numbered(const char* stem, std::size_t depth) {
    return QString(stem) + QString::number(depth + 1);
}

// The directory is captured by value and the parent as a bare pointer. The constructor passes the
// window itself as parent and keeps the result as its member, so the pointer lasts as long as the
// callbacks kept there.
TfHead::Dialogs StandardDialogs(QWidget* parent, const std::string& projectDirectory) {
    TfHead::Dialogs dialogs;
    dialogs.choosePicture = [parent, projectDirectory](const QString& startFile) {
        QFileDialog dialog(parent, "Select Picture", PathToQString(projectDirectory),
                           DialogFilter(PictureFilter));
        dialog.setFileMode(QFileDialog::ExistingFile);
        // With no path yet, the dialog just opens in the project directory with nothing selected.
        if (!startFile.isEmpty())
            dialog.selectFile(startFile);
        // The empty string stands for a cancelled dialog; browse() tests for it.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().front();
    };
    dialogs.pickTransparency = [parent](const QString& text) {
        return PickTransparentColour(parent, text);
    };
    return dialogs;
}

} // namespace

TfHead::TfHead(Project& project, ProjectNode& program, PictureLoader* pictures,
               const OptionsSettings& options, QWidget* parent)
    : QWidget(parent), project_(project), program_(program), options_(options),
      projectDirectory_(project.directory) {
    setObjectName("TfHead");
    setWindowTitle("Application Header");
    dialogs_ = StandardDialogs(this, projectDirectory_);
    // The editor has to exist before the pages, whose builders read their first texts and check
    // marks from it. It starts with a default display until applyDisplay() brings another.
    editor_ = std::make_unique<HeadEditor>(project, program, pictures, PaintDisplay{});

    pages_ = new QTabWidget;
    pages_->setObjectName("pcHead");
    pages_->addTab(buildNamePage(project), "Program Name");
    pages_->addTab(buildIconPage(), "Program Icons");
    pages_->addTab(buildTrapPage(), "Trap");

    auto* bOK = new QPushButton("&OK");
    bOK->setObjectName("bOK");
    bOK->setDefault(true);
    auto* bCancel = new QPushButton("&Cancel");
    bCancel->setObjectName("bCancel");
    connect(bOK, &QPushButton::clicked, this, &TfHead::ok);
    connect(bCancel, &QPushButton::clicked, this, &TfHead::cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOK);
    buttons->addWidget(bCancel);

    auto* layout = new QVBoxLayout(this);
    // A single border: the window keeps the size of what it shows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(pages_);
    layout->addLayout(buttons);

    // The first fill has to wait until all pages are built: the previews and swatches use the
    // labels in groups_, the trap state the edits stored in texts_, and the note the label made by
    // buildNamePage().
    showPreviews();
    for (IconSize size : {LargeIcon, SmallIcon})
        showSwatch(size);
    showTrapState();
    showCreatorNote();
}

TfHead::~TfHead() = default;

QLineEdit* TfHead::textEdit(HeadText which, const char* name) {
    auto* edit = new QLineEdit(ToQString(editor_->fields().text(which)));
    edit->setObjectName(name);
    // textEdited fires for the user's typing but not for setText(), so texts set by code do not
    // come back as edits.
    connect(edit, &QLineEdit::textEdited, this, [this, which](const QString& text) {
        editor_->setText(which, FromQString(text));
        // The note is read from the editor, so it is refreshed only after setText() has passed the
        // new creator ID on.
        if (which == HeadText::CreatorId)
            showCreatorNote();
    });
    // Filed under its field's index, which is how showTrapState() finds the two trap edits again.
    texts_[static_cast<std::size_t>(which)] = edit;
    return edit;
}

QWidget* TfHead::buildNamePage(const Project& project) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto label = [](const QString& text, const char* name = nullptr) {
        auto* l = new QLabel(text);
        if (name)
            l->setObjectName(name);
        return l;
    };
    grid->addWidget(label("Project Name:"), 0, 0);
    grid->addWidget(label(PathToQString(project.name), "cProjectName"), 0, 1, 1, 2);
    grid->addWidget(label("Project Full Name:"), 1, 0);
    grid->addWidget(label(PathToQString(project.path), "cProjectFullName"), 1, 1, 1, 2);
    grid->addWidget(label("Next Auto ID:"), 2, 0);
    grid->addWidget(label(QString::fromStdString(editor_->nextAutoId()), "cAutoID"), 2, 1);
    // One line of the page: a caption, then the edit for the ID and the edit for the text that
    // belongs to it.
    struct Row {
        const char* caption;
        HeadText id;
        const char* idName;
        HeadText text;
        const char* textName;
    };
    const Row rows[] = {
        {"ID/Program Name:", HeadText::IconId, "cIconID", HeadText::IconName, "cIconName"},
        {"ID/Version:", HeadText::VersionId, "cVerID", HeadText::VersionName, "cVerName"},
        {"ID/Pilot Program ID:", HeadText::ApplicationId, "cProgID", HeadText::CreatorId,
         "cProgName"},
        {"Launcher in Categoty:", HeadText::LauncherId, "cLaunchID", HeadText::LauncherName,
         "cLaunchCat"},
    };
    // The project labels take grid rows 0 to 2. The four entries land in rows 3, 4, 5 and 7,
    // because the creator note takes row 6, right under the creator ID it speaks about.
    int r = 3;
    for (const Row& row : rows) {
        grid->addWidget(label(row.caption), r, 0);
        grid->addWidget(textEdit(row.id, row.idName), r, 1);
        grid->addWidget(textEdit(row.text, row.textName), r, 2);
        ++r;
        if (row.text == HeadText::CreatorId) {
            creatorNote_ = label({}, "lCreatorNote");
            grid->addWidget(creatorNote_, r++, 1, 1, 2);
        }
    }
    grid->setRowStretch(r, 1);
    return page;
}

QWidget* TfHead::buildIconPage() {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(buildIconGroup(LargeIcon));
    layout->addWidget(buildIconGroup(SmallIcon));
    return page;
}

// Builds the same group for either icon size; only the title and the object names differ. The
// widgets that are needed later are stored in groups_, while the buttons are reached through their
// connections alone.
QWidget* TfHead::buildIconGroup(IconSize size) {
    const bool large = size == LargeIcon;
    auto* box = new QGroupBox(large ? "Icon" : "Smallicon");
    auto* grid = new QGridLayout(box);
    IconGroup& g = group(size);
    const IconFields& fields = editor_->fields().icon(size);
    for (std::size_t depth = 0; depth < IconDepthCount; ++depth) {
        IconRow& row = g.rows[depth];
        const int r = static_cast<int>(depth);
        grid->addWidget(new QLabel(DepthCaptions[depth]), r, 0);
        row.path = new QLineEdit(PathToQString(fields.paths[depth]));
        row.path->setObjectName(numbered(large ? "cIconPath" : "cSmallIconPath", depth));
        row.path->setMinimumWidth(180);
        grid->addWidget(row.path, r, 1);
        auto* browseButton = new QPushButton("...");
        browseButton->setObjectName(numbered(large ? "cBrowse" : "cBrowseSmall", depth));
        grid->addWidget(browseButton, r, 2);
        auto* editButton = new QPushButton("Edit");
        editButton->setObjectName(numbered(large ? "cEdit" : "cEditSmall", depth));
        grid->addWidget(editButton, r, 3);
        row.preview = new QLabel;
        row.preview->setObjectName(numbered(large ? "Image" : "sImage", depth));
        grid->addWidget(row.preview, r, 4);
        // Size and depth are captured by value, since the loop variable is gone when the signal
        // comes. Each keystroke updates the editor first and then redraws the previews from it.
        connect(row.path, &QLineEdit::textEdited, this, [this, size, depth](const QString& text) {
            editor_->setPicturePath(size, depth, PathFromQString(text));
            showPreviews();
        });
        // This comes on Return or when the field loses focus, so the editor can tell a finished
        // path from one still being typed.
        connect(row.path, &QLineEdit::editingFinished, this,
                [this, size, depth] { editor_->finishPicturePath(size, depth); });
        connect(browseButton, &QPushButton::clicked, this,
                [this, size, depth] { browse(size, depth); });
        connect(editButton, &QPushButton::clicked, this,
                [this, size, depth] { editIcon(size, depth); });
    }
    // The rows below the depths: with four depths, transparency is in row 4, the colour table box
    // in row 5 and the stretch in row 6.
    const int r = static_cast<int>(IconDepthCount);
    grid->addWidget(new QLabel("Transparent"), r, 0);
    g.transparency = new QLineEdit(ToQString(fields.transparency));
    g.transparency->setObjectName(large ? "eTrans" : "eTransSmall");
    // The text changes only through pick(), which keeps it in step with the editor, the swatch and
    // the previews.
    g.transparency->setReadOnly(true);
    grid->addWidget(g.transparency, r, 1);
    auto* pickButton = new QPushButton("&Pick");
    pickButton->setObjectName(large ? "bPickI" : "bPickIS");
    connect(pickButton, &QPushButton::clicked, this, [this, size] { pick(size); });
    grid->addWidget(pickButton, r, 2);
    g.swatch = new QLabel;
    g.swatch->setObjectName(large ? "shI" : "shIS");
    g.swatch->setFixedSize(SwatchSide, SwatchSide);
    g.swatch->setFrameShape(QFrame::Box);
    // Makes the label fill itself with its Window colour, the one showSwatch() sets; without it
    // the colour would not be painted.
    g.swatch->setAutoFillBackground(true);
    grid->addWidget(g.swatch, r, 3);
    g.colourTable = new QCheckBox("Color Table");
    g.colourTable->setObjectName(large ? "iTable4" : "isTable4");
    g.colourTable->setChecked(fields.colourTable);
    connect(g.colourTable, &QCheckBox::clicked, this,
            [this, size](bool on) { editor_->setColourTable(size, on); });
    grid->addWidget(g.colourTable, r + 1, 1);
    grid->setRowStretch(r + 2, 1);
    return box;
}

QWidget* TfHead::buildTrapPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    cbTrap_ = new QCheckBox("Enable TRAP:");
    cbTrap_->setObjectName("cbTrap");
    cbTrap_->setChecked(editor_->fields().trapEnabled);
    // The editor must know the new state before showTrapState() asks it whether the two edits are
    // enabled.
    connect(cbTrap_, &QCheckBox::clicked, this, [this](bool on) {
        editor_->setTrapEnabled(on);
        showTrapState();
    });
    grid->addWidget(cbTrap_, 0, 0);
    grid->addWidget(textEdit(HeadText::TrapId, "cTrapID"), 0, 1);
    grid->addWidget(textEdit(HeadText::Trap, "cTrap"), 0, 2);
    grid->setRowStretch(1, 1);
    return page;
}

void TfHead::browse(IconSize size, std::size_t depth) {
    QLineEdit* edit = group(size).rows[depth].path;
    const QString chosen = dialogs_.choosePicture(edit->text());
    if (chosen.isEmpty())
        return;
    // setText() does not raise textEdited, so the path has to be handed to the editor explicitly
    // on the next line.
    edit->setText(chosen);
    editor_->choosePicture(size, depth, PathFromQString(chosen));
    showPreviews();
}

void TfHead::editIcon(IconSize size, std::size_t depth) {
    // The target is made from the editor's current fields, so paths edited here but not yet
    // confirmed with OK are the ones opened.
    TfPaint paint(IconPaintTarget(project_, editor_->fields().icon(size), size), depth,
                  ApplicationPaintClipboard(), this);
    // The slot comes from the pixel editor and need not be the depth it was opened at. The field
    // then shows the path as the editor holds it, not the raw path passed in.
    paint.setPictureCreated([this, size](std::size_t slot, const std::string& path) {
        EnterIconPicture(*editor_, size, slot, project_, path);
        group(size).rows[slot].path->setText(
            PathToQString(editor_->fields().icon(size).paths[slot]));
    });
    // A save can change files while the paths stay the same, so the editor reloads its pictures
    // before the previews are drawn from them.
    connect(&paint, &TfPaint::picturesSaved, this, [this] {
        editor_->reloadPictures();
        showPreviews();
    });
    // exec() blocks until the pixel editor closes, which is why it can live on the stack and its
    // callbacks can use this window.
    paint.exec();
}

void TfHead::pick(IconSize size) {
    const std::optional<QString> picked =
        dialogs_.pickTransparency(ToQString(editor_->fields().icon(size).transparency));
    // Cancel leaves the editor and the widgets as they were. An empty text would still count as a
    // choice, because only a missing value means Cancel.
    if (!picked)
        return;
    editor_->setTransparency(size, FromQString(*picked));
    group(size).transparency->setText(*picked);
    showSwatch(size);
    showPreviews();
}

// Redraws both sizes at every depth, whichever picture changed, so callers need not work out which
// previews an edit touches.
void TfHead::showPreviews() {
    for (IconSize size : {LargeIcon, SmallIcon})
        for (std::size_t depth = 0; depth < IconDepthCount; ++depth)
            group(size).rows[depth].preview->setPixmap(PixmapOf(editor_->preview(size, depth)));
}

void TfHead::showSwatch(IconSize size) {
    QLabel* swatch = group(size).swatch;
    // Works on a copy of the label's palette, so the other colours stay and only the background
    // changes.
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(editor_->swatch(size)));
    swatch->setPalette(palette);
}

void TfHead::showTrapState() {
    for (HeadText trap : {HeadText::TrapId, HeadText::Trap})
        texts_[static_cast<std::size_t>(trap)]->setEnabled(editor_->trapEditsEnabled());
}

void TfHead::showCreatorNote() {
    const std::optional<std::string> note = editor_->creatorNote();
    // Without a note the label is emptied but keeps its place in the grid.
    creatorNote_->setText(note ? QString::fromStdString(*note) : QString());
}

void TfHead::applyDisplay(const PaintDisplay& display) {
    editor_->setDisplay(display);
    showPreviews();
    // The previews may need another size under the new display, so the surrounding subwindow is
    // fitted to the content again.
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
        window->adjustSize();
}

// Only marks the window as having let go of its node; the widgets stay, and a later OK closes
// without writing.
void TfHead::closeDesigner() {
    closed_ = true;
}

void TfHead::ok() {
    // closed_ is tested first, so accept() is not called once the node has been let go. The bitmap
    // path is read from the options now, not when the window opened. The window closes whatever
    // accept() returns.
    if (!closed_ && editor_->accept({projectDirectory_, options_.bmpPath}))
        emit headerWritten();
    closeWindow();
}

void TfHead::cancel() {
    closeWindow();
}

void TfHead::closeWindow() {
    // Once is enough: a second OK while the window goes must not write again.
    closed_ = true;
    // In an MDI area the frame must close with its content; without one the widget closes itself.
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
        window->close();
    else
        close();
}

// A plain QWidget has no dialog handling of Return and Escape, so both are mapped here to OK and
// Cancel; other keys go to the base class.
void TfHead::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ok();
        return;
    case Qt::Key_Escape:
        cancel();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace quillane::ui
