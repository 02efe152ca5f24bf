#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

class ProjectNode;
class ProjectTree;

// An object of the project as it stood when something was said about it: a resource of a
// section and, below it, one of its nodes (a form's control record, a menu's pull-down or
// item). Kept by position and name, so that a later tree can be asked whether it still holds
// the same object.
struct ObjectRef {
    int section = -1;
    std::size_t resource = 0;
    std::string resourceName;
    // Child positions from the resource down to the node; empty for the resource itself.
    std::vector<std::size_t> path;
    // The node's name: a record's object identifier, otherwise the node's text.
    std::string nodeName;

    bool operator==(const ObjectRef&) const = default;
};

// The name an ObjectRef keeps for a node below a resource of `section`.
std::string ObjectNodeName(int section, const ProjectNode& node);

// The resource and the node as the tree holds them now. Where the names at the kept
// positions no longer match (the tree changed since), the first resource of that name in the
// section and the first node of that name at the same depth below it stand in. Nothing when
// the resource is gone; a null node when only the node is gone or none was named.
struct LocatedObject {
    ProjectNode* resource = nullptr;
    ProjectNode* node = nullptr;
};
std::optional<LocatedObject> LocateObject(ProjectTree& tree, const ObjectRef& object);

} // namespace quillane
