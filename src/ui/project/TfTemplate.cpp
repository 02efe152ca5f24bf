/*
 * Shows the resource templates of one type from a directory and lets the user preview, import,
 * rename or describe them. Each showing asks for the directory and fills the list; the current
 * item then goes to pick, which reads the file into picked_. Preview and description edits depend
 * on that tree and do nothing while it is null. The filling_ flag keeps pick quiet while the list
 * is being cleared or filled. Closing only hides the dialog, which drops what was read.
 */
#include "ui/project/TfTemplate.h"

#include "core/project/ExportFiles.h"
#include "core/project/ResourceExchange.h"
#include "core/project/Sections.h"
#include "core/project/TemplateList.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"
#include "core/shell/WindowPositions.h"
#include "ui/project/ProjectIcons.h"
#include "ui/shell/FramePlacement.h"
#include "ui/shell/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

namespace quillane::ui {

namespace {

const char* DetailsShown = "<< &Details";
const char* DetailsHidden = "&Details >>";

// The project tree's pictures, by the list's picture of each extension.
constexpr int PictureImages[] = {ImageForm,   ImageMenu,   ImageAlert,
                                 ImageString, ImageBitmap, ImageCategory};

// The picture must be below the length of PictureImages; a negative one gives an empty icon.
QIcon pictureIcon(int picture) {
    return picture >= 0 ? ProjectImageIcon(PictureImages[picture]) : QIcon();
}

// The parent given to the constructor takes the item in and owns it, so the recursion copies a
// whole subtree in order.
void addNode(QTreeWidgetItem& parent, const ProjectNode& node) {
    auto* item = new QTreeWidgetItem(&parent, {ToQString(node.text())});
    for (std::size_t i = 0; i < node.childCount(); ++i)
        addNode(*item, node.child(i));
}

} // namespace

// Keeps the project by reference, so it must outlive the dialog. The directory callback is stored
// here and called at each showing.
TfTemplate::TfTemplate(Project& project, std::function<std::string()> templateDirectory,
                       QWidget* parent)
    : QDialog(parent), project_(project), templateDirectory_(std::move(templateDirectory)) {
    setObjectName("fTemplate");
    setWindowTitle("Resouce Template");

    cbType_ = new QComboBox;
    cbType_->setObjectName("cbType");
    for (std::string_view name : TemplateTypeNames)
        cbType_->addItem(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
    auto* bList = new QPushButton("List");
    bList->setObjectName("bList");
    auto* bDetail = new QPushButton("Detail");
    bDetail->setObjectName("bDetail");
    auto* typeRow = new QHBoxLayout;
    auto* typeLabel = new QLabel("Type:");
    typeLabel->setBuddy(cbType_);
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(cbType_, 1);
    typeRow->addWidget(bList);
    typeRow->addWidget(bDetail);

    lvTemplate_ = new QTreeWidget;
    lvTemplate_->setObjectName("lvTemplate");
    lvTemplate_->setHeaderLabels({"File Name", "Description"});
    lvTemplate_->setRootIsDecorated(false);
    lvTemplate_->header()->setStretchLastSection(true);
    lvTemplate_->setColumnWidth(0, 160);

    cbPreview_ = new QCheckBox("&Preview");
    cbPreview_->setObjectName("cbPreview");
    // Ticked before toggled is connected, so this line asks for no preview.
    cbPreview_->setChecked(true);
    auto* bClose = new QPushButton("&Close");
    bClose->setObjectName("bClose");
    auto* bImport = new QPushButton("&Import");
    bImport->setObjectName("bImport");
    bImport->setToolTip("Import resource template in current project");
    bDetails_ = new QPushButton(DetailsHidden);
    bDetails_->setObjectName("bDetails");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cbPreview_);
    buttons->addWidget(bClose);
    buttons->addWidget(bImport);
    buttons->addStretch(1);
    buttons->addWidget(bDetails_);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(lvTemplate_, 1);
    listRow->addLayout(buttons);

    tvTemplate_ = new QTreeWidget;
    tvTemplate_->setObjectName("tvTemplate");
    tvTemplate_->setHeaderHidden(true);
    eFileName_ = new QLineEdit;
    eFileName_->setObjectName("eFileName");
    eDescription_ = new QLineEdit;
    eDescription_->setObjectName("eDescription");
    auto* bApply = new QPushButton("&Applay");
    bApply->setObjectName("bApplay");
    bApply->setToolTip("Applay changes of FileName or Description");
    auto* edit = new QWidget;
    auto* form = new QFormLayout(edit);
    form->addRow("File name:", eFileName_);
    form->addRow("Description:", eDescription_);
    form->addRow(new QLabel("- Rename resource or change resource Description"));
    form->addRow(bApply);
    pages_ = new QTabWidget;
    pages_->addTab(tvTemplate_, "Tree");
    pages_->addTab(edit, "Edit");
    pDetails_ = new QWidget;
    pDetails_->setObjectName("pDetails");
    auto* details = new QVBoxLayout(pDetails_);
    details->setContentsMargins(0, 0, 0, 0);
    details->addWidget(pages_);
    pDetails_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(typeRow);
    layout->addLayout(listRow, 1);
    layout->addWidget(pDetails_, 1);
    resize(420, 260);

    // Connected after the types were added, as the first addItem would otherwise run fillList
    // before the directory is known.
    connect(cbType_, &QComboBox::currentIndexChanged, this, &TfTemplate::fillList);
    connect(bList, &QPushButton::clicked, this, [this] { setDetailView(false); });
    connect(bDetail, &QPushButton::clicked, this, [this] { setDetailView(true); });
    connect(lvTemplate_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { pick(item); });
    connect(cbPreview_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            showPreview();
        else
            hidePreview();
    });
    connect(bClose, &QPushButton::clicked, this, &QDialog::hide);
    connect(bImport, &QPushButton::clicked, this, &TfTemplate::importSelected);
    connect(bDetails_, &QPushButton::clicked, this, &TfTemplate::toggleDetails);
    connect(bApply, &QPushButton::clicked, this, &TfTemplate::applyEdits);
}

// Uses the store a last time, so the store must outlive the dialog. Hiding the dialog saves no
// position.
TfTemplate::~TfTemplate() {
    SaveFramePosition(*this, positions_, TemplatePositionSection);
}

void TfTemplate::setPositionStore(WindowPositionStore* store) {
    positions_ = store;
    RestoreFramePosition(*this, positions_, TemplatePositionSection);
}

// The directory is asked for anew, so a changed setting counts without rebuilding the dialog;
// fillList needs it first.
void TfTemplate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    directory_ = templateDirectory_();
    fillList();
}

// Hides the preview without unticking its box, so the next showing previews again. With filling_
// set, clearing the list doesn't reach pick, hence picked_ is reset by hand.
void TfTemplate::hideEvent(QHideEvent* event) {
    hidePreview();
    filling_ = true;
    lvTemplate_->clear();
    filling_ = false;
    tvTemplate_->clear();
    picked_.reset();
    QDialog::hideEvent(event);
}

void TfTemplate::changeEvent(QEvent* event) {
    // The preview closed by itself while the dialog was in the background.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && preview_.visible &&
        !preview_.visible())
        cbPreview_->setChecked(false);
    QDialog::changeEvent(event);
}

void TfTemplate::fillList() {
    // Filling picks no item, so nothing is previewed until the list stands.
    filling_ = true;
    lvTemplate_->clear();
    for (const TemplateEntry& entry : ListTemplates(directory_, cbType_->currentIndex())) {
        auto* item = new QTreeWidgetItem(
            lvTemplate_, {PathToQString(entry.fileName), ToQString(entry.description)});
        // This stored name, not the shown text, is what selectedPath, pick and applyEdits read.
        item->setData(0, Qt::UserRole, PathToQString(entry.fileName));
        item->setIcon(0, pictureIcon(entry.picture));
    }
    filling_ = false;
    // With filling_ off, making the first item current runs pick through the signal. An empty list
    // has no item to set, so pick is called directly to clear the fields and the preview.
    if (lvTemplate_->topLevelItemCount() > 0)
        lvTemplate_->setCurrentItem(lvTemplate_->topLevelItem(0));
    else
        pick(nullptr);
}

// Empty when no item is current; otherwise the stored name joined to the directory of this
// showing.
std::string TfTemplate::selectedPath() const {
    const QTreeWidgetItem* item = lvTemplate_->currentItem();
    if (!item)
        return {};
    const std::string name = PathFromQString(item->data(0, Qt::UserRole).toString());
    return (std::filesystem::path(directory_) / name).string();
}

// Drops picked_ first and sets it only after a good read, so an earlier template can't be
// previewed or edited under the new item's name.
void TfTemplate::pick(QTreeWidgetItem* item) {
    if (filling_)
        return;
    tvTemplate_->clear();
    picked_.reset();
    if (!item) {
        eFileName_->clear();
        eDescription_->clear();
        hidePreview();
        return;
    }
    const std::string name = PathFromQString(item->data(0, Qt::UserRole).toString());
    auto file = std::make_unique<ProjectTree>();
    const std::optional<ExportProblem> problem =
        ReadExportFile(selectedPath(), ExportKindOfFileName(name), *file);
    eFileName_->setText(PathToQString(name));
    // A file that can't be read shows its problem in the tree in place of its nodes. It can still
    // be renamed, but with picked_ null applyEdits skips the description.
    if (problem) {
        tvTemplate_->addTopLevelItem(
            new QTreeWidgetItem({PathToQString(DescribeExportProblem(*problem))}));
        eDescription_->setText(item->text(1));
        hidePreview();
        return;
    }
    for (std::size_t i = 0; i < file->topLevelCount(); ++i)
        addNode(*tvTemplate_->invisibleRootItem(), file->topLevel(i));
    tvTemplate_->expandAll();
    pickedDescription_ = ExportedDescription(*file);
    eDescription_->setText(ToQString(pickedDescription_));
    // Where the list came without a description, the one found in the file fills the gap.
    if (item->text(1).isEmpty())
        item->setText(1, eDescription_->text());
    picked_ = std::move(file);
    if (cbPreview_->isChecked())
        showPreview();
}

void TfTemplate::showPreview() {
    if (!picked_ || !preview_.show)
        return;
    const QRect frame = frameGeometry();
    // QRect::right() is left plus width minus one: a frame at 100 that is 420 wide gives 519, so
    // the preview starts at 520, directly beside it.
    preview_.show(ExportedResource(*picked_), QPoint(frame.right() + 1, frame.top()));
}

void TfTemplate::hidePreview() {
    if (preview_.hide)
        preview_.hide();
}

// The plain list hides the header and the description column. Until a button is pressed both are
// shown.
void TfTemplate::setDetailView(bool detail) {
    lvTemplate_->setHeaderHidden(!detail);
    lvTemplate_->setColumnHidden(1, !detail);
}

void TfTemplate::toggleDetails() {
    // isHidden tells the panel's own state, whereas isVisible would also be false while the whole
    // dialog is hidden.
    const bool show = pDetails_->isHidden();
    pDetails_->setVisible(show);
    bDetails_->setText(show ? DetailsShown : DetailsHidden);
}

void TfTemplate::importSelected() {
    if (project_.projectOpen && !lvTemplate_->currentItem())
        return;
    // With no options set, the import flag counts as on. A null node sends no signal.
    if (ProjectNode* node =
            ImportTemplate(project_, selectedPath(), !options_ || options_->importId))
        emit resourceImported(node);
}

// Renames first, then writes the description. A failed rename stops here with the typed text kept;
// a finished rename stays even if the description then fails.
void TfTemplate::applyEdits() {
    QTreeWidgetItem* item = lvTemplate_->currentItem();
    if (!item)
        return;
    const std::string name = PathFromQString(item->data(0, Qt::UserRole).toString());
    const std::string wanted = PathFromQString(eFileName_->text());
    if (wanted != name) {
        const TemplateRename renamed = RenameTemplate(directory_, name, wanted);
        if (renamed.problem) {
            ReportMessage(MessageError, Format("{Could not rename %s}\n\n\t- %s.", name.c_str(),
                                               renamed.problem->c_str()));
            eFileName_->setFocus();
            return;
        }
        item->setText(0, PathToQString(renamed.fileName));
        // Stored before selectedPath is used again, so the description below goes to the renamed
        // file.
        item->setData(0, Qt::UserRole, PathToQString(renamed.fileName));
        eFileName_->setText(PathToQString(renamed.fileName));
    }
    const std::string description = FromQString(eDescription_->text());
    if (picked_ && description != pickedDescription_) {
        if (auto problem = WriteTemplateDescription(selectedPath(), description)) {
            ReportMessage(MessageError,
                          Format("{Could not change the description of %s}\n\n\t- %s.",
                                 name.c_str(), problem->c_str()));
            return;
        }
        // Read back from the file, so the field, the list and the next comparison hold what was
        // stored.
        pickedDescription_ = ReadTemplateDescription(selectedPath());
        eDescription_->setText(ToQString(pickedDescription_));
        item->setText(1, eDescription_->text());
    }
}

} // namespace quillane::ui
