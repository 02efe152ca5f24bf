#include "app/TerminalProjectHost.h"

#include "core/designer/BitmapFiles.h"
#include "core/designer/CustomFontTable.h"

namespace quillane {

std::string TerminalProjectHost::readSetting(const std::string& section, const std::string& key) {
    return settings_.readString(section, key, "");
}

bool TerminalProjectHost::loadCustomFont(int fontId, const std::string& path) {
    // Stored names are relative to the project and may use backslashes, like picture names.
    return LoadCustomFont(fontId, ResolvePicturePath(path, directory_));
}

void TerminalProjectHost::unloadAllCustomFonts() {
    UnloadAllCustomFonts();
}

} // namespace quillane
