#pragma once

#include <string>

namespace quillane {

// Settings the project file code reads and writes.
inline constexpr const char* ProjectSettingsSection = "Project";
inline constexpr const char* LastProjectKey = "Last";
inline constexpr const char* OptionsSection = "Options";
inline constexpr const char* BackupProjectKey = "BackupPRJ";
inline constexpr const char* ReopenSection = "LastOpen";

struct FileDialogRequest {
    std::string title;
    std::string filter;           // "Description|pattern"
    std::string defaultExtension; // with its dot
    std::string startDirectory;
    std::string fileName;          // offered in the name field; empty offers none
    bool confirmOverwrite = false; // ask before an existing file is chosen for saving
};

// What opening, saving and closing a project needs from the windows and the platform.
class ProjectHost {
public:
    virtual ~ProjectHost() = default;

    // The chosen full path, or empty when the dialog was cancelled.
    virtual std::string chooseFileToOpen(const FileDialogRequest& request) = 0;
    virtual std::string chooseFileToSave(const FileDialogRequest& request) = 0;

    // A missing key reads as empty.
    virtual std::string readSetting(const std::string& section, const std::string& key) = 0;
    virtual void writeSetting(const std::string& section, const std::string& key,
                              const std::string& value) = 0;

    virtual void setCurrentDirectory(const std::string& directory) = 0;

    // False when the font file could not be loaded.
    virtual bool loadCustomFont(int fontId, const std::string& path) = 0;
    virtual void unloadAllCustomFonts() = 0;

    // The windows' side of opening and closing; a host without windows has none.
    virtual void setProjectCaption(const std::string&) {}
    virtual void setMainCaption(const std::string&) {}
    virtual void enableProjectCommands(bool) {}
    virtual void clearErrorList() {}
    virtual void closeProjectPages() {}
    virtual void clearOutput() {}
    virtual void closeResourceEditor() {}
    virtual void recentListsChanged() {}

    virtual void writeDefFileIfMissing() = 0;
    virtual void createUserDefinedFiles() = 0;
};

} // namespace quillane
