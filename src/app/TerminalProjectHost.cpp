#include "app/TerminalProjectHost.h"

#include "core/designer/CustomFontTable.h"

namespace quillane {

std::string TerminalProjectHost::readSetting(const std::string& section, const std::string& key) {
    return settings_.readString(section, key, "");
}

bool TerminalProjectHost::loadCustomFont(int fontId, const std::string& path) {
    return LoadCustomFont(fontId, path);
}

void TerminalProjectHost::unloadAllCustomFonts() {
    UnloadAllCustomFonts();
}

} // namespace quillane
