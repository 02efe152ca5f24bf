/*
 * Splits comma-separated control records into views, without copying text. The third field, the
 * kind, decides whether splitting stops early to leave one field holding the remainder, commas
 * included. Since the views and the field list belong to the caller, a record is valid only while
 * its text lives and until the list is used for another record.
 */
#include "core/rcpgen/ScriptRecord.h"

#include "core/project/ControlRecord.h"

#include <string>

namespace quillane {

namespace {
std::optional<std::size_t> restFieldForScript(std::optional<int> kind) {
    // With no rest field, a table or an unknown kind is split at every comma up to the limit.
    if (!kind || *kind == KindTable || !IsControlKind(*kind))
        return std::nullopt;
    return static_cast<std::size_t>(*RestFieldIndex(*kind));
}

std::string fieldPlace(std::size_t i, std::string_view what) {
    return "field " + std::to_string(i) + " (" + std::string(what) + ")";
}
} // namespace

ScriptRecord::ScriptRecord(std::string_view text, std::vector<std::string_view>& fields)
    : fields_(fields) {
    fields_.clear();
    std::optional<std::size_t> rest;
    std::size_t start = 0;
    // A piece becomes a field when its comma is found, so "12,Main" yields only "12". The rest
    // field below needs no comma.
    for (std::size_t i = text.find(','); i != std::string_view::npos && fields_.size() < MaxFields;
         i = text.find(',', start)) {
        fields_.push_back(text.substr(start, i - start));
        start = i + 1;
        if (fields_.size() == 3)
            rest = restFieldForScript(KindCode(fields_[2]));
        // If the rest index is 5, the text after the fifth comma becomes field 5 whole, less one
        // closing comma.
        if (rest && fields_.size() == *rest) {
            std::string_view tail = text.substr(start);
            if (!tail.empty() && tail.back() == ',')
                tail.remove_suffix(1);
            fields_.push_back(tail);
            break;
        }
    }
}

std::optional<int> KindCode(std::string_view text) {
    auto value = ParseNumber(text);
    if (!value)
        return std::nullopt;
    return *value >= 0 && *value < ControlKindCount ? static_cast<int>(*value) : -1;
}

long long ScriptRecord::number(std::size_t i, const Owner& owner, std::string_view what) const {
    if (auto value = ParseNumber(text(i)))
        return *value;
    // No value is returned after this call, so it must not come back.
    FailNotNumber(owner, fieldPlace(i, what), text(i));
}

std::string_view ScriptRecord::numberText(std::size_t i, const Owner& owner,
                                          std::string_view what) const {
    // Called only for its check; the result is the stored spelling.
    number(i, owner, what);
    return text(i);
}

RecordHead ReadRecordHead(std::string_view text) {
    RecordHead head;
    std::size_t first = text.find(',');
    if (first == std::string_view::npos)
        return head;
    head.id = text.substr(0, first);
    std::size_t second = text.find(',', first + 1);
    if (second == std::string_view::npos)
        return head;
    head.name = text.substr(first + 1, second - first - 1);
    std::size_t third = text.find(',', second + 1);
    // The kind needs a comma after it: "12,Ok,3" gives the ID and name but no kind.
    if (third != std::string_view::npos)
        head.kind = KindCode(text.substr(second + 1, third - second - 1));
    return head;
}

} // namespace quillane
