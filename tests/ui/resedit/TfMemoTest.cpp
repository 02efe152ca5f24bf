/*
 * Checks the line memo, which turns a comma-separated list into one line per item and turns the
 * lines back into such a list on OK. The first tests use the dialog alone or through
 * EditLinesInMemo, which yields no value on cancel. The last goes through a property inspector,
 * where a changed list has to reach the element, the grid cell and the designer. Modal runs are
 * driven by callbacks registered before the call that blocks.
 */
#include "ui/resedit/TfMemo.h"

#include "core/designer/PropertyTestSupport.h"
#include "support/RecordingReporter.h"
#include "ui/project/PropertyInspector.h"
#include "ui/resedit/WhenModal.h"

#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

// Walks the document's blocks so that empty lines count too, including one at the very end.
QStringList shownLines(const TfMemo& memo) {
    QStringList lines;
    for (QTextBlock block = memo.memo()->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

TEST(TfMemoTest, ShowsOneItemALineWithoutWrapping) {
    // Quotes enclose an item with a space, and a doubled quote inside them stands for one quote
    // character, so the third item is shown as "d" with its quotes.
    TfMemo memo("a,\"b c\",\"\"\"d\"\"\"");
    EXPECT_EQ(shownLines(memo), (QStringList{"a", "b c", "\"d\""}));
    EXPECT_EQ(memo.memo()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_FALSE(memo.memo()->tabChangesFocus());
    EXPECT_TRUE(memo.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(memo.width(), 300);

    // Two commas separate three items, but four lines are expected: the empty last item is
    // followed by one more blank line.
    TfMemo empties(",a,\"\"");
    EXPECT_EQ(shownLines(empties), (QStringList{"", "a", "", ""}));
}

TEST(TfMemoTest, OkGivesTheEditedLinesAsCommaText) {
    struct Case {
        const char* given;
        const char* typed;
        const char* value;
    };
    // Items containing a space, comma or tab come back quoted, while <z> stays bare. An emptied
    // memo gives "(None)". A null typed text means that the memo is confirmed untouched.
    const Case cases[] = {
        {"a,b", "one\ntwo words\n\tthree", "one,\"two words\",\"\tthree\""},
        {"a,b", "x, y\n<z>", "\"x, y\",<z>"},
        {"a,b", "", "(None)"},
        // Left as shown, the list comes back as it was given, spelling and all.
        {"a, b ,c", nullptr, "a, b ,c"},
        {"a,,\"\"", nullptr, "a,,\"\""},
    };
    for (const Case& c : cases) {
        TfMemo memo(c.given);
        memo.show();
        if (c.typed) {
            memo.memo()->selectAll();
            QTest::keyClick(memo.memo(), Qt::Key_Delete);
            // The carriage return is pressed as the Return key and so starts a new line.
            QTest::keyClicks(memo.memo(), QString(c.typed).replace('\n', '\r'));
            EXPECT_EQ(memo.memo()->toPlainText(), c.typed);
        }
        memo.okButton()->click();
        EXPECT_EQ(memo.result(), QDialog::Accepted) << c.given;
        EXPECT_EQ(memo.value(), c.value) << c.given;
    }
}

TEST(TfMemoTest, CancelAndEscapeGiveNothing) {
    test::WhenModal<TfMemo>([](TfMemo& memo) {
        QTest::keyClicks(memo.memo(), "more");
        memo.cancelButton()->click();
    });
    // No value at all differs from "(None)", which is a confirmed empty list.
    EXPECT_EQ(EditLinesInMemo(nullptr, QPoint(10, 10), "a,b"), std::nullopt);
    test::WhenModal<TfMemo>([](TfMemo& memo) {
        QTest::keyClicks(memo.memo(), "more");
        QTest::keyClick(memo.memo(), Qt::Key_Escape);
    });
    EXPECT_EQ(EditLinesInMemo(nullptr, QPoint(10, 10), "a,b"), std::nullopt);
}

// A lines row opens the memo under its cell; what OK gives is committed to the element,
// and a list only looked at reaches the designer not at all.
TEST(TfMemoTest, OpensUnderTheCellOfALinesRowAndCommitsOnOk) {
    test::RecordingReporter reporter;
    test::PropertyProject data;
    test::FakeElementEditor editor;
    PropertyInspector inspector(data.project);
    inspector.resize(300, 500);
    inspector.show();
    CONTROL category;
    category.kind = ElementCategory;
    category.items = "Business,\"My Own\"";
    inspector.showElement(editor, category, category.kind);
    QTableWidget* grid = inspector.grid();
    int row = -1;
    // The row is found by its caption, so the test doesn't depend on the order of the properties.
    for (int i = 0; i < grid->rowCount(); ++i)
        if (grid->item(i, 0)->text() == "Categories")
            row = i;
    ASSERT_GE(row, 0);
    grid->setCurrentCell(row, 1);
    // The memo belongs one pixel left of the cell and one row height below its top, in screen
    // coordinates.
    const QRect cell = grid->visualItemRect(grid->item(row, 1));
    const QPoint expected =
        grid->viewport()->mapToGlobal(QPoint(cell.left() - 1, cell.top() + grid->rowHeight(row)));

    QPoint openedAt;
    QStringList opened;
    test::WhenModal<TfMemo>([&](TfMemo& memo) {
        openedAt = memo.pos();
        opened = shownLines(memo);
        memo.okButton()->click();
    });
    inspector.dialogButton()->click();
    EXPECT_EQ(openedAt, expected);
    EXPECT_EQ(opened, (QStringList{"Business", "My Own"}));
    // Confirming without an edit must not notify the designer or mark the project as changed.
    EXPECT_EQ(category.items, "Business,\"My Own\"");
    EXPECT_TRUE(editor.changed.empty());
    EXPECT_FALSE(data.project.resourcesChanged);

    test::WhenModal<TfMemo>([](TfMemo& memo) {
        // Typing at the end appends a third item. It contains a comma and a space, so it is stored
        // in quotes.
        memo.memo()->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo.memo(), "\rTo Do, Later");
        memo.okButton()->click();
    });
    inspector.dialogButton()->click();
    EXPECT_EQ(category.items, "Business,\"My Own\",\"To Do, Later\"");
    EXPECT_EQ(grid->item(row, 1)->text(), "Business,\"My Own\",\"To Do, Later\"");
    EXPECT_EQ(editor.changed.size(), 1u);
    EXPECT_TRUE(data.project.resourcesChanged);
    EXPECT_TRUE(reporter.silent());
}

} // namespace
} // namespace quillane::ui
