#include "core/resedit/CategoryRecord.h"

#include "core/project/TextHelpers.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"

namespace quillane {

namespace {

constexpr std::string_view ListMarker = ">>>";
constexpr std::size_t IdChild = 0;
constexpr std::size_t NamesChild = 1;

bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string TrimmedName(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// Always one pair more than the reader strips, so a name that itself starts with "<" and
// ends with ">" reads back, and generates, unchanged.
std::string StoredName(const std::string& name) {
    return "<" + name + ">";
}

std::optional<int> StoredId(const ProjectNode& category) {
    if (category.childCount() <= IdChild)
        return std::nullopt;
    return ParseDecimal(category.child(IdChild).text());
}

// Rewrites the list node (after the ID child) to hold exactly `names`, keeping every child
// that already reads as its name.
bool WriteNames(ProjectNode& category, const std::vector<std::string>& names) {
    bool changed = false;
    if (category.childCount() <= NamesChild) {
        category.addChild(std::string(ListMarker));
        changed = true;
    }
    ProjectNode& list = category.child(NamesChild);
    if (list.text() != ListMarker) {
        list.setText(std::string(ListMarker));
        changed = true;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i == list.childCount()) {
            list.addChild(StoredName(names[i]));
            changed = true;
            continue;
        }
        ProjectNode& name = list.child(i);
        if (name.childCount() == 0 && StripBrackets(name.text()) == names[i])
            continue;
        name.setText(StoredName(names[i]));
        name.clearChildren();
        changed = true;
    }
    while (list.childCount() > names.size()) {
        list.deleteChild(list.childCount() - 1);
        changed = true;
    }
    return changed;
}

} // namespace

std::vector<std::string> StoredCategoryNames(const ProjectNode& category) {
    std::vector<std::string> names;
    if (category.childCount() <= NamesChild)
        return names;
    const ProjectNode& list = category.child(NamesChild);
    for (std::size_t i = 0; i < list.childCount(); ++i)
        names.push_back(StripBrackets(list.child(i).text()));
    return names;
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
    holder.name = name;
    if (category.text() != name) {
        category.setText(name);
        write.idsChanged = true;
    }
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
