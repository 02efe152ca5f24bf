#pragma once

#include "core/project/ObjectRef.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// Which object of the project wrote each line of a generated script, so that a tool's
// message about a line of the script can lead to the resource or control behind it.
class ScriptLineMap {
public:
    // Objects below a resource: a form's record, a menu's pull-down, a pull-down's item.
    static constexpr std::size_t MaxDepth = 2;

    // Keeps an object that writes lines; gives the number that marks its lines.
    std::size_t addResource(int section, std::size_t position, std::string_view name);
    // A node at `position` below the object `parent`; further than MaxDepth below the
    // resource, the parent stands for it.
    std::size_t addBelow(std::size_t parent, std::size_t position, std::string_view name);
    // From line `line` (counted from 1) on, the lines belong to the object of `number`;
    // nothing: to none.
    void mark(std::size_t line, std::optional<std::size_t> number);

    // The object that wrote the line, or nothing for a line no object wrote (a comment, an
    // include, a blank line, a line copied from UserDefined.rcp).
    std::optional<ObjectRef> objectAt(std::size_t line) const;
    bool empty() const { return marks_.empty(); }

    // The script the map was made with. The file may be edited or replaced afterwards, and
    // then its lines no longer belong to what the map says.
    void setScript(std::string_view text);
    bool describes(std::string_view text) const;

private:
    static constexpr std::uint32_t None = UINT32_MAX;
    // A generation marks every control: objects are small records whose names live in one
    // text, and a mark is two numbers.
    struct Name {
        std::uint32_t at = 0;
        std::uint32_t length = 0;
    };
    struct Object {
        int section = -1;
        std::uint32_t resource = 0;
        std::uint32_t depth = 0;
        std::uint32_t path[MaxDepth] = {};
        Name resourceName;
        Name nodeName;
    };
    struct Mark {
        std::uint32_t line;
        std::uint32_t object;
    };

    Name keep(std::string_view name);
    std::string name(Name name) const { return names_.substr(name.at, name.length); }

    std::vector<Object> objects_;
    std::string names_;
    std::vector<Mark> marks_;
    std::size_t scriptSize_ = 0;
    std::size_t scriptHash_ = 0;
};

} // namespace quillane
