/*
 * Writes one block of the script for each of six project sections, walking each section in stored
 * order. For a resource, an Owner names it in error messages, DefineResource handles its define,
 * and a WrittenBy object stands over the script lines that follow. Fields are fetched by child
 * position, which differs from the order they take in the script. A line is built from chained add
 * calls and must be closed by endLine.
 */
#include "core/project/Sections.h"
#include "core/project/TextHelpers.h"
#include "core/rcpgen/CheckedFields.h"
#include "core/rcpgen/Generation.h"

namespace quillane {

// The blocks only PilRC 2.x knows; the run leaves them out in PilRC 1.5 mode.

void WriteFontsBlock(Generation& run) {
    run.openBlock("Fonts");
    const ProjectNode& fonts = run.tree.section(SectionFonts);
    for (std::size_t i = 0; i < fonts.childCount(); ++i) {
        const ProjectNode& font = fonts.child(i);
        const Owner owner{"Font", font.text()};
        // Named as a local so that it lasts until the end of the iteration, over the whole FONT
        // line. An unnamed temporary would be gone before the first add.
        WrittenBy writer(run, SectionFonts, i, font);
        // One text feeds both the header and the FONTID operand, so the two cannot differ. A font
        // called Big with ID 129 gives the define BigID with 129, and a line starting FONT ID Big
        // FONTID 129.
        std::string_view fontId = ChildNumberText(font, 2, owner, "font ID");
        AddDefine(run.header, font.text() + "ID", fontId);
        DefineResource(run, font, owner);
        run.script.add("FONT ID ").add(font.text()).add(" FONTID ").add(fontId).add(' ');
        run.script.addQuotedPath(ChildText(font, 1, owner, "font file")).endLine();
    }
}

void WriteCategoriesBlock(Generation& run) {
    run.openBlock("Categories");
    const ProjectNode& categories = run.tree.section(SectionCategories);
    for (std::size_t i = 0; i < categories.childCount(); ++i) {
        const ProjectNode& category = categories.child(i);
        const Owner owner{"Category", category.text()};
        DefineResource(run, category, owner);
        WrittenBy writer(run, SectionCategories, i, category);
        run.script.add("CATEGORIES ID ").add(category.text());
        // The names go on the same line, each after a blank: a category Kind with the names A and
        // B becomes CATEGORIES ID Kind "A" "B".
        const ProjectNode& names = RequireChild(category, 1, owner, "names");
        for (std::size_t k = 0; k < names.childCount(); ++k)
            run.script.add(' ').addQuoted(StripBrackets(names.child(k).text()));
        // The loop adds nothing for a category without names, so one empty string is put in to
        // keep an operand on the line.
        if (names.childCount() == 0)
            run.script.add(" \"\"");
        run.script.endLine();
    }
    run.blankLineInBoth();
}

void WriteStringTableBlock(Generation& run) {
    run.openBlock("String Table");
    const ProjectNode& tables = run.tree.section(SectionStringTables);
    for (std::size_t i = 0; i < tables.childCount(); ++i) {
        const ProjectNode& table = tables.child(i);
        const Owner owner{"String Table", table.text()};
        DefineResource(run, table, owner);
        WrittenBy writer(run, SectionStringTables, i, table);
        run.script.add("STRINGTABLE ID ").add(table.text()).endLine();
        // PilRC takes the first string as the prefix of every entry: give it an empty one.
        run.script.line("    \"\"");
        const ProjectNode& strings = RequireChild(table, 3, owner, "strings");
        // Each string gets a line of its own below the empty prefix, so a table with two strings
        // has three quoted lines under its STRINGTABLE line.
        for (std::size_t k = 0; k < strings.childCount(); ++k)
            run.script.add("    ").addQuoted(StripBrackets(strings.child(k).text())).endLine();
    }
    run.blankLineInBoth();
}

void WriteHexBlock(Generation& run) {
    run.openBlock("Hex");
    const ProjectNode& resources = run.tree.section(SectionHex);
    for (std::size_t i = 0; i < resources.childCount(); ++i) {
        const ProjectNode& hex = resources.child(i);
        const Owner owner{"Hex", hex.text()};
        DefineResource(run, hex, owner);
        WrittenBy writer(run, SectionHex, i, hex);
        // The resource type is child 2 but comes first on the line; the data lines are child 1 and
        // follow below it.
        run.script.add("HEX ").addQuoted(ChildText(hex, 2, owner, "resource type"));
        run.script.add(" ID ").add(hex.text()).endLine();
        // Hex lines are PilRC data whose own quotes delimit strings: not escaped.
        const ProjectNode& lines = RequireChild(hex, 1, owner, "hex lines");
        for (std::size_t k = 0; k < lines.childCount(); ++k)
            run.script.add("    ").add(StripBrackets(lines.child(k).text())).endLine();
    }
    run.blankLineInBoth();
}

void WriteDataBlock(Generation& run) {
    run.openBlock("Data");
    const ProjectNode& resources = run.tree.section(SectionData);
    for (std::size_t i = 0; i < resources.childCount(); ++i) {
        const ProjectNode& data = resources.child(i);
        const Owner owner{"Data", data.text()};
        std::string_view file = ChildText(data, 1, owner, "data file");
        // A resource without a file is skipped before DefineResource, so it gets neither a define
        // nor a script line from here. The index still counts it: if entry 1 of three is skipped,
        // the next one is still recorded at position 2, its true place in the section.
        if (file.empty())
            continue;
        DefineResource(run, data, owner);
        WrittenBy writer(run, SectionData, i, data);
        run.script.add("DATA ").addQuoted(ChildText(data, 2, owner, "resource type"));
        run.script.add(" ID ").add(data.text()).add(' ').addQuotedPath(file).endLine();
    }
    // Runs once after the loop, so the block is closed by a blank line even when the section is
    // empty or every entry was skipped.
    run.blankLineInBoth();
}

void WriteIntegerBlock(Generation& run) {
    run.openBlock("Integer");
    const ProjectNode& integers = run.tree.section(SectionInteger);
    for (std::size_t i = 0; i < integers.childCount(); ++i) {
        const ProjectNode& integer = integers.child(i);
        const Owner owner{"Integer", integer.text()};
        DefineResource(run, integer, owner);
        WrittenBy writer(run, SectionInteger, i, integer);
        run.script.add("INTEGER ID ").add(integer.text()).add(' ');
        // The value is fetched as text through the numeric check, so it goes into the script
        // without being formatted again.
        run.script.add(ChildNumberText(integer, 1, owner, "value")).endLine();
    }
    run.blankLineInBoth();
}

} // namespace quillane
