#pragma once

#include "core/designer/DesignerUndo.h"
#include "core/designer/ElementEditor.h"
#include "core/project/Project.h"
#include "core/resedit/MenuPicture.h"

#include <string>

namespace quillane {

inline constexpr int MaxNewMenuItems = 18;
inline constexpr int MaxMenuChildren = 17;

// What the menu designer asks of its window.
class MenuDesignerHost {
public:
    virtual ~MenuDesignerHost() = default;
    // The picture changed.
    virtual void pictureChanged() = 0;
    virtual void setCaption(const std::string& caption) = 0;
    // Nodes of the menu were added, deleted, moved or restored: views of the tree re-read,
    // and the undo steps changed.
    virtual void nodesChanged() = 0;
};

// The menu designer without its window: the current popup P and item I, the picture and
// its hit boxes, the property holder and the undo steps. Every edit goes into the menu's
// nodes at once; selecting and painting never touch them.
class MenuDesigner : public ElementEditor {
public:
    MenuDesigner(Project& project, ProjectNode& menu, PaintDisplay display, MenuDesignerHost& host);
    ~MenuDesigner() override;
    MenuDesigner(const MenuDesigner&) = delete;
    MenuDesigner& operator=(const MenuDesigner&) = delete;

    const ProjectNode& menuNode() const { return menu_; }
    void setInspector(ElementInspector* inspector) { inspector_ = inspector; }

    // P = I = 1; names what a hand-edited menu lacks in one message.
    void open();
    // Releases the inspector.
    void close();
    void setDisplay(const PaintDisplay& display);

    // Left button at window pixel (px, py): a title picks its popup, an item its line.
    void leftButtonPressed(int px, int py);

    void newItem();
    void deleteItem();
    void newPopup();
    void deletePopup();
    void moveItemUp();
    void moveItemDown();
    void movePopupLeft();
    void movePopupRight();
    void previousItem();
    void nextItem();
    void previousPopup();
    void nextPopup();
    // Selects a pull-down (its first item) or an item of this menu; nothing for another
    // node.
    void selectNode(const ProjectNode& node);
    // Appends the popups of a menu export file.
    void importFile(const std::string& path, bool newIds);

    void undo();
    void redo();
    bool canUndo() const { return undo_.canUndo(); }
    bool canRedo() const { return undo_.canRedo(); }

    // ElementEditor: the inspector's hand-back.
    void elementChanged(CONTROL& element) override;
    void selectElementById(int) override {}
    std::vector<std::string> controlList() const override { return {}; }

    int popup() const { return p_; }
    int item() const { return i_; }
    const CONTROL& holder() const { return holder_; }
    const MenuSketch& sketch() const { return sketch_; }
    const MenuLayout& layout() const { return layout_; }
    int zoom() const;
    int clientSide() const;
    // The window's whole client area.
    Canvas picture() const;

private:
    class Gesture {
    public:
        explicit Gesture(MenuDesigner& designer);
        ~Gesture();
        Gesture(const Gesture&) = delete;
        Gesture& operator=(const Gesture&) = delete;

    private:
        MenuDesigner& designer_;
    };

    void select(int p, int i);
    // Lays out the picture and loads the holder from popup P and item I.
    void render();
    void showHolder();
    void ensureMenuId();
    void modified(bool idsChanged);
    void restore(bool undo);

    Project& project_;
    ProjectNode& menu_;
    PaintDisplay display_;
    MenuDesignerHost& host_;
    ElementInspector* inspector_ = nullptr;
    DesignerUndo undo_;
    int p_ = 1;
    int i_ = 1;
    CONTROL holder_;
    // The holder as loaded: an edit stores only what differs from it.
    CONTROL loaded_;
    MenuSketch sketch_;
    MenuLayout layout_;
    bool open_ = false;
};

} // namespace quillane
