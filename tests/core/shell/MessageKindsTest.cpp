/*
 * Pins down how a numeric message kind maps to buttons, icon, sound and close result, and where
 * those buttons sit. DescribeMessageKind supplies the button list; its size then feeds
 * MessageButtonPlace and MessageFocusIndex, which work from counts alone.
 */
#include "core/shell/MessageKinds.h"

#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

struct KindCase {
    int kind;
    // Runs parallel to results: the caption at index i belongs to the result at index i.
    std::vector<std::string_view> captions;
    std::vector<MessageResult> results;
    MessageIcon icon;
    MessageResult closeResult;
};

class MessageKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(MessageKindTest, ButtonsIconAndCloseResult) {
    const KindCase& c = GetParam();
    // Each kind is tried plain and with the offset added; the second form must differ only in
    // showsNextTime.
    for (int kind : {c.kind, c.kind + NextTimeKindOffset}) {
        SCOPED_TRACE(kind);
        MessageKindInfo info = DescribeMessageKind(kind);
        // Equal sizes are required before the loop, which indexes the expected lists by the actual
        // button count.
        ASSERT_EQ(info.buttons.size(), c.captions.size());
        for (std::size_t i = 0; i < info.buttons.size(); ++i) {
            EXPECT_EQ(info.buttons[i].caption, c.captions[i]);
            EXPECT_EQ(info.buttons[i].result, c.results[i]);
        }
        EXPECT_EQ(info.icon, c.icon);
        EXPECT_TRUE(info.playsSound);
        EXPECT_EQ(info.closeResult, c.closeResult);
        EXPECT_EQ(info.showsNextTime, kind > NextTimeKindOffset);
    }
}

// In every row the close result equals the result of the last button, for example ResultNo for Yes
// and No, and ResultIgnore for kind 7.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MessageKindTest,
    ::testing::Values(
        KindCase{1, {"&OK"}, {ResultOk}, MessageIcon::Error, ResultOk},
        KindCase{2, {"&OK"}, {ResultOk}, MessageIcon::Information, ResultOk},
        KindCase{3, {"&Yes", "&No"}, {ResultYes, ResultNo}, MessageIcon::Question, ResultNo},
        KindCase{
            4, {"&OK", "&Cancel"}, {ResultOk, ResultCancel}, MessageIcon::Question, ResultCancel},
        KindCase{5, {"&OK"}, {ResultOk}, MessageIcon::Warning, ResultOk},
        KindCase{6,
                 {"&Yes", "&No", "&Cancel"},
                 {ResultYes, ResultNo, ResultCancel},
                 MessageIcon::Question,
                 ResultCancel},
        KindCase{7,
                 {"&Abort", "&Retray", "&Ignore"},
                 {ResultAbort, ResultRetry, ResultIgnore},
                 MessageIcon::Question,
                 ResultIgnore}),
    test::Numbered("Kind", &KindCase::kind));

// Numbers outside both ranges still give a usable description: no buttons, no icon, no sound, and
// Cancel as the result.
TEST(MessageKind, UnknownKindsShowNothingAndCloseWithCancel) {
    for (int kind : {-1, 0, 8, 10, 18, 27}) {
        SCOPED_TRACE(kind);
        MessageKindInfo info = DescribeMessageKind(kind);
        EXPECT_TRUE(info.buttons.empty());
        EXPECT_FALSE(info.playsSound);
        EXPECT_FALSE(info.showsNextTime);
        EXPECT_EQ(info.icon, MessageIcon::None);
        EXPECT_EQ(info.closeResult, ResultCancel);
    }
}

struct PlaceCase {
    std::size_t count;
    std::vector<int> places;
    int focus;
};

TEST(MessageKind, ButtonsFillPlacesFromTheRightAndFocusTheMiddle) {
    // There are three places, numbered from the left, and button i of n lands on i + 3 - n. With
    // two buttons that gives places 1 and 2. Focus goes to index (n - 1) / 2 rounded down, so 0
    // for two buttons and 1 for three; -1 means there is nothing to focus.
    const std::vector<PlaceCase> cases = {
        {0, {}, -1}, {1, {2}, 0}, {2, {1, 2}, 0}, {3, {0, 1, 2}, 1}};
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<int> places;
        for (std::size_t i = 0; i < c.count; ++i)
            places.push_back(MessageButtonPlace(i, c.count));
        EXPECT_EQ(places, c.places);
        EXPECT_EQ(MessageFocusIndex(c.count), c.focus);
    }
}

} // namespace
} // namespace quillane
