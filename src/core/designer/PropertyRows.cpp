/*
 * Describes which rows a property editor shows for each kind of element and which record member a
 * row edits, and reads or writes that member. Small helpers pair a caption and a row kind with a
 * pointer to member, and the tables collect these once, on the first request. A caller takes the
 * rows of a kind, then passes a row's target together with an element to the number or text
 * accessors. These pick their code by the type held in the target, so one of the wrong sort reads
 * as zero or empty and ignores writes.
 */
#include "core/designer/PropertyRows.h"

#include <map>

namespace quillane {

namespace {

using Rows = std::vector<PropertyRowInfo>;

// The kind can be overridden because identifiers, multi-line texts and the transparency value are
// also string members; it changes how the row is edited, not how the member is read.
PropertyRowInfo textRow(std::string_view caption, std::string CONTROL::*member,
                        RowKind kind = RowKind::Text) {
    return {caption, kind, member};
}

PropertyRowInfo numberRow(std::string_view caption, int CONTROL::*member,
                          RowKind kind = RowKind::Integer) {
    return {caption, kind, member};
}

PropertyRowInfo flagRow(std::string_view caption, bool CONTROL::*member) {
    return {caption, RowKind::YesNo, member};
}

PropertyRowInfo linkRow(std::string_view caption, int CONTROL::*member, LinkSource source) {
    // The member holds just the chosen ID; the source says which records supply the choices for
    // it.
    return {caption, RowKind::Link, member, source};
}

PropertyRowInfo fontRow() {
    return numberRow("Font", &CONTROL::font, RowKind::Font);
}

PropertyRowInfo pictureRow(std::string_view caption, std::size_t index) {
    // A picture has no member pointer of its own, so the target carries its index into the
    // element's pictures.
    return {caption, RowKind::Picture, PictureSlot{index}};
}

// These rows are shared by several tables, which copy them when first built. They are set up
// during static initialisation, so PropertyRowsOf must not be called from another file's static
// initialiser, where they might not exist yet.
const PropertyRowInfo Usable = flagRow("Usable", &CONTROL::usable);
const PropertyRowInfo Enable = flagRow("Enable", &CONTROL::enabled);
const PropertyRowInfo AnchorRight = flagRow("Anchor Right", &CONTROL::anchorRight);
const PropertyRowInfo LeftJustified = flagRow("Left Justified", &CONTROL::leftJustified);
const PropertyRowInfo Graphical = flagRow("Graphical", &CONTROL::graphical);
const PropertyRowInfo GraphicUp = linkRow("Graphic Up", &CONTROL::bitmapId, LinkSource::Bitmaps);
const PropertyRowInfo GraphicDown =
    linkRow("Graphic Down", &CONTROL::selectedBitmapId, LinkSource::Bitmaps);
const PropertyRowInfo LabelText = textRow("Label Text", &CONTROL::text);

// Every element starts with its name and ID. The names of strings, alerts, bitmaps and
// categories are identifiers in the ID header just like those of forms and controls.
Rows nameRows() {
    // The special kinds matter here: ChangesIds reports true for both, so an edit is recorded as a
    // change of IDs and not as an ordinary change.
    return {textRow("Object Identifier", &CONTROL::name, RowKind::Identifier),
            numberRow("ID", &CONTROL::id, RowKind::Id)};
}

// The name rows, the origin and, where the kind has them, the size.
Rows positionRows(bool sized) {
    // Labels, form bitmaps and Graffiti shift indicators pass false and so offer no width or
    // height to edit.
    Rows rows = nameRows();
    rows.push_back(numberRow("Left Origin", &CONTROL::x));
    rows.push_back(numberRow("Top Origin", &CONTROL::y));
    if (sized) {
        rows.push_back(numberRow("Width", &CONTROL::w));
        rows.push_back(numberRow("Height", &CONTROL::h));
    }
    return rows;
}

Rows controlRows(bool sized, std::initializer_list<PropertyRowInfo> rest) {
    Rows rows = positionRows(sized);
    rows.insert(rows.end(), rest);
    return rows;
}

// Plain and repeat buttons share this list, so a row added here appears for both.
Rows buttonRows() {
    return controlRows(true, {Enable, Usable, AnchorRight, flagRow("Frame", &CONTROL::frame),
                              flagRow("Non Bold Frame", &CONTROL::plainFrame), fontRow(), Graphical,
                              GraphicUp, GraphicDown, LabelText});
}

Rows resourceRows(std::initializer_list<PropertyRowInfo> rest) {
    Rows rows = nameRows();
    rows.insert(rows.end(), rest);
    return rows;
}

// Control kinds and element kinds are keys of the same map, so their codes must not overlap, or
// the later table would replace the earlier one. The order inside each list is the order of the
// rows.
std::map<int, Rows> buildTables() {
    std::map<int, Rows> tables;
    // The four text-like links of a form draw on different sources: help from the strings, the
    // menu bar from the menus, and the default button from the current form's own records.
    tables[KindForm] = controlRows(
        true,
        {Usable, flagRow("Modal", &CONTROL::modal), flagRow("SaveBehind", &CONTROL::saveBehind),
         linkRow("Help ID", &CONTROL::helpId, LinkSource::Strings),
         linkRow("Menu Bar ID", &CONTROL::menuBarId, LinkSource::Menus),
         linkRow("Default Button ID", &CONTROL::defaultButtonId, LinkSource::Buttons),
         numberRow("Frame", &CONTROL::frameWidth, RowKind::Frame), LabelText});
    tables[KindButton] = buttonRows();
    tables[KindRepeatButton] = buttonRows();
    // The label's text is a Lines row, unlike the Text row LabelText that the buttons use, so it
    // is edited through a dialog and may hold several lines.
    tables[KindLabel] = controlRows(
        false, {Usable, fontRow(), textRow("Label Text", &CONTROL::text, RowKind::Lines)});
    tables[KindField] = controlRows(
        true,
        {Usable, Enable, LeftJustified, fontRow(), flagRow("Editable", &CONTROL::editable),
         flagRow("Underline", &CONTROL::underlined), flagRow("Single Line", &CONTROL::singleLine),
         flagRow("Dynamic Size", &CONTROL::dynamicSize),
         numberRow("Max Characters", &CONTROL::maxCharacters),
         flagRow("Auto Shift", &CONTROL::autoShift), flagRow("Numeric", &CONTROL::numeric),
         flagRow("Has Scrollbar", &CONTROL::hasScrollBar)});
    tables[KindCheckBox] = controlRows(true, {Usable, Enable, LeftJustified, fontRow(),
                                              numberRow("Group ID", &CONTROL::groupId),
                                              flagRow("Selected", &CONTROL::checked), LabelText});
    // This row edits bitmapId, the same member that "Graphic Up" edits on a button, under another
    // caption.
    tables[KindFormBitmap] = controlRows(
        false, {linkRow("Resource ID", &CONTROL::bitmapId, LinkSource::Bitmaps), Usable});
    tables[KindGadget] = controlRows(true, {Usable});
    tables[KindGraffitiShift] = controlRows(false, {});
    tables[KindList] =
        controlRows(true, {Usable, Enable, numberRow("Visible Items", &CONTROL::visibleItems),
                           textRow("List Items", &CONTROL::items, RowKind::Lines), fontRow()});
    tables[KindPopupTrigger] =
        controlRows(true, {Usable, Enable, fontRow(), AnchorRight,
                           linkRow("List ID", &CONTROL::listId, LinkSource::Lists), Graphical,
                           GraphicUp, GraphicDown, LabelText});
    // "Group" here and "Group ID" on a check box are the same member, groupId.
    tables[KindPushButton] =
        controlRows(true, {Enable, Usable, AnchorRight, numberRow("Group", &CONTROL::groupId),
                           fontRow(), Graphical, GraphicUp, GraphicDown, LabelText});
    tables[KindSelectorTrigger] = controlRows(true, {Enable, Usable, AnchorRight, fontRow(),
                                                     Graphical, GraphicUp, GraphicDown, LabelText});
    // The column widths are one string edited as lines and not a number per column, so nothing
    // here ties their count to "Columns".
    tables[KindTable] = controlRows(
        true, {numberRow("Rows", &CONTROL::rows), numberRow("Columns", &CONTROL::columns),
               textRow("Columns Width", &CONTROL::columnWidths, RowKind::Lines)});
    tables[KindScrollBar] = controlRows(true, {Usable, numberRow("Value", &CONTROL::value),
                                               numberRow("Minimum Value", &CONTROL::minimum),
                                               numberRow("Maximum Value", &CONTROL::maximum),
                                               numberRow("Page Size", &CONTROL::pageSize)});

    // A menu bar is listed in full because its captions differ and it has two name and ID pairs,
    // one for the menu and one for the item. Both pairs use the Identifier and Id kinds, so an
    // edit to either counts as a change of IDs.
    tables[ElementMenuBar] = {
        textRow("Menu Identifier", &CONTROL::name, RowKind::Identifier),
        numberRow("Menu ID", &CONTROL::id, RowKind::Id),
        textRow("Menu Name", &CONTROL::text),
        textRow("Item Identifier", &CONTROL::itemName, RowKind::Identifier),
        numberRow("Item ID", &CONTROL::itemId, RowKind::Id),
        textRow("Item Caption", &CONTROL::itemText),
        textRow("Item Short Cut", &CONTROL::shortcut),
    };
    tables[ElementString] = resourceRows({textRow("Label Text", &CONTROL::text, RowKind::Lines)});
    // The default button is a plain number here, whereas a form's is a link to one of its button
    // records.
    tables[ElementAlert] = resourceRows({
        linkRow("Help ID", &CONTROL::helpId, LinkSource::Strings),
        numberRow("Message Type", &CONTROL::alertType, RowKind::AlertType),
        textRow("Title", &CONTROL::text),
        textRow("Message Text", &CONTROL::message, RowKind::Lines),
        textRow("Buttons", &CONTROL::buttons, RowKind::Lines),
        numberRow("Default Button ID", &CONTROL::defaultButton),
    });
    // The four picture rows differ only in their slot, 0 to 3. That index decides which stored
    // picture a row edits, so it must stay with its caption if rows are moved.
    tables[ElementBitmap] = resourceRows({
        numberRow("Compress", &CONTROL::compression, RowKind::Compression),
        numberRow("Picture Type", &CONTROL::pictureType, RowKind::BitmapType),
        pictureRow("Picture BW", 0),
        pictureRow("Picture Gray", 1),
        pictureRow("Picture Gray16", 2),
        pictureRow("Picture Color", 3),
        flagRow("ColorTable", &CONTROL::colorTable),
        textRow("Transparent", &CONTROL::transparency, RowKind::Transparency),
    });
    tables[ElementCategory] =
        resourceRows({textRow("Categories", &CONTROL::items, RowKind::Lines)});
    return tables;
}

// Overloaded lambdas for std::visit.
template <class... Ts> struct Overload : Ts... { using Ts::operator()...; };
// This guide deduces the lambda types, which have no names that could be written out, from the
// initialiser in Overload{...}.
template <class... Ts> Overload(Ts...) -> Overload<Ts...>;

} // namespace

// The tables are built once and never changed afterwards, so the returned reference, and pointers
// to its rows, stay valid while the program runs. PropertySheet relies on this by keeping a
// pointer to a row in each cell.
const std::vector<PropertyRowInfo>& PropertyRowsOf(int elementKind) {
    static const std::map<int, Rows> tables = buildTables();
    static const Rows none;
    const auto found = tables.find(elementKind);
    return found == tables.end() ? none : found->second;
}

// Text, Identifier, Integer and Id fall to the default and are simply typed. PropertySheet also
// uses the DropDown answer to decide which rows can be cycled.
CellButton CellButtonOf(RowKind kind) {
    switch (kind) {
    case RowKind::YesNo:
    case RowKind::Font:
    case RowKind::Frame:
    case RowKind::AlertType:
    case RowKind::BitmapType:
    case RowKind::Compression:
    case RowKind::Link:
        return CellButton::DropDown;
    case RowKind::Lines:
    case RowKind::Picture:
    case RowKind::Transparency:
        return CellButton::Dialog;
    default:
        return CellButton::None;
    }
}

bool ChangesIds(RowKind kind) {
    return kind == RowKind::Identifier || kind == RowKind::Id;
}

int NumberOf(const CONTROL& element, const PropertyTarget& target) {
    // For an int or bool member both its own lambda and the generic one match exactly; the
    // non-template one wins, so the generic one catches just the remaining types.
    return std::visit(Overload{[&](int CONTROL::*member) { return element.*member; },
                               [&](bool CONTROL::*member) { return element.*member ? 1 : 0; },
                               [](const auto&) { return 0; }},
                      target);
}

void SetNumber(CONTROL& element, const PropertyTarget& target, int value) {
    std::visit(Overload{[&](int CONTROL::*member) { element.*member = value; },
                        [&](bool CONTROL::*member) { element.*member = value != 0; },
                        [](const auto&) {}},
               target);
}

// The result refers into the element, so it is good only while that string lives and shows later
// changes to it. The explicit return types are needed: without them the lambdas would return
// copies, and the reference would dangle.
const std::string& TextOf(const CONTROL& element, const PropertyTarget& target) {
    static const std::string empty;
    return std::visit(
        Overload{
            [&](std::string CONTROL::*member) -> const std::string& { return element.*member; },
            [&](PictureSlot slot) -> const std::string& { return element.pictures.at(slot.index); },
            [](const auto&) -> const std::string& { return empty; }},
        target);
}

void SetText(CONTROL& element, const PropertyTarget& target, std::string value) {
    // Just one lambda runs per call, so the value is moved from at most once.
    std::visit(
        Overload{[&](std::string CONTROL::*member) { element.*member = std::move(value); },
                 [&](PictureSlot slot) { element.pictures.at(slot.index) = std::move(value); },
                 [](const auto&) {}},
        target);
}

} // namespace quillane
