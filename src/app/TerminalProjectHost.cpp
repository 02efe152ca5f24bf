#include "app/TerminalProjectHost.h"

#include "core/designer/CustomFontTable.h"
#include "core/project/ProjectFiles.h"

namespace quillane {

std::string TerminalProjectHost::readSetting(const std::string& section, const std::string& key) {
    return settings_.readString(section, key, "");
}

bool TerminalProjectHost::loadCustomFont(int fontId, const std::string& path) {
    // Stored names are relative to the project and may use backslashes, like picture names.
    return LoadCustomFont(fontId, ResolveProjectFile(path, directory_));
}

void TerminalProjectHost::unloadAllCustomFonts() {
    UnloadAllCustomFonts();
}

} // namespace quillane
