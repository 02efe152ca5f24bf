#pragma once

#include "core/project/NewProject.h"
#include "core/project/Project.h"
#include "core/project/ProjectHost.h"
#include "core/project/Sections.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quillane::test {

// Answers the project file code as the windows and the settings store would, and records
// what it was asked to do.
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
    std::string readSetting(const std::string& section, const std::string& key) override {
        auto it = settings.find({section, key});
        return it == settings.end() ? std::string() : it->second;
    }
    void writeSetting(const std::string& section, const std::string& key,
                      const std::string& value) override {
        settings[{section, key}] = value;
    }
    void setCurrentDirectory(const std::string& directory) override {
        currentDirectory = directory;
    }
    bool loadCustomFont(int fontId, const std::string& path) override {
        loadedFonts.emplace_back(fontId, path);
        return !failingFonts.count(path);
    }
    void unloadAllCustomFonts() override { ++fontUnloads; }
    void setProjectCaption(const std::string& caption) override { projectCaption = caption; }
    void setMainCaption(const std::string& caption) override { mainCaption = caption; }
    void enableProjectCommands(bool enabled) override { commandsEnabled = enabled; }
    void clearErrorList() override { events.push_back("clearErrorList"); }
    void closeProjectPages() override { events.push_back("closeProjectPages"); }
    void clearOutput() override { events.push_back("clearOutput"); }
    void closeResourceEditor() override { events.push_back("closeResourceEditor"); }
    void recentListsChanged() override { events.push_back("recentListsChanged"); }
    void writeDefFileIfMissing() override { events.push_back("writeDefFile"); }
    void createUserDefinedFiles() override { events.push_back("createUserDefinedFiles"); }

    std::string setting(const std::string& section, const std::string& key) {
        return readSetting(section, key);
    }
    bool happened(const std::string& event) const {
        for (const std::string& e : events)
            if (e == event)
                return true;
        return false;
    }

    std::string openAnswer;
    std::string saveAnswer;
    std::vector<FileDialogRequest> dialogs;
    std::map<std::pair<std::string, std::string>, std::string> settings;
    std::string currentDirectory;
    std::vector<std::pair<int, std::string>> loadedFonts;
    std::set<std::string> failingFonts;
    int fontUnloads = 0;
    std::string projectCaption;
    std::string mainCaption;
    bool commandsEnabled = false;
    std::vector<std::string> events;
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
