/*
 * Fetches children of a project node as text or numbers and turns a missing child or a bad number
 * into a GenerationError that names the place. ChildNumber builds on ChildText, which builds on
 * RequireChild, and their failures all end in FailAt, where the owner chain is composed into the
 * message.
 */
#include "core/rcpgen/CheckedFields.h"

#include "core/project/ProjectTree.h"

#include <charconv>

namespace quillane {

// Recurses to the outermost parent first, so a button inside a form reads "Form Main, Button Ok".
// Parents and the viewed texts must outlive the owner.
std::string Owner::describe() const {
    std::string text = parent ? parent->describe() + ", " : std::string();
    text += kind;
    if (!name.empty()) {
        text += ' ';
        text += name;
    }
    return text;
}

void FailAt(const Owner& owner, std::string_view where, std::string_view problem) {
    std::string text = owner.describe();
    text += ": ";
    text += where;
    text += ' ';
    text += problem;
    throw GenerationError(text);
}

std::optional<long long> ParseNumber(std::string_view text) {
    // from_chars accepts a minus but no plus, so the plus is removed here; "+-5" has to be refused
    // before the rest is read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a", " 12" and numbers too large for long long all give
    // nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void FailNotNumber(const Owner& owner, std::string_view where, std::string_view text) {
    FailAt(owner, where, "is not a number: \"" + std::string(text) + "\"");
}

namespace {
std::string childPlace(std::size_t k, std::string_view what) {
    return "child " + std::to_string(k) + " (" + std::string(what) + ")";
}
} // namespace

const ProjectNode& RequireChild(const ProjectNode& node, std::size_t k, const Owner& owner,
                                std::string_view what) {
    if (k >= node.childCount())
        FailAt(owner, childPlace(k, what), "is missing");
    return node.child(k);
}

std::string_view ChildText(const ProjectNode& node, std::size_t k, const Owner& owner,
                           std::string_view what) {
    return RequireChild(node, k, owner, what).text();
}

long long ChildNumber(const ProjectNode& node, std::size_t k, const Owner& owner,
                      std::string_view what) {
    std::string_view text = ChildText(node, k, owner, what);
    if (auto value = ParseNumber(text))
        return *value;
    FailNotNumber(owner, childPlace(k, what), text);
}

std::string_view ChildNumberText(const ProjectNode& node, std::size_t k, const Owner& owner,
                                 std::string_view what) {
    std::string_view text = ChildText(node, k, owner, what);
    // Called only for the error it throws; the text itself is returned, so "007" stays "007".
    ChildNumber(node, k, owner, what);
    return text;
}

} // namespace quillane
