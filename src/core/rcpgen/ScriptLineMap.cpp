/*
 * Records which object wrote which stretch of script lines and answers lookups by line. Objects
 * are registered first, and the number returned is then given to mark as writing moves on. Marks
 * hold only the lines where the owner changes, and must be added in rising line order because
 * objectAt searches them by bisection.
 */
#include "core/rcpgen/ScriptLineMap.h"

#include <algorithm>
#include <functional>

namespace quillane {

ScriptLineMap::Name ScriptLineMap::keep(std::string_view name) {
    // The offset is taken before the append. With 8 characters already kept, adding Ok gives
    // offset 8 and length 2.
    const Name kept{static_cast<std::uint32_t>(names_.size()),
                    static_cast<std::uint32_t>(name.size())};
    names_.append(name);
    return kept;
}

std::size_t ScriptLineMap::addResource(int section, std::size_t position, std::string_view name) {
    Object object;
    object.section = section;
    object.resource = static_cast<std::uint32_t>(position);
    object.resourceName = keep(name);
    objects_.push_back(object);
    return objects_.size() - 1;
}

std::size_t ScriptLineMap::addBelow(std::size_t parent, std::size_t position,
                                    std::string_view name) {
    // A copy, so the child inherits the section, resource and path, and push_back may reallocate
    // without harm. An unknown parent number makes at() throw.
    Object object = objects_.at(parent);
    // Deeper lines stay with the deepest object kept.
    if (object.depth == MaxDepth)
        return parent;
    object.path[object.depth++] = static_cast<std::uint32_t>(position);
    object.nodeName = keep(name);
    objects_.push_back(object);
    return objects_.size() - 1;
}

void ScriptLineMap::mark(std::size_t line, std::optional<std::size_t> number) {
    const std::uint32_t object = number ? static_cast<std::uint32_t>(*number) : None;
    // An object that wrote no line gives way to the next one.
    if (!marks_.empty() && marks_.back().line == line)
        marks_.pop_back();
    // Skips a mark that would change nothing: the same object again, or no object before any mark
    // exists.
    if (marks_.empty() ? object == None : marks_.back().object == object)
        return;
    marks_.push_back({static_cast<std::uint32_t>(line), object});
}

std::optional<ObjectRef> ScriptLineMap::objectAt(std::size_t line) const {
    const auto after = std::upper_bound(marks_.begin(), marks_.end(), line,
                                        [](std::size_t l, const Mark& m) { return l < m.line; });
    if (after == marks_.begin() || std::prev(after)->object == None)
        return std::nullopt;
    const Object& object = objects_[std::prev(after)->object];
    ObjectRef ref{object.section, object.resource, name(object.resourceName),
                  std::vector<std::size_t>(object.path, object.path + object.depth),
                  name(object.nodeName)};
    return ref;
}

void ScriptLineMap::setScript(std::string_view text) {
    scriptSize_ = text.size();
    // std::hash is only sure to repeat within one run of the program, so this value must not be
    // saved.
    scriptHash_ = std::hash<std::string_view>{}(text);
}

bool ScriptLineMap::describes(std::string_view text) const {
    return text.size() == scriptSize_ && std::hash<std::string_view>{}(text) == scriptHash_;
}

} // namespace quillane
