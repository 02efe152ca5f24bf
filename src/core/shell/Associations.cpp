/*
 * Builds a fixed table from file extensions to the way such files are opened, and searches it.
 * BuildAssociations puts the configured rows ahead of the built-in kinds and FindAssociation stops
 * at the first match, so the order of filling decides which one wins.
 */
#include "core/shell/Associations.h"

namespace quillane {

namespace {
constexpr std::size_t MaxExtensionLength = 3;
constexpr const char* BuiltInExtensions[] = {"c",   "h",   "rcp", "asm", "inc", "txt",
                                             "ini", "cpp", "hpp", "def", "s"};
} // namespace

std::string AssociationExtension(std::string_view pattern) {
    std::size_t dot = pattern.rfind('.');
    // "*.prc" gives "prc", while "*.html" is cut to "htm", so a lookup for "html" must be cut the
    // same way to match.
    if (dot != std::string_view::npos)
        pattern.remove_prefix(dot + 1);
    return std::string(pattern.substr(0, MaxExtensionLength));
}

AssociationTable BuildAssociations(const AssociationRows& rows) {
    AssociationTable table{};
    std::size_t entry = 0;
    for (const AssociationRow& row : rows)
        table[entry++] = {AssociationExtension(row.ext), row.command, row.pipe, row.edit};
    // The 5 rows and 11 built-in kinds take 16 of the 25 entries; added kinds must still fit the
    // table.
    for (const char* extension : BuiltInExtensions)
        table[entry++] = {extension, "", false, true};
    return table;
}

const Association* FindAssociation(const AssociationTable& table, std::string_view extension) {
    // Unused entries have an empty extension, so without this test a file without one would match
    // them.
    if (extension.empty())
        return nullptr;
    for (const Association& association : table)
        if (association.extension == extension)
            return &association;
    return nullptr;
}

} // namespace quillane
