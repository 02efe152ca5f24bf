/*
 * Tests the Display page of the options dialog on its own, without the dialog around it. The
 * fixture opens the page; a test then loads settings into the controls, works them with simulated
 * input, and stores them back for comparison. Signals are counted as pairs and drained when read,
 * so a count covers what happened since the previous reading. Colour and font dialogs are replaced
 * by preset answers, and the requests made to them are recorded.
 */
#include "core/shell/ColorSchemes.h"
#include "ui/shell/QtColors.h"
#include "ui/shell/SetupPageFixture.h"
#include "ui/shell/SetupPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace quillane::ui {
namespace {

class SetupDisplayPageTest : public SetupPageFixture {
protected:
    void SetUp() override {
        SetupPageFixture::SetUp();
        open(CreateDisplayPage);
    }

    // The panel carries its colour as the window role of its palette, so this reads what is on
    // display, not what is stored.
    ColorRef panelColour(const char* name) const {
        return FromQColor(child<QFrame>(name)->palette().color(QPalette::Window));
    }
    bool checked(const char* name) const { return child<QAbstractButton>(name)->isChecked(); }
    // Selects the neighbouring item in code and then moves onto the wanted one with an arrow key.
    // Setting the index in code does not emit the box's activated signal, whereas the key press
    // does, as a user's choice would. For item 0 the box is put on 1 and Up is pressed.
    void choosePredefined(int item) {
        auto* box = child<QComboBox>("cbPreColors");
        box->setCurrentIndex(item == 0 ? 1 : 0);
        QTest::keyClick(box, item == 0 ? Qt::Key_Up : Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), item);
    }
};

// Every value differs from its default, so a control that loads or stores the wrong one
// shows.
Settings Unusual() {
    Settings settings;
    DisplaySettings& display = settings.display;
    display.toolBar = false;
    display.statusBar = false;
    display.grid = false;
    display.redFrame = false;
    display.zoom = 2;
    display.relative = false;
    display.fillGrid = true;
    display.fillSelector = true;
    display.gridSize = 7;
    // The third value, the grid colour, is a system colour and not a plain one, so the panel has
    // to show what it resolves to while the stored value stays symbolic.
    display.colors = {0x010203, 0x040506, ButtonShadowColor, 0x0A0B0C,
                      0x0D0E0F, 0x101112, 0x131415};
    display.expand = false;
    display.outFontName = "Monospace";
    display.outFontSize = 11;
    display.isColor = false;
    return settings;
}

TEST_F(SetupDisplayPageTest, EveryControlShowsItsSettingAndStoresItBack) {
    // The second round loads the defaults over the unusual values, which shows that a control also
    // returns from its earlier state.
    for (const Settings& settings : {Unusual(), Settings{}}) {
        const DisplaySettings& display = settings.display;
        page_->load(settings);
        const std::pair<const char*, bool> boxes[] = {
            {"cToolBar", display.toolBar},
            {"cStatusBar", display.statusBar},
            {"cGrid", display.grid},
            {"cRedFrame", display.redFrame},
            {"cRelative", display.relative},
            {"cFillGrid", display.fillGrid},
            {"cFillSelector", display.fillSelector},
            {"isColor", display.isColor},
        };
        for (const auto& [name, value] : boxes)
            EXPECT_EQ(checked(name), value) << name;
        // Checks the three zoom buttons together: with zoom 2, cZoom2 must be on and the other two
        // off.
        for (int item = 0; item < 3; ++item)
            EXPECT_EQ(checked(("cZoom" + std::to_string(item)).c_str()), item == display.zoom);
        EXPECT_EQ(child<QLineEdit>("eGridSize")->text().toStdString(),
                  std::to_string(display.gridSize));
        EXPECT_EQ(child<QLineEdit>("eOut")->text().toStdString(), display.outFontName);
        const std::pair<const char*, ColorRef> panels[] = {
            {"cColor", display.colors.color},         {"cRect", display.colors.rect},
            {"cGridColor", display.colors.gridColor}, {"cSelNorm", display.colors.selNorm},
            {"cSelLock", display.colors.selLock},     {"cSelBorder", display.colors.selBorder},
            {"cUsable", display.colors.usable},
        };
        // Panels show resolved colours, so the expected value passes through the same resolution.
        for (const auto& [name, value] : panels)
            EXPECT_EQ(panelColour(name), ResolveColor(value, ClassicSystemColors())) << name;
        EXPECT_EQ(child<QFrame>("cColor")->toolTip(), "Double click to change color");

        // The target starts with values that differ from the defaults, so in the second round a
        // field the page fails to store stands out. The project tree's switch is set opposite to
        // the loaded one, and the editor's tab size to 9, to show that the page leaves both alone.
        Settings other = Unusual();
        other.display.expand = !display.expand;
        other.editor.tabSize = 9;
        IntegerFieldTexts texts;
        page_->store(other, texts);
        DisplaySettings expected = display;
        expected.expand = !display.expand;
        EXPECT_EQ(other.display, expected) << "the project tree's setting is another page's";
        EXPECT_EQ(other.editor.tabSize, 9);
        EXPECT_EQ(texts.gridSize, std::to_string(display.gridSize));
    }
    // Covers both rounds, as the signals have not been read since the page was opened by this
    // test.
    EXPECT_EQ(takeSignals(), (PageSignals{0, 0})) << "loading is not a change";
}

TEST_F(SetupDisplayPageTest, GridSizeGoesBackAsTyped) {
    page_->load(Settings{});
    auto* edit = child<QLineEdit>("eGridSize");
    edit->selectAll();
    QTest::keyClicks(edit, "abc");
    IntegerFieldTexts texts;
    Settings settings = Unusual();
    page_->store(settings, texts);
    // The raw text is handed back separately, even when it is no number, while the numeric setting
    // keeps the 7 that the target already had.
    EXPECT_EQ(texts.gridSize, "abc");
    EXPECT_EQ(settings.display.gridSize, Unusual().display.gridSize);
    // Three keys give three changes; selecting the old text counts for nothing.
    EXPECT_EQ(takeSignals(), (PageSignals{3, 0}));
}

TEST_F(SetupDisplayPageTest, WhatEachControlSignals) {
    // These answers stand in for the user's choice in the colour and font dialogs.
    colourAnswer = QColor(1, 2, 3);
    fontAnswer = QFont("Monospace", 12);
    struct Case {
        const char* what;
        std::function<void()> act;
        PageSignals expected;
    };
    // Returns an action to be run later, so the table can be built before a page is loaded for its
    // case.
    const auto click = [this](const char* name) {
        return [this, name] { child<QAbstractButton>(name)->click(); };
    };
    // In this table the second count rises just for isColor and for "Black & White", which
    // switches isColor off. Choosing "Color" leaves that switch as it was and so gives {1, 0}.
    const Case cases[] = {
        {"cToolBar", click("cToolBar"), {1, 0}},
        {"cStatusBar", click("cStatusBar"), {1, 0}},
        {"cGrid", click("cGrid"), {1, 0}},
        {"cRedFrame", click("cRedFrame"), {1, 0}},
        {"cRelative", click("cRelative"), {1, 0}},
        {"cFillGrid", click("cFillGrid"), {1, 0}},
        {"cFillSelector", click("cFillSelector"), {1, 0}},
        {"isColor", click("isColor"), {1, 1}},
        {"cZoom0", click("cZoom0"), {1, 0}},
        {"eGridSize", [this] { QTest::keyClicks(child<QLineEdit>("eGridSize"), "2"); }, {1, 0}},
        {"eOutBrowse", click("eOutBrowse"), {1, 0}},
        {"cSelLock",
         [this] { QTest::mouseDClick(child<QFrame>("cSelLock"), Qt::LeftButton); },
         {1, 0}},
        {"Color, colour display already on", [this] { choosePredefined(1); }, {1, 0}},
        {"Black & White", [this] { choosePredefined(0); }, {1, 1}},
    };
    for (const Case& c : cases) {
        // Each case starts from the defaults, and the signals are drained after loading so that
        // the action alone is counted.
        page_->load(Settings{});
        takeSignals();
        c.act();
        EXPECT_EQ(takeSignals(), c.expected) << c.what;
    }

    // An empty answer means the dialog was cancelled, which must neither signal nor alter a value.
    colourAnswer.reset();
    fontAnswer.reset();
    page_->load(Unusual());
    QTest::mouseDClick(child<QFrame>("cColor"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("eOutBrowse"), Qt::LeftButton);
    EXPECT_EQ(takeSignals(), (PageSignals{0, 0})) << "cancelled dialogs";
    EXPECT_EQ(stored(Unusual()).display, Unusual().display);
}

TEST_F(SetupDisplayPageTest, DoubleClickedPanelTakesTheChosenColour) {
    page_->load(Unusual());
    colourAnswer = QColor(0x20, 0x40, 0x60);
    QTest::mouseDClick(child<QFrame>("cGridColor"), Qt::LeftButton);
    ASSERT_EQ(colourAsked.size(), 1u);
    // The dialog is offered the resolved grey, since the setting itself names a system colour.
    EXPECT_EQ(colourAsked[0], QColor(128, 128, 128)) << "the system colour it stands for";
    DesignerColors expected = Unusual().display.colors;
    // The choice replaces the symbolic value with a plain colour, and the other six colours must
    // survive.
    expected.gridColor = MakeColor(0x20, 0x40, 0x60);
    EXPECT_EQ(stored().display.colors, expected);
    EXPECT_EQ(panelColour("cGridColor"), expected.gridColor);
}

TEST_F(SetupDisplayPageTest, OutputFontFromAnyPitch) {
    page_->load(Settings{});
    fontAnswer = QFont("Monospace", 14);
    QTest::mouseClick(child<QPushButton>("eOutBrowse"), Qt::LeftButton);
    ASSERT_EQ(fontAsked.size(), 1u);
    // The output font may be proportional, unlike the editor's; the request starts from the
    // default font and size.
    EXPECT_FALSE(fontAsked[0].fixedPitchOnly);
    EXPECT_EQ(fontAsked[0].current.family(), "Verdana");
    EXPECT_EQ(fontAsked[0].current.pointSize(), 8);
    const Settings settings = stored();
    EXPECT_EQ(settings.display.outFontName, "Monospace");
    EXPECT_EQ(settings.display.outFontSize, 14);
    EXPECT_EQ(child<QLineEdit>("eOut")->text(), "Monospace");
}

TEST_F(SetupDisplayPageTest, BlackAndWhiteLoadsItsSetAndTurnsColourDisplayOff) {
    ASSERT_TRUE(EnsurePredefinedColorSections(*file_).ok);
    // Written after the predefined sections are in place, so this one entry departs from the set.
    // Finding it in the result shows that the colours come from the file and not from constants.
    ASSERT_TRUE(file_->writeColor("ResourceBW", "Usable", 0x123456).ok);
    page_->load(Settings{});
    choosePredefined(0);
    DesignerColors bw = PredefinedColorsWritten(PredefinedBlackWhite);
    bw.usable = 0x123456;
    EXPECT_FALSE(checked("isColor"));
    EXPECT_EQ(stored().display.colors, bw);
    EXPECT_FALSE(stored().display.isColor);
    EXPECT_EQ(panelColour("cUsable"), 0x123456u);

    // Going back to the colour set also turns the colour display on again.
    choosePredefined(1);
    EXPECT_TRUE(checked("isColor"));
    EXPECT_EQ(stored().display.colors, PredefinedColorsWritten(PredefinedColor));
}

} // namespace
} // namespace quillane::ui
