#pragma once

#include "core/rcpgen/CheckedFields.h"

#include <string_view>
#include <vector>

namespace quillane {

// A record's kind code: -1 for a number outside 0 to 14, nothing for a text that is no number.
std::optional<int> KindCode(std::string_view text);

// A control record split the way the script needs it: like SplitControlRecord, but a table's
// column widths are separate fields and up to 98 fields are kept. Views into the record text.
class ScriptRecord {
public:
    static constexpr std::size_t MaxFields = 98;

    // `fields` is reused between records so that a large form splits without allocating.
    ScriptRecord(std::string_view text, std::vector<std::string_view>& fields);

    // Absent fields read as empty.
    std::string_view text(std::size_t i) const {
        return i < fields_.size() ? fields_[i] : std::string_view();
    }
    std::string_view name() const { return text(1); }
    // The kind code (-1 for a number that is no kind), or nothing when it is not a number.
    std::optional<int> kind() const { return KindCode(text(2)); }

    // A numeric field, or the error that names the record's owner and the field.
    long long number(std::size_t i, const Owner& owner, std::string_view what) const;
    bool flag(std::size_t i, const Owner& owner, std::string_view what) const {
        return number(i, owner, what) != 0;
    }
    // The field as stored, after checking that it is a number.
    std::string_view numberText(std::size_t i, const Owner& owner, std::string_view what) const;

private:
    std::vector<std::string_view>& fields_;
};

// The first three fields (ID, name, kind) without splitting the rest.
struct RecordHead {
    std::string_view id;
    std::string_view name;
    std::optional<int> kind;
};
RecordHead ReadRecordHead(std::string_view text);

} // namespace quillane
