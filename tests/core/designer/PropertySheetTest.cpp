/*
 * Drives the property sheet as a user would, by typing, picking, double-clicking and choosing
 * pictures, with a small project and a fake designer behind it. The sheet is given its options and
 * the designer first, then shown an element; after that an edit goes by row index and ends as
 * stored, unchanged or refused. The tests follow a stored edit to the cell text, the CONTROL
 * member, the project's change flags and the designer's list of changed elements. Edits that are
 * not stored must leave these alone.
 */
#include "core/designer/PropertySheet.h"

#include "PropertyTestSupport.h"
#include "support/RecordingReporter.h"
#include "support/TestNames.h"

#include <functional>
#include <gtest/gtest.h>

namespace quillane {
namespace {

class PropertySheetTest : public ::testing::Test {
protected:
    // Both options are switched off because they change results: with resourceId on the ID row
    // takes no edits, and with bmpPath on a picture outside the project keeps its full path. The
    // elements are put into the editor before the sheet gets it, so whatever the sheet reads at
    // that call finds both.
    PropertySheetTest() {
        OptionsSettings options;
        options.resourceId = false;
        options.bmpPath = false;
        sheet.setOptions(options);
        editor.elements = {&form, &button};
        sheet.setControlEditor(&editor);
    }
    void show(CONTROL& element) { sheet.show(editor, element, element.kind); }
    // On an unknown caption the test is marked as failed but goes on, with an index one past the
    // last row.
    std::size_t row(std::string_view caption) const {
        for (std::size_t i = 0; i < sheet.rowCount(); ++i)
            if (sheet.caption(i) == caption)
                return i;
        ADD_FAILURE() << "no row " << caption;
        return sheet.rowCount();
    }
    std::string cell(std::string_view caption) const { return sheet.cellText(row(caption)); }
    CommitResult type(std::string_view caption, std::string_view text) {
        return sheet.commit(row(caption), text);
    }
    // These are the drop-down entries, which can differ from the cell text: the list says "Large
    // (2)" where the cell says "Large".
    std::vector<std::string> labels(std::string_view caption) const {
        std::vector<std::string> result;
        for (const PropertyChoice& choice : sheet.choices(row(caption)))
            result.push_back(choice.label);
        return result;
    }
    // Clears what earlier commits left behind, so that the next check sees the effect of one edit
    // alone.
    void resetFlags() {
        data.project.resourcesChanged = false;
        data.project.idsChanged = false;
        editor.changed.clear();
    }

    // Not handed to the sheet, yet it receives the messages, so it takes effect by existing. Being
    // declared first, it is there before the constructor passes the editor to the sheet.
    test::RecordingReporter reporter;
    test::PropertyProject data;
    // Built from data.project, so it must stay declared after data.
    PropertySheet sheet{data.project};
    test::FakeElementEditor editor;
    CONTROL form = test::FormElement();
    CONTROL button = test::ButtonElement();
};

// Links are stored as ids and shown as names: 3000 becomes "HelpText", and a link that is not set
// becomes "(None)".
TEST_F(PropertySheetTest, ShowsEveryKindOfValueAsText) {
    form.helpId = 3000;
    form.menuBarId = 2000;
    form.modal = true;
    show(form);
    EXPECT_EQ(cell("Object Identifier"), "Main");
    EXPECT_EQ(cell("Width"), "160");
    EXPECT_EQ(cell("Usable"), "True");
    EXPECT_EQ(cell("Modal"), "True");
    EXPECT_EQ(cell("SaveBehind"), "False");
    EXPECT_EQ(cell("Help ID"), "HelpText");
    EXPECT_EQ(cell("Menu Bar ID"), "MainMenu");
    EXPECT_EQ(cell("Default Button ID"), "OK");
    EXPECT_EQ(cell("Frame"), "Double");
    EXPECT_EQ(cell("Label Text"), "Main Title");

    button.font = 130;
    show(button);
    EXPECT_EQ(cell("Font"), "BigFont");
    EXPECT_EQ(cell("Graphic Up"), "(None)");
}

// The entry index is not the id. The eight built-in fonts have both equal, but BigFont is entry 8
// with id 130. For links "(None)" comes last, so with one Logo bitmap an unset graphic preselects
// entry 1.
TEST_F(PropertySheetTest, DropDownsListTheirEntriesWithIdsAndPreselectTheValue) {
    button.font = 2;
    show(button);
    const std::vector<std::string> fonts = {"Standard (0)", "Bold (1)",      "Large (2)",
                                            "Symbol (3)",   "Symbol 11 (4)", "Symbol 7 (5)",
                                            "Led (6)",      "Bold 12 (7)",   "BigFont (130)"};
    EXPECT_EQ(labels("Font"), fonts);
    EXPECT_EQ(sheet.currentChoice(row("Font")), 2u);
    EXPECT_EQ(labels("Enable"), (std::vector<std::string>{"False", "True"}));
    EXPECT_EQ(sheet.currentChoice(row("Enable")), 1u);
    EXPECT_EQ(labels("Graphic Down"), (std::vector<std::string>{"Logo (ID=4000)", "(None)"}));
    EXPECT_EQ(sheet.currentChoice(row("Graphic Down")), 1u);
    EXPECT_TRUE(labels("Left Origin").empty());

    show(form);
    EXPECT_EQ(labels("Frame"), (std::vector<std::string>{"No Frame", "Single", "Double"}));
    EXPECT_EQ(labels("Default Button ID"), (std::vector<std::string>{"OK (ID=1005)", "(None)"}));
}

// Entry 8 must store 130, the id of the font, and not 8. The last call picks an entry beyond the
// two in the list and must do nothing.
TEST_F(PropertySheetTest, ChoosingAnEntryPutsItsNameIntoTheCellAndStores) {
    show(button);
    EXPECT_EQ(sheet.choose(row("Font"), 8), CommitResult::Stored);
    EXPECT_EQ(button.font, 130);
    EXPECT_EQ(cell("Font"), "BigFont");
    EXPECT_EQ(sheet.choose(row("Graphic Up"), 0), CommitResult::Stored);
    EXPECT_EQ(button.bitmapId, 4000);
    EXPECT_EQ(cell("Graphic Up"), "Logo");
    EXPECT_EQ(sheet.choose(row("Graphic Up"), 5), CommitResult::Unchanged);
}

// Deleting the button from the project tree is enough. Its CONTROL is still in the editor's
// elements, so the choices come from the tree and not from the designer.
TEST_F(PropertySheetTest, AFormWithoutButtonsOffersOnlyNone) {
    data.form->deleteChild(1);
    form.defaultButtonId = 0;
    show(form);
    EXPECT_EQ(labels("Default Button ID"), std::vector<std::string>{"(None)"});
    EXPECT_EQ(cell("Default Button ID"), "(None)");
}

// Showing an element must not alter it: the dangling id 1099 stays although the cell reads
// "(None)".
TEST_F(PropertySheetTest, ADeletedListShowsNoneButKeepsItsIdUntilCommitted) {
    CONTROL trigger;
    trigger.kind = KindPopupTrigger;
    trigger.id = 1007;
    trigger.name = "Pick";
    trigger.listId = 1099;
    show(trigger);
    EXPECT_EQ(cell("List ID"), "(None)");
    EXPECT_EQ(trigger.listId, 1099);
    EXPECT_TRUE(editor.changed.empty());
    EXPECT_EQ(labels("List ID"), (std::vector<std::string>{"Choices (ID=1006)", "(None)"}));

    // The text equals what the cell already shows, yet this counts as a change, because the stored
    // number goes from 1099 to 0.
    EXPECT_EQ(type("List ID", "(None)"), CommitResult::Stored);
    EXPECT_EQ(trigger.listId, 0);
}

// Unlike a dangling link, an unknown font keeps its number visible in place of a fallback entry.
TEST_F(PropertySheetTest, AFontNoListHoldsShowsItsNumber) {
    button.font = 140;
    show(button);
    EXPECT_EQ(cell("Font"), "140");
    EXPECT_EQ(button.font, 140);
}

// One typed text and what the row makes of it.
struct CommitCase {
    // The cell and storedValue are both what is expected after the commit. The function reads one
    // member as text, so numbers, flags and strings share one comparison.
    const char* name;
    int kind;
    const char* caption;
    std::string typed;
    std::string cell;
    CommitResult result;
    std::string storedValue;
    std::function<std::string(const CONTROL&)> stored;
};

class PropertyCommitTest : public PropertySheetTest,
                           public ::testing::WithParamInterface<CommitCase> {};

std::string Str(int value) {
    return std::to_string(value);
}

// Longer than the 128 characters a plain text row keeps. It must stand before the table, which
// copies it at start-up.
const std::string Long200(200, 'x');

// Refused is for text that is no number; an empty name, id or yes/no is quietly Unchanged, and in
// both cases the cell returns to the old value. Unknown entries fall back to a default, and the
// result then depends on the old value: "Huge" means font 0, which the button already has, while
// "Triple" means frame 0 on a form that had 2. A button's label is cut at 128 characters, but a
// label element's multi-line text is not.
const CommitCase CommitCases[] = {
    {"IdentifierLosesItsBlanks", KindButton, "Object Identifier", "  My Button 2 ", "MyButton2",
     CommitResult::Stored, "MyButton2", [](const CONTROL& c) { return c.name; }},
    {"EmptyIdentifierIsRefused", KindButton, "Object Identifier", "   ", "OK",
     CommitResult::Unchanged, "OK", [](const CONTROL& c) { return c.name; }},
    {"SameIdentifierIsNoChange", KindButton, "Object Identifier", " O K", "OK",
     CommitResult::Unchanged, "OK", [](const CONTROL& c) { return c.name; }},
    {"IntegerIsTrimmed", KindButton, "Left Origin", " 12 ", "12", CommitResult::Stored, "12",
     [](const CONTROL& c) { return Str(c.x); }},
    {"NegativeInteger", KindButton, "Top Origin", "-3", "-3", CommitResult::Stored, "-3",
     [](const CONTROL& c) { return Str(c.y); }},
    {"NotANumberBeepsAndRestores", KindButton, "Left Origin", "12a", "40", CommitResult::Refused,
     "40", [](const CONTROL& c) { return Str(c.x); }},
    {"EmptyIntegerBeepsAndRestores", KindButton, "Width", "", "37", CommitResult::Refused, "37",
     [](const CONTROL& c) { return Str(c.w); }},
    {"IdIsStored", KindButton, "ID", "2001", "2001", CommitResult::Stored, "2001",
     [](const CONTROL& c) { return Str(c.id); }},
    {"EmptyIdIsRestoredQuietly", KindButton, "ID", " ", "1005", CommitResult::Unchanged, "1005",
     [](const CONTROL& c) { return Str(c.id); }},
    {"BadIdBeeps", KindButton, "ID", "x1", "1005", CommitResult::Refused, "1005",
     [](const CONTROL& c) { return Str(c.id); }},
    {"YesNoTrue", KindButton, "Anchor Right", " True ", "True", CommitResult::Stored, "1",
     [](const CONTROL& c) { return Str(c.anchorRight); }},
    {"YesNoOtherTextIsNo", KindButton, "Usable", "yes", "False", CommitResult::Stored, "0",
     [](const CONTROL& c) { return Str(c.usable); }},
    {"YesNoEmptyIsRefused", KindButton, "Usable", "", "True", CommitResult::Unchanged, "1",
     [](const CONTROL& c) { return Str(c.usable); }},
    {"FontByName", KindButton, "Font", "Large", "Large", CommitResult::Stored, "2",
     [](const CONTROL& c) { return Str(c.font); }},
    {"CustomFontByName", KindButton, "Font", "BigFont ", "BigFont", CommitResult::Stored, "130",
     [](const CONTROL& c) { return Str(c.font); }},
    {"UnknownFontIsStandard", KindButton, "Font", "Huge", "Standard", CommitResult::Unchanged, "0",
     [](const CONTROL& c) { return Str(c.font); }},
    {"FrameByName", KindForm, "Frame", "Single", "Single", CommitResult::Stored, "1",
     [](const CONTROL& c) { return Str(c.frameWidth); }},
    {"UnknownFrameIsTheFirst", KindForm, "Frame", "Triple", "No Frame", CommitResult::Stored, "0",
     [](const CONTROL& c) { return Str(c.frameWidth); }},
    {"LinkByName", KindForm, "Menu Bar ID", "MainMenu", "MainMenu", CommitResult::Stored, "2000",
     [](const CONTROL& c) { return Str(c.menuBarId); }},
    {"UnknownLinkIsNone", KindForm, "Default Button ID", "Cancel", "(None)", CommitResult::Stored,
     "0", [](const CONTROL& c) { return Str(c.defaultButtonId); }},
    {"TextIsCutTo128", KindButton, "Label Text", Long200, std::string(128, 'x'),
     CommitResult::Stored, std::string(128, 'x'), [](const CONTROL& c) { return c.text; }},
    {"TextKeepsItsBlanks", KindButton, "Label Text", " Go on ", " Go on ", CommitResult::Stored,
     " Go on ", [](const CONTROL& c) { return c.text; }},
    {"LinesAreNotCut", KindLabel, "Label Text", Long200, Long200, CommitResult::Stored, Long200,
     [](const CONTROL& c) { return c.text; }},
    {"PictureIsTrimmed", ElementBitmap, "Picture Gray", "  logo.bmp ", "logo.bmp",
     CommitResult::Stored, "logo.bmp", [](const CONTROL& c) { return c.pictures[1]; }},
    {"TransparencyIsTrimmed", ElementBitmap, "Transparent", " 1 2 3 ", "1 2 3",
     CommitResult::Stored, "1 2 3", [](const CONTROL& c) { return c.transparency; }},
    {"CompressionByName", ElementBitmap, "Compress", "Force Compress", "Force Compress",
     CommitResult::Stored, "2", [](const CONTROL& c) { return Str(c.compression); }},
    {"BitmapTypeByName", ElementBitmap, "Picture Type", "Family", "Family", CommitResult::Stored,
     "4", [](const CONTROL& c) { return Str(c.pictureType); }},
    {"AlertTypeByName", ElementAlert, "Message Type", "Error", "Error", CommitResult::Stored, "3",
     [](const CONTROL& c) { return Str(c.alertType); }},
    {"ResourceNameLosesItsBlanks", ElementString, "Object Identifier", "My String", "MyString",
     CommitResult::Stored, "MyString", [](const CONTROL& c) { return c.name; }},
    {"MenuItemIdentifier", ElementMenuBar, "Item Identifier", "Item Open", "ItemOpen",
     CommitResult::Stored, "ItemOpen", [](const CONTROL& c) { return c.itemName; }},
};

TEST_P(PropertyCommitTest, StoresWhatTheRowAccepts) {
    const CommitCase& c = GetParam();
    // The edit goes to this copy. Forms start from the form because their cases rely on its old
    // values; the other kinds borrow the button's values under a new kind.
    CONTROL element = c.kind == KindForm ? form : button;
    element.kind = c.kind;
    show(element);
    EXPECT_EQ(type(c.caption, c.typed), c.result);
    EXPECT_EQ(cell(c.caption), c.cell);
    EXPECT_EQ(c.stored(element), c.storedValue);
    const bool stored = c.result == CommitResult::Stored;
    // The project flag and the designer's notice must follow the result exactly: one notice for a
    // stored edit, none for an unchanged or refused one.
    EXPECT_EQ(data.project.resourcesChanged, stored);
    EXPECT_EQ(editor.changed, stored ? std::vector<CONTROL*>{&element} : std::vector<CONTROL*>{});
}

INSTANTIATE_TEST_SUITE_P(Rows, PropertyCommitTest, ::testing::ValuesIn(CommitCases),
                         test::CaseName);

// Here "Huge" follows "Large", so the fallback to Standard really changes the font, from 2 to 0.
TEST_F(PropertySheetTest, StoredValuesAreTheNumbersOfTheirEntries) {
    show(button);
    type("Font", "Large");
    EXPECT_EQ(button.font, 2);
    type("Font", "Huge");
    EXPECT_EQ(button.font, 0);
    show(form);
    type("Menu Bar ID", "MainMenu");
    EXPECT_EQ(form.menuBarId, 2000);
}

// The typed id is valid, so it is the option that blocks it, and the row answers Unchanged and not
// Refused.
TEST_F(PropertySheetTest, WithResourceIdOnIdsStayAsTheyAre) {
    OptionsSettings options = sheet.options();
    options.resourceId = true;
    sheet.setOptions(options);
    show(button);
    EXPECT_EQ(type("ID", "2001"), CommitResult::Unchanged);
    EXPECT_EQ(cell("ID"), "1005");
    EXPECT_EQ(button.id, 1005);
    EXPECT_FALSE(data.project.idsChanged);
}

// Edits to identifiers and ids must set idsChanged, while positions, titles and menu names set
// resourcesChanged alone. The typed values have to differ from the old ones, or nothing would be
// stored and no flag set.
TEST_F(PropertySheetTest, NamesAndIdsMarkTheIdHeaderStale) {
    struct Case {
        int kind;
        const char* caption;
        const char* typed;
        bool ids;
    };
    const Case cases[] = {
        {KindButton, "Object Identifier", "Accept", true},
        {KindButton, "ID", "3005", true},
        {KindButton, "Left Origin", "3", false},
        {ElementAlert, "Object Identifier", "Warn", true},
        {ElementAlert, "Title", "Careful", false},
        {ElementCategory, "Object Identifier", "Kinds", true},
        {ElementMenuBar, "Menu Name", "File", false},
        {ElementMenuBar, "Item ID", "3009", true},
    };
    for (const Case& c : cases) {
        CONTROL element = button;
        element.kind = c.kind;
        show(element);
        // Without this, flags set by the previous case would still be up and a case expecting no
        // id change would fail.
        resetFlags();
        EXPECT_EQ(type(c.caption, c.typed), CommitResult::Stored) << c.caption;
        EXPECT_TRUE(data.project.resourcesChanged) << c.caption;
        EXPECT_EQ(data.project.idsChanged, c.ids) << c.kind << " " << c.caption;
    }
}

// The form starts on the last frame entry, "Double", so the first step wraps to "No Frame" and the
// second reaches "Single". Font 130 is also the last of its list and wraps to Standard, id 0.
TEST_F(PropertySheetTest, DoubleClickMovesToTheNextEntryAndWraps) {
    show(form);
    EXPECT_EQ(sheet.cycle(row("Frame")), CommitResult::Stored);
    EXPECT_EQ(cell("Frame"), "No Frame");
    EXPECT_EQ(form.frameWidth, 0);
    sheet.cycle(row("Frame"));
    EXPECT_EQ(cell("Frame"), "Single");

    EXPECT_EQ(cell("Default Button ID"), "OK");
    sheet.cycle(row("Default Button ID"));
    EXPECT_EQ(cell("Default Button ID"), "(None)");
    EXPECT_EQ(form.defaultButtonId, 0);
    sheet.cycle(row("Default Button ID"));
    EXPECT_EQ(form.defaultButtonId, 1005);

    sheet.cycle(row("Usable"));
    EXPECT_FALSE(form.usable);
    EXPECT_EQ(cell("Usable"), "False");
    sheet.cycle(row("Usable"));
    EXPECT_TRUE(form.usable);

    button.font = 130;
    show(button);
    sheet.cycle(row("Font"));
    EXPECT_EQ(cell("Font"), "Standard");
    EXPECT_EQ(button.font, 0);

    // Number and text rows have no entries to step through, so a double-click leaves them alone.
    EXPECT_EQ(sheet.cycle(row("Left Origin")), CommitResult::Unchanged);
    EXPECT_EQ(sheet.cycle(row("Label Text")), CommitResult::Unchanged);
}

// An item is made of the id, the name and the kind, so both edits rewrite it. The name appears
// without its blanks, as it was stored, and the selection stays on position 1 although the text
// there changes.
TEST_F(PropertySheetTest, RenamingAControlRewritesItsListItemAndKeepsItSelected) {
    show(button);
    ASSERT_EQ(sheet.controlItems(),
              (std::vector<std::string>{"1004,Main (Form)", "1005,OK (Button)"}));
    EXPECT_EQ(sheet.selectedControl(), 1u);

    type("Object Identifier", "My Button 2");
    EXPECT_EQ(sheet.controlItems()[1], "1005,MyButton2 (Button)");
    EXPECT_EQ(sheet.selectedControl(), 1u);
    EXPECT_TRUE(data.project.idsChanged);

    type("ID", "1010");
    EXPECT_EQ(sheet.controlItems()[1], "1010,MyButton2 (Button)");
    EXPECT_EQ(sheet.selectedControl(), 1u);
}

TEST_F(PropertySheetTest, ControlsListFollowsTheDesigner) {
    // With controlType off the items lose the kind in brackets. The editor is handed over again so
    // that the sheet takes up the new setting.
    editor.controlType = false;
    sheet.setControlEditor(&editor);
    show(form);
    EXPECT_TRUE(sheet.controlsShown());
    EXPECT_EQ(sheet.controlItems(), (std::vector<std::string>{"1004,Main", "1005,OK"}));
    EXPECT_EQ(sheet.selectedControl(), 0u);

    // Choosing a position passes the id of that control to the designer: position 1 gives 1005.
    // Position 7 lies past the end and must send nothing.
    sheet.chooseControl(1);
    EXPECT_EQ(editor.selected, std::vector<int>{1005});
    sheet.chooseControl(7);
    EXPECT_EQ(editor.selected.size(), 1u);

    sheet.setControlEditor(nullptr);
    EXPECT_FALSE(sheet.controlsShown());
    EXPECT_TRUE(sheet.controlItems().empty());
    // Without a designer there is no selection at all, which differs from position 0, the form.
    EXPECT_FALSE(sheet.selectedControl());
}

// The alert has the same id as the button on purpose. A selection matched by id alone would jump
// from the form to position 1.
TEST_F(PropertySheetTest, ResourceElementsDoNotTouchTheControlsList) {
    CONTROL alert;
    alert.kind = ElementAlert;
    alert.id = 1005;
    show(form);
    sheet.show(editor, alert, ElementAlert);
    EXPECT_EQ(sheet.selectedControl(), 0u);
}

// At most nine digits are read, so the ten-digit id loses its last digit and the value still fits
// an int. Text that does not start with a number gives 0.
TEST_F(PropertySheetTest, ControlIdIsTheNumberBeforeTheFirstComma) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"1005,Button1005 (Button)", 1005}, {"7,x", 7},  {"123456789,Long", 123456789},
        {"1234567890,TooLong", 123456789},  {"Form", 0}, {"", 0}};
    for (const auto& [item, id] : cases)
        EXPECT_EQ(ControlIdOfItem(item), id) << item;
}

// A picture below the project directory is stored relative to it under either setting. The option
// matters outside it: /home/dev/art/logo.bmp is stored as "logo.bmp" when off and as the full path
// when on.
TEST_F(PropertySheetTest, PictureCellTakesTheFileNameUnlessBmpPathIsOn) {
    data.project.directory = "/home/dev/game";
    CONTROL bitmap;
    bitmap.kind = ElementBitmap;
    sheet.show(editor, bitmap, ElementBitmap);
    EXPECT_EQ(sheet.choosePicture(row("Picture BW"), "/home/dev/art/logo.bmp"),
              CommitResult::Stored);
    EXPECT_EQ(bitmap.pictures[0], "logo.bmp");
    sheet.choosePicture(row("Picture Gray"), "/home/dev/game/art/gray.bmp");
    EXPECT_EQ(bitmap.pictures[1], "art/gray.bmp");

    OptionsSettings options = sheet.options();
    options.bmpPath = true;
    sheet.setOptions(options);
    sheet.choosePicture(row("Picture Color"), "/home/dev/art/logo.bmp");
    EXPECT_EQ(bitmap.pictures[3], "/home/dev/art/logo.bmp");
    sheet.choosePicture(row("Picture Gray16"), "/home/dev/game/art/g16.bmp");
    EXPECT_EQ(bitmap.pictures[2], "art/g16.bmp");
    // ColorTable is a row of the same element but does not hold a picture, so a chosen file is
    // ignored.
    EXPECT_EQ(sheet.choosePicture(row("ColorTable"), "/x.bmp"), CommitResult::Unchanged);
}

TEST_F(PropertySheetTest, AfterClearCommitsDoNothing) {
    show(button);
    // Looked up before clear, because afterwards there are no rows and the lookup itself would
    // fail the test. It stands for a cell editor that finishes late.
    const std::size_t left = row("Left Origin");
    sheet.clear();
    EXPECT_FALSE(sheet.hasElement());
    EXPECT_EQ(sheet.rowCount(), 0u);
    EXPECT_EQ(sheet.commit(left, "5"), CommitResult::Unchanged);
    EXPECT_EQ(sheet.cycle(0), CommitResult::Unchanged);
    EXPECT_EQ(button.x, 40);
    EXPECT_TRUE(editor.changed.empty());
}

// The new string is added to the tree behind the sheet's back and appears after the element is
// shown again, still ahead of "(None)".
TEST_F(PropertySheetTest, LinksFollowTheTreeAtEachShow) {
    show(form);
    EXPECT_EQ(labels("Help ID"), (std::vector<std::string>{"HelpText (ID=3000)", "(None)"}));
    data.addResource(SectionStrings, "About", "3001");
    show(form);
    EXPECT_EQ(labels("Help ID"),
              (std::vector<std::string>{"HelpText (ID=3000)", "About (ID=3001)", "(None)"}));
}

TEST_F(PropertySheetTest, AFontWithABadIdIsReportedWhenTheDesignerOpens) {
    data.project.tree.section(SectionFonts).child(0).child(2).setText("90");
    // Closing and reopening the designer makes the sheet read the fonts again. The messages are
    // cleared in between, so what is counted comes from the reopening.
    sheet.setControlEditor(nullptr);
    reporter.messages.clear();
    sheet.setControlEditor(&editor);
    ASSERT_EQ(reporter.messages.size(), 1u);
    show(button);
    EXPECT_EQ(reporter.messages.size(), 1u);
    // The font with the bad id is left out, which leaves the eight built-in ones. Showing an
    // element does not repeat the report.
    EXPECT_EQ(labels("Font").size(), 8u);
}

} // namespace
} // namespace quillane
