/*
 * Pins down the table that tells the property sheet which rows an element kind has, in which
 * order, which member of CONTROL a row reads and what sort of editor it gets. The tests look rows
 * up by kind and caption, then follow the row's target into a filled element or check its row
 * kind. The sheet's behaviour depends on these row kinds, so a wrong kind here changes how typed
 * text is treated there.
 */
#include "core/designer/PropertyRows.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// Each caption is followed by a bar, the last one included, so a kind without rows gives an empty
// string and a missing, extra or swapped row changes the result.
std::string Captions(int kind) {
    std::string joined;
    for (const PropertyRowInfo& row : PropertyRowsOf(kind))
        joined += std::string(row.caption) + "|";
    return joined;
}

// These strings are built from one another when the program starts, in the order they are written.
// Moving Head below Sized, or Graphic below ButtonRows, would read a string that is not yet
// constructed.
const std::string Head = "Object Identifier|ID|Left Origin|Top Origin|";
const std::string Sized = Head + "Width|Height|";
const std::string Graphic = "Graphical|Graphic Up|Graphic Down|Label Text|";
const std::string ButtonRows =
    Sized + "Enable|Usable|Anchor Right|Frame|Non Bold Frame|Font|" + Graphic;

// Order is part of the check: buttons list Enable before Usable, while fields list Usable first.
// Kinds 15 and 100 stand for numbers without a table and must give no rows.
TEST(PropertyRowsTest, EveryElementKindHasItsCaptionsInOrder) {
    const std::vector<std::pair<int, std::string>> cases = {
        {KindForm, Sized + "Usable|Modal|SaveBehind|Help ID|Menu Bar ID|Default Button ID|Frame|"
                           "Label Text|"},
        {KindButton, ButtonRows},
        {KindRepeatButton, ButtonRows},
        {KindLabel, Head + "Usable|Font|Label Text|"},
        {KindField, Sized + "Usable|Enable|Left Justified|Font|Editable|Underline|Single Line|"
                            "Dynamic Size|Max Characters|Auto Shift|Numeric|Has Scrollbar|"},
        {KindCheckBox, Sized + "Usable|Enable|Left Justified|Font|Group ID|Selected|Label Text|"},
        {KindFormBitmap, Head + "Resource ID|Usable|"},
        {KindGadget, Sized + "Usable|"},
        {KindGraffitiShift, Head},
        {KindList, Sized + "Usable|Enable|Visible Items|List Items|Font|"},
        {KindPopupTrigger, Sized + "Usable|Enable|Font|Anchor Right|List ID|" + Graphic},
        {KindPushButton, Sized + "Enable|Usable|Anchor Right|Group|Font|" + Graphic},
        {KindSelectorTrigger, Sized + "Enable|Usable|Anchor Right|Font|" + Graphic},
        {KindTable, Sized + "Rows|Columns|Columns Width|"},
        {KindScrollBar, Sized + "Usable|Value|Minimum Value|Maximum Value|Page Size|"},
        {ElementMenuBar, "Menu Identifier|Menu ID|Menu Name|Item Identifier|Item ID|Item Caption|"
                         "Item Short Cut|"},
        {ElementString, "Object Identifier|ID|Label Text|"},
        {ElementAlert, "Object Identifier|ID|Help ID|Message Type|Title|Message Text|Buttons|"
                       "Default Button ID|"},
        {ElementBitmap, "Object Identifier|ID|Compress|Picture Type|Picture BW|Picture Gray|"
                        "Picture Gray16|Picture Color|ColorTable|Transparent|"},
        {ElementCategory, "Object Identifier|ID|Categories|"},
        {15, ""},
        {100, ""},
    };
    for (const auto& [kind, captions] : cases)
        EXPECT_EQ(Captions(kind), captions) << "kind " << kind;
}

// Returns the first match as a reference into the table, so PropertyRowsOf must hand out rows that
// outlive the call. An unknown caption throws, which GoogleTest reports as a failure of the
// running test.
const PropertyRowInfo& Row(int kind, std::string_view caption) {
    for (const PropertyRowInfo& row : PropertyRowsOf(kind))
        if (row.caption == caption)
            return row;
    throw std::runtime_error("no row " + std::string(caption));
}

TEST(PropertyRowsTest, RowsTargetTheMembersTheirEditorsFill) {
    // The values differ from one another, so a target pointing at a neighbouring member gives a
    // wrong answer and not a chance match.
    CONTROL element;
    element.frameWidth = 2;
    element.plainFrame = true;
    element.bitmapId = 7;
    element.selectedBitmapId = 8;
    element.itemName = "ItemOne";
    element.pictures = {"bw.bmp", "gray.bmp", "g16.bmp", "color.bmp"};
    element.transparency = "1 2 3";
    element.items = "a,b";
    EXPECT_EQ(NumberOf(element, Row(KindForm, "Frame").target), 2);
    EXPECT_EQ(NumberOf(element, Row(KindButton, "Non Bold Frame").target), 1);
    // A button's Frame is not the member a form's Frame uses: with frameWidth at 2 and plainFrame
    // set, it still reads 0.
    EXPECT_EQ(NumberOf(element, Row(KindButton, "Frame").target), 0);
    EXPECT_EQ(NumberOf(element, Row(KindFormBitmap, "Resource ID").target), 7);
    EXPECT_EQ(NumberOf(element, Row(KindPushButton, "Graphic Down").target), 8);
    EXPECT_EQ(TextOf(element, Row(ElementMenuBar, "Item Identifier").target), "ItemOne");
    EXPECT_EQ(TextOf(element, Row(ElementBitmap, "Picture Gray16").target), "g16.bmp");
    EXPECT_EQ(TextOf(element, Row(ElementBitmap, "Picture Color").target), "color.bmp");
    EXPECT_EQ(TextOf(element, Row(ElementBitmap, "Transparent").target), "1 2 3");
    EXPECT_EQ(TextOf(element, Row(ElementCategory, "Categories").target), "a,b");
}

// Free text and numbers are typed straight into the cell, values from a fixed set or a list of
// resources drop down, and long text, pictures and transparency open a dialog.
TEST(PropertyRowsTest, RowKindsDecideTheCellButton) {
    const std::vector<std::pair<RowKind, CellButton>> cases = {
        {RowKind::Text, CellButton::None},           {RowKind::Identifier, CellButton::None},
        {RowKind::Integer, CellButton::None},        {RowKind::Id, CellButton::None},
        {RowKind::YesNo, CellButton::DropDown},      {RowKind::Font, CellButton::DropDown},
        {RowKind::Frame, CellButton::DropDown},      {RowKind::AlertType, CellButton::DropDown},
        {RowKind::BitmapType, CellButton::DropDown}, {RowKind::Compression, CellButton::DropDown},
        {RowKind::Link, CellButton::DropDown},       {RowKind::Lines, CellButton::Dialog},
        {RowKind::Picture, CellButton::Dialog},      {RowKind::Transparency, CellButton::Dialog},
    };
    for (const auto& [kind, button] : cases)
        EXPECT_EQ(CellButtonOf(kind), button) << static_cast<int>(kind);
}

// The Identifier kind is what makes the sheet strip blanks from a typed name and mark the ids as
// changed.
TEST(PropertyRowsTest, EveryElementIsNamedByAnIdentifierRow) {
    for (int kind :
         std::initializer_list<int>{KindForm, KindButton, KindGraffitiShift, ElementString,
                                    ElementAlert, ElementBitmap, ElementCategory}) {
        EXPECT_EQ(Row(kind, "Object Identifier").kind, RowKind::Identifier) << kind;
        EXPECT_EQ(Row(kind, "ID").kind, RowKind::Id) << kind;
    }
    // Menu bars are checked apart because they have no "Object Identifier" or "ID" row, and Row
    // would throw. Menu Name and Title sound like names but are plain text.
    EXPECT_EQ(Row(ElementMenuBar, "Item Identifier").kind, RowKind::Identifier);
    EXPECT_EQ(Row(ElementMenuBar, "Menu Name").kind, RowKind::Text);
    EXPECT_EQ(Row(ElementAlert, "Title").kind, RowKind::Text);
}

} // namespace
} // namespace quillane
