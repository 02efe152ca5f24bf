#pragma once

#include "core/rcpgen/CheckedFields.h"

#include <array>
#include <string_view>

namespace quillane {

class ProjectNode;

// The four picture files of an icon list or a bitmap: black and white, gray, gray 16 (whose
// child is the transparency) and colour (whose child is the colour table flag).
class PictureSet {
public:
    static constexpr std::size_t Count = 4;
    static constexpr std::size_t Gray16 = 2;
    static constexpr std::size_t Colour = 3;

    PictureSet(const ProjectNode& list, const Owner& owner);

    std::string_view path(std::size_t k) const { return paths_[k]; }
    std::size_t nonEmptyCount() const;
    bool colourTable() const;
    std::string_view transparency() const;

private:
    const ProjectNode& list_;
    const Owner& owner_;
    std::array<std::string_view, Count> paths_;
};

// " TRANSPARENTINDEX " or " TRANSPARENT " followed by the text, or nothing for "(None)" and
// for a text that does not start with a number.
std::string TransparencyClause(std::string_view text);

} // namespace quillane
