#include "core/project/ProjectFiles.h"

#include "core/project/ProjectPaths.h"
#include "core/project/Sections.h"

#include <algorithm>

namespace quillane {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t LargeIconsChild = 7;
constexpr std::size_t SmallIconsChild = 8;
constexpr std::size_t BitmapPicturesChild = 2;
constexpr std::size_t FontFileChild = 1;
constexpr std::size_t DataFileChild = 1;

void addText(std::vector<std::string>& files, const std::string& text) {
    if (!text.empty())
        files.push_back(text);
}

void addChildText(std::vector<std::string>& files, const ProjectNode& node, std::size_t k) {
    if (k < node.childCount())
        addText(files, node.child(k).text());
}

// The picture nodes of a four-picture list.
void addPictures(std::vector<std::string>& files, const ProjectNode& node, std::size_t k) {
    if (k >= node.childCount())
        return;
    const ProjectNode& list = node.child(k);
    for (std::size_t i = 0; i < list.childCount(); ++i)
        addText(files, list.child(i).text());
}

template <typename Each> void forEachResource(const ProjectTree& tree, int section, Each each) {
    if (tree.topLevelCount() <= static_cast<std::size_t>(section))
        return;
    const ProjectNode& node = tree.section(section);
    for (std::size_t k = 0; k < node.childCount(); ++k)
        each(node.child(k));
}

fs::path comparable(const fs::path& path) {
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : canonical;
}

} // namespace

std::vector<std::string> NamedProjectFiles(const ProjectTree& tree) {
    std::vector<std::string> files;
    forEachResource(tree, SectionApplication, [&](const ProjectNode& program) {
        addPictures(files, program, LargeIconsChild);
        addPictures(files, program, SmallIconsChild);
    });
    forEachResource(tree, SectionBitmaps, [&](const ProjectNode& bitmap) {
        addPictures(files, bitmap, BitmapPicturesChild);
    });
    for (int section : {SectionUnits, SectionResource, SectionExtern})
        forEachResource(tree, section,
                        [&](const ProjectNode& file) { addText(files, file.text()); });
    forEachResource(tree, SectionFonts,
                    [&](const ProjectNode& font) { addChildText(files, font, FontFileChild); });
    forEachResource(tree, SectionData,
                    [&](const ProjectNode& data) { addChildText(files, data, DataFileChild); });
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
