/*
 * Checks the rules for file names in the code editor: naming a backup, accepting or refusing a
 * Save As target, finding the header that goes with a source and the reverse, and expanding a
 * relative name against a folder. Each test runs a table of inputs and expected results. No files
 * are created, so the results have to follow from the text of the paths.
 */
#include "core/editor/CodeFileNames.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(BackupNameTest, DotTildeAndTheFirstTwoCharactersOfTheExtension) {
    // Only the last dot of the file name starts an extension: a.b.hpp gives a.b.~hp. A dot in a
    // folder name or at the start of the file name does not count, and such names just get a tilde
    // at the end.
    const struct {
        const char* path;
        const char* backup;
    } cases[] = {
        {"/p/main.c", "/p/main.~c"},     {"/p/main.cpp", "/p/main.~cp"},
        {"/p/proj.rcp", "/p/proj.~rc"},  {"/p/a.b.hpp", "/p/a.b.~hp"},
        {"/p/Makefile", "/p/Makefile~"}, {"/p.d/Makefile", "/p.d/Makefile~"},
        {"/p/.profile", "/p/.profile~"}, {"/p/x.", "/p/x.~"},
        {"/p/main.~c", "/p/main.~~c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackupName(c.path), c.backup) << c.path;
}

TEST(SaveAsRefusalTest, OtherFoldersAndUnitNamesAreRefused) {
    const std::vector<std::string> units = {"Hello.c", "util.c"};
    const struct {
        const char* chosen;
        // sub/util.c breaks both rules and expects the folder message, so the folder is checked
        // first. Util.c passes beside the unit util.c because names are compared with case.
        const char* refusal; // a word of the message, empty when saved
    } cases[] = {
        {"/work/Hello/new.c", ""},
        {"/work/Hello/./new.c", ""},
        {"/work/Hello/sub/new.c", "current project directory"},
        {"/work/Other/new.c", "current project directory"},
        {"/work/Hello2/new.c", "current project directory"},
        {"/work/Hello/util.c", "Unit with this name"},
        {"/work/Hello/Util.c", ""},
        {"/work/Hello/sub/util.c", "current project directory"},
    };
    // The project folder may come with or without a closing slash; both must give the same
    // answers.
    for (const std::string directory : {"/work/Hello", "/work/Hello/"}) {
        for (const auto& c : cases) {
            const auto refusal = SaveAsRefusal(c.chosen, directory, units);
            if (*c.refusal == '\0')
                EXPECT_EQ(refusal, std::nullopt) << c.chosen;
            else
                EXPECT_NE(refusal.value_or("").find(c.refusal), std::string::npos) << c.chosen;
        }
    }
    // Both messages are compared in full here, so a change of wording or line layout has to be
    // made in this test too.
    EXPECT_EQ(SaveAsRefusal("/work/Hello/util.c", "/work/Hello", units),
              "{Can't SaveAs unit.}\n\n\t- Unit with this name are alredy in current "
              "project!\n\t- Choice diferent name.");
    EXPECT_EQ(SaveAsRefusal("/tmp/util.c", "/work/Hello", units),
              "{Can't save file}\n\n\t- You can SaveAs unit only in current project "
              "directory!\n\t- This is Quillane limitation.");
}

TEST(SourceHeaderCandidatesTest, ExactLowerCaseExtensionsOnly) {
    using Paths = std::vector<std::string>;
    const struct {
        const char* path;
        // The order counts, as whole vectors are compared: the plain .h or .c comes before the
        // .hpp or .cpp. Other extensions give an empty list, and so does a dot that belongs to a
        // folder, as in /p.c/x.
        Paths candidates;
    } cases[] = {
        {"/p/x.c", {"/p/x.h", "/p/x.hpp"}},
        {"/p/x.cpp", {"/p/x.h", "/p/x.hpp"}},
        {"/p/x.h", {"/p/x.c", "/p/x.cpp"}},
        {"/p/x.hpp", {"/p/x.c", "/p/x.cpp"}},
        {"/p/a.b.c", {"/p/a.b.h", "/p/a.b.hpp"}},
        {"/p/x.C", {}},
        {"/p/x.Cpp", {}},
        {"/p/x.rcp", {}},
        {"/p/x", {}},
        {"/p.c/x", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SourceHeaderCandidates(c.path), c.candidates) << c.path;
}

TEST(ExpandAgainstFolderTest, RelativeNamesComeFromTheProjectFolder) {
    // A backslash works as a folder separator, ".." is resolved (/work/Hello/../inc/y.h becomes
    // /work/inc/y.h), and an absolute name ignores the folder.
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"Hello.h", "/work/Hello/Hello.h"},       {"sub/x.h", "/work/Hello/sub/x.h"},
        {"sub\\x.h", "/work/Hello/sub/x.h"},      {"../inc/y.h", "/work/inc/y.h"},
        {"/usr/include/z.h", "/usr/include/z.h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandAgainstFolder(c.name, "/work/Hello"), c.path) << c.name;
}

} // namespace
} // namespace quillane
