/*
 * Checks identifiers and keeps them unique: claim accepts a given symbol, while fresh builds one
 * from a prefix and a number. Both record the result in claimed_, so later calls avoid it.
 */
#include "core/rcpimport/IdentifierNames.h"

#include "core/project/TextHelpers.h"

#include <array>

namespace quillane {

namespace {
// The names the generated header writes for the application header's resources.
constexpr std::array<std::string_view, 5> HeaderNames = {"IconID", "VersionID", "ApplicationID",
                                                         "LauncherCategoryID", "TrapID"};
} // namespace

// Letters are ASCII only, and a digit may not come first.
bool IsValidIdentifier(std::string_view name) {
    if (name.empty() || name.size() > MaxIdentifierLength)
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!letter && (i == 0 || c < '0' || c > '9'))
            return false;
    }
    return true;
}

bool IdentifierNames::taken(const std::string& name) const {
    for (std::string_view fixed : HeaderNames)
        if (fixed == name)
            return true;
    return claimed_.count(name) > 0;
}

bool IdentifierNames::claim(const std::string& symbol) {
    if (!IsValidIdentifier(symbol) || taken(symbol))
        return false;
    claimed_.insert(symbol);
    return true;
}

// Prefix "Form" with 1000 gives Form1000, or Form1000_2 if that is in use; -5 gives FormMinus5.
std::string IdentifierNames::fresh(std::string_view prefix, long long id) {
    const std::string base =
        std::string(prefix) + (id < 0 ? "Minus" + std::to_string(-id) : std::to_string(id));
    std::string name = base;
    // Names in symbols_ are avoided too, even unclaimed ones.
    for (int n = 2; taken(name) || symbols_.count(name) > 0; ++n)
        name = base + "_" + std::to_string(n);
    claimed_.insert(name);
    return name;
}

} // namespace quillane
