#pragma once

#include "core/designer/ElementEditor.h"

namespace quillane::test {

// Holds the element a designer shows, as the property grid does.
class HoldingInspector : public ElementInspector {
public:
    void showElement(ElementEditor&, CONTROL& element, int kind) override {
        shown = &element;
        shownKind = kind;
    }
    void clearElement() override { shown = nullptr; }
    void controlListChanged(ElementEditor*) override {}

    CONTROL* shown = nullptr;
    int shownKind = 0;
};

} // namespace quillane::test
