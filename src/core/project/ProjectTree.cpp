/*
 * Builds, edits and walks the ordered tree of project nodes. Each parent owns its children through
 * unique_ptr, while a child points back with a plain parent_. Adding goes from addTopLevel or
 * addChild through insertChild to adoptChild, which checks the index and sets the back pointer;
 * takeChild undoes both links. The root sits inside ProjectTree and is marked isRoot_, so parent()
 * hides it while indexInParent and nextDepthFirst still use it. Heap nodes get their memory from
 * one shared pool.
 */
#include "core/project/ProjectTree.h"

#include <sanitizer/asan_interface.h>
#include <stdexcept>

namespace quillane {

namespace {

// Node-sized slots from blocks that live as long as the program: a project's hundred
// thousand nodes then cost no allocator work each. Free slots are poisoned, so that the
// address sanitizer still sees a node used after its deletion. One thread uses it.
class NodePool {
public:
    void* take() {
        if (free_.empty())
            grow();
        Slot* slot = free_.back();
        free_.pop_back();
        ASAN_UNPOISON_MEMORY_REGION(slot, sizeof(Slot));
        return slot;
    }
    void give(void* node) {
        auto* slot = static_cast<Slot*>(node);
        ASAN_POISON_MEMORY_REGION(slot, sizeof(Slot));
        free_.push_back(slot);
    }

private:
    struct Slot {
        alignas(ProjectNode) unsigned char storage[sizeof(ProjectNode)];
    };
    static constexpr std::size_t BlockSlots = 4096;

    void grow() {
        blocks_.push_back(std::make_unique<Slot[]>(BlockSlots));
        Slot* block = blocks_.back().get();
        ASAN_POISON_MEMORY_REGION(block, sizeof(Slot) * BlockSlots);
        // Pushed from last to first, since take() pops from the back: a new block hands out
        // block[0], then block[1], and so on in address order.
        for (std::size_t i = BlockSlots; i-- > 0;)
            free_.push_back(&block[i]);
    }

    std::vector<std::unique_ptr<Slot[]>> blocks_;
    std::vector<Slot*> free_;
};

// Never destroyed, so that a node freed while the program exits still has its pool.
NodePool& pool() {
    static NodePool* nodes = new NodePool;
    return *nodes;
}

} // namespace

void* ProjectNode::operator new(std::size_t size) {
    // Slots fit exactly one ProjectNode, so any other size goes to the global heap. The delete
    // below tests the size the same way, so that memory returns to where it came from.
    return size == sizeof(ProjectNode) ? pool().take() : ::operator new(size);
}

void ProjectNode::operator delete(void* node, std::size_t size) noexcept {
    if (size == sizeof(ProjectNode))
        pool().give(node);
    else
        ::operator delete(node);
}

ProjectNode::ProjectNode(std::string text, int imageIndex)
    : text_(std::move(text)), imageIndex_(imageIndex) {}

ProjectNode* ProjectNode::parent() const {
    return parent_ && !parent_->isRoot_ ? parent_ : nullptr;
}

int ProjectNode::level() const {
    // A top-level node has level 0 and its children level 1, because parent() stops short of the
    // root.
    int level = 0;
    for (const ProjectNode* p = parent(); p; p = p->parent())
        ++level;
    return level;
}

std::size_t ProjectNode::indexInParent() const {
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return i;
    return 0;
}

ProjectNode& ProjectNode::addChild(std::string text, int imageIndex) {
    return insertChild(children_.size(), std::move(text), imageIndex);
}

ProjectNode& ProjectNode::insertChild(std::size_t index, std::string text, int imageIndex) {
    return adoptChild(index, std::make_unique<ProjectNode>(std::move(text), imageIndex));
}

ProjectNode& ProjectNode::adoptChild(std::size_t index, std::unique_ptr<ProjectNode> node) {
    if (index > children_.size())
        throw std::out_of_range("ProjectNode::adoptChild");
    // Must come before the move below, which leaves node empty.
    node->parent_ = this;
    node->isRoot_ = false;
    auto it =
        children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(node));
    return **it;
}

std::unique_ptr<ProjectNode> ProjectNode::takeChild(std::size_t k) {
    if (k >= children_.size())
        throw std::out_of_range("ProjectNode::takeChild");
    std::unique_ptr<ProjectNode> node = std::move(children_[k]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(k));
    node->parent_ = nullptr;
    return node;
}

void ProjectNode::deleteChild(std::size_t k) {
    takeChild(k);
}

void ProjectNode::clearChildren() {
    children_.clear();
}

void ProjectNode::moveChild(std::size_t from, std::size_t to) {
    if (from >= children_.size() || to >= children_.size())
        throw std::out_of_range("ProjectNode::moveChild");
    std::unique_ptr<ProjectNode> node = std::move(children_[from]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
    // `to` counts positions after the removal: moving a in a,b,c,d from 0 to 2 leaves b,c,d, then
    // gives b,c,a,d.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(to), std::move(node));
}

ProjectNode* ProjectNode::nextDepthFirst() {
    if (!children_.empty())
        return children_.front().get();
    // Climbs by parent_, not parent(), so that the last node below one top-level node leads on to
    // the next top-level node. A detached subtree ends at its own top.
    for (ProjectNode* node = this; node->parent_; node = node->parent_) {
        std::size_t next = node->indexInParent() + 1;
        if (next < node->parent_->children_.size())
            return node->parent_->children_[next].get();
    }
    return nullptr;
}

std::unique_ptr<ProjectNode> ProjectNode::clone() const {
    auto copy = std::make_unique<ProjectNode>(text_, imageIndex_);
    copy->children_.reserve(children_.size());
    for (const auto& c : children_) {
        auto child = c->clone();
        // The copy lives on the heap, so this address stays right when its unique_ptr is returned.
        // The topmost copy keeps a null parent_ until it is adopted.
        child->parent_ = copy.get();
        copy->children_.push_back(std::move(child));
    }
    return copy;
}

ProjectTree::ProjectTree() {
    root_.isRoot_ = true;
}

ProjectNode& ProjectTree::addTopLevel(std::string text, int imageIndex) {
    return root_.addChild(std::move(text), imageIndex);
}

namespace {
std::size_t countBelow(const ProjectNode& node) {
    // The node itself is not counted: two top-level nodes with three leaves each give 2 + 3 + 3 =
    // 8, without the root.
    std::size_t n = node.childCount();
    for (std::size_t i = 0; i < node.childCount(); ++i)
        n += countBelow(node.child(i));
    return n;
}
} // namespace

std::size_t ProjectTree::nodeCount() const {
    return countBelow(root_);
}

} // namespace quillane
