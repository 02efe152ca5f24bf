/*
 * Writes the strings, alerts, menus and bitmaps of the project into the script, with their defines
 * going to the header. Each public function opens its block and walks one section, handing each
 * resource's index on so that its lines can be tied to its place in the tree. Menus nest their
 * WrittenBy objects, item within pull-down within menu, which is why these are passed down as
 * arguments. Strings and alert messages share one helper for text of several lines. Bitmaps are
 * the exception to read-only access, since writing one may add a missing child to the tree.
 */
#include "core/project/Sections.h"
#include "core/project/TextHelpers.h"
#include "core/rcpgen/Generation.h"
#include "core/rcpgen/Pictures.h"

#include <array>
#include <string>

namespace quillane {

namespace {
// Lines in quotes, each but the last ended by \n" \, the further ones lined up under the
// first quote. Nothing for no lines.
void writeStringLines(TextLines& script, std::string_view prefix, const ProjectNode& lines) {
    for (std::size_t i = 0; i < lines.childCount(); ++i) {
        // For the prefix "STRING ID Hello ", which is 16 characters long, the second and later
        // lines start with 16 blanks, putting their quotes in the same column.
        if (i == 0)
            script.add(prefix);
        else
            script.blanks(prefix.size());
        script.add('"').addEscaped(StripBrackets(lines.child(i).text()));
        // Comparing i + 1 with the count marks every line but the last as continued. A single line
        // therefore just gets its closing quote.
        script.add(i + 1 < lines.childCount() ? "\\n\" \\" : "\"");
        script.endLine();
    }
}

} // namespace

void WriteStringsBlock(Generation& run) {
    run.openBlock("Strings");
    const ProjectNode& strings = run.tree.section(SectionStrings);
    for (std::size_t i = 0; i < strings.childCount(); ++i) {
        const ProjectNode& string = strings.child(i);
        const Owner owner{"String", string.text()};
        DefineResource(run, string, owner);
        WrittenBy writer(run, SectionStrings, i, string);
        std::string prefix = "STRING ID " + string.text() + ' ';
        // A string without lines writes no STRING statement at all, since the prefix is added only
        // along with a first line.
        writeStringLines(run.script, prefix, RequireChild(string, 1, owner, "lines"));
    }
    if (strings.childCount() > 0)
        run.blankLineInBoth();
}

namespace {
void writeAlert(Generation& run, const ProjectNode& alert, std::size_t position) {
    static constexpr std::array<std::string_view, 4> types = {"    INFORMATION", "    CONFIRMATION",
                                                              "    WARNING", "    ERROR"};
    TextLines& script = run.script;
    const Owner owner{"Alert", alert.text()};
    DefineResource(run, alert, owner);
    WrittenBy writer(run, SectionAlerts, position, alert);
    script.add("ALERT ID ").add(alert.text()).endLine();
    // A help ID of 0 means that there is none. Otherwise the number serves only as a test, and
    // what is written is the result of resolving the stored text.
    if (ChildNumber(alert, 1, owner, "help ID") != 0)
        script.add("    HELPID ").add(run.resolve(alert.child(1).text())).endLine();
    if (run.options.pilrc2x)
        script.add("    DEFAULTBUTTON ")
            .add(ChildNumberText(alert, 6, owner, "default button"))
            .endLine();
    long long type = ChildNumber(alert, 2, owner, "alert type");
    // The range is tested while the value is still signed, so a negative number cannot turn into a
    // huge index. Type 2 writes WARNING; a number such as 7 writes no type line and the alert goes
    // on without one.
    if (type >= 0 && type < static_cast<long long>(types.size()))
        script.line(types[static_cast<std::size_t>(type)]);
    script.line("    BEGIN");
    script.add("        TITLE ").addQuoted(ChildText(alert, 3, owner, "title")).endLine();
    writeStringLines(script, "        MESSAGE ", RequireChild(alert, 4, owner, "message"));
    script.add("        BUTTONS ");
    const ProjectNode& buttons = RequireChild(alert, 5, owner, "buttons");
    // A blank follows each button. With no buttons, an empty pair of quotes takes their place so
    // that BUTTONS keeps an operand.
    for (std::size_t b = 0; b < buttons.childCount(); ++b)
        script.addQuoted(StripBrackets(buttons.child(b).text())).add(' ');
    if (buttons.childCount() == 0)
        script.add("\"\"");
    script.endLine();
    script.line("    END");
}
} // namespace

void WriteAlertsBlock(Generation& run) {
    run.openBlock("Alerts");
    const ProjectNode& alerts = run.tree.section(SectionAlerts);
    for (std::size_t i = 0; i < alerts.childCount(); ++i) {
        writeAlert(run, alerts.child(i), i);
        // The script gets a blank line after each alert, but the header gets just one after the
        // last, which keeps the alert defines together.
        run.script.endLine();
    }
    if (alerts.childCount() > 0)
        run.header.endLine();
}

namespace {
// The first character of a shortcut (Palm text: one byte), escaped so that a quote or a
// backslash cannot end the string.
void addShortcut(TextLines& script, std::string_view shortcut) {
    // For an empty shortcut substr gives an empty view and does not throw. A shortcut of \Q is cut
    // to its backslash and written as "\\".
    std::string_view first = shortcut.substr(0, 1);
    script.add('"');
    if (first == "\"" || first == "\\")
        script.add('\\');
    script.add(first).add('"');
}

void writeMenuItem(Generation& run, const ProjectNode& item, const Owner& menu,
                   const WrittenBy& pulldown, std::size_t position) {
    const Owner owner{"item", item.text(), &menu};
    // Built on the pull-down's writer, not on the run, so the item is recorded as a child of that
    // pull-down.
    WrittenBy writer(pulldown, position, item.text());
    std::string_view caption = ChildText(item, 1, owner, "caption");
    // Any caption starting with a dash makes a separator, whatever follows the dash. The return
    // comes before AddDefine, so a separator gets no define and its ID is not even checked. The
    // test for empty must stay first, because front() on an empty view is undefined.
    if (!caption.empty() && caption.front() == '-') {
        run.script.line("        MENUITEM SEPARATOR");
        return;
    }
    AddDefine(run.header, item.text(), std::to_string(ChildNumber(item, 0, owner, "item ID")));
    run.script.add("        MENUITEM ").addQuoted(caption).add(" ID ").add(item.text()).add(' ');
    std::string_view shortcut = ChildText(item, 2, owner, "shortcut");
    if (!shortcut.empty())
        addShortcut(run.script, shortcut);
    run.script.endLine();
}

void writeMenu(Generation& run, const ProjectNode& menu, std::size_t position) {
    TextLines& script = run.script;
    const Owner owner{"Menu", menu.text()};
    DefineResource(run, menu, owner);
    WrittenBy writer(run, SectionMenus, position, menu);
    script.add("MENU ID ").add(menu.text()).endLine();
    script.line("    BEGIN");
    // Pull-downs start at child 1. The index is passed on as it is, so the first pull-down is
    // recorded at position 1, matching its place in the tree.
    for (std::size_t p = 1; p < menu.childCount(); ++p) {
        const ProjectNode& pulldown = menu.child(p);
        // Lasts for one pull-down, including its own END line, and is gone before the menu's END
        // is written.
        WrittenBy pulldownWriter(writer, p, pulldown.text());
        script.add("    PULLDOWN ").addQuoted(pulldown.text()).endLine();
        script.line("        BEGIN");
        for (std::size_t k = 0; k < pulldown.childCount(); ++k)
            writeMenuItem(run, pulldown.child(k), owner, pulldownWriter, k);
        script.line("        END");
    }
    script.line("    END");
}
} // namespace

void WriteMenusBlock(Generation& run) {
    run.openBlock("Menus");
    const ProjectNode& menus = run.tree.section(SectionMenus);
    for (std::size_t i = 0; i < menus.childCount(); ++i) {
        writeMenu(run, menus.child(i), i);
        run.blankLineInBoth();
    }
}

namespace {
enum : long long { PictureColour = 3, PictureFamily = 4, CompressOn = 1, CompressForced = 2 };

// Indexed by picture type, so the order matters. Types 0 to 3 are also the slots of a PictureSet:
// type 2 gives BITMAPGRAY16 with the path in slot 2. Type 4 has no slot and stands for all four.
constexpr std::array<std::string_view, 5> BitmapKeywords = {"BITMAP", "BITMAPGRAY", "BITMAPGRAY16",
                                                            "BITMAPCOLOR", "BITMAPFAMILY"};

void writeBitmap(Generation& run, ProjectNode& bitmap, std::size_t position) {
    const Owner owner{"Bitmap", bitmap.text()};
    // A bitmap with exactly three children lacks its picture type. The tree itself gains a "0",
    // the plain BITMAP type, and this must happen before child 3 is read below.
    if (bitmap.childCount() == 3)
        bitmap.addChild("0");
    DefineResource(run, bitmap, owner);
    WrittenBy writer(run, SectionBitmaps, position, bitmap);
    long long type = ChildNumber(bitmap, 3, owner, "picture type");
    // Must precede both uses of the type as an index, into the keywords and into the paths.
    if (type < 0 || type > PictureFamily)
        FailAt(owner, "child 3 (picture type)",
               "is not 0 to 4: \"" + bitmap.child(3).text() + "\"");
    PictureSet pictures(RequireChild(bitmap, 2, owner, "pictures"), owner);

    TextLines& script = run.script;
    script.add(BitmapKeywords[static_cast<std::size_t>(type)]).add(" ID ").add(bitmap.text());
    // A family writes all four paths, empty ones included, so that position tells the pictures
    // apart; the other types write just their own slot.
    if (type == PictureFamily)
        for (std::size_t k = 0; k < PictureSet::Count; ++k)
            script.add(' ').addQuotedPath(pictures.path(k));
    else
        script.add(' ').addQuotedPath(pictures.path(static_cast<std::size_t>(type)));
    // These attributes are left out in PilRC 1.5 mode. Compression values other than 1 and 2 add
    // no word, and transparency is written only for types 3 and 4.
    if (run.options.pilrc2x) {
        long long compression = ChildNumber(bitmap, 1, owner, "compression");
        if (compression == CompressOn)
            script.add(" COMPRESS");
        else if (compression == CompressForced)
            script.add(" FORCECOMPRESS");
        if (pictures.colourTable())
            script.add(" COLORTABLE");
        if (type >= PictureColour)
            script.add(TransparencyClause(pictures.transparency()));
    }
    script.endLine();
}
} // namespace

void WriteBitmapsBlock(Generation& run) {
    run.openBlock("Bitmaps");
    ProjectNode& bitmaps = run.tree.section(SectionBitmaps);
    for (std::size_t i = 0; i < bitmaps.childCount(); ++i)
        writeBitmap(run, bitmaps.child(i), i);
    if (bitmaps.childCount() > 0)
        run.blankLineInBoth();
}

} // namespace quillane
