/*
 * Turns the text of a project record into a CONTROL. A table of member pointers, one row per
 * control kind, says which member each field fills, so one loop reads every kind and a short
 * switch adds what the fields do not hold. Everything is collected in a local CONTROL that
 * replaces the caller's after the last possible error, so a failed read changes nothing.
 */
#include "core/designer/ControlRecordReader.h"

#include "core/project/ControlRecord.h"
#include "core/project/TextHelpers.h"
#include "core/shell/Format.h"
#include "core/shell/Settings.h"

#include <array>
#include <vector>

namespace quillane {

namespace {

using C = CONTROL;
using Layout = std::vector<RecordFieldTarget>;

// Fields 0 to 2 are the ID, the name and the kind, which all kinds share; entry i of a layout
// takes field 3 + i.
constexpr std::size_t FirstKindField = 3;
// A form bitmap and a graffiti shift indicator keep no size in their records.
constexpr int FormBitmapSize = 50;
constexpr int GraffitiShiftSize = 40;

// The kind code is the row index, so rows must stay in the order of the codes, with the form at 0.
// The order within a row is the record's field order and differs between kinds: a button has
// enabled before usable, a field has usable before enabled. The table is static, so spans into it
// stay valid after the call.
const std::array<Layout, ControlKindCount>& Layouts() {
    static const std::array<Layout, ControlKindCount> layouts = {{
        // form
        {&C::x, &C::y, &C::w, &C::h, &C::usable, &C::modal, &C::saveBehind, &C::helpId,
         &C::menuBarId, &C::defaultButtonId, &C::frameWidth, &C::text},
        // button
        {&C::x, &C::y, &C::w, &C::h, &C::enabled, &C::usable, &C::anchorRight, &C::frame,
         &C::plainFrame, &C::font, &C::graphical, &C::bitmapId, &C::selectedBitmapId, &C::text},
        // label
        {&C::x, &C::y, &C::w, &C::h, &C::usable, &C::font, std::monostate{}},
        // field
        {&C::x, &C::y, &C::w, &C::h, &C::usable, &C::enabled, &C::leftJustified, &C::font,
         &C::editable, &C::underlined, &C::singleLine, &C::dynamicSize, &C::maxCharacters,
         &C::autoShift, &C::numeric, &C::hasScrollBar},
        // check box
        {&C::x, &C::y, &C::w, &C::h, &C::usable, &C::enabled, &C::leftJustified, &C::font,
         &C::groupId, &C::checked, &C::text},
        // form bitmap
        {&C::x, &C::y, &C::bitmapId, &C::usable},
        // gadget
        {&C::x, &C::y, &C::w, &C::h, &C::usable},
        // graffiti shift indicator
        {&C::x, &C::y},
        // list
        {&C::x, &C::y, &C::w, &C::h, &C::usable, &C::enabled, &C::visibleItems, &C::font,
         std::monostate{}},
        // popup trigger
        {&C::x, &C::y, &C::w, &C::h, &C::usable, &C::enabled, &C::font, &C::anchorRight, &C::listId,
         &C::graphical, &C::bitmapId, &C::selectedBitmapId, &C::text},
        // push button
        {&C::x, &C::y, &C::w, &C::h, &C::enabled, &C::usable, &C::anchorRight, &C::groupId,
         &C::font, &C::graphical, &C::bitmapId, &C::selectedBitmapId, &C::text},
        // repeat button
        {&C::x, &C::y, &C::w, &C::h, &C::enabled, &C::usable, &C::anchorRight, &C::frame,
         &C::plainFrame, &C::font, &C::graphical, &C::bitmapId, &C::selectedBitmapId, &C::text},
        // selector trigger
        {&C::x, &C::y, &C::w, &C::h, &C::enabled, &C::usable, &C::anchorRight, &C::font,
         &C::graphical, &C::bitmapId, &C::selectedBitmapId, &C::text},
        // table
        {&C::x, &C::y, &C::w, &C::h, &C::rows, &C::columns, &C::columnWidths},
        // scroll bar
        {&C::x, &C::y, &C::w, &C::h, &C::usable, &C::value, &C::minimum, &C::maximum, &C::pageSize},
    }};
    return layouts;
}

std::string NotANumber(std::string_view text) {
    return InvalidIntegerMessage(std::string(text));
}

// Fills one member; the error when a numeric field is not a number.
std::optional<std::string> Assign(CONTROL& control, const RecordFieldTarget& target,
                                  const std::string& text) {
    // Text members take the field as it is and cannot fail, so they are handled before any number
    // is parsed.
    if (const auto* member = std::get_if<std::string CONTROL::*>(&target)) {
        control.*(*member) = text;
        return std::nullopt;
    }
    // The marker's field is skipped without being parsed, but its entry still counts as a position
    // in the layout.
    if (std::holds_alternative<std::monostate>(target))
        return std::nullopt;
    const std::optional<int> number = ParseDecimal(text);
    if (!number)
        return NotANumber(text);
    // With text and marker ruled out, the target is an int or a bool member, so the std::get below
    // cannot throw. For a bool any number but 0 means true, so 2 reads as true.
    if (const auto* member = std::get_if<int CONTROL::*>(&target))
        control.*(*member) = *number;
    else
        control.*std::get<bool CONTROL::*>(target) = *number != 0;
    return std::nullopt;
}

// Each child node gives one entry, in child order, with its brackets stripped before the entries
// are joined into a single string.
std::string ChildrenAsCommaText(const ProjectNode& record) {
    std::vector<std::string> lines;
    lines.reserve(record.childCount());
    for (std::size_t i = 0; i < record.childCount(); ++i)
        lines.push_back(StripBrackets(record.child(i).text()));
    return EncodeCommaText(lines);
}

} // namespace

// The kind is checked before the cast, since a negative code would become a huge index. The span
// points into the static table and owns nothing.
std::span<const RecordFieldTarget> RecordFieldLayout(int kind) {
    if (!IsControlKind(kind))
        return {};
    return Layouts()[static_cast<std::size_t>(kind)];
}

std::optional<std::string> ReadControlRecord(const ProjectNode& record, CONTROL& control) {
    const std::vector<std::string> fields = SplitControlRecord(record.text());
    // A field past the end of a short record reads as an empty string, so the layout loop may ask
    // for more fields than the record has.
    const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    const std::optional<int> id = ParseDecimal(field(0));
    if (!id)
        return NotANumber(field(0));
    const std::optional<int> kind = ParseDecimal(field(2));
    if (!kind)
        return NotANumber(field(2));
    // The kind must be known to be valid before its layout is looked up; an empty layout would
    // otherwise pass as a record with no further fields.
    if (!IsControlKind(*kind))
        return Format("'%s' is not a control kind", field(2).c_str());

    // Parsed values gather here, so each error return before the final move leaves the caller's
    // control as it was.
    CONTROL read;
    read.id = *id;
    read.name = field(1);
    read.kind = *kind;
    const std::span<const RecordFieldTarget> layout = RecordFieldLayout(*kind);
    // For a label, fields 3 to 8 fill x, y, w, h, usable and font, and field 9 is the marker.
    // Fields beyond the layout are ignored.
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (auto error = Assign(read, layout[i], field(FirstKindField + i)))
            return error;

    // These members have no field of their own in the kind's layout, so the loop above has not set
    // them.
    switch (read.kind) {
    case KindLabel:
        read.text = ChildrenAsCommaText(record);
        break;
    case KindList:
        read.items = ChildrenAsCommaText(record);
        break;
    case KindFormBitmap:
        read.w = read.h = FormBitmapSize;
        break;
    case KindGraffitiShift:
        read.w = read.h = GraffitiShiftSize;
        // The layouts of this kind and of the table have no usable field, so it is switched on
        // here.
        read.usable = true;
        break;
    case KindTable:
        read.usable = true;
        break;
    default:
        break;
    }
    // The view and node belong to the existing control, not to the record, and must be carried
    // over before the assignment overwrites them. The view is moved out of the caller's control,
    // so no error return may follow this line.
    read.view = std::move(control.view);
    read.node = control.node;
    control = std::move(read);
    return std::nullopt;
}

} // namespace quillane
