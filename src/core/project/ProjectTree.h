#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace quillane {

// One node of the project: its text is its value, its children are its fields.
class ProjectNode {
public:
    explicit ProjectNode(std::string text = {}, int imageIndex = 0);
    ProjectNode(const ProjectNode&) = delete;
    ProjectNode& operator=(const ProjectNode&) = delete;
    // A project holds a hundred thousand nodes; they come from a pool of their own.
    static void* operator new(std::size_t size);
    static void operator delete(void* node, std::size_t size) noexcept;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int index) { imageIndex_ = index; }

    std::size_t childCount() const { return children_.size(); }
    ProjectNode& child(std::size_t k) { return *children_.at(k); }
    const ProjectNode& child(std::size_t k) const { return *children_.at(k); }
    // Null for the top-level nodes.
    ProjectNode* parent() const;
    int level() const;
    std::size_t indexInParent() const;

    ProjectNode& addChild(std::string text, int imageIndex = 0);
    ProjectNode& insertChild(std::size_t index, std::string text, int imageIndex = 0);
    // Appends or inserts a node together with the subtree it already holds.
    ProjectNode& adoptChild(std::size_t index, std::unique_ptr<ProjectNode> node);
    std::unique_ptr<ProjectNode> takeChild(std::size_t k);
    void deleteChild(std::size_t k);
    void clearChildren();
    // Moves child `from` so that it ends up at index `to` among its siblings.
    void moveChild(std::size_t from, std::size_t to);

    // Depth-first pre-order successor within the tree, or null after the last node.
    ProjectNode* nextDepthFirst();
    std::unique_ptr<ProjectNode> clone() const;

private:
    friend class ProjectTree;
    std::string text_;
    int imageIndex_;
    ProjectNode* parent_ = nullptr;
    bool isRoot_ = false;
    std::vector<std::unique_ptr<ProjectNode>> children_;
};

// The ordered tree of the whole project; its top-level nodes are the sections.
class ProjectTree {
public:
    ProjectTree();

    std::size_t topLevelCount() const { return root_.childCount(); }
    ProjectNode& topLevel(std::size_t k) { return root_.child(k); }
    const ProjectNode& topLevel(std::size_t k) const { return root_.child(k); }
    ProjectNode& section(int index) { return root_.child(static_cast<std::size_t>(index)); }
    const ProjectNode& section(int index) const {
        return root_.child(static_cast<std::size_t>(index));
    }
    ProjectNode& program() { return section(0).child(0); }
    const ProjectNode& program() const { return section(0).child(0); }

    ProjectNode& addTopLevel(std::string text, int imageIndex = 0);
    // The hidden parent of the top-level nodes, for code that walks children uniformly.
    ProjectNode& root() { return root_; }
    const ProjectNode& root() const { return root_; }
    ProjectNode* first() { return root_.childCount() ? &root_.child(0) : nullptr; }
    bool empty() const { return root_.childCount() == 0; }
    void clear() { root_.clearChildren(); }
    std::size_t nodeCount() const;

private:
    ProjectNode root_;
};

} // namespace quillane
