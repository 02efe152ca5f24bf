#pragma once

#include "core/project/ProjectHost.h"
#include "core/shell/IniFile.h"

#include <string>

namespace quillane {

// The project file code's host for commands run from a terminal: no dialogs, no windows,
// and nothing written. Settings are read from the settings file but never changed and the
// process keeps its working directory (relative paths the user typed stay relative to it).
class TerminalProjectHost : public ProjectHost {
public:
    explicit TerminalProjectHost(const IniFile& settings) : settings_(settings) {}

    std::string chooseFileToOpen(const FileDialogRequest&) override { return {}; }
    std::string chooseFileToSave(const FileDialogRequest&) override { return {}; }
    std::string readSetting(const std::string& section, const std::string& key) override;
    void writeSetting(const std::string&, const std::string&, const std::string&) override {}
    void setCurrentDirectory(const std::string&) override {}
    bool loadCustomFont(int fontId, const std::string& path) override;
    void unloadAllCustomFonts() override;
    void writeDefFileIfMissing() override {}
    void createUserDefinedFiles() override {}

private:
    const IniFile& settings_;
};

} // namespace quillane
