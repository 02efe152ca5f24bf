#pragma once

#include "core/shell/DesktopServices.h"

#include <string>

class QWidget;

namespace quillane::ui {

class TEditor;

// "Contents &Help": the help the "Help"/"API" setting names for the word at the caret, in
// the desktop's viewer; its messages go through the installed reporter, whose dialog has
// its own parent, so `parent` only keeps the call alike to the window's other commands.
void ShowKeywordHelp(QWidget* parent, DesktopServices& desktop, const std::string& apiSetting,
                     const std::string& word);
// The same for the active editor's word at the caret; with no page, the help's contents.
void ShowKeywordHelpAtCaret(QWidget* parent, DesktopServices& desktop,
                            const std::string& apiSetting, const TEditor* editor);

} // namespace quillane::ui
