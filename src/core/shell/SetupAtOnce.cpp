#include "core/shell/SetupAtOnce.h"

namespace quillane {

void TakeAtOnceValues(Settings& running, const Settings& edited) {
    // Syntax colouring off and find at cursor are options of the page, not editor
    // parameters: they wait for Apply.
    EditorSettings editor = edited.editor;
    editor.colorDisable = running.editor.colorDisable;
    editor.findText = running.editor.findText;
    running.editor = editor;
    running.display.isColor = edited.display.isColor;
}

} // namespace quillane
