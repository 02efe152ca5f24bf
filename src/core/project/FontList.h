#pragma once

#include "core/project/ProjectTree.h"

#include <array>
#include <cstddef>
#include <string>

namespace quillane {

inline constexpr std::size_t FontListSize = 256;
inline constexpr int FirstCustomFontId = 128;
inline constexpr int LastCustomFontId = 255;

struct FontEntry {
    std::string name;
    int id = -1;
};

// The built-in fonts followed by the project's custom fonts; entries from `count` on are unused.
struct FontList {
    std::array<FontEntry, FontListSize> entries;
    std::size_t count = 0;
};

// The font ID of a custom font resource (its child 2), or -1 when it has none.
int CustomFontId(const ProjectNode& font);

// Reports each custom font whose ID lies outside 128 to 255 and leaves it out.
FontList BuildFontList(const ProjectTree& tree);

} // namespace quillane
