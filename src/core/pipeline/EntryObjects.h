#pragma once

#include "core/project/ObjectRef.h"
#include "core/rcpgen/ScriptLineMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillane {

// What the entries of the error list say about the objects of the project: the warnings
// the build gave about an object, and which object wrote each line of the script the last
// generation wrote, for a tool's message about a line of it.
class EntryObjects {
public:
    void clearWarnings() { warnings_.clear(); }
    void addWarning(std::string line, ObjectRef object) {
        warnings_.emplace_back(std::move(line), std::move(object));
    }
    void setScript(std::string path, ScriptLineMap map);

    // The object the entry leads to: the one a warning is about, or the one that wrote the
    // line of the script the entry names, while the file still holds what was generated.
    // Nothing for any other entry.
    std::optional<ObjectRef> objectOf(std::string_view entry,
                                      const std::string& projectDirectory) const;

private:
    std::vector<std::pair<std::string, ObjectRef>> warnings_;
    std::string scriptPath_;
    ScriptLineMap scriptMap_;
};

} // namespace quillane
