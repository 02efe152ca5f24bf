/*
 * Types into the prompt with simulated keys and checks which texts enable OK and what value comes
 * back, then checks that the None button overrides the field.
 */
#include "ui/resedit/TransparencyPrompt.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

TEST(TransparencyPromptTest, OkOnlyForATextTheProjectCanStore) {
    struct Case {
        const char* typed;
        bool ok;
        const char* stored;
    };
    // Three numbers up to 255 pass and extra blanks collapse, so " 255 0  255" is stored as "255 0
    // 255"; 256 and a pair of numbers are refused.
    const Case cases[] = {
        {"(None)", true, "(None)"},
        {"5", true, "5"},
        {" 255 0  255", true, "255 0 255"},
        {"256", false, ""},
        {"1 2", false, ""},
        {"magenta", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        TransparencyPrompt prompt("(None)");
        // The field starts with the constructor's text, which would otherwise precede the typed
        // one.
        prompt.valueEdit()->clear();
        QTest::keyClicks(prompt.valueEdit(), c.typed);
        EXPECT_EQ(prompt.okButton()->isEnabled(), c.ok) << c.typed;
        if (c.ok) {
            EXPECT_EQ(prompt.value().toStdString(), c.stored) << c.typed;
        }
    }
}

TEST(TransparencyPromptTest, NoneAnswersNoneWhateverWasTyped) {
    TransparencyPrompt prompt("12");
    EXPECT_TRUE(prompt.okButton()->isEnabled());
    EXPECT_EQ(prompt.value(), "12");
    QTest::mouseClick(prompt.findChild<QPushButton*>("bNone"), Qt::LeftButton);
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.value(), "(None)");
}

} // namespace
} // namespace quillane::ui
