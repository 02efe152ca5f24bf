#pragma once

#include "core/designer/DesignerGeometry.h"
#include "core/designer/DesignerUndo.h"
#include "core/designer/ElementEditor.h"
#include "core/designer/PaintControl.h"
#include "core/project/FontList.h"
#include "core/project/Project.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillane {

// What the designer takes from the settings besides the painters' display values.
struct DesignerSettings {
    PaintDisplay display;
    bool relative = true; // controls follow the form when it moves
    bool fillSelector = false;
    bool controlType = true; // control list entries name the kind
    Colour selNorm = Rgb(0x00, 0x80, 0xC0);
    Colour selLock = Rgb(0xD8, 0x00, 0x00);
    Colour selBorder = Rgb(0xC0, 0xC0, 0xC0);
    // For form bitmaps and graphical controls.
    PictureLoader* pictures = nullptr;
    const Canvas* placeholder = nullptr;
};

// Lock Controls and Hide UnUsable Controls hold for every designer for the whole run.
struct DesignerSwitches {
    bool lockControls = false;
    bool hideUnusable = false;
};
DesignerSwitches& SharedDesignerSwitches();

// What the designer asks of its window.
class FormDesignerHost {
public:
    virtual ~FormDesignerHost() = default;
    // Window pixels whose picture changed.
    virtual void invalidate(const Rect& area) = 0;
    // The position read-outs pLeftTop and pWidthHeight (both empty: no selection).
    virtual void showReadouts(const std::string& leftTop, const std::string& widthHeight) = 0;
    // The read-out pXY.
    virtual void showPointerPosition(const std::string& position) = 0;
    virtual void setPointerShape(PointerShape shape) = 0;
    virtual void setCaption(const std::string& caption) = 0;
    // Record nodes of the form were added, deleted or restored: views of the tree re-read.
    virtual void recordsChanged() = 0;
};

// The "%3d , %3d" text of the position read-outs.
std::string DesignerReadout(int a, int b);

// The keyboard help of the context menu item "&Move / Resize control".
extern const char* const DesignerKeyboardHelp;

// The form designer without its window: one CONTROL per record of the form node, the
// stacking order, the selection with its frame, the drag in progress and the undo steps.
// Every change is written into the form's records at once.
class FormDesigner : public ElementEditor {
public:
    FormDesigner(Project& project, ProjectNode& form, DesignerSettings settings,
                 FormDesignerHost& host, DesignerSwitches& switches = SharedDesignerSwitches());
    ~FormDesigner() override;
    FormDesigner(const FormDesigner&) = delete;
    FormDesigner& operator=(const FormDesigner&) = delete;

    const ProjectNode& formNode() const { return formNode_; }

    // The property inspector the designer shows its selection in; null for none.
    void setInspector(ElementInspector* inspector);

    // Builds every element from the form's records; a form without records gets its own
    // record (and, in a new unsaved project, a first button).
    void open();
    // Releases the inspector and the control list; the designer shows nothing afterwards.
    void close();
    // New display values (zoom, grid, red frame): every element is built again.
    void rebuild(const PaintDisplay& display);

    // Pointer and keys, in window pixels.
    void pointerMoved(int px, int py, bool leftButtonHeld);
    void leftButtonPressed(int px, int py);
    void leftButtonReleased();
    // Returns whether the key was the designer's.
    bool arrowKey(ArrowKey key, bool ctrl, bool shift);

    // Commands. newControl takes the kinds 0 to 14.
    void newControl(int kind);
    void deleteControl();
    void sendToBack();
    void bringToFront();
    void toggleLockControls();
    void toggleHideUnusable();
    bool lockControls() const { return switches_.lockControls; }
    bool hideUnusable() const { return switches_.hideUnusable; }

    void undo();
    void redo();
    bool canUndo() const { return undo_.canUndo(); }
    bool canRedo() const { return undo_.canRedo(); }

    // ElementEditor: the inspector's hand-back and lControls.
    void elementChanged(CONTROL& element) override;
    void selectElementById(int id) override;
    // Selects the element of one record of the form: unlike an ID, a record names one
    // element even where two share an ID. Nothing for a record hidden or not in this form.
    void selectRecord(const ProjectNode& record);
    std::vector<std::string> controlList() const override;

    // Paints the window's picture within `area` into `target` (the client size square).
    void compose(Canvas& target, const Rect& area) const;
    int clientSide() const;
    int zoom() const { return DisplayZoom(settings_.display); }
    int origin() const { return DesignerOrigin(zoom()); }

    // State for the window and for tests.
    const CONTROL* form() const { return formControl_; }
    const CONTROL* selected() const { return selected_; }
    CONTROL* findById(int id);
    // Elements in stacking order from the bottom (the form first).
    const std::vector<CONTROL*>& stacking() const { return stacking_; }
    bool selectionShown() const { return selectionShown_; }
    Rect selectionRect() const { return selection_; }
    // Rebuilt as the designer opens: the fonts a control of this form may name.
    const FontList& fontList() const { return fonts_; }

private:
    // Everything one user action changes is one undo step; nested actions join the outer one.
    class Gesture {
    public:
        explicit Gesture(FormDesigner& designer) : designer_(designer) { designer_.beginGesture(); }
        ~Gesture() { designer_.endGesture(); }
        Gesture(const Gesture&) = delete;
        Gesture& operator=(const Gesture&) = delete;

    private:
        FormDesigner& designer_;
    };

    // One child of the form node: a built element, or a record that could not be read.
    struct Element {
        std::unique_ptr<CONTROL> control;
        ProjectNode* node = nullptr;
        std::string error;
    };

    void beginGesture();
    void endGesture();
    bool editable(const CONTROL* control) const;
    void buildAll();
    void destroyAll();
    CONTROL* build(ProjectNode& node);
    void addNewRecord(int kind);
    // After an edit: repaints the element, stores it and shows it as the selection.
    void refresh(CONTROL& control, bool fromView, bool fromInspector = false);
    // Selecting: shows the element as the selection and stores nothing.
    void showSelected(CONTROL& control);
    void moveWithForm(CONTROL& form);
    void paint(CONTROL& control, bool fromView);
    void select(CONTROL* control);
    // Shows the control as the selection, when it is shown at all.
    void selectShown(CONTROL* control);
    void showSelection();
    void hideSelection();
    void setSelectionRect(const Rect& rect);
    void showSelectedReadouts();
    void showBandReadouts(const Rect& band);
    std::string readoutPosition(const CONTROL& control, int left, int top) const;
    std::string readoutSize(const CONTROL& control, int width, int height) const;
    void showInInspector(CONTROL& control);
    void writeBack(CONTROL& control);
    void modified(bool idsChanged);
    CONTROL* topmostAt(int px, int py) const;
    bool shown(const CONTROL& control) const;
    void keyboardFocus(ArrowKey key);
    void restoreFromUndo(bool undo);
    std::string entryText(const Element& element) const;
    void reportUnreadable() const;
    void invalidateView(const CONTROL& control);
    void invalidateAll();

    Project& project_;
    ProjectNode& formNode_;
    DesignerSettings settings_;
    FormDesignerHost& host_;
    DesignerSwitches& switches_;
    ElementInspector* inspector_ = nullptr;
    PaintContext context_;
    FontList fonts_;
    DesignerUndo undo_;

    std::vector<Element> elements_;
    std::vector<CONTROL*> stacking_;
    std::vector<std::string> unreadable_;
    CONTROL* formControl_ = nullptr;
    // Stands in for a form whose own record is missing; it is never written.
    std::unique_ptr<CONTROL> standInForm_;
    CONTROL* selected_ = nullptr;

    Rect selection_;
    bool selectionShown_ = false;
    GrabZone zone_ = GrabNone;
    Point anchor_;
    bool mouseDown_ = false;
    bool dragging_ = false;
    bool moved_ = false;
    int gestureDepth_ = 0;
    bool open_ = false;
};

} // namespace quillane
