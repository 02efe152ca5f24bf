// The main window's menus, tool bar bands and status bar, built from the command table.
#include "core/project/RecentLists.h"
#include "ui/shell/BusyPanel.h"
#include "ui/shell/Text.h"
#include "ui/shell/TfMain.h"
#include "ui/shell/ToolIcons.h"
#include "ui/shell/Utf8.h"

#include <QActionGroup>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace quillane::ui {

namespace {
constexpr int ReadoutWidth = 90;

// The name is the bar's title and, after "tb", its object name: Controls gives tbControls. A band
// without a case counts as Standard.
const char* bandName(ToolBand band) {
    switch (band) {
    case ToolBand::Controls:
        return "Controls";
    case ToolBand::Position:
        return "Position";
    case ToolBand::Setup:
        return "Setup";
    default:
        return "Standard";
    }
}
} // namespace

// The top-level menus are made first, in the order of their captions, then one pass adds the
// entries in table order. An entry that names an unknown menu makes menus_.at throw.
void TfMain::buildMenus() {
    for (std::string_view caption : MainMenuCaptions()) {
        QMenu* menu = menuBar()->addMenu(FromUtf8View(caption));
        menus_.emplace(std::string(caption), menu);
    }
    // An action group is exclusive by default, so checking one zoom level unchecks the one before.
    auto* zoomGroup = new QActionGroup(this);
    for (const MainCommandEntry& entry : MainCommandTable()) {
        // Such an entry still gets its action, which buildToolBars can put on a band and action()
        // can find by name.
        if (entry.menu.empty()) {
            createAction(entry);
            continue;
        }
        QMenu* menu = menus_.at(std::string(entry.menu));
        if (!entry.submenu.empty()) {
            // Joining both captions with a slash keeps submenus of the same caption in different
            // menus apart. The first entry that names a submenu creates it.
            const std::string key = std::string(entry.menu) + "/" + std::string(entry.submenu);
            auto found = menus_.find(key);
            if (found == menus_.end())
                found = menus_.emplace(key, menu->addMenu(FromUtf8View(entry.submenu))).first;
            menu = found->second;
        }
        if (entry.command == MainCommand::Separator) {
            menu->addSeparator();
            continue;
        }
        if (entry.command == MainCommand::Reopen) {
            mReopen_ = menu->addMenu(FromUtf8View(entry.caption));
            mReopen_->setObjectName(FromUtf8View(entry.name));
            // Filled as its parent opens: an empty submenu would open as a window of no
            // size, which stays open on X11, so it could never fill itself again.
            connect(menu, &QMenu::aboutToShow, this, &TfMain::fillReopenMenu);
            // The submenu's own action is recorded so that updateCommands can grey it out. It
            // doesn't come from createAction, so it isn't connected to runCommand.
            actions_.emplace_back(&entry, mReopen_->menuAction());
            continue;
        }
        QAction* action = createAction(entry);
        if (entry.command == MainCommand::Zoom)
            zoomGroup->addAction(action);
        menu->addAction(action);
    }
    mWindow_ = menus_.at("&Window");
    connect(mWindow_, &QMenu::aboutToShow, this, &TfMain::fillWindowMenu);
}

// Makes the action shared by menu, tool bar and shortcut and records it in actions_. Both the
// connection and actions_ refer to the entry itself, so the command table must outlive the window
// and its entries must not move.
QAction* TfMain::createAction(const MainCommandEntry& entry) {
    auto* action = new QAction(
        entry.caption.empty() ? FromUtf8View(entry.hint) : FromUtf8View(entry.caption), this);
    action->setObjectName(FromUtf8View(entry.name));
    if (!entry.shortcut.empty())
        action->setShortcut(QKeySequence(FromUtf8View(entry.shortcut)));
    if (!entry.hint.empty())
        action->setToolTip(FromUtf8View(entry.hint));
    action->setIcon(ToolIconFor(entry));
    action->setCheckable(entry.checkable);
    // Hidden until setUserTools supplies a program for it.
    if (entry.command == MainCommand::UserTool)
        action->setVisible(false);
    connect(action, &QAction::triggered, this, [this, &entry] { runCommand(entry); });
    actions_.emplace_back(&entry, action);
    return action;
}

void TfMain::buildToolBars() {
    for (ToolBand band :
         {ToolBand::Standard, ToolBand::Controls, ToolBand::Position, ToolBand::Setup}) {
        QToolBar* bar = addToolBar(bandName(band));
        bar->setObjectName(QString("tb") + bandName(band));
        bar->setIconSize(QSize(ToolIconSize, ToolIconSize));
        if (band == ToolBand::Position) {
            // positionReadouts_ has three slots, so there must be no more than three hints.
            const auto hints = PositionReadoutHints();
            for (std::size_t i = 0; i < hints.size(); ++i) {
                auto* readout = new QLabel(bar);
                readout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                readout->setFixedWidth(ReadoutWidth);
                readout->setAlignment(Qt::AlignCenter);
                readout->setToolTip(FromUtf8View(hints[i]));
                bar->addWidget(readout);
                positionReadouts_[i] = readout;
            }
        }
        // A matching band isn't enough: an entry without a hint gets no button. Buttons keep the
        // order of the table, since actions_ was filled in that order.
        for (const auto& [entry, action] : actions_)
            if (entry->band == band && !entry->hint.empty())
                bar->addAction(action);
        bands_.push_back(bar);
        // The first band is a row of its own; the narrower ones share the second.
        if (band == ToolBand::Standard)
            addToolBarBreak();
    }
}

void TfMain::buildStatusBar() {
    for (std::size_t i = 0; i < StatusPanelTable.size(); ++i) {
        QWidget* panel = nullptr;
        if (static_cast<int>(i) == ProgressPanel) {
            busyPanel_ = new BusyPanel(busy_, statusBar());
            panel = busyPanel_;
        } else {
            auto* label = new QLabel(statusBar());
            label->setFixedWidth(StatusPanelTable[i].width);
            label->setAlignment(StatusPanelTable[i].centred ? Qt::AlignCenter
                                                            : Qt::AlignLeft | Qt::AlignVCenter);
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            panel = label;
        }
        panel->setObjectName(QString("sbPanel%1").arg(i));
        statusBar()->addWidget(panel);
        // The busy panel takes a slot too, so a panel number means the same in this array and in
        // StatusPanelTable.
        statusPanels_[i] = panel;
    }
    // The product text may be wider than its panel; the bar may grow for it.
    statusPanels_[ProductPanel]->setMinimumWidth(StatusPanelTable[ProductPanel].width);
    // setFixedWidth had set both limits to the same width, so the upper one must be lifted before
    // the panel can grow.
    statusPanels_[ProductPanel]->setMaximumWidth(QWIDGETSIZE_MAX);
    statusMessage_ = new QLabel(statusBar());
    statusMessage_->setObjectName("sbMessage");
    statusMessage_->setMinimumWidth(0);
    // The stretch of 1 gives the message the width left over by the panels, which are added
    // without stretch.
    statusBar()->addWidget(statusMessage_, 1);
}

void TfMain::setStatusMessage(const QString& text) {
    statusMessage_->setText(text);
    // A long message may not fit in the bar, so the tool tip repeats it.
    statusMessage_->setToolTip(text);
}

QString TfMain::statusMessage() const {
    return statusMessage_->text();
}

void TfMain::fillReopenMenu() {
    // Clearing also deletes the earlier entries, because the menu owns them.
    mReopen_->clear();
    const std::vector<std::string> entries = services_.reopenLists
                                                 ? ReopenMenuEntries(services_.reopenLists())
                                                 : std::vector<std::string>();
    for (const std::string& path : entries) {
        // An empty string in the list stands for a separator.
        if (path.empty()) {
            mReopen_->addSeparator();
            continue;
        }
        QAction* action = mReopen_->addAction(PathToQString(path));
        // The path is copied because the list is gone when the entry is clicked. The service is
        // picked only then, so a later setServices also holds for entries already in the menu.
        connect(action, &QAction::triggered, this, [this, path] {
            const auto& open =
                IsProjectEntry(path) ? services_.openProject : services_.openFileInEditor;
            if (open)
                open(path);
        });
    }
    // canRun depends on whether this menu is empty, so the enabled state is worked out again.
    updateCommands();
}

void TfMain::fillWindowMenu() {
    // Only the entries added by the previous call are taken out; the fixed commands of the menu
    // stay.
    for (QAction* action : windowListActions_)
        mWindow_->removeAction(action);
    qDeleteAll(windowListActions_);
    windowListActions_.clear();
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
    if (windows.isEmpty())
        return;
    windowListActions_ << mWindow_->addSeparator();
    for (QMdiSubWindow* window : windows) {
        // A hidden window, such as a closed standard one, is left out, while a minimised one stays
        // listed so that it can be reached.
        if (!window->isVisible() && !window->isMinimized())
            continue;
        QAction* action = mWindow_->addAction(window->windowTitle());
        action->setCheckable(true);
        action->setChecked(window == mdi_->activeSubWindow());
        // The window may be destroyed while its entry still exists; the QPointer is then null and
        // the click does nothing.
        connect(action, &QAction::triggered, this, [this, window = QPointer(window)] {
            if (window)
                mdi_->setActiveSubWindow(window);
        });
        windowListActions_ << action;
    }
}

void TfMain::setToolBarShown(bool shown) {
    for (QToolBar* band : bands_)
        band->setVisible(shown);
    // setChecked doesn't emit triggered, so this can't lead back into runCommand. The name must be
    // in the command table, since action() returns null for an unknown one.
    action("mToolBar")->setChecked(shown);
}

void TfMain::setStatusBarShown(bool shown) {
    statusBar()->setVisible(shown);
    action("mStatusBar")->setChecked(shown);
}

void TfMain::setUserTools(const std::vector<UserTool>& tools) {
    // Paths and items are reset first, so a tool missing from the new list disappears. The number
    // links the parts: tool 2 stores its path under 2 and shows the entry whose argument is 2, and
    // runBuiltIn looks up 2 when it is chosen.
    userToolPaths_.clear();
    for (const auto& [entry, action] : actions_)
        if (entry->command == MainCommand::UserTool)
            action->setVisible(false);
    for (const UserTool& tool : VisibleUserTools(tools)) {
        userToolPaths_[tool.number] = tool.path;
        for (const auto& [entry, action] : actions_)
            if (entry->command == MainCommand::UserTool && entry->argument == tool.number) {
                action->setText(QString::fromStdString(tool.caption));
                action->setVisible(true);
            }
    }
}

// A panel number outside the table makes at() throw, a negative one too, as the cast turns it into
// a huge index. A panel that isn't a label is ignored.
void TfMain::setStatusText(int panel, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(statusPanels_.at(static_cast<std::size_t>(panel))))
        label->setText(text);
}

QString TfMain::statusText(int panel) const {
    auto* label = qobject_cast<QLabel*>(statusPanels_.at(static_cast<std::size_t>(panel)));
    return label ? label->text() : QString();
}

void TfMain::setPositionReadout(int index, const QString& text) {
    positionReadouts_.at(static_cast<std::size_t>(index))->setText(text);
}

QAction* TfMain::action(std::string_view name) const {
    for (const auto& [entry, action] : actions_)
        if (entry->name == name)
            return action;
    return nullptr;
}

// A submenu is found by its joined key, the menu's caption, a slash and its own. An unknown
// caption gives null.
QMenu* TfMain::menu(std::string_view caption) const {
    auto found = menus_.find(caption);
    return found == menus_.end() ? nullptr : found->second;
}

} // namespace quillane::ui
