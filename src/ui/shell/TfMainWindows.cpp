// The main window's child windows: their kinds, zoom sizing and arrangement.
#include "core/shell/WindowPositions.h"
#include "ui/shell/TfMain.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace quillane::ui {

namespace {
// The property under which addChildWindow stores a window's kind and childKind reads it back.
constexpr const char* KindProperty = "quillaneChildKind";

// Window states are flags that can be set together, so a maximised window that was then minimised
// counts as minimised.
WindowState stateOf(const QWidget* window) {
    if (window->isMinimized())
        return WindowState::Minimised;
    if (window->isMaximized())
        return WindowState::Maximised;
    return WindowState::Normal;
}

QRect toQRect(const WindowRect& rect) {
    return QRect(rect.left, rect.top, rect.width, rect.height);
}
} // namespace

QMdiSubWindow* TfMain::addChildWindow(QWidget* widget, int kind) {
    QMdiSubWindow* window = mdi_->addSubWindow(widget);
    // Set before updateDesignerState below, which reads the kind back; without it the new window
    // would count as a standard one.
    window->setProperty(KindProperty, kind);
    connect(window, &QObject::destroyed, this, [this] {
        // The list still holds the window being destroyed while this signal runs.
        QTimer::singleShot(0, this, &TfMain::updateDesignerState);
    });
    updateDesignerState();
    return window;
}

void TfMain::setStandardWindows(QMdiSubWindow* project, QMdiSubWindow* output,
                                QMdiSubWindow* editor) {
    // The three pointers are stored first because standardWindows, which drives the loop below,
    // reads them. A null one is skipped there and gets no position.
    projectWindow_ = project;
    outputWindow_ = output;
    editorWindow_ = editor;
    // These windows live for the whole run and are only hidden.
    for (const auto& [window, section] : standardWindows()) {
        // QMdiArea turns this attribute on for the subwindows it wraps around a plain widget, so
        // it has to be turned off for closing to hide them.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        restorePosition(section, window);
    }
    updateCommands();
}

// Pairs each standard window with the section its position is kept under. Null windows are left
// out, so callers can use every pointer without a test.
std::vector<std::pair<QMdiSubWindow*, const char*>> TfMain::standardWindows() const {
    std::vector<std::pair<QMdiSubWindow*, const char*>> windows;
    for (const auto& [window, section] : {std::pair{projectWindow_.data(), ProjectPositionSection},
                                          std::pair{outputWindow_.data(), OutputPositionSection},
                                          std::pair{editorWindow_.data(), CodePositionSection}})
        if (window)
            windows.emplace_back(window, section);
    return windows;
}

int TfMain::childKind(const QMdiSubWindow* window) {
    const QVariant kind = window->property(KindProperty);
    // A window that never got the property yields an invalid variant and is taken as a standard
    // window.
    return kind.isValid() ? kind.toInt() : ChildKindStandard;
}

// Recounts from the whole window list instead of adjusting for one window. If one of two form
// designers closes, the flag is cleared and then set again by the other.
void TfMain::updateDesignerState() {
    state_.formDesignerOpen = false;
    state_.menuDesignerOpen = false;
    bool anyDesigner = false;
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        const int kind = childKind(window);
        state_.formDesignerOpen |= kind == ChildKindFormDesigner;
        state_.menuDesignerOpen |= kind == ChildKindMenuDesigner;
        // Only kinds above zero count as designers here, so other child windows do not keep the
        // undo state alive.
        anyDesigner |= kind > 0;
    }
    // A designer that went takes its undo steps with it.
    if (!anyDesigner) {
        state_.designerEnabled.clear();
        designerHandlers_.clear();
    }
    updateCommands();
}

// Resizes the windows whose kind has a side length at the current zoom, then has their contents
// redrawn. Kinds for which DesignerClientSide gives no value keep their size.
void TfMain::ApplyZoom() {
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        const std::optional<int> side = DesignerClientSide(childKind(window), display_.zoom);
        if (!side)
            continue;
        QWidget* client = window->widget();
        if (client) {
            // The frame is what the window adds around its client. A 210 by 240 window with a 200
            // by 200 client has a frame of 10 by 40, so a side of 400 makes the window 410 by 440.
            const QSize frame = window->size() - client->size();
            window->resize(frame + QSize(*side, *side));
        }
        // The cast of a null client gives null, so a window without a widget passes both branches
        // below untouched.
        auto* designer = dynamic_cast<RebuildableDesigner*>(client);
        if (childKind(window) == ChildKindFormDesigner && designer)
            designer->RebuildDesigner();
        else if (client)
            client->update();
    }
}

void TfMain::applyDisplay(const DesignerDisplay& display) {
    // Stored before anything else, since ApplyZoom at the end reads the zoom from display_.
    display_ = display;
    action("mGrid")->setChecked(display_.grid);
    action("mRedFrame")->setChecked(display_.redFrame);
    for (const auto& [entry, action] : actions_)
        if (entry->command == MainCommand::Zoom)
            action->setChecked(entry->argument == display_.zoom);
    ApplyZoom();
}

void TfMain::showOutputWindow() {
    if (!outputWindow_)
        return;
    // Brings the window back from the minimised state, in which RestoreDefaultLayout leaves it.
    outputWindow_->showNormal();
    outputWindow_->raise();
    mdi_->setActiveSubWindow(outputWindow_);
}

void TfMain::tile(bool horizontal) {
    // Hidden and minimised windows are left out so that no tile is reserved for them.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : mdi_->subWindowList())
        if (window->isVisible() && !window->isMinimized())
            windows << window;
    const QSize area = mdi_->viewport()->size();
    // The loop below indexes the rectangles by window, so there must be at least one for each
    // window counted here.
    const std::vector<WindowRect> rects =
        TileWindows(static_cast<int>(windows.size()), area.width(), area.height(), horizontal);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        // A maximised window has to return to normal before it is given its tile.
        windows[i]->showNormal();
        windows[i]->setGeometry(toQRect(rects[static_cast<std::size_t>(i)]));
    }
}

// Measures the space in the main window, has ComputeDefaultLayout place the windows in it, then
// moves and saves the standard ones. The list of bands must not be empty, because its front is
// read.
void TfMain::RestoreDefaultLayout() {
    MainClientArea area;
    area.width = width();
    area.height = height() - (menuBar()->isVisible() ? menuBar()->height() : 0);
    // isVisibleTo tells whether the bar would show along with this window, so it does not depend
    // on the main window being on screen.
    area.toolBarShown = bands_.front()->isVisibleTo(this);
    int toolTop = area.height;
    int toolBottom = 0;
    // Takes the span from the highest top to the lowest bottom, so bands sharing a row count once.
    // QRect::bottom is the last row inside, hence the 1 added: bands at rows 24 to 51 and 52 to 79
    // give 80 - 24 = 56.
    for (QToolBar* band : bands_) {
        toolTop = std::min(toolTop, band->geometry().top());
        toolBottom = std::max(toolBottom, band->geometry().bottom() + 1);
    }
    area.toolBarHeight = std::max(0, toolBottom - toolTop);
    area.statusBarShown = statusBar()->isVisibleTo(this);
    area.statusBarHeight = statusBar()->height();
    const DefaultWindowLayout layout = ComputeDefaultLayout(area);

    const std::array<std::tuple<QMdiSubWindow*, WindowRect, const char*>, 3> standard = {
        std::tuple{projectWindow_.data(), layout.project, ProjectPositionSection},
        std::tuple{outputWindow_.data(), layout.output, OutputPositionSection},
        std::tuple{editorWindow_.data(), layout.editor, CodePositionSection}};
    for (const auto& [window, rect, section] : standard) {
        if (!window)
            continue;
        window->showNormal();
        window->setGeometry(toQRect(rect));
        QCoreApplication::processEvents();
        // Saved before the output window is minimised below, so its record holds the full
        // rectangle and not the minimised one.
        savePosition(section, window);
        if (window == outputWindow_)
            window->showMinimized();
    }
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        // Windows of a negative kind stay where they are. The others all go to the same corner
        // with their size kept, and the last in the list ends up active.
        if (childKind(window) < 0)
            continue;
        window->move(layout.designerLeft, layout.designerTop);
        mdi_->setActiveSubWindow(window);
    }
}

void TfMain::restorePosition(const char* section, QMdiSubWindow* window) {
    if (!options_.positions)
        return;
    const WindowPlacement place = options_.positions->load(section);
    // The rectangle is set before the state, so a maximised or minimised window has it to return
    // to.
    window->setGeometry(place.left, place.top, place.width, place.height);
    if (place.state == WindowState::Maximised)
        window->showMaximized();
    else if (place.state == WindowState::Minimised)
        window->showMinimized();
}

void TfMain::savePosition(const char* section, QMdiSubWindow* window) {
    if (!options_.positions)
        return;
    const QRect rect = window->geometry();
    options_.positions->save(
        section, {rect.left(), rect.top(), rect.width(), rect.height(), stateOf(window)});
}

WindowPlacement TfMain::placement() const {
    // For a maximised window this is the rectangle it returns to. It is invalid when Qt has none
    // recorded, and then the current geometry serves.
    const QRect rect = normalGeometry().isValid() ? normalGeometry() : geometry();
    return {rect.left(), rect.top(), rect.width(), rect.height(), stateOf(this)};
}

void TfMain::restorePosition() {
    if (!options_.positions)
        return;
    const WindowPlacement place = options_.positions->load(MainPositionSection);
    setGeometry(place.left, place.top, place.width, place.height);
    // setWindowState only records the state, whereas showMaximized would also put the main window
    // on screen.
    if (place.state == WindowState::Maximised)
        setWindowState(Qt::WindowMaximized);
    else if (place.state == WindowState::Minimised)
        setWindowState(Qt::WindowMinimized);
}

} // namespace quillane::ui
