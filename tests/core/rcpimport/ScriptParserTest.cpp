/*
 * Parses Everything.rcp and expects a resource from each statement, printing what the parser
 * called it and why when one has none.
 */
#include "ImportSupport.h"

namespace quillane::test {
namespace {

using ParserTest = ImportTest;

TEST_F(ParserTest, EveryFixtureStatementBecomesAResource) {
    const ParsedScript script = ParseFiles(FixturePath("Everything.rcp"));
    for (const ScriptStatement& statement : script.statements)
        EXPECT_TRUE(statement.resource) << statement.what << ": " << statement.reason;
}

} // namespace
} // namespace quillane::test
