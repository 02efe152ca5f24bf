#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

enum ControlKind : int {
    KindForm = 0,
    KindButton,
    KindLabel,
    KindField,
    KindCheckBox,
    KindFormBitmap,
    KindGadget,
    KindGraffitiShift,
    KindList,
    KindPopupTrigger,
    KindPushButton,
    KindRepeatButton,
    KindSelectorTrigger,
    KindTable,
    KindScrollBar,
};

inline constexpr int ControlKindCount = 15;
inline constexpr std::size_t MaxRecordFields = 49;
inline constexpr std::size_t MaxJoinedFields = 20;

struct ControlKindInfo {
    std::string_view displayName;
    std::string_view namePrefix;
    int restField;
};

extern const std::array<ControlKindInfo, ControlKindCount> ControlKinds;
extern const std::array<std::string_view, ControlKindCount> ControlKindNames;

bool IsControlKind(int kind);
// The rest field of a kind, or nothing for a code outside 0 to 14.
std::optional<int> RestFieldIndex(int kind);

// Fields of a record; a rest field keeps its commas.
std::vector<std::string> SplitControlRecord(std::string_view text);
// Each field followed by a comma, stopping at the first empty field.
std::string JoinControlRecord(const std::vector<std::string>& fields);
// The record with field `index` (one before the kind's rest field) replaced and every other
// character kept; a record too short to hold the field is returned unchanged.
std::string ReplaceRecordField(std::string_view record, std::size_t index, std::string_view value);

// The record a new element of `kind` receives with ID `id`, named prefix + ID.
std::string NewControlRecordText(int kind, int id);
// The child lines a new label or list starts with (none for other kinds).
std::vector<std::string> NewControlChildLines(int kind);

} // namespace quillane
