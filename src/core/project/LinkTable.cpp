/*
 * Fills the tables that pair an ID with a name, either from a section's resources or from a form's
 * records of one kind. Both fillers clear the table, add links until it is full and close it with
 * the "(None)" entry.
 */
#include "core/project/LinkTable.h"

#include "core/project/TextHelpers.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"

#include <string_view>

namespace quillane {

namespace {

// The last slot is kept for "(None)".
constexpr std::size_t MaxLinks = LinkTableSize - 1;

// False once the table is full, after telling the user once.
bool addLink(LinkTable& table, std::int32_t id, std::string text) {
    // Stops at 999 entries, so that finish can still add the 1000th.
    if (table.size() == MaxLinks) {
        ShowPlainMessage(Format("Maximal link in combo = %zu", LinkTableSize));
        return false;
    }
    table.push_back({id, std::move(text)});
    return true;
}

void finish(LinkTable& table) {
    table.push_back({0, "(None)"});
}

} // namespace

void FillLinkTable(LinkTable& table, const ProjectNode& section) {
    table.clear();
    for (std::size_t i = 0; i < section.childCount(); ++i) {
        const ProjectNode& resource = section.child(i);
        // A resource without children, or with an unreadable ID, is still listed, under ID 0.
        const int id = resource.childCount() > 0 ? TextToIntDef(resource.child(0).text(), 0) : 0;
        if (!addLink(table, id, resource.text()))
            break;
    }
    finish(table);
}

void FillLinkTable(LinkTable& table, const ProjectNode* form, int kind) {
    table.clear();
    for (std::size_t i = 0; form && i < form->childCount(); ++i) {
        const std::string_view record = form->child(i).text();
        const std::size_t nameStart = record.find(',');
        const std::size_t kindStart =
            nameStart == std::string_view::npos ? nameStart : record.find(',', nameStart + 1);
        if (kindStart == std::string_view::npos)
            continue;
        // The kind must be followed by another comma. In "1001,OK,3,..." the commas at 4, 7 and 9
        // delimit ID 1001, name OK and kind 3; "1001,OK,3" is skipped.
        const std::size_t kindEnd = record.find(',', kindStart + 1);
        if (kindEnd == std::string_view::npos ||
            ParseDecimal(record.substr(kindStart + 1, kindEnd - kindStart - 1)) != kind)
            continue;
        const int id = TextToIntDef(record.substr(0, nameStart), 0);
        if (!addLink(table, id,
                     std::string(record.substr(nameStart + 1, kindStart - nameStart - 1))))
            break;
    }
    finish(table);
}

} // namespace quillane
