#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillane {

class ProjectNode;

// The element a value belongs to, for an error that names it: "Form Main, Button Ok".
// Built on every element, so it holds views and composes its text only on failure.
struct Owner {
    std::string_view kind;
    std::string_view name;
    const Owner* parent = nullptr;

    std::string describe() const;
};

// Stops a run; caught where the run starts, so nothing is thrown out of the generator.
class GenerationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `where` reads like "child 2 (alert type)" or "field 5 (width)".
[[noreturn]] void FailAt(const Owner& owner, std::string_view where, std::string_view problem);

// A decimal integer with optional sign.
std::optional<long long> ParseNumber(std::string_view text);
[[noreturn]] void FailNotNumber(const Owner& owner, std::string_view where, std::string_view text);

// Child k of a resource node, or the error that names the missing child.
const ProjectNode& RequireChild(const ProjectNode& node, std::size_t k, const Owner& owner,
                                std::string_view what);
std::string_view ChildText(const ProjectNode& node, std::size_t k, const Owner& owner,
                           std::string_view what);
long long ChildNumber(const ProjectNode& node, std::size_t k, const Owner& owner,
                      std::string_view what);
// The child's text after checking that it is a number, for values written as stored.
std::string_view ChildNumberText(const ProjectNode& node, std::size_t k, const Owner& owner,
                                 std::string_view what);

} // namespace quillane
