#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// The value of an ID typed in an edit field, blanks at either end ignored: "0012" is 12.
std::optional<int> ReadIdField(std::string_view typed);

// The value of an integer resource: decimal digits with an optional sign, in the 32 bits
// PilRC's arithmetic holds. `problem` says why a text is none, in words.
struct IntegerField {
    std::optional<int> value;
    std::string problem;
};
IntegerField ReadIntegerField(std::string_view typed);

// Why the file a data resource names cannot be its data, in words; empty when PilRC could
// read it or when none is named. A relative name is taken from the project directory, where
// the tools run. Nothing but a regular file is ever opened.
std::string DataFileProblem(const std::string& file, const std::string& projectDirectory);

} // namespace quillane
