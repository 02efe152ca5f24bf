#pragma once

#include "core/project/ProjectTree.h"
#include "core/resedit/PictureDesigner.h"

#include <string>
#include <vector>

namespace quillane::test {

// What a string, alert or category designer told its window.
class RecordingPictureHost : public PictureDesignerHost {
public:
    void pictureChanged() override { ++pictures; }
    void setCaption(const std::string& caption) override { captions.push_back(caption); }
    void nodesReplaced() override { ++replaced; }

    int pictures = 0;
    std::vector<std::string> captions;
    int replaced = 0;
};

// A resource node of these children under `section`; each child is given as its text
// followed by its own children's texts (a list as ">>>" and its stored lines).
inline ProjectNode& AddShapedResource(ProjectTree& tree, int section, int image,
                                      const std::string& name,
                                      const std::vector<std::vector<std::string>>& children) {
    ProjectNode& resource = tree.section(section).addChild(name, image);
    for (const std::vector<std::string>& child : children) {
        ProjectNode& node = resource.addChild(child.at(0));
        for (std::size_t i = 1; i < child.size(); ++i)
            node.addChild(child[i]);
    }
    return resource;
}

} // namespace quillane::test
