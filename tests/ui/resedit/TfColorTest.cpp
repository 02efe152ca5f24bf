/*
 * Exercises the colour picker, which takes and returns its value as text: "(None)", a palette
 * index or three components from 0 to 255. One page picks an entry of the device palette, the
 * other sets components by typing, sliders or a separate colour dialog, and the page in front
 * decides which form OK returns. Several tests show the dialog without blocking, act on it and
 * then read its result and value. Those for cancelling and for the inspector run it modally, with
 * the handler registered before the call that opens it.
 */
#include "ui/resedit/TfColor.h"

#include "core/designer/PalmPalette.h"
#include "core/designer/PropertyTestSupport.h"
#include "ui/project/PropertyInspector.h"
#include "ui/resedit/WhenModal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

// A swatch shows its colour as the label's window background, so that is what is read. If the
// label is missing, the 0 returned matches no real colour, since rgb() gives opaque values.
QRgb swatchColour(const TfColor& dialog, const char* name) {
    auto* swatch = dialog.findChild<QLabel*>(name);
    EXPECT_NE(swatch, nullptr) << name;
    return swatch ? swatch->palette().color(QPalette::Window).rgb() : 0;
}

QPoint centreOf(int entry) {
    const Rect swatch = PaletteSwatch(entry);
    return {swatch.left + 7, swatch.top + 7};
}

// With everything selected the first key replaces the old text. The keys arrive one by one, as
// from a user, so the dialog passes through each unfinished state.
void typeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// A missing button ends only this helper, not the test that called it, because a fatal assertion
// returns from its own function.
void click(const TfColor& dialog, const char* name) {
    QPushButton* button = dialog.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

TEST(TfColorTest, OpensOnThePageOfTheValue) {
    TfColor none("(None)");
    EXPECT_EQ(none.windowTitle(), "Pick Color");
    EXPECT_EQ(none.pages()->currentIndex(), 0);
    EXPECT_EQ(none.pages()->tabText(0), "Index");
    EXPECT_EQ(none.indexEdit()->text(), "0");
    EXPECT_EQ(swatchColour(none, "ip"), White);
    EXPECT_TRUE(none.indexEdit()->font().bold());

    // Three numbers choose the RGB page. The page step of 51 is a fifth of 255, so five steps run
    // through a bar's whole range.
    TfColor rgb("200 100 50");
    EXPECT_EQ(rgb.pages()->currentIndex(), 1);
    EXPECT_EQ(rgb.pages()->tabText(1), "RGB");
    EXPECT_EQ(rgb.rgbEdit()->text(), "200 100 50");
    EXPECT_EQ(rgb.bar(0)->value(), 200);
    EXPECT_EQ(rgb.bar(1)->value(), 100);
    EXPECT_EQ(rgb.bar(2)->value(), 50);
    EXPECT_EQ(rgb.bar(0)->maximum(), 255);
    EXPECT_EQ(rgb.bar(0)->pageStep(), 51);
    EXPECT_EQ(swatchColour(rgb, "it"), Rgb(200, 100, 50));
}

TEST(TfColorTest, ThePaletteImageShowsTheDevicePalette) {
    TfColor dialog("0");
    dialog.show();
    const QImage shown = dialog.paletteImage()->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(PaletteImageWidth, PaletteImageHeight));
    for (int entry : {0, 5, 18, 107, 135, 215, 226, 229, 255}) {
        const QPoint centre = centreOf(entry);
        // The alpha bits are forced on so that only the colour parts of the grabbed pixel are
        // compared.
        EXPECT_EQ(shown.pixel(centre) | 0xFF000000u, PalmPalette()[static_cast<std::size_t>(entry)])
            << entry;
    }
}

TEST(TfColorTest, ClickingASwatchPicksItAndOkReturnsItsIndex) {
    TfColor dialog("(None)");
    dialog.show();
    QTest::mouseClick(dialog.paletteImage(), Qt::LeftButton, {}, centreOf(5));
    EXPECT_EQ(dialog.indexEdit()->text(), "5");
    EXPECT_EQ(swatchColour(dialog, "ip"), Rgb(255, 0, 255));
    // Right of the last swatch of the last row there is nothing to pick.
    QTest::mouseClick(dialog.paletteImage(), Qt::LeftButton, {}, QPoint(120, 205));
    EXPECT_EQ(dialog.indexEdit()->text(), "5");
    click(dialog, "bOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.value(), "5");
}

TEST(TfColorTest, DoubleClickingASwatchClosesWithItsIndex) {
    TfColor dialog("12");
    dialog.show();
    QTest::mouseDClick(dialog.paletteImage(), Qt::LeftButton, {}, centreOf(230));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.value(), "230");
}

TEST(TfColorTest, ATypedRgbTextMovesTheBarsAndOkReturnsIt) {
    TfColor dialog("0 0 0");
    dialog.show();
    typeInto(dialog.rgbEdit(), "10 20");
    // Two components are not yet a colour: OK is disabled but the text is left alone. The third is
    // then typed onto the end, which enables OK and moves the bars.
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_EQ(dialog.rgbEdit()->text(), "10 20");
    QTest::keyClicks(dialog.rgbEdit(), " 30");
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_EQ(dialog.bar(0)->value(), 10);
    EXPECT_EQ(dialog.bar(1)->value(), 20);
    EXPECT_EQ(dialog.bar(2)->value(), 30);
    EXPECT_EQ(swatchColour(dialog, "it"), Rgb(10, 20, 30));
    QTest::keyClick(dialog.rgbEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.value(), "10 20 30");
}

TEST(TfColorTest, BarsAndTheColourDialogSetTheComponents) {
    TfColor dialog("0 0 0");
    std::vector<QColor> startedAt;
    // Captured by reference, so the later reset turns the same callback into a cancelled dialog.
    std::optional<QColor> answer = QColor(1, 2, 3);
    dialog.setColourDialog([&](const QColor& start) {
        startedAt.push_back(start);
        return answer;
    });
    dialog.show();
    QTest::keyClick(dialog.bar(1), Qt::Key_PageUp);
    EXPECT_EQ(dialog.rgbEdit()->text(), "0 51 0");
    EXPECT_EQ(swatchColour(dialog, "it"), Rgb(0, 51, 0));
    click(dialog, "bPickRGB");
    ASSERT_EQ(startedAt.size(), 1u);
    EXPECT_EQ(startedAt[0], QColor(0, 51, 0));
    EXPECT_EQ(dialog.rgbEdit()->text(), "1 2 3");
    EXPECT_EQ(dialog.bar(2)->value(), 3);
    answer.reset();
    click(dialog, "bPickRGB");
    EXPECT_EQ(dialog.rgbEdit()->text(), "1 2 3");
}

TEST(TfColorTest, SwitchingPagesSelectsTheNearestEntryAndBack) {
    TfColor dialog("200 100 50");
    dialog.show();
    dialog.pages()->setCurrentIndex(0);
    // The trip through the index page is lossy: 200 100 50 lands on the nearest palette entry, 204
    // 102 51, and going back shows that entry's components, not the original ones.
    const int nearest = NearestPaletteIndex(Rgb(200, 100, 50));
    EXPECT_EQ(dialog.indexEdit()->text(), QString::number(nearest));
    dialog.pages()->setCurrentIndex(1);
    EXPECT_EQ(dialog.rgbEdit()->text(), "204 102 51");
    EXPECT_EQ(dialog.bar(0)->value(), 204);
}

TEST(TfColorTest, NoneCancelAndEscape) {
    for (int page : {0, 1}) {
        TfColor dialog("7");
        dialog.pages()->setCurrentIndex(page);
        click(dialog, "bNone");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.value(), "(None)") << page;
    }

    // An entry is picked before the cancel so that there is a choice to discard; the caller then
    // gets no value rather than the old 7.
    test::WhenModal<TfColor>([](TfColor& dialog) {
        QTest::mouseClick(dialog.paletteImage(), Qt::LeftButton, {}, centreOf(9));
        click(dialog, "bCancel");
    });
    EXPECT_EQ(PickTransparentColour(nullptr, "7"), std::nullopt);
    test::WhenModal<TfColor>([](TfColor& dialog) {
        typeInto(dialog.indexEdit(), "9");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(PickTransparentColour(nullptr, "7"), std::nullopt);
    // Two numbers are no full RGB value; the text is taken as index 7 and the rest is dropped.
    test::WhenModal<TfColor>([](TfColor& dialog) { click(dialog, "bOK"); });
    EXPECT_EQ(PickTransparentColour(nullptr, "7 3"), std::optional<QString>("7"));
}

// The bitmap's "Transparent" row opens the picker on its text and commits what OK gives.
TEST(TfColorTest, TheInspectorsTransparentRowOpensThePicker) {
    test::PropertyProject data;
    test::FakeElementEditor editor;
    PropertyInspector inspector(data.project);
    inspector.resize(300, 500);
    inspector.show();
    // The inspector works on this object itself, so the accepted text can be read back from its
    // field below.
    CONTROL bitmap;
    bitmap.kind = ElementBitmap;
    bitmap.transparency = "200 100 50";
    inspector.showElement(editor, bitmap, bitmap.kind);
    QTableWidget* grid = inspector.grid();
    // The row is found by its caption, so the test does not depend on the order of the rows;
    // making it current brings up the dialog button.
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->item(row, 0)->text() == "Transparent")
            grid->setCurrentCell(row, 1);
    ASSERT_TRUE(inspector.dialogButton()->isVisible());

    QString opened;
    test::WhenModal<TfColor>([&](TfColor& dialog) {
        opened = dialog.rgbEdit()->text();
        dialog.pages()->setCurrentIndex(0);
        QTest::mouseClick(dialog.paletteImage(), Qt::LeftButton, {}, centreOf(226));
        click(dialog, "bOK");
    });
    inspector.dialogButton()->click();
    EXPECT_EQ(opened, "200 100 50");
    EXPECT_EQ(bitmap.transparency, "226");
    EXPECT_EQ(grid->currentItem()->text(), "226");
    EXPECT_EQ(editor.changed.size(), 1u);

    test::WhenModal<TfColor>([](TfColor& dialog) { click(dialog, "bCancel"); });
    inspector.dialogButton()->click();
    EXPECT_EQ(bitmap.transparency, "226");
    EXPECT_EQ(editor.changed.size(), 1u);
}

} // namespace
} // namespace quillane::ui
