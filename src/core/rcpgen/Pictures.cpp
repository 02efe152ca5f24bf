/*
 * Reads the four picture paths of a list once, at construction, and turns a transparency text into
 * a script clause. The colour flag and the transparency are fetched from the list at each call, so
 * the list and the owner, both held by reference, must outlive the set.
 */
#include "core/rcpgen/Pictures.h"

#include "core/project/ProjectTree.h"
#include "core/project/TransparencyText.h"

namespace quillane {

PictureSet::PictureSet(const ProjectNode& list, const Owner& owner) : list_(list), owner_(owner) {
    static constexpr std::array<std::string_view, Count> names = {
        "black and white picture", "gray picture", "gray 16 picture", "colour picture"};
    Owner pictures{"pictures", {}, &owner};
    for (std::size_t k = 0; k < Count; ++k)
        paths_[k] = ChildText(list, k, pictures, names[k]);
}

std::size_t PictureSet::nonEmptyCount() const {
    std::size_t n = 0;
    for (std::string_view path : paths_)
        if (!path.empty())
            ++n;
    return n;
}

bool PictureSet::colourTable() const {
    Owner picture{"colour picture", {}, &owner_};
    return ChildNumber(list_.child(Colour), 0, picture, "colour table flag") != 0;
}

std::string_view PictureSet::transparency() const {
    Owner picture{"gray 16 picture", {}, &owner_};
    return ChildText(list_.child(Gray16), 0, picture, "transparency");
}

std::string TransparencyClause(std::string_view text) {
    // The parsed kind only selects the keyword. The text itself is repeated unchanged, after a
    // leading blank that lets the clause follow earlier words on the line.
    switch (ReadTransparency(text).kind) {
    case Transparency::Kind::Index:
        return " TRANSPARENTINDEX " + std::string(text);
    case Transparency::Kind::Rgb:
        return " TRANSPARENT " + std::string(text);
    case Transparency::Kind::None:
        break;
    }
    return {};
}

} // namespace quillane
