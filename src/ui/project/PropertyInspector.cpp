/*
 * Shows one element's properties as a grid of captions and values and passes each user change to
 * sheet_, which can refuse it. Cell edits, double clicks, the drop-down list and the cell dialogs
 * all end in finish, which beeps on a refusal and reads the values back, so the grid follows the
 * sheet. filling_ marks the grid's own updates so that they are not taken for edits. The two
 * buttons and the list float over the grid and are placed by hand at the current value cell.
 */
#include "ui/project/PropertyInspector.h"

#include "ui/resedit/TfColor.h"
#include "ui/resedit/TfMemo.h"
#include "ui/shell/Text.h"
#include "ui/shell/Utf8.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quillane::ui {

namespace {

constexpr int RowHeight = 17;
constexpr int ButtonSize = 17;

const char* const PictureFilter = "All (*.bmp *.ico *.emf *.wmf);;Bitmaps (*.bmp);;Icons "
                                  "(*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)";

// The dialogs in use until setDialogs replaces them. The functions keep parent as a plain pointer,
// so it must outlive them; the inspector passes itself and holds them as a member.
PropertyDialogs standardDialogs(QWidget* parent) {
    PropertyDialogs dialogs;
    dialogs.choosePicture = [parent](const QString& directory, const QString& fileName) {
        // filePath returns an absolute fileName unchanged and puts a relative one under directory.
        return QFileDialog::getOpenFileName(parent, "Select Picture",
                                            QDir(directory).filePath(fileName), PictureFilter);
    };
    dialogs.editLines = [parent](const QPoint& topLeft, const QString& lines) {
        return EditLinesInMemo(parent, topLeft, lines);
    };
    dialogs.editTransparency = [parent](const QString& text) {
        return PickTransparentColour(parent, text);
    };
    dialogs.beep = [] { QApplication::beep(); };
    return dialogs;
}

// Leaves out the editable flag, so a caption can be selected but not typed over.
QTableWidgetItem* captionItem(std::string_view caption) {
    auto* item = new QTableWidgetItem(FromUtf8View(caption));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Picture cells hold file paths; every other cell holds Palm text.
QString CellToQString(RowKind kind, const std::string& text) {
    return kind == RowKind::Picture ? PathToQString(text) : ToQString(text);
}

// The reverse of CellToQString. Both must choose by the same kind, or committing an untouched text
// could change it.
std::string CellFromQString(RowKind kind, const QString& text) {
    return kind == RowKind::Picture ? PathFromQString(text) : FromQString(text);
}

} // namespace

PropertyInspector::PropertyInspector(Project& project, QWidget* parent)
    : QWidget(parent), sheet_(project), project_(project), dialogs_(standardDialogs(this)) {
    setObjectName("PropertyInspector");
    lControls_ = new QComboBox;
    lControls_->setObjectName("lControls");
    lControls_->hide();
    gProperties_ = new QTableWidget(0, 2);
    gProperties_->setObjectName("gProperties");
    gProperties_->horizontalHeader()->hide();
    gProperties_->verticalHeader()->hide();
    // A style's own minimum can be larger than RowHeight and would then win over the default size
    // set next.
    gProperties_->verticalHeader()->setMinimumSectionSize(RowHeight);
    gProperties_->verticalHeader()->setDefaultSectionSize(RowHeight);
    gProperties_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click cycles list values, so it opens the editor only where we say.
    gProperties_->setEditTriggers(QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed |
                                  QAbstractItemView::SelectedClicked);
    // Mouse events over the cells go to the viewport and not to the table, so the filter belongs
    // there.
    gProperties_->viewport()->installEventFilter(this);

    // As children of the viewport, the buttons and the list share its coordinates with
    // visualItemRect and are clipped to the cell area.
    QWidget* cells = gProperties_->viewport();
    bDropDown_ = new QToolButton(cells);
    bDropDown_->setObjectName("bDropDown");
    bDropDown_->setArrowType(Qt::DownArrow);
    bDropDown_->setToolTip("Double click on edit field to change properties");
    bDropDown_->hide();
    bDialog_ = new QToolButton(cells);
    bDialog_->setObjectName("bDialog");
    bDialog_->setText("...");
    bDialog_->hide();
    lDropDown_ = new QListWidget(cells);
    lDropDown_->setObjectName("lDropDown");
    lDropDown_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lControls_);
    layout->addWidget(gProperties_);

    connect(gProperties_, &QTableWidget::itemChanged, this, &PropertyInspector::onItemChanged);
    connect(gProperties_, &QTableWidget::cellDoubleClicked, this,
            &PropertyInspector::onDoubleClicked);
    // A caption cannot stay current. Moving to column 1 emits this signal again, and that second
    // call places the button.
    connect(gProperties_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column == 0) {
            gProperties_->setCurrentCell(row, 1);
            return;
        }
        placeCellButton();
    });
    // Scrolling moves the cell, so the button is placed again; this also closes an open list.
    for (QScrollBar* bar : {gProperties_->verticalScrollBar(), gProperties_->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &PropertyInspector::placeCellButton);
    connect(bDropDown_, &QToolButton::clicked, this, &PropertyInspector::toggleDropDown);
    connect(bDialog_, &QToolButton::clicked, this, &PropertyInspector::openCellDialog);
    connect(lDropDown_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onChoiceClicked(lDropDown_->row(item)); });
    // activated is emitted only for the user's own choice, so rebuilding the list in
    // refreshControls does not choose a control.
    connect(lControls_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            sheet_.chooseControl(static_cast<std::size_t>(index));
    });
}

PropertyInspector::~PropertyInspector() = default;

// Replaces the whole set. beep may be left empty, but the other functions are called without a
// test.
void PropertyInspector::setDialogs(PropertyDialogs dialogs) {
    dialogs_ = std::move(dialogs);
}

void PropertyInspector::showElement(ElementEditor& editor, CONTROL& element, int kind) {
    // The sheet must switch first, because both calls after it read their rows and controls from
    // it.
    sheet_.show(editor, element, kind);
    fillGrid();
    refreshControls();
}

void PropertyInspector::clearElement() {
    sheet_.clear();
    fillGrid();
}

void PropertyInspector::controlListChanged(ElementEditor* editor) {
    sheet_.setControlEditor(editor);
    refreshControls();
}

void PropertyInspector::toggleDropDown() {
    // A second press on the button closes the list without a choice.
    if (lDropDown_->isVisible()) {
        lDropDown_->hide();
        return;
    }
    const int row = currentValueRow();
    if (row < 0 ||
        CellButtonOf(sheet_.rowKind(static_cast<std::size_t>(row))) != CellButton::DropDown)
        return;
    lDropDown_->clear();
    for (const PropertyChoice& choice : sheet_.choices(static_cast<std::size_t>(row)))
        lDropDown_->addItem(ToQString(choice.label));
    if (auto current = sheet_.currentChoice(static_cast<std::size_t>(row)))
        lDropDown_->setCurrentRow(static_cast<int>(*current));
    const QRect cell = gProperties_->visualItemRect(gProperties_->item(row, 1));
    // An empty list has a row hint of -1. At least 1 keeps the steps of the loop below positive,
    // so that it ends.
    const int itemHeight = std::max(1, lDropDown_->sizeHintForRow(0));
    const int top = cell.bottom() + 1;
    int height = lDropDown_->count() * itemHeight + 2;
    // Takes off whole rows until the list fits under the cell, but keeps one even without room.
    // Ten rows of 16 pixels need 162; with top at 100 in a viewport 200 high, four rows go and 98
    // remain, ending at 198. The list scrolls to the others.
    while (height > itemHeight + 2 && top + height > gProperties_->viewport()->height())
        height -= itemHeight;
    lDropDown_->setGeometry(cell.left(), top, cell.width(), height);
    lDropDown_->show();
    lDropDown_->raise();
    lDropDown_->setFocus();
}

void PropertyInspector::openCellDialog() {
    const int row = currentValueRow();
    if (row < 0)
        return;
    const auto index = static_cast<std::size_t>(row);
    const std::string& text = sheet_.cellText(index);
    switch (sheet_.rowKind(index)) {
    case RowKind::Picture: {
        const QString path =
            dialogs_.choosePicture(PathToQString(project_.directory), PathToQString(text));
        // An empty path means the user cancelled, and the property stays as it is.
        if (!path.isEmpty())
            finish(sheet_.choosePicture(index, PathFromQString(path)));
        break;
    }
    case RowKind::Lines: {
        // One pixel left of the cell and one row below its top.
        const QRect cell = gProperties_->visualItemRect(gProperties_->item(row, 1));
        const QPoint topLeft = gProperties_->viewport()->mapToGlobal(
            QPoint(cell.left() - 1, cell.top() + gProperties_->rowHeight(row)));
        // No value leaves the property alone, whereas an empty string is a value and is committed.
        if (const std::optional<QString> edited = dialogs_.editLines(topLeft, ToQString(text)))
            finish(sheet_.commit(index, FromQString(*edited)));
        break;
    }
    case RowKind::Transparency:
        if (const std::optional<QString> edited = dialogs_.editTransparency(ToQString(text)))
            finish(sheet_.commit(index, FromQString(*edited)));
        break;
    // The button appears only for kinds that CellButtonOf maps to Dialog, so a kind added there
    // needs its own case here.
    default:
        break;
    }
}

void PropertyInspector::hideCellControls() {
    lDropDown_->hide();
    bDropDown_->hide();
    bDialog_->hide();
}

void PropertyInspector::changeEvent(QEvent* event) {
    // Another window has become active. The button comes back with the next placeCellButton.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        hideCellControls();
    QWidget::changeEvent(event);
}

bool PropertyInspector::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gProperties_->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const QModelIndex index =
                gProperties_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            // Kept for onDoubleClicked, which arrives after the first click's release and compares
            // its cell with this one. A release outside the cells stores -1 for both.
            releaseRow_ = index.row();
            releaseColumn_ = index.column();
        } else if (event->type() == QEvent::Resize) {
            // The columns come first, since the button is aligned with the right edge of its cell.
            fitColumns();
            placeCellButton();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PropertyInspector::fillGrid() {
    lDropDown_->hide();
    // Read before the row count changes, because removing rows can move the current cell.
    const int previous = gProperties_->currentRow();
    const int rows = static_cast<int>(sheet_.rowCount());
    // While this is set, onItemChanged returns at once, so values coming from the sheet are not
    // committed back to it.
    filling_ = true;
    gProperties_->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        gProperties_->setItem(row, 0, captionItem(sheet_.caption(index)));
        gProperties_->setItem(
            row, 1,
            new QTableWidgetItem(CellToQString(sheet_.rowKind(index), sheet_.cellText(index))));
    }
    filling_ = false;
    // Keeps the user's row where it can: row 7 becomes 4 when five rows remain, and -1 becomes 0.
    // std::clamp needs its lower bound not to exceed the upper one, hence the test for rows.
    if (rows > 0)
        gProperties_->setCurrentCell(std::clamp(previous, 0, rows - 1), 1);
    // Setting the same current cell again emits no signal, yet the row may now need another
    // button.
    placeCellButton();
}

void PropertyInspector::refreshValues() {
    const int rows = static_cast<int>(sheet_.rowCount());
    // A commit can change which rows exist, and then the grid is rebuilt. Otherwise the items are
    // reused and only their values are written, which leaves the current cell and its button in
    // place.
    if (gProperties_->rowCount() != rows) {
        fillGrid();
        return;
    }
    // setText emits itemChanged. Without the flag each value written here would be committed and
    // lead back into this method.
    filling_ = true;
    for (int row = 0; row < rows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        gProperties_->item(row, 1)->setText(
            CellToQString(sheet_.rowKind(index), sheet_.cellText(index)));
    }
    filling_ = false;
}

void PropertyInspector::refreshControls() {
    // Clearing and refilling the box changes its index several times; listeners should not see
    // those steps.
    const QSignalBlocker blocker(lControls_);
    lControls_->clear();
    for (const std::string& item : sheet_.controlItems())
        lControls_->addItem(ToQString(item));
    const std::optional<std::size_t> selected = sheet_.selectedControl();
    // -1 leaves the box without a selection.
    lControls_->setCurrentIndex(selected ? static_cast<int>(*selected) : -1);
    lControls_->setVisible(sheet_.controlsShown());
}

void PropertyInspector::placeCellButton() {
    // Hiding everything first means that at most one button shows, and none when the current row
    // needs none.
    hideCellControls();
    const int row = currentValueRow();
    if (row < 0)
        return;
    QToolButton* button = nullptr;
    switch (CellButtonOf(sheet_.rowKind(static_cast<std::size_t>(row)))) {
    case CellButton::DropDown:
        button = bDropDown_;
        break;
    case CellButton::Dialog:
        button = bDialog_;
        break;
    case CellButton::None:
        return;
    }
    const QRect cell = gProperties_->visualItemRect(gProperties_->item(row, 1));
    // QRect::right is the last pixel inside the cell, hence the + 1. A cell at 100 with width 80
    // has right 179, so the button starts at 163 and covers 163 to 179.
    button->setGeometry(cell.right() + 1 - ButtonSize, cell.top(), ButtonSize, ButtonSize);
    button->show();
    button->raise();
}

void PropertyInspector::fitColumns() {
    // The value column takes the odd pixel: a width of 201 splits into 100 and 101, which leaves
    // no gap.
    const int half = gProperties_->viewport()->width() / 2;
    gProperties_->setColumnWidth(0, half);
    gProperties_->setColumnWidth(1, gProperties_->viewport()->width() - half);
}

void PropertyInspector::finish(CommitResult result) {
    if (result == CommitResult::Refused && dialogs_.beep)
        dialogs_.beep();
    // Runs after a refusal too, which puts the sheet's value back over what the user typed. The
    // control list is read again as well, in case the change shows there.
    refreshValues();
    refreshControls();
}

void PropertyInspector::onItemChanged(QTableWidgetItem* item) {
    // Only a value cell edited by the user goes further.
    if (filling_ || item->column() != 1)
        return;
    const auto row = static_cast<std::size_t>(item->row());
    finish(sheet_.commit(row, CellFromQString(sheet_.rowKind(row), item->text())));
}

void PropertyInspector::onDoubleClicked(int row, int column) {
    // Both clicks must belong to the same value cell: it has to be current already, and the last
    // release must have been on it.
    if (column != 1 || row != currentValueRow() || releaseRow_ != row || releaseColumn_ != 1)
        return;
    const auto index = static_cast<std::size_t>(row);
    if (CellButtonOf(sheet_.rowKind(index)) != CellButton::DropDown) {
        // The view cancels the edit its first click armed only after this signal, and refuses
        // to edit while it is armed: open the editor once it has.
        QTimer::singleShot(0, this, [this, row] {
            // The current cell may have moved or its row vanished before the timer fires. With
            // this as its context, the call is dropped if the inspector is destroyed first.
            if (row == currentValueRow())
                gProperties_->editItem(gProperties_->item(row, 1));
        });
        return;
    }
    // An open list would still mark the value from before the cycle.
    lDropDown_->hide();
    finish(sheet_.cycle(index));
}

// choice is a position in the list, which toggleDropDown filled in the order of sheet_.choices, so
// it serves as the sheet's index directly.
void PropertyInspector::onChoiceClicked(int choice) {
    const int row = currentValueRow();
    lDropDown_->hide();
    if (row >= 0 && choice >= 0)
        finish(sheet_.choose(static_cast<std::size_t>(row), static_cast<std::size_t>(choice)));
}

// The row that the buttons, the list and the dialogs act on, or -1 when there is none. The row is
// also checked against the sheet, because the sheet can already have fewer rows than the grid
// until the grid is filled again.
int PropertyInspector::currentValueRow() const {
    const int row = gProperties_->currentRow();
    return row >= 0 && row < static_cast<int>(sheet_.rowCount()) &&
                   gProperties_->currentColumn() == 1
               ? row
               : -1;
}

} // namespace quillane::ui
