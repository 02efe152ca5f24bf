/*
 * Checks what is typed or named in a resource's fields and words the problem for the user. The
 * number readers trim blanks before parsing, and the file check resolves the name before trying
 * it.
 */
#include "core/resedit/ResourceFieldChecks.h"

#include "core/project/TextHelpers.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"
#include "core/shell/WholeFiles.h"

#include <filesystem>
#include <limits>

namespace quillane {

std::optional<int> ReadIdField(std::string_view typed) {
    return ParseDecimal(TrimBlanks(typed));
}

IntegerField ReadIntegerField(std::string_view typed) {
    const std::string_view text = TrimBlanks(typed);
    IntegerField field;
    if (text.empty()) {
        field.problem = "the value is empty";
        return field;
    }
    // The digits are checked apart from the parsing so that each failure gets its own message:
    // "12a" is not a number, while "99999999999" is one but out of range.
    std::string_view digits = text;
    if (digits.front() == '+' || digits.front() == '-')
        digits.remove_prefix(1);
    // A sign alone leaves no digits and is refused here.
    bool decimal = !digits.empty();
    for (const char c : digits)
        decimal = decimal && c >= '0' && c <= '9';
    const std::string shown(text);
    if (!decimal)
        field.problem = Format("'%s' is not a whole number in decimal digits", shown.c_str());
    else if (!(field.value = ParseDecimal(text)))
        field.problem =
            Format("'%s' is out of range: an integer resource holds %d to %d", shown.c_str(),
                   std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return field;
}

std::string DataFileProblem(const std::string& file, const std::string& projectDirectory) {
    if (file.empty())
        return {};
    // Only this copy is joined to the directory; the message shows the name as it was given.
    std::filesystem::path path(file);
    if (path.is_relative())
        path = std::filesystem::path(projectDirectory) / path;
    std::string why;
    if (IsReadableFile(path, &why))
        return {};
    return Format("'%s': %s", file.c_str(), why.c_str());
}

} // namespace quillane
