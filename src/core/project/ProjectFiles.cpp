/*
 * Decides from a node's level, section and place under its parent whether its text is a file name,
 * and gathers those names in tree order. NamesFile holds the rule, FileNamingNodes walks the tree
 * with it, and both NamedProjectFiles and ProjectFileSet build on that walk. The child positions
 * below must agree with the order in which the sections hold their children.
 */
#include "core/project/ProjectFiles.h"

#include "core/project/ProjectPaths.h"
#include "core/project/ResourceOperations.h"
#include "core/project/Sections.h"

namespace quillane {

namespace fs = std::filesystem;

namespace {

// Children of the Program node that list the icon pictures, and of a bitmap its pictures.
constexpr std::size_t LargeIconsChild = 7;
constexpr std::size_t SmallIconsChild = 8;
constexpr std::size_t BitmapPicturesChild = 2;
// The file child of a font and of a data resource.
constexpr std::size_t FileChild = 1;
// The generated script and header come first under Resource, the user's files after them.
constexpr std::size_t FirstUserResourceFile = 2;

void collectFileNamingNodes(const ProjectNode& node, std::vector<const ProjectNode*>& nodes) {
    // A node with an empty name is left out, but its children are still visited.
    if (NamesFile(node) && !node.text().empty())
        nodes.push_back(&node);
    for (std::size_t k = 0; k < node.childCount(); ++k)
        collectFileNamingNodes(node.child(k), nodes);
}

// Stored names and queried files both pass through here, so two spellings of one file give the
// same key. weakly_canonical also accepts a path whose last parts do not exist; after an error the
// path is only tidied as text, with links left unresolved.
fs::path comparable(const fs::path& path) {
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : canonical;
}

} // namespace

bool NamesFile(const ProjectNode& node) {
    const int section = SectionOf(node);
    switch (node.level()) {
    case 1:
        return section == SectionUnits || section == SectionResource || section == SectionExtern;
    case 2:
        return (section == SectionFonts || section == SectionData) &&
               node.indexInParent() == FileChild;
    case 3: {
        const std::size_t list = node.parent()->indexInParent();
        return (section == SectionApplication &&
                (list == LargeIconsChild || list == SmallIconsChild)) ||
               (section == SectionBitmaps && list == BitmapPicturesChild);
    }
    default:
        return false;
    }
}

// The place decides, not the name: children 0 and 1 of Resource are generated, child 2 onwards
// belongs to the user.
bool IsGeneratedFileNode(const ProjectNode& node) {
    return node.level() == 1 && SectionOf(node) == SectionResource &&
           node.indexInParent() < FirstUserResourceFile;
}

std::vector<const ProjectNode*> FileNamingNodes(const ProjectTree& tree) {
    std::vector<const ProjectNode*> nodes;
    for (std::size_t k = 0; k < tree.topLevelCount(); ++k)
        collectFileNamingNodes(tree.section(static_cast<int>(k)), nodes);
    return nodes;
}

std::vector<std::string> NamedProjectFiles(const ProjectTree& tree) {
    std::vector<std::string> files;
    for (const ProjectNode* node : FileNamingNodes(tree))
        files.push_back(node->text());
    return files;
}

ProjectFileSet::ProjectFileSet(const ProjectTree& tree, const std::string& projectDirectory) {
    for (const std::string& file : NamedProjectFiles(tree))
        files_.insert(comparable(ResolveProjectPath(projectDirectory, file)));
}

bool ProjectFileSet::contains(const fs::path& file) const {
    return files_.contains(comparable(file));
}

} // namespace quillane
