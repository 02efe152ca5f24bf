/*
 * Lets the user search the project, the open files or a folder from a dialog while the windows
 * stay responsive. startSearch copies the fields into a request and hands it to a worker thread,
 * whose progress and entries are posted back to the GUI thread; the thread's finished signal then
 * leads to finishSearch, which closes the dialog. A non-null worker_ marks a search in progress
 * and decides what showing, cancelling and enabling controls do. Stopping goes through a shared
 * flag that must be cleared before a worker starts.
 */
#include "ui/editor/TfFind.h"

#include "core/editor/FindInFilesHost.h"
#include "core/pipeline/StopFlag.h"
#include "core/shell/Messages.h"
#include "ui/shell/Text.h"
#include "ui/shell/Utf8.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QThread>
#include <QVBoxLayout>
#include <utility>
#include <vector>

namespace quillane::ui {

namespace {

// Hands what the search reports to the GUI thread: the widgets and the host are touched
// there only.
class QueuedSink : public FindSink {
public:
    using Progress = std::function<void(FindCounters)>;
    using Results = std::function<void(std::vector<std::string>)>;

    // The callbacks are copied into every posted call, because the sink is a local of the worker's
    // function and may be gone before the GUI thread gets to the call. The receiver must live in
    // the GUI thread; Qt drops calls still pending when it is destroyed.
    QueuedSink(QObject* receiver, Progress progress, Results results)
        : receiver_(receiver), progress_(std::move(progress)), results_(std::move(results)) {}

    void progress(const FindCounters& counters) override {
        QMetaObject::invokeMethod(
            receiver_, [show = progress_, counters] { show(counters); }, Qt::QueuedConnection);
    }
    void results(std::vector<std::string> entries) override {
        QMetaObject::invokeMethod(
            receiver_, [add = results_, entries = std::move(entries)] { add(entries); },
            Qt::QueuedConnection);
    }

private:
    QObject* receiver_;
    Progress progress_;
    Results results_;
};

// Returns an empty string when the user cancels, which browse() takes as "keep the present
// folder".
QString DefaultFolderChoice(QWidget* parent, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, QString(), start);
}

} // namespace

TfFind::TfFind(FindInFilesHost& host, ProjectFolder projectFolder, BusyIndication busy,
               QWidget* parent)
    : QDialog(parent), host_(host), projectFolder_(std::move(projectFolder)),
      busy_(std::move(busy)), chooseFolder_(DefaultFolderChoice), eFind_(new QLineEdit),
      cbCase_(new QCheckBox("&Case sensitive")), cbWhole_(new QCheckBox("&Whole words only")),
      rgWhere_(new QButtonGroup(this)), eMask_(new QLineEdit), sbBrowse_(new QPushButton("...")),
      cbSubDir_(new QCheckBox("Include subdirectories")), lFound_(new QLabel("...")),
      btnOK_(new QPushButton("&OK")), btnCancel_(new QPushButton("&Cancel")) {
    setObjectName("fFind");
    setWindowTitle("Find in Files...");
    eFind_->setObjectName("eFind");
    cbCase_->setObjectName("cbCase");
    cbWhole_->setObjectName("cbWhole");
    eMask_->setObjectName("eMask");
    sbBrowse_->setObjectName("sbBrowse");
    cbSubDir_->setObjectName("cbSubDir");
    lFound_->setObjectName("lFound");
    btnOK_->setObjectName("btnOK");
    btnCancel_->setObjectName("btnCancel");
    btnOK_->setDefault(true);
    // Push buttons in a dialog are auto-default, so Enter would press this one when it has the
    // focus; switching that off here and on Cancel leaves Enter to OK.
    sbBrowse_->setAutoDefault(false);
    sbBrowse_->setMaximumWidth(sbBrowse_->fontMetrics().horizontalAdvance("...") * 3);
    btnCancel_->setAutoDefault(false);

    auto* findLabel = new QLabel("&Text to find:");
    findLabel->setBuddy(eFind_);
    auto* maskLabel = new QLabel("File masks:");
    maskLabel->setBuddy(eMask_);

    auto* where = new QGroupBox("Where");
    where->setObjectName("rgWhere");
    auto* whereLayout = new QVBoxLayout(where);
    const char* whereItems[] = {"Search all files in &project", "Search all &open files",
                                "Search in &directories"};
    // The enum value serves both as index into whereItems and as button id, so the captions must
    // stay in enum order: 2 is the directories item and WhereFolders.
    for (int item = WhereProject; item <= WhereFolders; ++item) {
        auto* button = new QRadioButton(whereItems[item]);
        rgWhere_->addButton(button, item);
        whereLayout->addWidget(button);
    }
    rgWhere_->button(WhereProject)->setChecked(true);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(eMask_, 1);
    folderRow->addWidget(sbBrowse_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lFound_, 1);
    buttons->addWidget(btnOK_);
    buttons->addWidget(btnCancel_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(findLabel, 0, 0);
    layout->addWidget(eFind_, 0, 1);
    layout->addWidget(cbCase_, 1, 1);
    layout->addWidget(cbWhole_, 2, 1);
    layout->addWidget(where, 3, 0, 1, 2);
    layout->addWidget(maskLabel, 4, 0);
    layout->addLayout(folderRow, 4, 1);
    layout->addWidget(cbSubDir_, 5, 1);
    layout->addLayout(buttons, 6, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    eFind_->setMinimumWidth(280);

    // The signal comes for the button going off as well as for the one coming on. followWhere()
    // works from the checked id, so the extra call is harmless.
    connect(rgWhere_, &QButtonGroup::idToggled, this, [this](int, bool) { followWhere(); });
    connect(sbBrowse_, &QPushButton::clicked, this, &TfFind::browse);
    connect(btnOK_, &QPushButton::clicked, this, &TfFind::startSearch);
    connect(btnCancel_, &QPushButton::clicked, this, &TfFind::reject);
    // The initial choice was checked before the signal was connected, so the folder controls are
    // set once by hand.
    followWhere();
}

// The worker's function uses this dialog and its host, and a QThread must not be destroyed while
// running, so closing down blocks here until the search has noticed the stop flag.
TfFind::~TfFind() {
    if (worker_) {
        RequestStop();
        worker_->wait();
    }
}

// The cast holds because the constructor puts nothing but radio buttons into the group.
QRadioButton* TfFind::whereButton(WhereItem item) const {
    return static_cast<QRadioButton*>(rgWhere_->button(item));
}

void TfFind::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; they must not reset the fields. When the host offers no text, the previous search
    // text stays and is selected.
    if (!event->spontaneous() && !searching()) {
        enableControls(true);
        lFound_->setText("...");
        if (std::optional<std::string> text = host_.searchTextAtCursor())
            eFind_->setText(ToQString(*text));
        eFind_->selectAll();
        eFind_->setFocus();
        cancelled_ = false;
        centreOnScreen();
    }
    QDialog::showEvent(event);
}

void TfFind::centreOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The size must be settled before rect() is read. On an available area of 1920 by 1080 at 0,0,
    // a 400 by 300 dialog has centres 959,539 and 199,149 to work with and lands at 760,390.
    adjustSize();
    move(screen->availableGeometry().center() - rect().center());
}

void TfFind::followWhere() {
    // Depends on worker_, so callers must set or release it before they come here through
    // enableControls().
    const bool folders = rgWhere_->checkedId() == WhereFolders && !searching();
    for (QWidget* control : std::initializer_list<QWidget*>{eMask_, sbBrowse_, cbSubDir_})
        control->setEnabled(folders);
}

// Cancel is left out on purpose: it has to stay usable while a search runs.
void TfFind::enableControls(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{eFind_, cbCase_, cbWhole_, btnOK_})
        control->setEnabled(enabled);
    for (QAbstractButton* button : rgWhere_->buttons())
        button->setEnabled(enabled);
    followWhere();
}

void TfFind::browse() {
    const QString folder = chooseFolder_(this, eMask_->text());
    if (!folder.isEmpty())
        eMask_->setText(folder);
}

// Reads widgets and asks the host, so it must run on the GUI thread, before the worker starts.
// Just the fields of the chosen scope are filled in; without a project folder callback that folder
// is empty.
FindRequest TfFind::request() const {
    FindRequest request;
    request.options = {FromQString(eFind_->text()), cbCase_->isChecked(), cbWhole_->isChecked()};
    switch (rgWhere_->checkedId()) {
    case WhereOpenFiles:
        request.scope = FindScope::OpenFiles;
        request.openFiles = host_.openPagePaths();
        break;
    case WhereFolders:
        request.scope = FindScope::Folder;
        request.folder = PathFromQString(eMask_->text());
        request.subFolders = cbSubDir_->isChecked();
        break;
    default:
        request.scope = FindScope::ProjectFolder;
        request.projectFolder = projectFolder_ ? projectFolder_() : std::string();
        break;
    }
    return request;
}

void TfFind::startSearch() {
    if (searching())
        return;
    if (eFind_->text().isEmpty()) {
        QApplication::beep();
        ShowPlainMessage("Enter text to find");
        return;
    }
    // The host is made ready before the thread can post its first entries. The stop flag is
    // cleared because finishSearch() leaves it raised, and a raised flag would tell the new search
    // to stop.
    host_.beginResults();
    ClearStopRequest();
    FindRequest search = request();
    worker_.reset(QThread::create([this, search = std::move(search)] {
        QueuedSink sink(
            this,
            [this](FindCounters counters) {
                lFound_->setText(FromUtf8View(FoundProgressText(counters)));
            },
            [this](const std::vector<std::string>& entries) { host_.addResults(entries); });
        FindInFiles(search, StopRequested, sink);
    }));
    // Emitted in the worker thread, so the slot is queued to this dialog behind the progress and
    // result calls posted earlier. That order lets the last entries reach the host before
    // endResults(). Connect before start(), or a short search could finish unnoticed.
    connect(worker_.get(), &QThread::finished, this, &TfFind::finishSearch);
    // Comes after worker_ is set, so that followWhere() sees a search in progress and disables the
    // folder controls too.
    enableControls(false);
    if (busy_)
        busy_(true);
    worker_->start();
}

void TfFind::finishSearch() {
    // The finished signal of the thread is still being delivered.
    QThread* worker = worker_.release();
    // The signal is emitted shortly before the thread really ends. With worker_ already released,
    // searching() is false from here on, which enableControls() below needs in order to bring the
    // folder controls back.
    worker->wait();
    worker->deleteLater();
    host_.endResults();
    if (busy_)
        busy_(false);
    RequestStop();
    enableControls(true);
    // Nothing but reject() sets cancelled_, and showEvent() clears it, so a cancelled search does
    // not affect the result of the next one.
    done(cancelled_ ? Rejected : Accepted);
}

// During a search Cancel, Escape and the close box ask the worker to stop; the dialog
// closes once it has.
void TfFind::reject() {
    if (!searching()) {
        QDialog::reject();
        return;
    }
    // The dialog stays open for now; finishSearch() closes it through done(), which does not come
    // back through reject().
    cancelled_ = true;
    RequestStop();
}

} // namespace quillane::ui
