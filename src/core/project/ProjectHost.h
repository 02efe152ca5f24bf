#pragma once

#include <cstddef>
#include <string>

namespace quillane {

// Settings the project file code reads and writes.
inline constexpr const char* ProjectSettingsSection = "Project";
inline constexpr const char* LastProjectKey = "Last";
inline constexpr const char* OptionsSection = "Options";
inline constexpr const char* BackupProjectKey = "BackupPRJ";
inline constexpr const char* ReopenSection = "LastOpen";

struct FileDialogRequest {
    std::string title{};
    std::string filter{};           // "Description|pattern"
    std::string defaultExtension{}; // with its dot
    std::string startDirectory{};
    std::string fileName{};        // offered in the name field; empty offers none
    bool confirmOverwrite = false; // ask before an existing file is chosen for saving
    std::size_t filterIndex = 0;   // the entry of `filter` chosen at first
};

// What opening, saving and closing a project needs from the windows. Files and settings
// are the project code's own work and never pass through here. Every hook is pure, so a
// host without windows says for each one that it has nothing to do.
class ProjectHost {
public:
    virtual ~ProjectHost() = default;

    // The chosen full path, or empty when the dialog was cancelled.
    virtual std::string chooseFileToOpen(const FileDialogRequest& request) = 0;
    virtual std::string chooseFileToSave(const FileDialogRequest& request) = 0;

    // The windows' process follows the open project; a command run from a terminal keeps
    // the directory the user's own relative paths refer to.
    virtual void setCurrentDirectory(const std::string& directory) = 0;

    virtual void setProjectCaption(const std::string& caption) = 0;
    virtual void setMainCaption(const std::string& caption) = 0;
    virtual void enableProjectCommands(bool enabled) = 0;
    virtual void clearErrorList() = 0;
    // The editor closes the project's pages, asking about modified ones; false when the user
    // kept one and the project must stay open (leaving the program).
    virtual bool closeProjectPages() = 0;
    virtual void clearOutput() = 0;
    virtual void closeResourceEditor() = 0;
    virtual void recentListsChanged() = 0;
};

// The custom font table the designers draw with, filled when a project opens.
class ProjectFonts {
public:
    virtual ~ProjectFonts() = default;
    // False when the font file could not be loaded.
    virtual bool load(int fontId, const std::string& path) = 0;
    virtual void unloadAll() = 0;
};

} // namespace quillane
