// The resource windows the project tree opens, by section.
#include "core/designer/DisplayFromSettings.h"
#include "core/designer/FormDesignerSettings.h"
#include "core/project/Sections.h"
#include "core/shell/WindowPositions.h"
#include "ui/designer/QtPictureLoader.h"
#include "ui/project/PropertyInspector.h"
#include "ui/project/TfProject.h"
#include "ui/resedit/TfAlert.h"
#include "ui/resedit/TfBmp.h"
#include "ui/resedit/TfCategory.h"
#include "ui/resedit/TfCustomFont.h"
#include "ui/resedit/TfData.h"
#include "ui/resedit/TfHead.h"
#include "ui/resedit/TfHex.h"
#include "ui/resedit/TfInteger.h"
#include "ui/resedit/TfMenu.h"
#include "ui/resedit/TfString.h"
#include "ui/resedit/TfStringTable.h"
#include "ui/shell/ApplicationSession.h"
#include "ui/shell/TfMain.h"

namespace quillane::ui {

// Registers one window factory for each section. No window is created here: a factory runs later
// with the node to edit, and reads the project, the settings and the inspector at that moment.
// Each factory also connects its window's change signal to reloadTree, so the tree follows what
// the window does to the nodes; a new section needs the same connection.
void ApplicationSession::registerResourceWindows() {
    // The string, alert and category windows only show their designer's picture.
    const auto pictureWindow = [this](int section, const char* positionSection, auto create) {
        // create is captured by value, because the factory is called after this function and its
        // local lambdas are gone.
        registerResourceWindow(section, positionSection, [this, create](ProjectNode& node) {
            PictureResourceWindow* window = create(node);
            // The signal belongs to the shared base class, so one connection serves the string,
            // alert and category windows alike.
            QObject::connect(window, &PictureResourceWindow::resourceNodesReplaced, project_,
                             &TfProject::reloadTree);
            return static_cast<QWidget*>(window);
        });
    };
    pictureWindow(SectionStrings, StringPositionSection, [this](ProjectNode& node) {
        return new TfString(project(), node, project_->inspector(), &positions_);
    });
    pictureWindow(SectionAlerts, AlertPositionSection, [this](ProjectNode& node) {
        return new TfAlert(project(), node, project_->inspector(), &positions_);
    });
    pictureWindow(SectionCategories, CategoryPositionSection, [this](ProjectNode& node) {
        return new TfCategory(project(), node, project_->inspector(), &positions_);
    });
    registerResourceWindow(
        SectionMenus, MenuPositionSection, [this](ProjectNode& node) -> QWidget* {
            // The menu window gets its collaborators through setters, and open() comes last so
            // that they are all in place when it starts.
            auto* window = new TfMenu(project(), node);
            window->setInspector(project_->inspector());
            window->setPositionStore(&positions_);
            window->setOptions(&settings_.options);
            // This call prepares the template folder as well, so opening a menu can bring up the
            // folder warning. The window receives the resulting text, not a function as the
            // template window does.
            window->setTemplateDirectory(templateDirectory());
            window->setFileChooser(
                [this](const FileDialogRequest& r) { return chooseFileToOpen(r); });
            // Attaching to the main window precedes open().
            window->attach(*main_);
            QObject::connect(window, &TfMenu::menuNodesChanged, project_, &TfProject::reloadTree);
            // The base values come from the saved settings, and the view values from what the main
            // window shows now.
            window->open(WithViewValues(PaintDisplayFromSettings(settings_.display),
                                        main_->designerDisplay()));
            return window;
        });
    registerResourceWindow(
        SectionBitmaps, BitmapPositionSection, [this](ProjectNode& node) -> QWidget* {
            // The zoom is the main window's at the time of opening; this code passes on no later
            // change.
            auto* window = new TfBmp(project(), node, *pictures_, project_->inspector(),
                                     &positions_, main_->designerDisplay().zoom);
            QObject::connect(window, &TfBmp::bitmapChanged, project_, &TfProject::reloadTree);
            return window;
        });
    // The header window keeps no position section: it always opens at the top of the
    // client area, right of the project window.
    registerResourceWindow(SectionApplication, "", [this](ProjectNode& node) -> QWidget* {
        auto* head = new TfHead(project(), node, pictures_.get(), settings_.options);
        QObject::connect(head, &TfHead::headerWritten, project_, &TfProject::reloadTree);
        return head;
    });
    // The four small editors keep no position (""): each opens right of the project window.
    const auto small = [this](auto* window) -> QWidget* {
        // The parameter is generic so that each editor keeps its own type up to here, but it must
        // derive from SmallResourceWindow for the signal to connect.
        QObject::connect(window, &SmallResourceWindow::resourceChanged, project_,
                         &TfProject::reloadTree);
        return window;
    };
    // small is copied into the factory because the local ends with this function; the copy carries
    // its own pointer to the session.
    registerResourceWindow(SectionStringTables, "", [this, small](ProjectNode& node) {
        // The flag is the option reversed: with resourceId on, the window gets false. The other
        // small editors and the font window take it the same way.
        return small(new TfStringTable(project(), node, !settings_.options.resourceId));
    });
    registerResourceWindow(SectionHex, "", [this, small](ProjectNode& node) {
        return small(new TfHex(project(), node, !settings_.options.resourceId));
    });
    registerResourceWindow(SectionData, "", [this, small](ProjectNode& node) {
        auto* window = new TfData(project(), node, !settings_.options.resourceId);
        // The chooser is set before small(), which hands the window back as a plain QWidget
        // without this setter.
        window->setFileChooser([this](const FileDialogRequest& r) { return chooseFileToOpen(r); });
        return small(window);
    });
    registerResourceWindow(SectionInteger, "", [this, small](ProjectNode& node) {
        return small(new TfInteger(project(), node, !settings_.options.resourceId));
    });
    // The custom font dialog keeps no position either.
    registerResourceWindow(SectionFonts, "", [this](ProjectNode& node) -> QWidget* {
        auto* window = new TfCustomFont(project(), node, !settings_.options.resourceId);
        window->setFileChooser([this](const FileDialogRequest& r) { return chooseFileToOpen(r); });
        // The font viewer belongs to the session, so the window only gets a function that opens
        // it.
        window->setPreview([this] { showFontViewer(); });
        QObject::connect(window, &TfCustomFont::fontWritten, project_, &TfProject::reloadTree);
        return window;
    });
}

} // namespace quillane::ui
