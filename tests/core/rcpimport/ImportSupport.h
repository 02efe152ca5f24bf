/*
 * Shared helpers for the import tests: they locate fixtures, parse scripts from files or from
 * text, and find resources in the result. Text goes through a real file in a temporary folder, so
 * includes and error messages work with true paths. Tests that parse should derive from
 * ImportTest, which loads the fonts first.
 */
#pragma once

#include "core/designer/BuiltInFonts.h"
#include "core/rcpimport/ScriptParser.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace quillane::test {

inline std::string FixturePath(const std::string& name) {
    return (std::filesystem::path(QUILLANE_TEST_DATA) / "rcpimport" / name).string();
}

// Lets ScriptError pass to the caller when the script is faulty; the fault tests rely on that.
inline ParsedScript ParseFiles(const std::string& script, const std::string& header = {}) {
    TextMetrics metrics;
    return ParseScript(ReadScriptFiles(script, header), metrics);
}

// A script written into a fresh folder, parsed from there.
class ScriptFolder {
public:
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        WriteFile(dir_ / name, text);
        return dir_ / name;
    }
    // Uses the same file name each time, so a second call in one folder replaces the first script.
    ParsedScript parse(const std::string& text) const {
        return ParseFiles(write("Test.rcp", text).string());
    }
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
};

// The Palm fonts measure AUTO sizes and labels.
class ImportTest : public ::testing::Test {
protected:
    // Runs once per test suite, before its first test.
    static void SetUpTestSuite() { ASSERT_TRUE(LoadBuiltInFonts(QUILLANE_DATA_DIR)); }
};

// Returns the first match or null. The pointer leads into the script, so it is good only while
// that script lives unchanged.
inline const ScriptResource* FindResource(const ParsedScript& script, const std::string& type,
                                          long long id) {
    for (const ScriptStatement& statement : script.statements)
        if (statement.resource && statement.resource->type == type &&
            statement.resource->id.number == id)
            return &*statement.resource;
    return nullptr;
}

} // namespace quillane::test
