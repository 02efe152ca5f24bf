/*
 * Runs single steps through an error list from tables and checks two things: which entries the
 * navigation tries, in order, and where the selection ends. One checker serves both directions. It
 * hands the navigation a callback that logs the index and answers from a string of plus and minus
 * signs, so neither files nor an editor are needed.
 */
#include "core/editor/ErrorNavigation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quillane {
namespace {

using Tried = std::vector<std::size_t>;

struct Step {
    const char* name;
    std::string leads; // one character per entry: '+' leads somewhere, '-' does not
    std::optional<std::size_t> selected;
    Tried tried;
    std::optional<std::size_t> after;
};

void Check(const Step& step, bool next) {
    Tried tried;
    const ErrorAttempt attempt = [&](std::size_t index) {
        tried.push_back(index);
        // at() throws for an index outside the list, so a navigation that overran either end would
        // fail here.
        return step.leads.at(index) == '+';
    };
    const auto after = next ? NextError(step.leads.size(), step.selected, attempt)
                            : PreviousError(step.leads.size(), step.selected, attempt);
    EXPECT_EQ(tried, step.tried) << step.name;
    EXPECT_EQ(after, step.after) << step.name;
}

TEST(ErrorNavigationTest, NextErrorGoesForwardWithoutWrapping) {
    // From entry 0 of "+--" both 1 and 2 are tried and fail, yet the selection still moves to 2,
    // the last one tried.
    const Step steps[] = {
        {"empty list", "", std::nullopt, {}, std::nullopt},
        {"single entry, selected or not", "-", std::nullopt, {0}, 0},
        {"single entry again", "+", 0, {0}, 0},
        {"none selected starts at the first", "+++", std::nullopt, {0}, 0},
        {"skips a missing file", "+-+", 0, {1, 2}, 2},
        {"past the last stays on the last", "+++", 2, {}, 2},
        {"nothing further leads anywhere", "+--", 0, {1, 2}, 2},
    };
    for (const Step& step : steps)
        Check(step, true);
}

TEST(ErrorNavigationTest, PreviousErrorGoesBackAndNeedsASelection) {
    // Without a selection a list of three is left alone, but a list of one still tries entry 0. A
    // selection of 0 in an empty list comes back as none.
    const Step steps[] = {
        {"empty list", "", 0, {}, std::nullopt},
        {"single entry", "-", std::nullopt, {0}, 0},
        {"none selected does nothing", "+++", std::nullopt, {}, std::nullopt},
        {"skips a missing file", "+-+", 2, {1, 0}, 0},
        {"at the first stays", "+++", 0, {}, 0},
        {"stops at the first that leads", "-++", 2, {1}, 1},
        {"nothing earlier leads anywhere", "--+", 2, {1, 0}, 0},
    };
    for (const Step& step : steps)
        Check(step, false);
}

} // namespace
} // namespace quillane
