#pragma once

#include "core/designer/Control.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillane {

class ElementInspector;

// The side of an open resource window (the form designer first of all) that the property
// inspector talks back to. The inspector edits the CONTROL it was shown in place and then
// hands it back; the editor writes it into the project tree and repaints it.
class ElementEditor {
public:
    virtual ~ElementEditor() = default;

    // `element` (the very CONTROL passed to showElement) had one or more members changed
    // and validated by the inspector. The editor writes the record back and repaints the
    // element, without showing it in the inspector again.
    virtual void elementChanged(CONTROL& element) = 0;

    // The user picked a control from lControls (the number before its first comma). An
    // unknown ID is ignored.
    virtual void selectElementById(int id) = 0;

    // One entry per element record of the open form, in record order: "ID,name", with
    // " (kind name)" appended when the ControlType setting is on. Empty for editors without
    // a control list.
    virtual std::vector<std::string> controlList() const = 0;

    // Asked before a typed text goes into the row captioned `caption` of `element`. An editor
    // that refuses it says why (a message naming the field) and returns false; nothing is
    // then stored and the cell keeps the text for correction. Most values need no check.
    virtual bool acceptsValue(const CONTROL& element, std::string_view caption,
                              const std::string& value) {
        (void)element;
        (void)caption;
        (void)value;
        return true;
    }
};

// The inspector side, implemented by the property inspector (and by tests). Every call
// comes from the editor that currently owns the inspector.
class ElementInspector {
public:
    virtual ~ElementInspector() = default;

    // Shows the properties of `element` of `kind` (ControlKind 0-14 or ElementKind 101-105).
    // The inspector keeps the reference until the next showElement or clearElement and
    // hands changes back through editor.elementChanged(element). For control kinds it also
    // selects the lControls entry starting with the element's ID and a comma.
    virtual void showElement(ElementEditor& editor, CONTROL& element, int kind) = 0;

    // Forgets the shown element (it may be destroyed right after); later commits do nothing.
    virtual void clearElement() = 0;

    // The editor's controlList() changed (opened, an element added, deleted or renamed):
    // refill lControls from it and show it. `editor` is null when the form designer closes:
    // lControls is emptied and hidden.
    virtual void controlListChanged(ElementEditor* editor) = 0;
};

} // namespace quillane
