/*
 * Opens help for the word at the caret; a null editor is allowed and stands for an empty word.
 */
#include "ui/editor/KeywordHelp.h"

#include "core/editor/KeywordHelp.h"
#include "ui/editor/TEditor.h"

namespace quillane::ui {

void ShowKeywordHelpAtCaret(DesktopServices& desktop, const std::string& apiSetting,
                            const TEditor* editor) {
    OpenKeywordHelp(desktop, apiSetting,
                    editor ? editor->model().WordAtCaret().word : std::string());
}

} // namespace quillane::ui
