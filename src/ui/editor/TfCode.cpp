// The editor window's frame: its layout, the page menu and its keys, the status panels and
// the enabled commands.
#include "ui/editor/TfCode.h"

#include "ui/editor/CodeSearch.h"
#include "ui/editor/QtEditorClipboard.h"
#include "ui/editor/TEditor.h"
#include "ui/shell/Text.h"
#include "ui/shell/TfMain.h"
#include "ui/shell/Utf8.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quillane::ui {

namespace {

// Builds the editor window around a tab widget of pages above an error panel, and keeps the
// commands in step with the active page. Page actions are registered by name first and connected
// afterwards; keys, the popup menu and the main window's edit commands all end in those same
// actions. Most of them run on the active editor, then repaint it and recompute which commands are
// enabled. That recomputation also runs whenever the event loop is about to sleep, together with
// the status panels, so a state change made elsewhere still shows up.
constexpr int SplitterMinimum = 6;

// The page menu's items that MenuEnable switches, and the main window's twins.
struct EnabledItem {
    PageCommand command;
    const char* pageAction; // null when the page menu has no such item
    // Empty for items that only the page menu offers.
    std::optional<MainCommand> mainCommand;
};
// A command may have only one row. MenuEnable remembers the last state by command, so a second row
// for the same command would look unchanged and its action would never be switched.
constexpr EnabledItem EnabledItems[] = {
    {PageCommand::Save, nullptr, MainCommand::SaveFile},
    {PageCommand::SaveAs, nullptr, MainCommand::SaveFileAs},
    {PageCommand::Undo, "mUndo", MainCommand::Undo},
    {PageCommand::Cut, "mCut", MainCommand::Cut},
    {PageCommand::Copy, "mCopy", MainCommand::Copy},
    {PageCommand::Paste, "mPaste", MainCommand::Paste},
    {PageCommand::Delete, "mDelete", MainCommand::Delete},
    {PageCommand::SelectAll, "mSelectAll", MainCommand::SelectAll},
    {PageCommand::Find, "mFind", MainCommand::Find},
    {PageCommand::Replace, "mReplace", MainCommand::Replace},
    {PageCommand::SearchAgain, "mSearchAgain", MainCommand::SearchAgain},
    {PageCommand::ClosePage, "mClosePage", std::nullopt},
    {PageCommand::OpenFileAtCursor, "mOpenAtCursor", std::nullopt},
    {PageCommand::NextError, "mNextError", std::nullopt},
    {PageCommand::PreviousError, "mPreviousError", std::nullopt},
};

// Created at the first call and shared by cut, copy and paste from then on.
QtEditorClipboard& Clipboard() {
    static QtEditorClipboard clipboard;
    return clipboard;
}

} // namespace

// The order matters: buildErrorPanel creates the panel that the splitter takes, and buildPageMenu
// registers the actions that connectPageActions looks up. The widgets made without a parent get
// one from the splitter and the layout, which then own them.
TfCode::TfCode(QWidget* parent) : QWidget(parent) {
    setObjectName("fCode");
    setWindowTitle("Editor");
    cPages_ = new QTabWidget;
    cPages_->setObjectName("cPages");
    cPages_->setFocusPolicy(Qt::NoFocus);
    cPages_->setContextMenuPolicy(Qt::CustomContextMenu);
    buildErrorPanel();
    splitter_ = new QSplitter(Qt::Vertical);
    splitter_->addWidget(cPages_);
    splitter_->addWidget(errorPanel_);
    splitter_->setChildrenCollapsible(false);
    // Extra height goes to the pages, while the error panel keeps its own.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);
    buildPageMenu();
    connectPageActions();
    connectTools();
    connect(cPages_, &QTabWidget::currentChanged, this, [this] { cPageChange(); });
    connect(cPages_, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        // Brings the items up to date before they are shown, without waiting for the next idle
        // moment.
        MenuEnable();
        pmPages_->popup(cPages_->mapToGlobal(point));
    });
    setErrorPanelHeight(ErrorPanelClosedHeight);
    resize(600, 400);
    // The status panels follow the active page whenever the program is idle.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        idle_ = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                        [this] { UpdateStatus(); });
}

// QObject's own destructor would cut the connection only after this class's members are gone, so
// it is cut here, while UpdateStatus could still run.
TfCode::~TfCode() {
    disconnect(idle_);
}

void TfCode::buildErrorPanel() {
    errorPanel_ = new QTabWidget;
    errorPanel_->setObjectName("tcErrors");
    // A set minimum lets the splitter close the panel below its tab bar's height.
    errorPanel_->setMinimumHeight(1);
    lError_ = new QListWidget;
    lError_->setObjectName("lError");
    lError_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Enter and Ctrl+Enter are caught in eventFilter before the list handles them itself.
    lError_->installEventFilter(this);
    errorPanel_->addTab(lError_, "Messages");
    pmErrors_ = new QMenu(this);
    mGoto_ = pmErrors_->addAction("&Go to");
    mGoto_->setObjectName("mGoto");
    // The key is the list's own (see eventFilter), so the menu only names it: as a shortcut
    // it would reach the editor pages too.
    mGotoEntryLine_ = pmErrors_->addAction("Go to &Line\tCtrl+Enter");
    mGotoEntryLine_->setObjectName("mGotoEntryLine");
    pmErrors_->addSeparator();
    QAction* clear = pmErrors_->addAction("&Clear");
    clear->setObjectName("mClear");
    QAction* clearAll = pmErrors_->addAction("Clear &All");
    clearAll->setObjectName("mClearAll");
    connect(mGoto_, &QAction::triggered, this, [this] { openSelectedEntry(); });
    connect(mGotoEntryLine_, &QAction::triggered, this, [this] { gotoSelectedError(); });
    // Whether an entry can be followed depends on the selection and the project folder, so it is
    // worked out each time the menu opens.
    connect(pmErrors_, &QMenu::aboutToShow, this, [this] { updateErrorMenu(); });
    connect(clear, &QAction::triggered, this, [this] { clearSelectedEntry(); });
    // MenuEnable is not called here; the next idle UpdateStatus notices that the list is empty.
    connect(clearAll, &QAction::triggered, this, [this] { lError_->clear(); });
    connect(lError_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { pmErrors_->popup(lError_->mapToGlobal(point)); });
    connect(lError_, &QListWidget::itemDoubleClicked, this, [this] { openSelectedEntry(); });
}

// Creates an action owned by the window, puts it in the given menu or submenu and registers it
// under its name. An empty shortcut string means no key; the pointer itself must not be null, as
// its first character is read.
QAction* TfCode::addPageAction(QMenu* menu, const char* name, const char* caption,
                               const char* shortcut) {
    auto* action = new QAction(FromUtf8View(caption), this);
    action->setObjectName(name);
    if (*shortcut != '\0')
        action->setShortcut(QKeySequence(FromUtf8View(shortcut)));
    // The window dispatches these keys itself (see event()), so that they win over the main
    // window's own shortcuts while the focus is in here, and are never ambiguous.
    action->setShortcutContext(Qt::WidgetShortcut);
    menu->addAction(action);
    // Names have to be unique: emplace keeps the first action under a name, so a second one would
    // appear in the menu but could not be found by pageAction.
    pageActions_.emplace(name, action);
    return action;
}

// The object names given here are lookup keys in connectPageActions, EnabledItems and
// routeMainCommands, so renaming one means changing it there too. Items in submenus share the same
// map as those at the top level.
void TfCode::buildPageMenu() {
    pmPages_ = new QMenu(this);
    pmPages_->setObjectName("pmPages");
    QMenu* m = pmPages_;
    addPageAction(m, "mSourceHeader", "Open Source/Header File", "Shift+F6");
    addPageAction(m, "mClosePage", "&Close Page", "Shift+F4");
    addPageAction(m, "mOpenAtCursor", "&Open File At Cursor", "Ctrl+O");
    addPageAction(m, "mNewEditWindow", "&New Edit Window", "");
    m->addSeparator();
    addPageAction(m, "mCopy", "&Copy", "Ctrl+C");
    addPageAction(m, "mPaste", "&Paste", "Ctrl+V");
    addPageAction(m, "mUndo", "&Undo", "Ctrl+Z");
    addPageAction(m, "mCut", "Cu&t", "Ctrl+X");
    addPageAction(m, "mDelete", "&Delete", "");
    addPageAction(m, "mSelectAll", "Select All", "Ctrl+A");
    m->addSeparator();
    QMenu* bookmarks = m->addMenu("&Bookmarks");
    addPageAction(bookmarks, "mToggleBookmark", "&Toggle Bookmarks", "Ctrl+M");
    addPageAction(bookmarks, "mNextBookmark", "&Next Bookmark", "Ctrl+B");
    addPageAction(bookmarks, "mPreviousBookmark", "&Previous Bookmark", "Ctrl+H");
    bookmarks->addSeparator();
    addPageAction(bookmarks, "mClearBookmarks", "&Clear all Bookmarks", "");
    QMenu* find = m->addMenu("&Find / Replace");
    addPageAction(find, "mFind", "&Find...", "Ctrl+F");
    addPageAction(find, "mSearchAgain", "&Search Again", "Ctrl+L");
    addPageAction(find, "mReplace", "R&eplace...", "Ctrl+R");
    addPageAction(find, "mFindInFiles", "Find &in Files", "Ctrl+I");
    QMenu* errors = m->addMenu("&Trace Errors");
    addPageAction(errors, "mNextError", "Next &Error", "Ctrl+E");
    addPageAction(errors, "mPreviousError", "Previous E&rror", "Shift+Ctrl+E");
    addPageAction(m, "mGotoLine", "&Go to Line...", "Ctrl+G");
    QMenu* pages = m->addMenu("&Editor File");
    addPageAction(pages, "mNextPage", "&Next", "Ctrl+W");
    addPageAction(pages, "mPreviousPage", "&Previous", "Ctrl+Q");
    m->addSeparator();
    addPageAction(m, "mContentsHelp", "Contents &Help", "Ctrl+F1");
    m->addSeparator();
    addPageAction(m, "mPrint", "&Print", "");
}

void TfCode::connectPageActions() {
    // The name must already be registered, because pageAction gives null for an unknown one and
    // there would be nothing to connect.
    const auto on = [this](const char* name, std::function<void()> command) {
        connect(pageAction(name), &QAction::triggered, this, std::move(command));
    };
    on("mSourceHeader", [this] { SwitchSourceHeader(); });
    on("mClosePage", [this] { ClosePage(); });
    on("mOpenAtCursor", [this] { OpenFileAtCursor(); });
    on("mNewEditWindow", [this] { OpenFile(nullptr, {}); });
    on("mCopy", [this] { withActive([](TEditor& e) { e.model().CopyToClipboard(Clipboard()); }); });
    on("mPaste",
       [this] { withActive([](TEditor& e) { e.model().PasteFromClipboard(Clipboard()); }); });
    on("mUndo", [this] { withActive([](TEditor& e) { e.model().Undo(); }); });
    on("mCut", [this] {
        withActive([](TEditor& e) {
            // The copy comes first, since the deletion takes away the selection it reads.
            e.model().CopyToClipboard(Clipboard());
            e.model().DeleteSelection();
        });
    });
    on("mDelete", [this] { withActive([](TEditor& e) { e.model().DeleteSelection(); }); });
    on("mSelectAll", [this] { withActive([](TEditor& e) { e.model().SelectAll(); }); });
    on("mToggleBookmark", [this] { withActive([](TEditor& e) { e.model().ToggleBookmark(); }); });
    on("mNextBookmark", [this] { withActive([](TEditor& e) { e.model().NextBookmark(); }); });
    on("mPreviousBookmark",
       [this] { withActive([](TEditor& e) { e.model().PreviousBookmark(); }); });
    on("mClearBookmarks", [this] { withActive([](TEditor& e) { e.model().ClearBookmarks(); }); });
    on("mNextError", [this] { NextError(); });
    on("mPreviousError", [this] { PreviousError(); });
    on("mGotoLine", [this] { GotoLine(); });
    on("mNextPage", [this] { NextPage(true); });
    on("mPreviousPage", [this] { NextPage(false); });
}

// Keeps plain pointers to the main window and its desktop services and leaves handlers there that
// capture this window, so neither side may use the other after it is destroyed.
void TfCode::attach(TfMain& main) {
    main_ = &main;
    desktop_ = &main.desktop();
    routeMainCommands(main);
    MenuEnable();
}

// New, Save and Save As have no page menu item and call the methods directly. The edit and search
// commands trigger the page action instead, so the menu item and the main window's command run the
// same code.
void TfCode::routeMainCommands(TfMain& main) {
    main.setCommandHandler(MainCommand::NewFile, [this](int) { OpenFile(nullptr, {}); });
    main.setCommandHandler(MainCommand::SaveFile, [this](int) {
        if (const auto slot = activeSlot())
            SaveFile(*slot);
    });
    main.setCommandHandler(MainCommand::SaveFileAs, [this](int) { SaveFileAs(); });
    for (const char* name : {"mUndo", "mCut", "mCopy", "mPaste", "mDelete", "mSelectAll", "mFind",
                             "mSearchAgain", "mReplace"}) {
        // A name in the list above needs a row with a main command, because the optional is
        // dereferenced without a test. The handler may keep the name pointer, as it refers to a
        // string literal.
        for (const EnabledItem& item : EnabledItems)
            if (item.pageAction && std::string_view(item.pageAction) == name)
                main.setCommandHandler(*item.mainCommand,
                                       [this, name](int) { pageAction(name)->trigger(); });
    }
}

// Null for an unknown name. The map's transparent comparison allows the lookup without building a
// string.
QAction* TfCode::pageAction(std::string_view objectName) const {
    const auto found = pageActions_.find(objectName);
    return found == pageActions_.end() ? nullptr : found->second;
}

// Does nothing without an active page. Otherwise the repaint and the new command states follow the
// command, so callers only have to change the model.
void TfCode::withActive(const std::function<void(TEditor&)>& command) {
    if (TEditor* editor = activeEditor()) {
        command(*editor);
        editor->refresh();
        MenuEnable();
    }
}

void TfCode::applySettings(const Settings& settings) {
    // The copy is kept because OpenFile gives these settings to pages opened later.
    settings_ = settings;
    // search_ must exist by now; it is used without a test.
    search_->setSearchTextAtCursor(settings.editor.findText);
    for (std::size_t slot = 0; slot < CodeSlotCount; ++slot)
        if (slots_[slot].used)
            editors_[slot]->applySettings(settings.editor);
}

// Finds the slot by comparing widgets, because a tab's index is not its slot: with slots 0 and 4
// in use, the tab at index 1 is slot 4. The result is empty without a page, or when the current
// widget belongs to no used slot.
std::optional<std::size_t> TfCode::activeSlot() const {
    const QWidget* page = cPages_->currentWidget();
    if (!page)
        return std::nullopt;
    for (std::size_t slot = 0; slot < CodeSlotCount; ++slot)
        if (slots_[slot].used && editors_[slot] == page)
            return slot;
    return std::nullopt;
}

TEditor* TfCode::activeEditor() const {
    const auto slot = activeSlot();
    return slot ? editors_[*slot] : nullptr;
}

// Gathers the state of the list and the active page, lets the core decide which commands are
// enabled, and passes on only the differences. Without a page, the page fields keep their defaults
// and only the error entries count. It is cheap enough to be called after every command and at
// idle.
void TfCode::MenuEnable() {
    PageMenuState state;
    state.errorEntries = lError_->count() > 0;
    if (const TEditor* editor = activeEditor()) {
        const TextModel& model = editor->model();
        state.hasPage = true;
        state.modified = model.modified();
        state.undoable = model.undoRecord().kind != UndoKind::None;
        state.selection = model.hasSelection();
        // Without the callback the text counts as not set, which keeps Search Again off.
        state.findTextSet = searchAgainAvailable_ && searchAgainAvailable_();
    }
    // The qualifier picks the core's free function; the bare name would find this method.
    const std::set<PageCommand> enabled = quillane::MenuEnable(state);
    for (const EnabledItem& item : EnabledItems) {
        const bool on = enabled.contains(item.command);
        const auto known = enabled_.find(item.command);
        // A command not seen before has no entry yet, so its state is passed on whatever it is.
        if (known != enabled_.end() && known->second == on)
            continue;
        enabled_[item.command] = on;
        if (item.pageAction)
            pageAction(item.pageAction)->setEnabled(on);
        if (item.mainCommand && main_)
            main_->setEditorCommandEnabled(*item.mainCommand, on);
    }
}

void TfCode::UpdateStatus() {
    // A call that arrives while another is still running, for instance through an event loop
    // started by a setter, returns at once.
    if (updatingStatus_)
        return;
    updatingStatus_ = true;
    MenuEnable();
    if (main_) {
        StatusTexts texts;
        if (const TEditor* editor = activeEditor()) {
            const TextModel& model = editor->model();
            texts = EditorStatusTexts(model.caretTextColumn(), model.caretLine(),
                                      model.insertMode(), model.modified());
        }
        // The order is that of the main window's panels: 0 position, 1 mode, 2 modified.
        const std::array<const std::string*, 3> panels = {&texts.position, &texts.mode,
                                                          &texts.modified};
        for (int panel = 0; panel < 3; ++panel) {
            const QString text = FromUtf8View(*panels[static_cast<std::size_t>(panel)]);
            // Unchanged texts are not set again: setting them would wake the idle loop.
            if (main_->statusText(panel) != text)
                main_->setStatusText(panel, text);
        }
    }
    updatingStatus_ = false;
}

// Finds the action whose shortcut equals the pressed combination. The keypad flag is removed
// first, so a key counts the same on the keypad; actions without a shortcut never match.
QAction* TfCode::pageShortcutAction(const QKeyEvent& key) const {
    const QKeySequence pressed(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (const auto& [name, action] : pageActions_)
        if (!action->shortcut().isEmpty() && action->shortcut() == pressed)
            return action;
    return nullptr;
}

bool TfCode::event(QEvent* event) {
    // The page menu's keys are taken before the main window's shortcuts see them; the key
    // press that follows comes here unless the focused control handles it itself.
    if (event->type() == QEvent::ShortcutOverride &&
        pageShortcutAction(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TfCode::keyPressEvent(QKeyEvent* event) {
    QAction* action = pageShortcutAction(*event);
    if (!action) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Accepted even when the action turns out to be disabled, so the key does not travel on to a
    // parent widget.
    event->accept();
    // The states may date from before the last edit, so they are refreshed before the enabled
    // test.
    MenuEnable();
    if (action->isEnabled())
        action->trigger();
}

// Enter opens the selected entry, and with Ctrl held goes straight to its line. Returning true
// keeps the list from handling the key as well.
bool TfCode::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lError_ && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter) {
            if (press->modifiers() & Qt::ControlModifier)
                gotoSelectedError();
            else
                openSelectedEntry();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Only modified pages are asked about and closed; one page kept by the user keeps the window open.
void TfCode::closeEvent(QCloseEvent* event) {
    if (CloseModifiedPages())
        event->accept();
    else
        event->ignore();
}

void TfCode::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Applies the remembered height again, so that the pages take up the change in size.
    setErrorPanelHeight(panelHeight_);
}

// Gives the panel its height and the pages the rest, but at least SplitterMinimum: of 400, a
// height of 100 leaves 300, while of 90 the difference of -10 becomes 6. A height of 0 hides the
// panel.
void TfCode::setErrorPanelHeight(int height) {
    panelHeight_ = height;
    const int total = splitter_->height();
    splitter_->setSizes({std::max(SplitterMinimum, total - height), height});
    errorPanel_->setVisible(height > 0);
}

} // namespace quillane::ui
