#include "core/editor/LineEnds.h"
#include "core/editor/TextModel.h"
#include "core/shell/WholeFiles.h"

#include <filesystem>

namespace quillane {

void TextModel::ClearText() {
    SetText({});
    fileName_ = filePath_ = "...";
    newText_ = true;
}

void TextModel::SetText(std::string_view fileBytes) {
    undo_ = {};
    text_ = TextStorage(TextFromFile(fileBytes));
    longestLine_ = 0;
    for (int line = 0; line < lineCount(); ++line) {
        NoteLineWidth(line);
    }
    modified_ = false;
    newText_ = false;
    ResetView();
}

// A file that cannot be read whole leaves the text as it was: nothing of it is lost.
bool TextModel::LoadFromFile(const std::string& path) {
    auto bytes = ReadWholeFile(path);
    if (!bytes) {
        return false;
    }
    SetText(*bytes);
    filePath_ = path;
    fileName_ = std::filesystem::path(path).filename().string();
    return true;
}

bool TextModel::SaveToFile(const std::string& path) const {
    return WriteFileAtomically(path, FileFromText(text_.text(), unixStyle_));
}

} // namespace quillane
