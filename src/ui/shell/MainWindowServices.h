#pragma once

#include "core/project/RecentLists.h"
#include "core/shell/DesktopServices.h"
#include "core/shell/WindowLayout.h"

#include <QString>
#include <functional>
#include <string>

namespace quillane::ui {

// How the main window is started.
struct MainWindowOptions {
    QString programDirectory;    // the executable's directory
    QString fontDirectory;       // where the Palm font files are
    bool secondArgument = false; // a switch was given: no splash, "MainPosition" kept
    bool registerFonts = true;
    WindowPositionStore* positions = nullptr;
    DesktopServices* desktop = nullptr; // null starts programs through the desktop
};

// What the main window asks of the parts around it. An empty one disables what needs it.
struct MainWindowServices {
    // Start-up and exit.
    std::function<void()> loadSettings;
    std::function<bool()> settingsFileExists;
    std::function<void()> handleCommandLine;
    std::function<RecentLists()> reopenLists;
    std::function<void()> loadReopenLists;
    std::function<void()> saveReopenLists;
    // CloseProject with its save prompt; false keeps the program open.
    std::function<bool()> closeProject;
    // A setting's current value by section and key ("Path"/"DEBUG", "Tools"/"Path1"...).
    std::function<std::string(const std::string& section, const std::string& key)> settingText;
    std::function<std::string()> projectDirectory;
    std::function<std::string()> prcBaseName;
    std::function<void(const std::string& path)> openProject;
    std::function<void(const std::string& path)> openFileInEditor;
};

} // namespace quillane::ui
