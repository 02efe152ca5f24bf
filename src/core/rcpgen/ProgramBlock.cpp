/*
 * Writes the program-wide defines to the header and then the matching statements to the script.
 * The script refers to the defined names, such as IconID and VersionID, instead of numbers, so
 * both halves must use the same spelling and the same conditions. Two flags read at the start
 * decide whether the launcher category ID and the trap appear. Both icon lists go through one
 * helper, which chooses between a single icon and a family by counting the pictures present.
 */
#include "core/project/Sections.h"
#include "core/rcpgen/Generation.h"
#include "core/rcpgen/Pictures.h"

namespace quillane {

namespace {
// Program children, by index.
enum : std::size_t {
    // The values are child positions in the program node and must match its layout. Positions 0
    // and 12 have no name because nothing here reads them.
    IconId = 1,
    IconName = 2,
    VersionId = 3,
    VersionText = 4,
    ApplicationId = 5,
    CreatorId = 6,
    LargeIcons = 7,
    SmallIcons = 8,
    TrapId = 9,
    TrapText = 10,
    TrapEnabled = 11,
    LauncherCategoryId = 13,
    LauncherCategoryName = 14,
};

void writeIcons(TextLines& script, const ProjectNode& list, const Owner& owner,
                std::string_view single, std::string_view family) {
    PictureSet pictures(list, owner);
    std::size_t n = pictures.nonEmptyCount();
    // Two or more pictures make one family line. With only the gray and colour files, the count is
    // 2 and all four slots are still written, the first and third with empty paths, so that each
    // picture keeps its position.
    if (n >= 2) {
        script.add(family);
        for (std::size_t k = 0; k < PictureSet::Count; ++k)
            script.add(' ').addQuotedPath(pictures.path(k));
        if (pictures.colourTable())
            script.add(" COLORTABLE");
        script.add(TransparencyClause(pictures.transparency()));
        script.endLine();
        return;
    }
    // Reached with a count of 0 or 1, so this writes at most one line, and nothing for an empty
    // list. The transparency is not used in this form.
    for (std::size_t k = 0; k < PictureSet::Count; ++k) {
        if (pictures.path(k).empty())
            continue;
        script.add(single).add(' ').addQuotedPath(pictures.path(k));
        if (pictures.colourTable())
            script.add(" COLORTABLE");
        script.endLine();
    }
}
} // namespace

void WriteProgramBlock(Generation& run) {
    const ProjectNode& program = run.tree.program();
    const Owner owner{"Program", {}};
    TextLines& script = run.script;
    TextLines& header = run.header;
    auto text = [&](std::size_t k, std::string_view what) {
        return ChildText(program, k, owner, what);
    };
    auto id = [&](std::size_t k, std::string_view what) {
        return ChildNumberText(program, k, owner, what);
    };

    // The trap counts as enabled only when the field is exactly 1, while any number but 0 turns on
    // the launcher category ID. A 2 would thus leave out the trap but keep the category ID.
    bool trap = ChildNumber(program, TrapEnabled, owner, "trap enabled") == 1;
    bool launcherCategoryId =
        ChildNumber(program, LauncherCategoryId, owner, "launcher category ID") != 0;
    AddDefine(header, "IconID", id(IconId, "icon ID"));
    AddDefine(header, "VersionID", id(VersionId, "version ID"));
    AddDefine(header, "ApplicationID", id(ApplicationId, "application ID"));
    if (launcherCategoryId)
        AddDefine(header, "LauncherCategoryID", text(LauncherCategoryId, "launcher category ID"));
    if (trap)
        AddDefine(header, "TrapID", id(TrapId, "trap ID"));
    header.endLine();

    {
        // The inner scope ends the writer before the closing blank line is added.
        WrittenBy writer(run, SectionApplication, 0, program);
        script.add("APPLICATIONICONNAME ID IconID ")
            .addQuoted(text(IconName, "icon name"))
            .endLine();
        script.add("VERSION ID VersionID ").addQuoted(text(VersionText, "version")).endLine();
        script.add("APPLICATION ID ApplicationID ")
            .addQuoted(text(CreatorId, "creator ID"))
            .endLine();
        std::string_view category = text(LauncherCategoryName, "launcher category name");
        if (!category.empty()) {
            // With an ID the statement names the define written above; without one it carries just
            // the quoted name. An empty name drops the statement.
            script.add(launcherCategoryId ? "LAUNCHERCATEGORY ID LauncherCategoryID "
                                          : "LAUNCHERCATEGORY ");
            script.addQuoted(category).endLine();
        }
        script.endLine();
        // The temporary Owner lasts until the call returns, long enough for the PictureSet inside
        // that keeps a reference to it.
        writeIcons(script, RequireChild(program, LargeIcons, owner, "large icons"),
                   Owner{"large icons", {}, &owner}, "ICON", "ICONFAMILY");
        script.endLine();
        writeIcons(script, RequireChild(program, SmallIcons, owner, "small icons"),
                   Owner{"small icons", {}, &owner}, "SMALLICON", "SMALLICONFAMILY");
        if (trap)
            script.add("TRAP ID TrapID ").add(text(TrapText, "trap text")).endLine();
    }
    script.endLine();
}

} // namespace quillane
