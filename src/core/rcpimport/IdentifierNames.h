#pragma once

#include <set>
#include <string>
#include <string_view>

namespace quillane {

// The object identifiers of an imported project: each one names one object in the ID
// header, so none may be given twice, nor clash with a name the header already writes or a
// symbol the user's files define.
class IdentifierNames {
public:
    // A symbol of the script's files; only the object that uses it may take it.
    void addSymbol(const std::string& name) { symbols_.insert(name); }

    // The symbol itself when it is a valid C identifier no other object has taken; else
    // nothing.
    bool claim(const std::string& symbol);
    // Prefix and ID, with "_2", "_3"... added when that name is taken.
    std::string fresh(std::string_view prefix, long long id);
    // A font's name also defines the name with "ID" after it.
    void takeFontIdName(const std::string& name) { claimed_.insert(name + "ID"); }

    bool isClaimed(const std::string& name) const { return claimed_.count(name) > 0; }

private:
    bool taken(const std::string& name) const;

    std::set<std::string> symbols_;
    std::set<std::string> claimed_;
};

bool IsValidIdentifier(std::string_view name);

} // namespace quillane
