/*
 * Writes the forms block: for each form its statement, its controls and the closing END go to the
 * script, and the form's define goes to the header. The records are taken in tree order and sent
 * by kind either to the form statement or to the control writer. They share the form offset in the
 * run, so the form's own record has to precede its controls for them to be placed by it.
 */
#include "core/project/ControlRecord.h"
#include "core/project/Sections.h"
#include "core/rcpgen/ControlStatements.h"
#include "core/rcpgen/Generation.h"

#include <vector>

namespace quillane {

namespace {
void writeForm(Generation& run, const ScriptRecord& record, const Owner& owner) {
    AddDefine(run.header, record.name(), record.numberText(0, owner, "ID"));
    long long left = record.number(3, owner, "left");
    long long top = record.number(4, owner, "top");
    // Set anew by every form record, which also drops the previous form's offset. A form at (10,
    // 20) gives {10, 20, true}, one at (0, 0) an inactive offset.
    run.offset = {left, top, left != 0 || top != 0};

    TextLines& script = run.script;
    script.add("FORM ID ").add(record.name()).add(" AT (").add(record.text(3)).add(' ');
    script.add(record.text(4)).add(' ').add(record.numberText(5, owner, "width")).add(' ');
    script.add(record.numberText(6, owner, "height")).add(')').endLine();
    switch (record.number(13, owner, "frame")) {
    case 0:
        script.line("NOFRAME");
        break;
    case 1:
        script.line("FRAME");
        break;
    case 2:
        script.line("BOLDFRAME");
        break;
    // Any other number writes no frame keyword and is not an error.
    default:
        break;
    }
    if (record.flag(8, owner, "modal"))
        script.line("MODAL");
    if (record.flag(9, owner, "save behind"))
        script.line("SAVEBEHIND");
    else if (run.options.pilrc2x)
        script.line("NOSAVEBEHIND");
    script.line(record.flag(7, owner, "usable") ? "USABLE" : "NONUSABLE");
    auto reference = [&](std::size_t i, std::string_view what, std::string_view keyword) {
        // The flag decides whether the line appears at all; the ID is then written as the name the
        // header defines for it, or unchanged if there is none.
        if (record.flag(i, owner, what))
            script.add(keyword).add(run.resolve(record.text(i))).endLine();
    };
    reference(10, "help ID", "HELPID ");
    reference(12, "default button ID", "DEFAULTBTNID ");
    reference(11, "menu bar ID", "MENUID ");
    // Left open here: writeFormNode adds the END once the remaining records are written.
    script.line("BEGIN");
    if (!record.text(14).empty())
        script.add("    TITLE ").addQuoted(record.text(14)).endLine();
}

// The form's records in order, then its END.
void writeFormNode(Generation& run, const ProjectNode& form, std::size_t position,
                   std::vector<std::string_view>& fields) {
    const Owner formOwner{"Form", form.text()};
    WrittenBy writer(run, SectionForms, position, form);
    for (std::size_t r = 0; r < form.childCount(); ++r) {
        const ProjectNode& recordNode = form.child(r);
        ScriptRecord record(recordNode.text(), fields);
        auto kind = record.kind();
        // Chosen before the kind is checked, because the error message needs an owner too; an
        // unreadable or unknown kind is called "Control".
        std::string_view kindName = kind && IsControlKind(*kind)
                                        ? ControlKindNames[static_cast<std::size_t>(*kind)]
                                        : "Control";
        const Owner owner{kindName, record.name(), &formOwner};
        // The kind is dereferenced below, so a record without a numeric one must not get past this
        // call.
        if (!kind)
            FailNotNumber(owner, "field 2 (kind)", record.text(2));
        // Lives for one pass of the loop, after which lines belong to the form again, including
        // the final END.
        WrittenBy recordWriter(writer, r, record.name());
        if (*kind == KindForm)
            writeForm(run, record, formOwner);
        else if (IsControlKind(*kind))
            WriteControlStatement(run, recordNode, record, *kind, owner);
    }
    run.script.line("END");
}
} // namespace

void WriteFormsBlock(Generation& run) {
    run.openBlock("Forms");
    const ProjectNode& forms = run.tree.section(SectionForms);
    std::vector<std::string_view> fields;
    for (std::size_t f = 0; f < forms.childCount(); ++f) {
        writeFormNode(run, forms.child(f), f, fields);
        // The form's WrittenBy has ended by now, so the blank line belongs to no object.
        run.blankLineInBoth();
    }
}

} // namespace quillane
