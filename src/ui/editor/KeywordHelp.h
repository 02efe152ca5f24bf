#pragma once

#include "core/shell/DesktopServices.h"

#include <string>

namespace quillane::ui {

class TEditor;

// "Contents &Help": the help the "Help"/"API" setting names for the active editor's word at
// the caret, in the desktop's viewer; with no page, the help's contents.
void ShowKeywordHelpAtCaret(DesktopServices& desktop, const std::string& apiSetting,
                            const TEditor* editor);

} // namespace quillane::ui
