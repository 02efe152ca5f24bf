#pragma once

#include "core/rcpgen/GeneratorOptions.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>

namespace quillane {

class ProjectTree;

// ID text -> object identifier, so that the script names the resources it refers to.
// It holds exactly the pairs the header defines in the chosen PilRC mode, so a reference
// is never written with a name the header lacks. Views into the tree, which must outlive it.
class IdNameMap {
public:
    static IdNameMap Build(const ProjectTree& tree, const GeneratorOptions& options);

    // The first pair for an ID wins.
    void add(std::string_view id, std::string_view name);
    // The name of the first pair whose ID equals `id` regardless of case, or null.
    const std::string_view* find(std::string_view id) const;

private:
    struct CaselessHash {
        std::size_t operator()(std::string_view text) const;
    };
    struct CaselessEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::unordered_map<std::string_view, std::string_view, CaselessHash, CaselessEqual> names_;
};

// Whether the header defines the records of this kind: form bitmaps and graffiti shift
// indicators have no ID in the script, scroll bars none outside PilRC 2.x.
bool IsDefinedControlKind(int kind, const GeneratorOptions& options);

// The object identifier for an ID text, or the text unchanged.
std::string_view ResolveIdName(const IdNameMap& map, std::string_view text);

} // namespace quillane
