#pragma once

#include "core/project/ProjectTree.h"

#include <string>

namespace quillane {

// The open project: its tree and the state the rest of the system reads and sets.
struct Project {
    ProjectTree tree;
    bool projectOpen = false;
    bool resourcesChanged = false;
    bool idsChanged = false;
    bool unsavedNewProject = false;
    int nextAutoId = 1001;
    int nextFontId = 128;
    ProjectNode* currentResourceNode = nullptr;
    std::string name;             // file name without directory and extension
    std::string path;             // full path of the *.ppp file
    std::string directory;        // directory of the project file
    std::string programDirectory; // directory of the executable

    // Every change to the tree goes through one of these so that the flags stay true.
    void markChanged() { resourcesChanged = true; }
    void markIdsChanged() {
        resourcesChanged = true;
        idsChanged = true;
    }
    // Hands out the next auto ID. A hand-edited file can set the counter to the integer
    // limit: there it stops, and every ID it hands out is reported as shared.
    int takeAutoId();
};

} // namespace quillane
