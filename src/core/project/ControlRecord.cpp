/*
 * Splits, edits and creates the comma-separated records that describe form elements. Fields 0 to 2
 * are ID, name and kind, and the kind code indexes the tables here, so their rows must stay in the
 * order of ControlKind. The kind also tells SplitControlRecord at which field the free text
 * begins, in which commas are no longer separators. NewControlRecordText writes records that
 * follow the same layout.
 */
#include "core/project/ControlRecord.h"

namespace quillane {

// The number is the zero-based index of the rest field, counted from the ID. For a label it is 9:
// ID, name and kind, then six numbers, then the text.
const std::array<ControlKindInfo, ControlKindCount> ControlKinds = {{
    {"Form", "Form", 14},
    {"Button", "Button", 16},
    {"Label", "Label", 9},
    {"Field", "Field", 18},
    {"Check Box", "CheckBox", 13},
    {"Bitmap", "Bitmap", 6},
    {"Gadget", "Gadget", 7},
    {"Graffiti Shift", "GraffitiShift", 4},
    {"List", "List", 11},
    {"Popup Triger", "Trigger", 15},
    {"Push Button", "Push", 15},
    {"Repeat Button", "Repeat", 16},
    {"Selector Triger", "Selector", 14},
    {"Table", "Table", 9},
    {"Scroll Bar", "ScrollBar", 11},
}};

// Repeats the display names of ControlKinds in the same order, so a change to one table must be
// made in the other.
const std::array<std::string_view, ControlKindCount> ControlKindNames = {
    "Form",        "Button",        "Label",           "Field", "Check Box",
    "Bitmap",      "Gadget",        "Graffiti Shift",  "List",  "Popup Triger",
    "Push Button", "Repeat Button", "Selector Triger", "Table", "Scroll Bar"};

bool IsControlKind(int kind) {
    return kind >= 0 && kind < ControlKindCount;
}

std::optional<int> RestFieldIndex(int kind) {
    if (!IsControlKind(kind))
        return std::nullopt;
    return ControlKinds[static_cast<std::size_t>(kind)].restField;
}

namespace {

std::optional<int> kindOfField(const std::string& text) {
    // At most nine characters are accepted, so the value stays within 999999999 and cannot
    // overflow a 32-bit int.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    std::size_t i = text[0] == '-' ? 1 : 0;
    // A minus sign alone is no number.
    if (i == text.size())
        return std::nullopt;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return text[0] == '-' ? -value : value;
}

} // namespace

std::vector<std::string> SplitControlRecord(std::string_view text) {
    std::vector<std::string> fields;
    std::optional<int> rest;
    std::size_t start = 0;
    // A field counts once its comma is met, so text after the last comma is dropped unless the
    // rest field was reached.
    for (std::size_t i = 0; i < text.size() && fields.size() < MaxRecordFields; ++i) {
        if (text[i] != ',')
            continue;
        fields.emplace_back(text.substr(start, i - start));
        start = i + 1;
        // The kind has just been completed. With no valid kind, rest stays empty and each comma
        // separates up to the field limit.
        if (fields.size() == 3) {
            auto kind = kindOfField(fields[2]);
            rest = kind ? RestFieldIndex(*kind) : std::nullopt;
        }
        // For "7,Label7,2,50,50,40,13,1,0,a,b," the ninth comma makes nine fields, which equals
        // the label's rest index. The tail "a,b," loses its one closing comma and becomes the
        // single field "a,b".
        if (rest && static_cast<int>(fields.size()) == *rest) {
            std::string_view tail = text.substr(start);
            if (!tail.empty() && tail.back() == ',')
                tail.remove_suffix(1);
            fields.emplace_back(tail);
            break;
        }
    }
    return fields;
}

std::string JoinControlRecord(const std::vector<std::string>& fields) {
    std::string text;
    // Fields behind an empty one are lost even if they hold text: {"a", "", "b"} gives "a,".
    for (std::size_t i = 0; i < fields.size() && i < MaxJoinedFields; ++i) {
        if (fields[i].empty())
            break;
        text += fields[i];
        text += ',';
    }
    return text;
}

std::string ReplaceRecordField(std::string_view record, std::size_t index, std::string_view value) {
    std::size_t start = 0;
    for (std::size_t k = 0; k < index; ++k) {
        const std::size_t comma = record.find(',', start);
        if (comma == std::string_view::npos)
            return std::string(record);
        start = comma + 1;
    }
    // The field must be closed by a comma, which is kept. In "7,Form7,0," index 1 starts at 2 and
    // ends at 7, so the value "Main" gives "7,Main,0,". A comma inside the value would shift the
    // fields behind it.
    const std::size_t end = record.find(',', start);
    if (end == std::string_view::npos)
        return std::string(record);
    std::string replaced(record.substr(0, start));
    replaced += value;
    replaced += record.substr(end);
    return replaced;
}

namespace {

// Fields 3 and on of each kind's new-element record.
const std::array<std::string_view, ControlKindCount> NewRecordTails = {
    "0,0,160,160,1,0,0,0,0,0,0,Form,",
    "40,40,37,12,1,1,0,1,1,0,0,0,0,Button,",
    "50,50,40,13,1,0,>>>,",
    "50,50,40,11,1,1,1,0,1,1,1,0,10,1,0,0,",
    "50,50,60,11,1,1,1,0,0,0,Check Box,",
    "50,50,0,1,",
    "50,50,16,16,1,",
    "148,148,",
    "50,50,40,40,1,1,2,0,>>>,",
    "50,50,50,11,1,1,0,1,0,0,0,0,Trigger,",
    "40,40,37,12,1,1,0,0,0,0,0,0,Button,",
    "40,40,13,8,1,1,0,0,1,5,0,0,0,\\001,",
    "40,40,50,12,1,1,0,0,0,0,0,Selector,",
    "40,40,50,50,3,2,25,25,",
    "153,16,7,120,1,10,0,100,0,",
};

} // namespace

std::string NewControlRecordText(int kind, int id) {
    if (!IsControlKind(kind))
        return {};
    // Kind 2 with ID 1005 gives "1005,Label1005,2,50,50,40,13,1,0,>>>,".
    const auto k = static_cast<std::size_t>(kind);
    std::string ids = std::to_string(id);
    return ids + ',' + std::string(ControlKinds[k].namePrefix) + ids + ',' + std::to_string(kind) +
           ',' + std::string(NewRecordTails[k]);
}

// Labels and lists are the two kinds whose new record has ">>>" as its rest field; their text
// stands in these child lines.
std::vector<std::string> NewControlChildLines(int kind) {
    if (kind == KindLabel)
        return {"Label"};
    if (kind == KindList)
        return {"List1", "List2", "List3"};
    return {};
}

} // namespace quillane
