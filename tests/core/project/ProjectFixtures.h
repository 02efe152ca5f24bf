#pragma once

#include "core/project/NewProject.h"
#include "core/project/Project.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectHost.h"
#include "core/project/Sections.h"
#include "core/shell/IniFile.h"
#include "support/TempDir.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quillane::test {

// Answers the project file code as the windows would, and records what it was asked to do.
class FakeProjectHost : public ProjectHost {
public:
    std::string chooseFileToOpen(const FileDialogRequest& request) override {
        dialogs.push_back(request);
        return openAnswer;
    }
    std::string chooseFileToSave(const FileDialogRequest& request) override {
        dialogs.push_back(request);
        return saveAnswer;
    }
    void setCurrentDirectory(const std::string& directory) override {
        currentDirectory = directory;
    }
    void setProjectCaption(const std::string& caption) override { projectCaption = caption; }
    void setMainCaption(const std::string& caption) override { mainCaption = caption; }
    void enableProjectCommands(bool enabled) override { commandsEnabled = enabled; }
    void clearErrorList() override { events.push_back("clearErrorList"); }
    bool closeProjectPages() override {
        events.push_back("closeProjectPages");
        if (onCloseProjectPages)
            onCloseProjectPages();
        return pagesClose;
    }
    void clearOutput() override { events.push_back("clearOutput"); }
    void closeResourceEditor() override { events.push_back("closeResourceEditor"); }
    void recentListsChanged() override { events.push_back("recentListsChanged"); }

    bool happened(const std::string& event) const {
        for (const std::string& e : events)
            if (e == event)
                return true;
        return false;
    }

    std::string openAnswer;
    std::string saveAnswer;
    std::vector<FileDialogRequest> dialogs;
    std::string currentDirectory;
    std::string projectCaption;
    std::string mainCaption;
    bool commandsEnabled = false;
    std::vector<std::string> events;
    // What the editor does as it closes the pages: asking may let the windows repaint.
    std::function<void()> onCloseProjectPages;
    bool pagesClose = true;
};

// The custom font table, recording what it loads; a file whose name ends in one of
// `failing` does not load.
class FakeFonts : public ProjectFonts {
public:
    bool load(int fontId, const std::string& path) override {
        loaded.emplace_back(fontId, path);
        for (const std::string& name : failing)
            if (path.ends_with(name))
                return false;
        return true;
    }
    void unloadAll() override { ++unloads; }

    std::vector<std::pair<int, std::string>> loaded;
    std::set<std::string> failing;
    int unloads = 0;
};

// A settings file of its own, beside no project.
struct ScratchSettings {
    TempDir dir;
    IniFile file{dir / "quillane.ini"};

    std::string read(const std::string& section, const std::string& key) const {
        return file.readString(section, key, "");
    }
};

// A project session with recording windows, fonts and a settings file of its own.
struct ScratchSession {
    FakeProjectHost host;
    FakeFonts fonts;
    ScratchSettings settings;
    Project project;
    RecentLists recent;
    ProjectSession session{project, host, settings.file, fonts, recent};
};

// The fifteen sections and a current-format Program node, as a new project named `name`
// holds them before its first form: icon, application and trap IDs from the counter.
inline void BuildStarterTree(Project& project, const std::string& name, int autoId) {
    project.tree.clear();
    AddSectionNodes(project.tree);
    project.nextAutoId = autoId;
    AddProgramNode(project, name, IconFileNames(name, ""), IconFileNames(name, "Small"));
    AddStarterFileNodes(project.tree, name);
}

} // namespace quillane::test
