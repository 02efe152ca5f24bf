/*
 * Builds the drop-down entries for a kind of property row and finds the entry that matches a
 * stored value or a cell's text. Value lists store a name's position, while fonts and links store
 * their own IDs. The indexes returned are positions in the list passed in, so they hold only for
 * that list.
 */
#include "core/designer/PropertyChoices.h"

#include "core/project/ValueLists.h"

#include <span>

namespace quillane {

namespace {

std::vector<PropertyChoice> valueList(std::span<const std::string_view> names) {
    std::vector<PropertyChoice> choices;
    // The position is the stored value, so the third name stores 2 and reordering a name table
    // changes what stored numbers mean.
    for (std::size_t i = 0; i < names.size(); ++i)
        choices.push_back({std::string(names[i]), std::string(names[i]), static_cast<int>(i)});
    return choices;
}

std::vector<PropertyChoice> fontChoices(const FontList& fonts) {
    std::vector<PropertyChoice> choices;
    for (std::size_t i = 0; i < fonts.count; ++i) {
        const FontEntry& font = fonts.entries[i];
        choices.push_back({font.name + " (" + std::to_string(font.id) + ")", font.name, font.id});
    }
    return choices;
}

std::vector<PropertyChoice> linkChoices(const LinkTable& links) {
    std::vector<PropertyChoice> choices;
    for (const link_type& link : links) {
        // A link "Main" with ID 1000 is listed as "Main (ID=1000)" but leaves only "Main" in the
        // cell. ID 0 gets no suffix.
        std::string label =
            link.id == 0 ? link.text : link.text + " (ID=" + std::to_string(link.id) + ")";
        choices.push_back({std::move(label), link.text, link.id});
    }
    return choices;
}

} // namespace

std::vector<PropertyChoice> ChoicesOf(RowKind kind, const FontList& fonts, const LinkTable& links) {
    switch (kind) {
    case RowKind::YesNo:
        return {{"False", "False", 0}, {"True", "True", 1}};
    case RowKind::Font:
        return fontChoices(fonts);
    case RowKind::Frame:
        return valueList(FrameNames);
    case RowKind::AlertType:
        return valueList(AlertTypeNames);
    case RowKind::BitmapType:
        return valueList(BitmapTypeNames);
    case RowKind::Compression:
        return valueList(CompressNames);
    case RowKind::Link:
        return linkChoices(links);
    default:
        return {};
    }
}

std::optional<std::size_t> ChoiceOfValue(RowKind kind, const std::vector<PropertyChoice>& choices,
                                         int value) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].value != value)
            continue;
        // For links the search goes on and a later match replaces this one: values 0, 7, 0 give
        // index 2 for 0, where other kinds stop at index 0.
        found = i;
        if (kind != RowKind::Link)
            break;
    }
    return found;
}

std::optional<std::size_t> ChoiceOfCellText(const std::vector<PropertyChoice>& choices,
                                            std::string_view cellText) {
    // The match is exact and case-sensitive, on the cell text and not the label; of equal texts
    // the first wins.
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].cellText == cellText)
            return i;
    return std::nullopt;
}

} // namespace quillane
