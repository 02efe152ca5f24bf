/*
 * Translates between a category node and the property holder the designer edits. Reading does not
 * stop at a bad field but collects a problem line for it and goes on; writing compares each part
 * with the node first and touches only what differs. Both directions rely on the same child
 * positions, the ID first and the list of names second.
 */
#include "core/resedit/CategoryRecord.h"

#include "core/project/TextHelpers.h"
#include "core/resedit/BracketedLists.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"

namespace quillane {

namespace {

constexpr std::size_t IdChild = 0;
constexpr std::size_t NamesChild = 1;

bool IsBlankOrControl(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
    // letters at the ends of a name would be trimmed away.
    return static_cast<unsigned char>(c) <= ' ';
}

std::string TrimmedName(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// A missing ID and one that is not a number both come back as nothing; ReadCategory tells them
// apart by the child count.
std::optional<int> StoredId(const ProjectNode& category) {
    if (category.childCount() <= IdChild)
        return std::nullopt;
    return ParseDecimal(category.child(IdChild).text());
}

// Rewrites the list node (after the ID child) to hold exactly `names`, keeping every child
// that already reads as its name.
bool WriteNames(ProjectNode& category, const std::vector<std::string>& names) {
    bool added = false;
    if (category.childCount() <= NamesChild) {
        category.addChild(std::string(ListMarker));
        added = true;
    }
    // The write stands left of the || so that it also runs when the list node was just added; a
    // new node counts as a change even with no names to put in it.
    return WriteBracketedLines(category.child(NamesChild), names) || added;
}

} // namespace

std::vector<std::string> StoredCategoryNames(const ProjectNode& category) {
    if (category.childCount() <= NamesChild)
        return {};
    return ReadBracketedLines(category.child(NamesChild));
}

CategoryReading ReadCategory(const ProjectNode& category) {
    CategoryReading reading;
    CONTROL& holder = reading.holder;
    holder.kind = ElementCategory;
    holder.name = category.text();
    if (category.childCount() <= IdChild) {
        reading.problems.push_back("the ID is missing");
    } else if (const std::optional<int> id = StoredId(category)) {
        holder.id = *id;
    } else {
        reading.problems.push_back(
            Format("the ID \"%s\" is not a number", category.child(IdChild).text().c_str()));
    }
    // A wrong marker is only reported: the names under such a node are still read below.
    if (category.childCount() <= NamesChild)
        reading.problems.push_back("the list of names is missing");
    else if (category.child(NamesChild).text() != ListMarker)
        reading.problems.push_back(Format("the list of names is marked \"%s\" instead of \">>>\"",
                                          category.child(NamesChild).text().c_str()));
    holder.items = EncodeCommaText(StoredCategoryNames(category));
    return reading;
}

CategoryWrite WriteCategoryBack(CONTROL& holder, ProjectNode& category) {
    CategoryWrite write;
    std::string name = TrimmedName(holder.name);
    if (name.empty())
        name = category.text();
    // The holder takes the final name too, so it agrees with the node after the write.
    holder.name = name;
    if (category.text() != name) {
        category.setText(name);
        write.idsChanged = true;
    }
    // An empty optional differs from every number, so a missing or unreadable ID is written even
    // when the holder still has its default. This comes before the names because the list must be
    // child 1: added to a node without an ID, it would land at 0.
    if (StoredId(category) != holder.id) {
        if (category.childCount() <= IdChild)
            category.addChild(std::to_string(holder.id));
        else
            category.child(IdChild).setText(std::to_string(holder.id));
        write.idsChanged = true;
    }
    const bool namesChanged = WriteNames(category, DecodeCommaText(holder.items));
    write.changed = write.idsChanged || namesChanged;
    return write;
}

} // namespace quillane
