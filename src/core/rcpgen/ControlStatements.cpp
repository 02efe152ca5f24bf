/*
 * Writes the resource script statement of one form control from its numbered record fields.
 * WriteControlStatement adds the control's define to the header where its kind needs one, then
 * hands a ControlWriter to the function for that kind. The writer's chained helpers append to the
 * current script line, so the order of the calls is the order of the words. Field numbers differ
 * from kind to kind and cannot be carried over from one function to another.
 */
#include "core/rcpgen/ControlStatements.h"

#include "core/project/ControlRecord.h"
#include "core/project/TextHelpers.h"

namespace quillane {

namespace {
constexpr std::size_t ListLineLimit = 127;

// One control's statement: the record, where it is written and the shared words.
class ControlWriter {
public:
    ControlWriter(Generation& run, const ScriptRecord& record, const Owner& owner)
        : run_(run), out_(run.script), record_(record), owner_(owner) {}

    TextLines& out() { return out_; }
    std::string_view text(std::size_t i) const { return record_.text(i); }
    std::string_view name() const { return record_.name(); }
    bool flag(std::size_t i, std::string_view what) const { return record_.flag(i, owner_, what); }
    long long number(std::size_t i, std::string_view what) const {
        return record_.number(i, owner_, what);
    }
    ControlWriter& numberText(std::size_t i, std::string_view what) {
        out_.add(record_.numberText(i, owner_, what));
        return *this;
    }
    ControlWriter& add(std::string_view text) {
        out_.add(text);
        return *this;
    }
    ControlWriter& quoted(std::size_t i) {
        out_.addQuoted(record_.text(i));
        return *this;
    }

    // "AT (x y" of the record's fields 3 and 4, relative to the form while its offset holds.
    ControlWriter& at() {
        // The bracket stays open: the caller either closes it or first adds a width and a height.
        out_.add("AT (");
        coordinate(3, run_.offset.left, "left");
        out_.add(' ');
        coordinate(4, run_.offset.top, "top");
        return *this;
    }
    // The common opening "AT (x y w h) ".
    ControlWriter& opening() {
        // With fields 3 to 6 holding 10, 20, 40 and 12 and no active offset, this writes "AT (10
        // 20 40 12) ".
        at().add(" ").numberText(5, "width").add(" ").numberText(6, "height").add(") ");
        return *this;
    }
    ControlWriter& usable(std::size_t i) {
        return add(flag(i, "usable") ? "USABLE " : "NONUSABLE ");
    }
    ControlWriter& disabled(std::size_t enabled) {
        // Only the disabled state has a word; an enabled control adds nothing.
        return add(flag(enabled, "enabled") ? "" : "DISABLED ");
    }
    ControlWriter& anchor(std::size_t i) {
        return add(flag(i, "anchor right") ? "RIGHTANCHOR " : "LEFTANCHOR ");
    }
    // Unlike the words above, this leaves no blank behind, so a caller that goes on must add one.
    ControlWriter& font(std::size_t i) { return add("FONT ").numberText(i, "font"); }
    void endLine() { out_.endLine(); }

    // The GRAPHICAL line of a graphical control, with its bitmaps when they are set.
    void graphical(std::size_t graphicalFlag, std::size_t up, std::size_t down) {
        // Writes a line of its own, so the statement's line must be ended before the call.
        if (!flag(graphicalFlag, "graphical"))
            return;
        out_.add("        GRAPHICAL");
        // The same field answers whether a bitmap is set and, as text, which one it is.
        if (flag(up, "graphic bitmap ID"))
            out_.add(" BITMAPID ").add(run_.resolve(text(up)));
        if (flag(down, "selected graphic bitmap ID"))
            out_.add(" SELECTEDBITMAPID ").add(run_.resolve(text(down)));
        out_.endLine();
    }

    std::string_view resolve(std::size_t i) const { return run_.resolve(text(i)); }
    bool pilrc2x() const { return run_.options.pilrc2x; }

private:
    void coordinate(std::size_t i, long long origin, std::string_view what) {
        // With an active offset of left 10, a stored 30 is written as 20. Without one the stored
        // text goes out as it is, after the number check.
        if (run_.offset.active)
            out_.addNumber(number(i, what) - origin);
        else
            numberText(i, what);
    }

    // References only: the run, the record and the owner must outlive the writer, which lives for
    // a single WriteControlStatement call.
    Generation& run_;
    TextLines& out_;
    const ScriptRecord& record_;
    const Owner& owner_;
};

void writeButton(ControlWriter& w, int kind) {
    w.add(kind == KindButton ? "    BUTTON " : "    REPEATBUTTON ").quoted(16);
    // Usable is field 8 and enabled field 7 here, as for push buttons and selector triggers;
    // fields, check boxes, lists and popup triggers have the two the other way round.
    w.add(" ID ").add(w.name()).add(" ").opening().usable(8).disabled(7).anchor(9);
    // The frame style in field 11 is read only when field 10 says there is a frame.
    if (!w.flag(10, "framed"))
        w.add("NOFRAME ");
    else
        w.add(w.flag(11, "non-bold frame") ? "FRAME " : "BOLDFRAME ");
    w.font(12).endLine();
    w.graphical(13, 14, 15);
}

void writeLabel(ControlWriter& w, const ProjectNode& recordNode) {
    w.add("    LABEL \"");
    // The label's text comes from the children of the node, one per line, each without its
    // brackets: "<Hello>" and "<World>" give Hello\015World.
    for (std::size_t i = 0; i < recordNode.childCount(); ++i) {
        // Goes through add, not addEscaped, so that the backslash reaches the script as the start
        // of the octal code for a carriage return.
        if (i > 0)
            w.add("\\015");
        w.out().addEscaped(StripBrackets(recordNode.child(i).text()));
    }
    w.add("\" ID ").add(w.name()).add(" ").at().add(") ").usable(7).font(8).endLine();
}

void writeField(ControlWriter& w) {
    w.add("    FIELD ID ").add(w.name()).add(" ").opening().usable(7).disabled(8);
    w.add(w.flag(9, "left justified") ? "LEFTALIGN " : "RIGHTALIGN ");
    w.font(10).add(" ");
    w.add(w.flag(11, "editable") ? "EDITABLE " : "NONEDITABLE ");
    if (w.flag(12, "underlined"))
        w.add("UNDERLINED ");
    w.add(w.flag(13, "single line") ? "SINGLELINE " : "MULTIPLELINES ");
    if (w.flag(14, "dynamic size"))
        w.add("DYNAMICSIZE ");
    // Field 15 is both the switch and the value, so MAXCHARS is left out when it reads as false.
    if (w.flag(15, "maximum characters"))
        w.add("MAXCHARS ").numberText(15, "maximum characters").add(" ");
    if (w.flag(16, "auto shift") && w.pilrc2x())
        w.add("AUTOSHIFT ");
    if (w.flag(17, "numeric"))
        w.add("NUMERIC ");
    // The option and the empty text are tested first, so field 18 is read as a flag only when it
    // is needed and holds something.
    if (w.pilrc2x() && !w.text(18).empty() && w.flag(18, "has scroll bar"))
        w.add("HASSCROLLBAR ");
    w.endLine();
}

void writeCheckBox(ControlWriter& w) {
    w.add("    CHECKBOX ").quoted(13).add(" ID ").add(w.name()).add(" ");
    w.opening().usable(7).disabled(8).anchor(9).font(10).add(" ");
    if (w.flag(11, "group ID"))
        w.add("GROUP ").numberText(11, "group ID").add(" ");
    if (w.flag(12, "selected"))
        w.add("CHECKED ");
    w.endLine();
}

void writeFormBitmap(ControlWriter& w) {
    // Without a bitmap the whole statement is omitted, not just its BITMAP part.
    if (!w.flag(5, "bitmap ID"))
        return;
    w.add("    FORMBITMAP ").at().add(") BITMAP ").add(w.resolve(5)).add(" ").usable(6).endLine();
}

void writeList(ControlWriter& w, const ProjectNode& recordNode) {
    TextLines& out = w.out();
    out.add("    LIST ");
    for (std::size_t i = 0; i < recordNode.childCount(); ++i) {
        out.add('"').addEscaped(StripBrackets(recordNode.child(i).text())).add("\" ");
        // Tested after each item, so a line may pass the limit by the item that crossed it. The
        // break falls between two items and never inside a quoted text.
        if (out.lineLength() > ListLineLimit) {
            out.endLine();
            out.blanks(9);
        }
    }
    // A list without items still gets one empty string, so that a text stands before the ID.
    if (recordNode.childCount() == 0)
        out.add("\"\" ");
    w.add("ID ").add(w.name()).add(" ").opening().usable(7).disabled(8);
    if (w.flag(9, "visible items"))
        w.add("VISIBLEITEMS ").numberText(9, "visible items").add(" ");
    w.font(10).endLine();
}

void writePopupTrigger(ControlWriter& w) {
    w.add("    POPUPTRIGGER ").quoted(15).add(" ID ").add(w.name()).add(" ").at().add(" ");
    // The width goes out one larger than stored, 40 as 41, which is why opening() is not used
    // here.
    w.out().addNumber(w.number(5, "width") + 1);
    w.add(" ").numberText(6, "height").add(") ").usable(7).disabled(8).anchor(10).font(9);
    w.endLine();
    // POPUPLIST is a statement of its own that ties the list to this trigger, so it follows the
    // ended line.
    if (w.flag(11, "list ID"))
        w.add("    POPUPLIST ID ").add(w.name()).add(" ").add(w.resolve(11)).endLine();
    w.graphical(12, 13, 14);
}

void writePushButton(ControlWriter& w) {
    w.add("    PUSHBUTTON ").quoted(15).add(" ID ").add(w.name()).add(" ");
    w.opening().usable(8).disabled(7).anchor(9).font(11);
    // The group is written for every push button, whereas a check box names one only when field 11
    // is set.
    w.add(" GROUP ").numberText(10, "group ID").endLine();
    w.graphical(12, 13, 14);
}

void writeSelectorTrigger(ControlWriter& w) {
    w.add("    SELECTORTRIGGER ").quoted(14).add(" ID ").add(w.name()).add(" ");
    w.opening().usable(8).disabled(7).anchor(9).font(10).endLine();
    w.graphical(11, 12, 13);
}

void writeTable(ControlWriter& w) {
    w.add("    TABLE ID ").add(w.name()).add(" ").opening();
    w.add("ROWS ").numberText(7, "rows").add(" COLUMNS ").numberText(8, "columns");
    w.add(" COLUMNWIDTHS ");
    long long columns = w.number(8, "columns");
    // Widths start at field 9, so three columns read fields 9, 10 and 11. The first empty field
    // ends the list early, even if the column count promises more.
    for (long long c = 0; c < columns && !w.text(9 + static_cast<std::size_t>(c)).empty(); ++c)
        w.numberText(9 + static_cast<std::size_t>(c), "column width").add(" ");
    w.endLine();
}

void writeScrollBar(ControlWriter& w) {
    w.add("    SCROLLBAR ID ").add(w.name()).add(" ").opening().usable(7);
    w.add("VALUE ").numberText(8, "value").add(" MIN ").numberText(9, "minimum");
    w.add(" MAX ").numberText(10, "maximum").add(" PAGESIZE ").numberText(11, "page size");
    w.endLine();
}
} // namespace

void WriteControlStatement(Generation& run, const ProjectNode& recordNode,
                           const ScriptRecord& record, int kind, const Owner& owner) {
    // Has to precede the define below, or the header would name a scroll bar that the script does
    // not contain.
    if (kind == KindScrollBar && !run.options.pilrc2x)
        return;
    // Field 0 holds the ID; it is checked to be a number but written as stored.
    if (IsDefinedControlKind(kind, run.options))
        AddDefine(run.header, record.name(), record.numberText(0, owner, "ID"));
    ControlWriter w(run, record, owner);
    switch (kind) {
    case KindButton:
    case KindRepeatButton:
        writeButton(w, kind);
        break;
    case KindLabel:
        writeLabel(w, recordNode);
        break;
    case KindField:
        writeField(w);
        break;
    case KindCheckBox:
        writeCheckBox(w);
        break;
    case KindFormBitmap:
        writeFormBitmap(w);
        break;
    case KindGadget:
        // A gadget has no text and no enabled state, only its place, its size and whether it is
        // usable.
        w.add("    GADGET ID ").add(w.name()).add(" ").opening().usable(7).endLine();
        break;
    case KindGraffitiShift:
        // This statement takes a position only: no ID, no size, and the bracket is closed right
        // after the coordinates.
        w.add("    GRAFFITISTATEINDICATOR ").at().add(") ").endLine();
        break;
    case KindList:
        writeList(w, recordNode);
        break;
    case KindPopupTrigger:
        writePopupTrigger(w);
        break;
    case KindPushButton:
        writePushButton(w);
        break;
    case KindSelectorTrigger:
        writeSelectorTrigger(w);
        break;
    case KindTable:
        writeTable(w);
        break;
    case KindScrollBar:
        writeScrollBar(w);
        break;
    // A kind without a case writes no statement and is not treated as an error.
    default:
        break;
    }
}

} // namespace quillane
