/*
 * Checks how an ID text is turned into the name the generated header defines for it. Each test
 * fills a project tree and resolves IDs through a map built from it, in PilRC 2.x or 1.5 mode. An
 * ID without a define must come back as it was given.
 */
#include "core/rcpgen/IdNameMap.h"

#include "core/project/ControlRecord.h"
#include "core/rcpgen/TestProject.h"

#include <gtest/gtest.h>

namespace quillane::test {
namespace {

class IdNameMapTest : public ::testing::Test {
protected:
    TestProject test;

    // Builds the map anew on each call, so changes to the tree between calls take effect. The
    // result is copied into a string before the local map is destroyed.
    std::string resolve(const std::string& id, bool pilrc2x = true) {
        GeneratorOptions options;
        options.pilrc2x = pilrc2x;
        IdNameMap map = IdNameMap::Build(test.project.tree, options);
        return std::string(ResolveIdName(map, id));
    }
};

TEST_F(IdNameMapTest, ProgramIdsResolveToTheirFixedNames) {
    EXPECT_EQ(resolve("1001"), "IconID");
    EXPECT_EQ(resolve("1"), "VersionID");
    EXPECT_EQ(resolve("1002"), "ApplicationID");
    EXPECT_EQ(resolve("1000"), "LauncherCategoryID");
    EXPECT_EQ(resolve("1003"), "1003"); // the trap is off
    test.program(11).setText("1");
    EXPECT_EQ(resolve("1003"), "TrapID");
}

TEST_F(IdNameMapTest, UnknownTextStaysAndTheFirstPairWins) {
    test.addBitmap({.name = "First", .id = "1100"});
    test.addBitmap({.name = "Second", .id = "1100"});
    // Shares its ID with the program's icon, whose name must win.
    test.addString("Same", "1001", {"x"});
    EXPECT_EQ(resolve("1100"), "First");
    EXPECT_EQ(resolve("1001"), "IconID");
    EXPECT_EQ(resolve("4711"), "4711");
}

TEST_F(IdNameMapTest, ComparesWithoutRegardToCase) {
    test.addString("Hex", "0x1A", {"x"});
    EXPECT_EQ(resolve("0X1a"), "Hex");
}

TEST_F(IdNameMapTest, HoldsOnlyWhatTheHeaderDefines) {
    ProjectNode& form = test.addForm("Form1100");
    // Each kind gets the ID 1100 plus its number, so 1108 is kind 8, the list. The other resources
    // start at 1200 to stay clear of these.
    for (int kind = 0; kind < ControlKindCount; ++kind)
        TestProject::addRecord(form, NewControlRecordText(kind, 1100 + kind));
    test.addCategory("Cat", "1200", {});
    test.addFont("Font", "1201", "f.txt", "128");
    test.addStringTable("Table", "1202", {});
    test.addHex("Raw", "1203", {}, "junk");
    test.addData("NoFile", "1204", "", "junk");
    test.addData("WithFile", "1205", "d.bin", "junk");
    test.addInteger("Int", "1206", "1");

    EXPECT_EQ(resolve("1100"), "Form1100");
    EXPECT_EQ(resolve("1108"), "List1108");
    EXPECT_EQ(resolve("1105"), "1105"); // form bitmap
    EXPECT_EQ(resolve("1107"), "1107"); // graffiti shift indicator
    EXPECT_EQ(resolve("1204"), "1204"); // data without file
    // Pairs that are defined in 2.x mode only; in 1.5 mode the ID itself must come back.
    const std::vector<std::pair<std::string, std::string>> newer = {
        {"1114", "ScrollBar1114"}, {"1200", "Cat"},      {"1201", "Font"}, {"1202", "Table"},
        {"1203", "Raw"},           {"1205", "WithFile"}, {"1206", "Int"}};
    for (const auto& [id, name] : newer) {
        EXPECT_EQ(resolve(id, true), name);
        EXPECT_EQ(resolve(id, false), id) << name << " in PilRC 1.5 mode";
    }
}

} // namespace
} // namespace quillane::test
