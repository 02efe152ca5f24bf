/*
 * Imports a script, generates a new script from the project and parses that one too, then compares
 * both parses. RoundTrip::regenerate does the whole chain and leaves the first parse in original_,
 * so a test must call it before reading original_. Resources are compared sorted, because the
 * generator may write them in another order than the original. Parts that were copied to
 * UserDefined.rcp are compared as text.
 */
#include "ImportSupport.h"
#include "core/rcpgen/GenerateResources.h"
#include "core/rcpimport/ProjectBuilder.h"

#include <algorithm>
#include <tuple>

namespace quillane::test {
namespace {

namespace fs = std::filesystem;

// Splits at CR LF and drops whatever follows the last one, so text must end with CR LF to keep its
// last line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        result.push_back(text.substr(start, end - start));
    return result;
}

// Returns copies in a fixed order by type, number and kind; statements without a resource, such as
// RESETAUTOID, are left out.
std::vector<ScriptResource> resources(const ParsedScript& script) {
    std::vector<ScriptResource> result;
    for (const ScriptStatement& statement : script.statements)
        if (statement.resource)
            result.push_back(*statement.resource);
    std::sort(result.begin(), result.end(), [](const ScriptResource& a, const ScriptResource& b) {
        return std::tie(a.type, a.id.number, a.kind) < std::tie(b.type, b.id.number, b.kind);
    });
    return result;
}

// The fixtures copied into a folder that also holds the new project, so that their pictures
// lie under it.
class RoundTrip : public ImportTest {
protected:
    RoundTrip() {
        fs::copy(FixturePath(""), dir_.path() / "original", fs::copy_options::recursive);
    }

    // The project imported from `script`, generated again, and the generated script parsed.
    ParsedScript regenerate(const std::string& script, ImportedProject& imported) {
        const fs::path folder = dir_.path() / "original";
        original_ = ParseFiles((folder / script).string());
        // The builder gets a copy, so original_ stays as parsed for the comparison.
        ParsedScript original = original_;
        project_.name = "Imported";
        project_.directory = folder.string();
        project_.path = (folder / "Imported.ppp").string();
        imported = BuildImportedProject(project_, original, 1001);
        // The fixed date and time keep the generated text the same on every run. The user-defined
        // text goes in as lines and is not written as a file here.
        GeneratedText text = GenerateResourceText(
            project_, GeneratorOptions{}, {"1.1.2000", "0:00"}, lines(imported.userDefinedRcp));
        EXPECT_EQ(text.error, "");
        // All three files must be in place before the parse below. It is given no header, so
        // symbols can come only from the script and what it includes.
        WriteFile(folder / "Imported.rcp", text.script);
        WriteFile(folder / "Imported.h", text.header);
        WriteFile(folder / "UserDefined.h", imported.userDefinedH);
        return ParseFiles((folder / "Imported.rcp").string());
    }

    TempDir dir_;
    Project project_;
    ParsedScript original_;
};

TEST_F(RoundTrip, TheGeneratedScriptCompilesToTheResourcesOfTheOriginal) {
    ImportedProject imported;
    const ParsedScript again = regenerate("Everything.rcp", imported);
    const std::vector<ScriptResource> before = resources(original_);
    const std::vector<ScriptResource> after = resources(again);
    // Unequal counts must stop the test, since the loop reads after[i] for each i of before.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(before[i] == after[i]) << before[i].type << " " << before[i].id.number;
    // Only the branch of #ifdef COLOUR_ART that was not taken, which stays untaken.
    ASSERT_EQ(imported.report.copied.size(), 1u);
    EXPECT_EQ(imported.report.copied[0].firstLine, 66);
    // The #define is what keeps the branch untaken: without it the #else part would be compiled
    // and ListBitmap would come in from the copy as well.
    EXPECT_NE(imported.userDefinedRcp.find("#define COLOUR_ART\r\n#ifdef COLOUR_ART\r\n#else\r\n"
                                           "BITMAP ID ListBitmap \"art/list1.bmp\"\r\n#endif"),
              std::string::npos)
        << imported.userDefinedRcp;
}

// The copies come back as copies, with the same text.
TEST_F(RoundTrip, WhatWasCopiedStaysCopiedAndTheRestImportedAgain) {
    ImportedProject imported;
    const ParsedScript again = regenerate("Copies.rcp", imported);
    // The generator always writes the application header's icon name, version and creator.
    std::vector<ScriptResource> regenerated = resources(again);
    // These three are taken out before the comparison, since Copies.rcp itself yields none of
    // them.
    std::erase_if(regenerated, [](const ScriptResource& resource) {
        return resource.type == "tAIN" || resource.type == "tver" || resource.type == "APPL";
    });
    // Exactly three resources were removed, so the filter hides nothing else of these types.
    EXPECT_EQ(resources(again).size(), regenerated.size() + 3);
    EXPECT_TRUE(resources(original_) == regenerated);
    // Gathers the uncompiled statements first and the skipped passages after them, so the result
    // is not in file order; both scripts are gathered the same way, which keeps the lists
    // comparable.
    auto copies = [](const ParsedScript& script) {
        std::vector<std::string> texts;
        for (const ScriptStatement& statement : script.statements)
            if (!statement.resource)
                texts.push_back(WrittenText(script, statement));
        for (const Passage& passage : script.read.passages)
            if (passage.kind == Passage::Skipped)
                texts.push_back(passage.text);
        // UserDefined.rcp ends its lines with CR LF.
        for (std::string& text : texts)
            std::erase(text, '\r');
        return texts;
    };
    EXPECT_EQ(copies(original_), copies(again));
    // Five statements and one skipped passage; without this count two empty lists would also pass
    // as equal.
    EXPECT_EQ(copies(again).size(), 6u);
}

} // namespace
} // namespace quillane::test
