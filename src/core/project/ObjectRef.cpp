/*
 * Finds a remembered object again in a tree that may have changed. LocateObject first settles the
 * resource, then the node below it, and for both it tries the remembered position before it
 * searches by name. Trying the position first keeps apart objects that share a name as long as
 * they have not moved.
 */
#include "core/project/ObjectRef.h"

#include "core/project/ControlRecord.h"
#include "core/project/ProjectTree.h"
#include "core/project/Sections.h"

namespace quillane {

namespace {

ProjectNode* resourceOf(ProjectTree& tree, const ObjectRef& object) {
    // The default section of -1 is turned away here, before it could be used as an index.
    if (object.section < 0 || static_cast<std::size_t>(object.section) >= tree.topLevelCount())
        return nullptr;
    ProjectNode& section = tree.section(object.section);
    if (object.resource < section.childCount() &&
        section.child(object.resource).text() == object.resourceName)
        return &section.child(object.resource);
    return const_cast<ProjectNode*>(FindResourceNode(tree, object.section, object.resourceName));
}

ProjectNode* atPath(ProjectNode& resource, const std::vector<std::size_t>& path) {
    ProjectNode* node = &resource;
    for (std::size_t position : path) {
        // A position past the end means that the tree has shrunk; the caller then searches by
        // name.
        if (position >= node->childCount())
            return nullptr;
        node = &node->child(position);
    }
    return node;
}

// Depth-first search in which `depth` counts the levels still to descend. With depth 2 only
// grandchildren of `parent` are compared, so a node of the same name on another level is not
// taken.
ProjectNode* firstNamed(ProjectNode& parent, int section, std::string_view name,
                        std::size_t depth) {
    for (std::size_t k = 0; k < parent.childCount(); ++k) {
        ProjectNode& child = parent.child(k);
        if (depth == 1 && ObjectNodeName(section, child) == name)
            return &child;
        if (depth > 1)
            if (ProjectNode* found = firstNamed(child, section, name, depth - 1))
                return found;
    }
    return nullptr;
}

} // namespace

std::string ObjectNodeName(int section, const ProjectNode& node) {
    if (section != SectionForms)
        return node.text();
    // In a form the name is the record's second field; a record with fewer fields yields an empty
    // name.
    const std::vector<std::string> fields = SplitControlRecord(node.text());
    return fields.size() > 1 ? fields[1] : std::string();
}

std::optional<LocatedObject> LocateObject(ProjectTree& tree, const ObjectRef& object) {
    ProjectNode* resource = resourceOf(tree, object);
    if (!resource)
        return std::nullopt;
    LocatedObject located{resource, nullptr};
    if (object.path.empty())
        return located;
    ProjectNode* node = atPath(*resource, object.path);
    if (node && ObjectNodeName(object.section, *node) == object.nodeName)
        located.node = node;
    else
        located.node = firstNamed(*resource, object.section, object.nodeName, object.path.size());
    // The node may still be null here, which tells the caller that the resource exists but the
    // node does not.
    return located;
}

} // namespace quillane
