/*
 * Edits a copy of the settings on tabbed pages and writes it to the file on OK or Apply. Loading
 * takes the running values as the base copy and hands it to the pages; collecting starts from that
 * copy and lets each page store its part over it. After a successful save the program reads the
 * file again and the pages are reloaded from the result. The services current, loadSettings and
 * report are called without a test and must be set, while applyAtOnce and hidden may be empty.
 */
#include "ui/shell/TfSetup.h"

#include "ui/shell/SetupPages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quillane::ui {

namespace {
// A tab of the dialog: the page's heading above the page.
QWidget* headedSheet(const char* heading) {
    // Made without a parent; addTab later hands it to the tab widget.
    auto* sheet = new QWidget;
    auto* layout = new QVBoxLayout(sheet);
    auto* title = new QLabel(heading, sheet);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    return sheet;
}
} // namespace

TfSetup::TfSetup(SetupContext context, SetupServices services, QWidget* parent)
    : QDialog(parent), context_(std::move(context)), services_(std::move(services)) {
    setObjectName("fSetup");
    setWindowTitle("Environment Options");
    setModal(true);
    resize(637, 403);
    // Set before the pages are created, because they receive this context. The callback walks
    // every page, so it may be called only once all of them exist.
    context_.edited = [this] { return edited(); };

    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    for (std::size_t k = 0; k < SetupPageKinds.size(); ++k) {
        const SetupPageKind& kind = SetupPageKinds[k];
        QWidget* sheet = headedSheet(kind.heading);
        SetupPage* page = kind.create(context_, sheet);
        sheet->layout()->addWidget(page);
        pageWidgets_[k] = page;
        // The Apply button is made further down, so a page must not signal a change before the
        // constructor is done.
        connect(page, &SetupPage::changed, this, [this] { bApply_->setEnabled(true); });
        connect(page, &SetupPage::changedAtOnce, this, [this] {
            bApply_->setEnabled(true);
            if (services_.applyAtOnce)
                services_.applyAtOnce(edited());
        });
        pages_->addTab(sheet, kind.caption);
    }
    // Connected after the tabs are added, since adding the first one already changes the current
    // index, when no page has been loaded. The index is -1 when there is no tab.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0)
            page(index)->shown();
    });

    auto* bOK = new QPushButton("&OK", this);
    bOK->setObjectName("bOK");
    bOK->setDefault(true);
    auto* bCancel = new QPushButton("&Cancel", this);
    bCancel->setObjectName("bCancel");
    bApply_ = new QPushButton("&Apply", this);
    bApply_->setObjectName("bApply");
    connect(bOK, &QPushButton::clicked, this, &TfSetup::ok);
    connect(bCancel, &QPushButton::clicked, this, &TfSetup::cancel);
    connect(bApply_, &QPushButton::clicked, this, &TfSetup::apply);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOK);
    buttons->addWidget(bCancel);
    buttons->addWidget(bApply_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
}

int TfSetup::exec() {
    loadPages();
    return QDialog::exec();
}

void TfSetup::loadPages() {
    shown_ = services_.current();
    for (SetupPage* page : pageWidgets_)
        page->load(shown_);
    // The previews of the page in front read every other page, now that all are loaded.
    page(pages_->currentIndex())->shown();
    // Comes last, as a change signalled by a page during loading would enable the button again.
    bApply_->setEnabled(false);
}

Settings TfSetup::collect(IntegerFieldTexts& texts) const {
    Settings settings = shown_;
    // Starts from the texts of the shown values, so an integer field that no page stores still has
    // its text.
    texts = IntegerFieldTextsOf(shown_);
    for (const SetupPage* page : pageWidgets_)
        page->store(settings, texts);
    return settings;
}

Settings TfSetup::edited() const {
    IntegerFieldTexts texts;
    return collect(texts);
}

bool TfSetup::apply() {
    IntegerFieldTexts texts;
    const Settings settings = collect(texts);
    const SettingsSaveResult result = SaveSettings(*context_.file, settings, texts);
    // A refused field is reported and brought to the front; the base copy and the pages keep what
    // the user typed.
    if (result.invalidField) {
        services_.report(InvalidIntegerMessage(result.invalidText, *result.invalidField));
        showField(*result.invalidField);
        return false;
    }
    if (!result.write.ok) {
        services_.report(result.write.error);
        return false;
    }
    // Must run before loadPages, which takes its values from services_.current.
    services_.loadSettings();
    // The pages show what was read back, as the program now runs with it.
    loadPages();
    return true;
}

void TfSetup::ok() {
    // A failed apply leaves the dialog open for correction.
    if (apply())
        accept();
}

void TfSetup::cancel() {
    reject();
}

void TfSetup::reject() {
    // Reading the file again replaces values that took effect before Apply. Cancel, Esc and the
    // close button all pass here, but accept does not.
    services_.loadSettings();
    bApply_->setEnabled(false);
    QDialog::reject();
}

void TfSetup::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Runs however the dialog was closed, after OK as well as after Cancel.
    if (services_.hidden)
        services_.hidden();
}

void TfSetup::showField(IntegerSetting field) {
    for (int index = 0; index < pages_->count(); ++index) {
        // The search covers all descendants by object name, and the first page with a match wins.
        // If none has it, nothing changes.
        auto* control = page(index)->findChild<QLineEdit*>(IntegerSettingControl(field));
        if (!control)
            continue;
        // The page comes to the front first, because a control on a hidden page cannot take the
        // focus yet.
        pages_->setCurrentIndex(index);
        control->setFocus();
        control->selectAll();
        return;
    }
}

} // namespace quillane::ui
