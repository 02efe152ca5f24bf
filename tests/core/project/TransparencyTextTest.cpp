/*
 * Checks three views of a transparency text that differ in strictness. Reading takes whatever
 * numbers lead the text, typing is normalised or refused, and the check of stored text accepts
 * only exact spelling. The same text can therefore pass one and fail another: "5 7" reads as index
 * 5, while a typed "1 2" is refused.
 */
#include "core/project/TransparencyText.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

using Kind = Transparency::Kind;

TEST(TransparencyTextTest, ReadsUpToThreeLeadingNumbers) {
    struct Case {
        const char* text;
        Transparency read;
    };
    // Three numbers make a colour; with one or two, the first is the index and the second is
    // dropped. "1 2 x 3" stops at the x and so gives index 1, a fourth number is ignored, and a
    // number too large for an int is held at 2147483647.
    const Case cases[] = {
        {"(None)", {}},
        {"", {}},
        {"none", {}},
        {" 5", {}},
        {"5", {Kind::Index, 5}},
        {"5 7", {Kind::Index, 5}},
        {"12abc", {Kind::Index, 12}},
        {"255 0 255", {Kind::Rgb, 0, 255, 0, 255}},
        {"1  2   3", {Kind::Rgb, 0, 1, 2, 3}},
        {"1 2 3 4", {Kind::Rgb, 0, 1, 2, 3}},
        {"1 2 x 3", {Kind::Index, 1}},
        {"99999999999", {Kind::Index, 2147483647}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadTransparency(c.text), c.read) << '"' << c.text << '"';
}

TEST(TransparencyTextTest, CanonicalTextOfWhatTheUserTypes) {
    struct Case {
        const char* typed;
        std::optional<std::string> stored;
    };
    // One number or exactly three are accepted, each from 0 to 255. Leading zeros and extra blanks
    // go, so "007" is stored as "7"; an empty optional means the input is refused.
    const Case cases[] = {
        {"(None)", "(None)"},
        {"  (None) ", "(None)"},
        {"0", "0"},
        {"255", "255"},
        {"007", "7"},
        {" 10 20  30 ", "10 20 30"},
        {"256", {}},
        {"1 2", {}},
        {"1 2 3 4", {}},
        {"0 0 256", {}},
        {"red", {}},
        {"5a", {}},
        {"", {}},
        {"-1", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanonicalTransparencyText(c.typed), c.stored) << '"' << c.typed << '"';
}

TEST(TransparencyTextTest, WellFormedStoredTexts) {
    struct Case {
        const char* text;
        bool wellFormed;
    };
    // Two numbers pass here although they cannot be typed. Blanks must be single and stand only
    // between numbers, and "(None)" must match in case.
    const Case cases[] = {
        {"(None)", true},  {"0", true},   {"5 9", true},  {"255 0 255", true},
        {"(none)", false}, {"", false},   {"256", false}, {"1 2 3 4", false},
        {"1  2 3", false}, {" 5", false}, {"5 ", false},  {"5x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWellFormedTransparency(c.text), c.wellFormed) << '"' << c.text << '"';
}

} // namespace
} // namespace quillane
