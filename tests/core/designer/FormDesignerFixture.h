#pragma once

#include "PainterTestSupport.h"
#include "core/designer/FormDesigner.h"
#include "core/project/Sections.h"
#include "support/RecordingReporter.h"

#include <memory>
#include <string>
#include <vector>

namespace quillane::painter_test {

// Texts, shape and caption keep only the latest value, while the invalidated areas pile up, so a
// test clears them before the step it wants to watch.
class RecordingHost : public FormDesignerHost {
public:
    void invalidate(const Rect& area) override { invalidated.push_back(area); }
    void showReadouts(const std::string& lt, const std::string& wh) override {
        leftTop = lt;
        widthHeight = wh;
    }
    void showPointerPosition(const std::string& position) override { pointer = position; }
    void setPointerShape(PointerShape s) override { shape = s; }
    void setCaption(const std::string& text) override { caption = text; }
    void recordsChanged() override { ++recordChanges; }

    std::vector<Rect> invalidated;
    std::string leftTop;
    std::string widthHeight;
    std::string pointer;
    PointerShape shape = PointerShape::Normal;
    std::string caption;
    int recordChanges = 0;
};

class RecordingInspector : public ElementInspector {
public:
    void showElement(ElementEditor& from, CONTROL& element, int elementKind) override {
        editor = &from;
        shown = &element;
        kind = elementKind;
    }
    // Only the element is dropped; editor and kind keep what they last were, so shown is the field
    // that tells whether something is on display.
    void clearElement() override { shown = nullptr; }
    // A null editor means that there is no control list any more, which listShown keeps apart from
    // a list that is empty.
    void controlListChanged(ElementEditor* from) override {
        list = from ? from->controlList() : std::vector<std::string>{};
        listShown = from != nullptr;
    }

    ElementEditor* editor = nullptr;
    CONTROL* shown = nullptr;
    int kind = -1;
    std::vector<std::string> list;
    bool listShown = false;
};

inline constexpr const char* FormRecord = "1000,Form1000,0,0,0,160,160,1,0,0,0,0,0,0,Main,";

// A project with one form, a designer over it that records what it asks of its window and
// of the inspector, and switches of its own.
class FormDesignerTest : public PainterTest {
protected:
    // The top-level sections have to exist before the form can be added under one of them.
    FormDesignerTest() {
        for (const std::string_view section : SectionNames)
            project.tree.addTopLevel(std::string(section));
        form = &project.tree.section(SectionForms).addChild("Form1000");
    }

    ProjectNode& Record(const std::string& text, const std::vector<std::string>& lines = {}) {
        ProjectNode& record = form->addChild(text);
        for (const std::string& line : lines)
            record.addChild(line);
        return record;
    }

    // The inspector is attached before open(), so that it receives the control list and the first
    // selection.
    FormDesigner& Open(int zoom = 1, bool grid = false) {
        DesignerSettings settings;
        settings.display = TestDisplay(zoom);
        settings.display.grid = grid;
        settings.relative = relative;
        settings.controlType = controlType;
        designer = std::make_unique<FormDesigner>(project, *form, settings, host, switches);
        designer->setInspector(&inspector);
        designer->open();
        return *designer;
    }

    CONTROL& Control(int id) {
        CONTROL* c = designer->findById(id);
        EXPECT_NE(c, nullptr) << id;
        return *c;
    }

    static Point Centre(const CONTROL& c) {
        const Rect r = c.view.rect();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    // A click without moving: selects what lies there.
    void Click(Point p) {
        designer->pointerMoved(p.x, p.y, false);
        designer->leftButtonPressed(p.x, p.y);
        designer->leftButtonReleased();
        designer->pointerMoved(p.x, p.y, false);
    }

    // The release carries no position, so the last move decides where the drag ends. The stop
    // halfway makes the drag pass through more than one move.
    void Drag(Point from, Point to) {
        designer->pointerMoved(from.x, from.y, false);
        designer->leftButtonPressed(from.x, from.y);
        designer->pointerMoved((from.x + to.x) / 2, (from.y + to.y) / 2, true);
        designer->pointerMoved(to.x, to.y, true);
        designer->leftButtonReleased();
    }

    // Reads the stored record and not the element, so it shows what was written back. Field 3 is x
    // and 4 is y; for kinds with a size, 5 is the width and 6 the height. A field past the end
    // reads as empty.
    std::string Field(int id, std::size_t field) {
        const std::vector<std::string> fields = SplitControlRecord(Control(id).node->text());
        return field < fields.size() ? fields[field] : std::string();
    }

    Project project;
    ProjectNode* form = nullptr;
    RecordingHost host;
    RecordingInspector inspector;
    DesignerSwitches switches;
    bool relative = true;
    bool controlType = true;
    test::RecordingReporter messages;
    // Declared last and so destroyed first, while the project, host, inspector and switches it was
    // given still exist.
    std::unique_ptr<FormDesigner> designer;
};

} // namespace quillane::painter_test
