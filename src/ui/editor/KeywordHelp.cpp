#include "ui/editor/KeywordHelp.h"

#include "core/editor/KeywordHelp.h"
#include "ui/editor/TEditor.h"

namespace quillane::ui {

void ShowKeywordHelp(QWidget* /*parent*/, DesktopServices& desktop, const std::string& apiSetting,
                     const std::string& word) {
    OpenKeywordHelp(desktop, apiSetting, word);
}

void ShowKeywordHelpAtCaret(QWidget* parent, DesktopServices& desktop,
                            const std::string& apiSetting, const TEditor* editor) {
    ShowKeywordHelp(parent, desktop, apiSetting,
                    editor ? editor->model().WordAtCaret().word : std::string());
}

} // namespace quillane::ui
