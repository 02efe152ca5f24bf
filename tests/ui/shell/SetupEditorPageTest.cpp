/*
 * Tests the Editor page of the options dialog on its own: general switches, font, tab size, and
 * the colours and styles of the editor's elements. Tests load settings, work the controls and
 * store the result; the preview is read through the page's concrete type. The selected list row
 * ties much of it together, because the style boxes, the palette and the preview act on that
 * element. Expected extra spacing is recomputed from the fonts, so it follows the machine's font
 * metrics.
 */
#include "ui/shell/SetupEditorPage.h"

#include "ui/shell/QtColors.h"
#include "ui/shell/SetupPageFixture.h"
#include "ui/shell/SetupPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace quillane::ui {
namespace {

// The palette is a single widget, so clicks are aimed by these measures, which must match how it
// lays out its swatches.
constexpr int SwatchSide = 14;
constexpr int SwatchColumns = 16;

class SetupEditorPageTest : public SetupPageFixture {
protected:
    void SetUp() override {
        SetupPageFixture::SetUp();
        open(CreateEditorPage);
        // The fixture holds the page by its base type, and the preview is reached through the
        // derived one.
        editorPage_ = dynamic_cast<SetupEditorPage*>(page_.get());
        ASSERT_NE(editorPage_, nullptr);
    }

    bool checked(const char* name) const { return child<QAbstractButton>(name)->isChecked(); }
    // Aims at the middle of the swatch, away from its borders. Swatch 20 lies in column 4 of row
    // 1, so the click lands at (63, 21).
    void clickSwatch(int swatch, Qt::MouseButton button) {
        const QPoint centre(swatch % SwatchColumns * SwatchSide + SwatchSide / 2,
                            swatch / SwatchColumns * SwatchSide + SwatchSide / 2);
        QTest::mouseClick(child<QWidget>("cPalette"), button, {}, centre);
    }
    void selectElement(int element) { child<QListWidget>("lColor")->setCurrentRow(element); }
    void typeTabSize(const char* text) {
        auto* edit = child<QLineEdit>("eTabSize");
        edit->selectAll();
        // Typing an empty text would send no key and leave the old number in place, so Backspace
        // deletes the selection instead.
        if (*text == '\0')
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }

    // Does not own the page; page_ does, and this pointer is valid as long as that page lives.
    SetupEditorPage* editorPage_ = nullptr;
};

// Gives the elements colours that differ from one another, so mixing up two rows shows. Bold falls
// on 1, 4, 7 and 10, italic on 2, 6 and 10, which makes element 10 the one with both; its text
// colour is 0x0B0000 and its background 0x000B80.
EditorElementStyles DistinctElements() {
    EditorElementStyles elements{};
    for (int i = 0; i < EditorElementCount; ++i)
        elements[i] = {static_cast<ColorRef>(0x010000 * (i + 1)), i % 3 == 1, i % 4 == 2,
                       static_cast<ColorRef>(0x000100 * (i + 1) + 0x80)};
    return elements;
}

// Every value differs from its default.
Settings Unusual() {
    Settings settings;
    EditorSettings& editor = settings.editor;
    editor.fontName = "Monospace";
    editor.fontSize = 12;
    editor.insertMode = false;
    editor.autoIndent = false;
    editor.unindents = false;
    editor.unixStyle = false;
    editor.tabSize = 8;
    editor.elements = DistinctElements();
    editor.colorDisable = true;
    editor.findText = false;
    return settings;
}

// Derives the spacing per font style from measured character widths and the styles in use, since
// fixed numbers would depend on the fonts installed.
std::array<int, FontStyleCount> ExtraSpaceFor(const EditorSettings& editor) {
    return ComputeExtraSpace(StyleWidthsOf(EditorFonts(editor)), editor.elements);
}

TEST_F(SetupEditorPageTest, EveryControlShowsItsSettingAndStoresItBack) {
    for (const Settings& settings : {Unusual(), Settings{}}) {
        const EditorSettings& editor = settings.editor;
        page_->load(settings);
        // The bold and italic boxes are compared with element 0, because loading selects the first
        // row.
        const std::pair<const char*, bool> boxes[] = {
            {"cbInsert", editor.insertMode},     {"cbAutoIndent", editor.autoIndent},
            {"cbUnIndents", editor.unindents},   {"cbUnix", editor.unixStyle},
            {"cbFindText", editor.findText},     {"cColorDisable", editor.colorDisable},
            {"cbBold", editor.elements[0].bold}, {"cbItalic", editor.elements[0].italic},
        };
        for (const auto& [name, value] : boxes)
            EXPECT_EQ(checked(name), value) << name;
        EXPECT_EQ(child<QLineEdit>("eTabSize")->text().toStdString(),
                  std::to_string(editor.tabSize));
        EXPECT_EQ(child<QLineEdit>("eFont")->text().toStdString(), editor.fontName);
        EXPECT_EQ(child<QListWidget>("lColor")->currentRow(), 0);

        Settings other = Unusual();
        other.display.gridSize = 17;
        IntegerFieldTexts texts;
        page_->store(other, texts);
        EditorSettings expected = editor;
        // The loaded settings do not supply this value; the page works it out from font and
        // elements when storing.
        expected.extraSpace = ExtraSpaceFor(editor);
        EXPECT_EQ(other.editor, expected);
        EXPECT_EQ(other.display.gridSize, 17);
    }
    EXPECT_EQ(takeSignals(), (PageSignals{0, 0})) << "loading is not a change";
}

TEST_F(SetupEditorPageTest, ListHoldsTheElevenElementsAndLoadingSelectsTheFirst) {
    auto* list = child<QListWidget>("lColor");
    ASSERT_EQ(list->count(), EditorElementCount);
    EXPECT_EQ(list->item(0)->text(), "Normal Text");
    EXPECT_EQ(list->item(10)->text(), "Trace Line");
    // This limit is what cuts "123" down to 12 in the tab size test.
    EXPECT_EQ(child<QLineEdit>("eTabSize")->maxLength(), 2);
    const QStringList schemes = {"Defaults", "Classic", "Twilight", "Ocean"};
    auto* box = child<QComboBox>("cbSpeed");
    ASSERT_EQ(box->count(), schemes.size());
    for (int item = 0; item < box->count(); ++item)
        EXPECT_EQ(box->itemText(item), schemes[item]);
    page_->load(Unusual());
    // Moves off the first row so that the second load has a selection to reset.
    selectElement(6);
    page_->load(Unusual());
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(editorPage_->preview().name, "Normal Text");
}

TEST_F(SetupEditorPageTest, WhatEachControlSignals) {
    fontAnswer = QFont("Monospace", 12);
    struct Case {
        const char* what;
        std::function<void()> act;
        PageSignals expected;
    };
    const auto click = [this](const char* name) {
        return [this, name] { child<QAbstractButton>(name)->click(); };
    };
    // Selecting a row and ticking cAll give {0, 0}: they decide what later clicks act on and
    // change no setting themselves.
    const Case cases[] = {
        {"cbInsert", click("cbInsert"), {1, 1}},
        {"cbAutoIndent", click("cbAutoIndent"), {1, 1}},
        {"cbUnIndents", click("cbUnIndents"), {1, 1}},
        {"cbUnix", click("cbUnix"), {1, 1}},
        {"cbFindText", click("cbFindText"), {1, 0}},
        {"cColorDisable", click("cColorDisable"), {1, 0}},
        {"eTabSize", [this] { typeTabSize("6"); }, {1, 1}},
        {"eFontBrowse", click("eFontBrowse"), {1, 1}},
        {"cbBold", click("cbBold"), {1, 1}},
        {"cbItalic", click("cbItalic"), {1, 1}},
        {"cAll", click("cAll"), {0, 0}},
        {"lColor", [this] { selectElement(3); }, {0, 0}},
        {"left click on the palette", [this] { clickSwatch(4, Qt::LeftButton); }, {1, 1}},
        {"right click on the palette", [this] { clickSwatch(4, Qt::RightButton); }, {1, 1}},
        {"cbSpeed",
         [this] {
             auto* box = child<QComboBox>("cbSpeed");
             // Setting the index in code is preparation; the key press that follows makes the
             // choice that signals.
             box->setCurrentIndex(0);
             QTest::keyClick(box, Qt::Key_Down);
         },
         {1, 1}},
    };
    for (const Case& c : cases) {
        // Reloading undoes the previous case, and draining the signals keeps its count out of this
        // one.
        page_->load(Settings{});
        takeSignals();
        c.act();
        EXPECT_EQ(takeSignals(), c.expected) << c.what;
    }
    fontAnswer.reset();
    QTest::mouseClick(child<QPushButton>("eFontBrowse"), Qt::LeftButton);
    EXPECT_EQ(takeSignals(), (PageSignals{0, 0})) << "cancelled font dialog";
}

TEST_F(SetupEditorPageTest, PaletteLeftSetsTextRightSetsBackground) {
    page_->load(Unusual());
    selectElement(9);
    clickSwatch(12, Qt::LeftButton);
    // The two buttons set different halves of the same element: left its text colour, right its
    // background.
    clickSwatch(20, Qt::RightButton);
    EditorElementStyles expected = DistinctElements();
    expected[9].color = PaletteSwatches[12];
    expected[9].back = PaletteSwatches[20];
    EXPECT_EQ(stored().editor.elements, expected);

    child<QCheckBox>("cAll")->click();
    clickSwatch(31, Qt::RightButton);
    // With cAll ticked a right click reaches the leading elements that share a background.
    for (int i = 0; i < ElementsSharingBackground; ++i)
        expected[i].back = PaletteSwatches[31];
    // The selected element is changed as well, although it lies outside the shared group; element
    // 8, neither shared nor selected, keeps its own background.
    expected[9].back = PaletteSwatches[31];
    EXPECT_EQ(stored().editor.elements, expected);
    EXPECT_NE(stored().editor.elements[8].back, PaletteSwatches[31]);
    EXPECT_EQ(editorPage_->preview().back, PaletteSwatches[31]);
    EXPECT_EQ(editorPage_->preview().color, PaletteSwatches[12]);
}

TEST_F(SetupEditorPageTest, PreviewFollowsTheSelectedElement) {
    page_->load(Unusual());
    const EditorElementStyles elements = DistinctElements();
    // The rows are visited out of order, and 10 comes last because the steps after the loop work
    // on it.
    for (int element : {4, 1, 10}) {
        selectElement(element);
        const ElementPreview& preview = editorPage_->preview();
        EXPECT_EQ(preview.name, EditorElementNames[element]);
        EXPECT_EQ(preview.color, elements[element].color);
        EXPECT_EQ(preview.back, elements[element].back);
        EXPECT_EQ(preview.bold, elements[element].bold);
        EXPECT_EQ(preview.italic, elements[element].italic);
        EXPECT_EQ(checked("cbBold"), elements[element].bold) << element;
        EXPECT_EQ(checked("cbItalic"), elements[element].italic) << element;
        const QImage shown = child<QWidget>("pPreview")->grab().toImage();
        // A point near the corner is expected to show the background, clear of the name.
        EXPECT_EQ(FromQColor(shown.pixelColor(4, 4)), elements[element].back) << element;
        // One pixel on the middle row in the exact text colour is enough, which avoids depending
        // on glyph shapes or position.
        bool textShown = false;
        for (int x = 0; x < shown.width() && !textShown; ++x)
            textShown =
                FromQColor(shown.pixelColor(x, shown.height() / 2)) == elements[element].color;
        EXPECT_TRUE(textShown) << "the name in the element's text colour, " << element;
    }
    // Row 10 is still selected and was bold, so one click turns bold off.
    child<QCheckBox>("cbBold")->click();
    EXPECT_FALSE(editorPage_->preview().bold) << "Trace Line was bold in the settings";
    EXPECT_FALSE(stored().editor.elements[10].bold);
    const std::array<int, FontStyleCount> extra = ExtraSpaceFor(stored().editor);
    EXPECT_EQ(stored().editor.extraSpace, extra);
    // The spacing is looked up by style, so dropping bold moves the preview to the entry for
    // italic alone.
    EXPECT_EQ(editorPage_->preview().extraSpace, extra[FontStyleOf(false, elements[10].italic)]);
}

// The steps build on one another. Text without a number keeps the last value, so "ab" and an empty
// field leave 6. "0" is taken as typed, but unreadable text after it gives 4, not 0.
TEST_F(SetupEditorPageTest, TabSizeKeepsAUsableValueWhileTyping) {
    Settings settings;
    settings.editor.tabSize = 6;
    page_->load(settings);
    typeTabSize("ab");
    EXPECT_EQ(stored().editor.tabSize, 6);
    typeTabSize("");
    EXPECT_EQ(stored().editor.tabSize, 6);
    typeTabSize("0");
    EXPECT_EQ(stored().editor.tabSize, 0);
    typeTabSize("x");
    EXPECT_EQ(stored().editor.tabSize, 4);
    typeTabSize("123");
    EXPECT_EQ(stored().editor.tabSize, 12) << "at most two characters";
}

TEST_F(SetupEditorPageTest, SchemeReplacesTheElementsAndSelectsTheFirst) {
    // Written after the page was opened, so the scheme must be read from the file when it is
    // chosen.
    writeText("[EditorOcean]\nColor_0=255\nBack_0=8388608\nBold_5=1\n");
    page_->load(Unusual());
    selectElement(5);
    auto* box = child<QComboBox>("cbSpeed");
    // Starts on item 2 so that Down lands on item 3, "Ocean", as a user's choice.
    box->setCurrentIndex(2);
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(box->currentIndex(), 3);
    EXPECT_EQ(stored().editor.elements, LoadEditorScheme(*file_, SchemeOcean));
    EXPECT_EQ(child<QListWidget>("lColor")->currentRow(), 0);
    // Checked against the numbers in the file text, so the test does not rest on the scheme loader
    // alone.
    EXPECT_EQ(editorPage_->preview().color, 255u);
    EXPECT_EQ(editorPage_->preview().back, 8388608u);
}

TEST_F(SetupEditorPageTest, EditorFontFromFixedPitchFontsOnly) {
    page_->load(Settings{});
    fontAnswer = QFont("Monospace", 13);
    QTest::mouseClick(child<QPushButton>("eFontBrowse"), Qt::LeftButton);
    ASSERT_EQ(fontAsked.size(), 1u);
    // The editor's font request is limited to fixed pitch, in contrast to the output font's.
    EXPECT_TRUE(fontAsked[0].fixedPitchOnly);
    EXPECT_EQ(fontAsked[0].current.family(), "Courier");
    EXPECT_EQ(fontAsked[0].current.pointSize(), 10);
    const EditorSettings editor = stored().editor;
    EXPECT_EQ(editor.fontName, "Monospace");
    EXPECT_EQ(editor.fontSize, 13);
    // A new font has other widths, so the spacing must be worked out again from it.
    EXPECT_EQ(editor.extraSpace, ExtraSpaceFor(editor));
}

} // namespace
} // namespace quillane::ui
