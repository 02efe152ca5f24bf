/*
 * Resets one button's group of compiler or pipe options in place; each case returns by itself, so
 * the other groups keep their values.
 */
#include "core/shell/SetupDefaults.h"

namespace quillane {

void ApplyDefaultButton(DefaultButton button, Settings& settings) {
    CompilerSettings& compiler = settings.compiler;
    switch (button) {
    case DefaultButton::Pilrc:
        compiler.pilrc = "-q";
        return;
    case DefaultButton::Gcc:
        compiler.gcc1 = "-O1";
        compiler.gcc2.clear();
        compiler.gcc2e.clear();
        return;
    case DefaultButton::ObjRes:
        compiler.gcc3.clear();
        return;
    case DefaultButton::BuildPrc:
        compiler.gcc4.clear();
        return;
    case DefaultButton::Pipe:
        // The values follow the member order rwBuf, timeOut, loop; reordering the struct would
        // silently swap them.
        settings.pipe = PipeSettings{40, 100, 150};
        return;
    }
}

} // namespace quillane
