#include "RealProjectBuild.h"
#include "core/project/Sections.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quillane {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A new project whose form holds a button and a check box, built with the real generator
// and the stand-in tool chain, whose PilRC stops at a line holding BADTOKEN.
class ScriptErrorBuildTest : public test::RealProjectBuild {
protected:
    void SetUp() override {
        NewProject(session, dir.file("Demo.ppp"),
                   (fs::path(QUILLANE_DATA_DIR) / "templates").string(), 1001);
        ProjectNode& form = project.tree.section(SectionForms).child(0);
        form.clearChildren();
        form.addChild("1100," + form.text() + ",0,0,0,160,160,1,0,0,0,0,0,0,Demo,");
        form.addChild("1101,Ok,1,10,140,40,12,1,1,0,1,1,0,0,0,0,OK,");
        form.addChild("1102,Agree,4,10,20,60,12,1,1,0,0,0,0,I agree,");
        SaveProject(session);
        messages.messages.clear();
    }

    ProjectNode& form() { return project.tree.section(SectionForms).child(0); }
    std::optional<ObjectRef> objectOf(const std::string& entry) const {
        return builder.entryObjects().objectOf(entry, dir.path());
    }
    std::string pilrcError() const {
        for (const std::string& entry : errors.shown)
            if (entry.find("Unknown token") != std::string::npos)
                return entry;
        return {};
    }
    // The line of the generated script that holds `text`, counted from 1.
    std::size_t scriptLine(const std::string& text) const {
        const std::string script = dir.read("Demo.rcp");
        const std::size_t at = script.find(text);
        return at == std::string::npos ? 0
                                       : static_cast<std::size_t>(std::count(
                                             script.begin(), script.begin() + at, '\n')) +
                                             1;
    }
};

// PilRC names the line of the script; the entry leads to the control that wrote it, in
// PilRC's own form of the message too.
TEST_F(ScriptErrorBuildTest, AnErrorInTheScriptLeadsToTheControlThatWroteTheLine) {
    form().child(2).setText("1102,Agree,4,10,20,60,12,1,1,0,0,0,0,BADTOKEN,");
    builder.buildProject(BuildAll);
    const std::string entry = pilrcError();
    const std::size_t line = scriptLine("CHECKBOX \"BADTOKEN\"");
    ASSERT_NE(line, 0u);
    EXPECT_EQ(entry, "Demo.rcp:" + std::to_string(line) + ": error: Unknown token BADTOKEN");

    const ObjectRef agree{SectionForms, 0, form().text(), {2}, "Agree"};
    EXPECT_EQ(objectOf(entry), agree);
    EXPECT_EQ(objectOf("Demo.rcp(" + std::to_string(line) + "): error : Unknown token"), agree);
    const ObjectRef ok{SectionForms, 0, form().text(), {1}, "Ok"};
    EXPECT_EQ(objectOf("Demo.rcp:" + std::to_string(scriptLine("BUTTON \"OK\"")) + ": error: x"),
              ok);
    // The script's comments and a file that is not the script lead to no object.
    EXPECT_FALSE(objectOf("Demo.rcp:2: error: x"));
    EXPECT_FALSE(objectOf("Demo.h:" + std::to_string(line) + ": error: x"));
    EXPECT_FALSE(objectOf("Demo.rcp: error: no line"));
}

// Lines move when the user edits the script by hand: the entry then leads to the script
// line alone, never to whatever object wrote that line before.
TEST_F(ScriptErrorBuildTest, AnEditedScriptLeadsToNoObject) {
    form().child(2).setText("1102,Agree,4,10,20,60,12,1,1,0,0,0,0,BADTOKEN,");
    builder.buildProject(BuildAll);
    const std::string entry = pilrcError();
    ASSERT_TRUE(objectOf(entry));
    dir.write("Demo.rcp", "// edited\r\n" + dir.read("Demo.rcp"));
    EXPECT_FALSE(objectOf(entry));
    fs::remove(dir.file("Demo.rcp"));
    EXPECT_FALSE(objectOf(entry));
}

// Shared IDs are listed before the steps as warnings that lead to their object; they do not
// stop the build or spoil its success.
TEST_F(ScriptErrorBuildTest, SharedIdsAreWarningsBeforeTheSteps) {
    form().child(2).setText("1101,Agree,4,10,20,60,12,1,1,0,0,0,0,I agree,");
    SaveProject(session);
    builder.buildProject(BuildAll);
    const std::string warning = "Demo.ppp: warning: Form " + form().text() +
                                ", Check Box Agree shares the ID 1101 with "
                                "Button Ok";
    const Lines lines = output.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), warning);
    EXPECT_EQ(output.warnings, Lines{warning});
    EXPECT_TRUE(builder.succeeded()) << ::testing::PrintToString(lines);
    EXPECT_EQ(errors.shown, Lines{warning});
    EXPECT_EQ(objectOf(warning), (ObjectRef{SectionForms, 0, form().text(), {2}, "Agree"}));

    // Every build lists them anew, and the extern nodes' run does not.
    form().child(2).setText("1102,Agree,4,10,20,60,12,1,1,0,0,0,0,I agree,");
    builder.buildProject(BuildGenerate);
    EXPECT_EQ(output.warnings.size(), 1u) << "no new warning";
    EXPECT_FALSE(objectOf(warning));
    form().child(2).setText("1101,Agree,4,10,20,60,12,1,1,0,0,0,0,I agree,");
    builder.buildProject(BuildExternNodes);
    EXPECT_EQ(output.warnings.size(), 1u);
}

} // namespace
} // namespace quillane
