/*
 * Builds the project tree from a parsed script. Statements the project cannot hold are first
 * turned into copies, then the remaining ones get their identifiers, and only then are nodes
 * added, because nodes without an ID of their own draw automatic ones that must lie above the IDs
 * met while naming. Node children and record fields carry no labels, so their position alone says
 * what they mean. What stays a copy is passed on with the parsed script to WriteUserDefinedFiles.
 */
#include "core/rcpimport/ProjectBuilder.h"

#include "core/project/ControlRecord.h"
#include "core/project/NewProject.h"
#include "core/project/ProjectPaths.h"
#include "core/project/Sections.h"
#include "core/project/TextHelpers.h"
#include "core/rcpimport/IdentifierNames.h"
#include "core/rcpimport/StoredText.h"
#include "core/rcpimport/UserDefinedFiles.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>

namespace quillane {

namespace {

// Names given to the nodes of one statement.
struct StatementNames {
    // Empty for a part of the application header, which gets no node of its own.
    std::string resource;
    // An empty entry marks an object whose kind has no ID in the script; addObject then makes up
    // both ID and name.
    std::vector<std::string> objects;            // form objects, in order
    // Separators have an empty entry, so that items[p][i] always belongs to item i of pull-down p.
    std::vector<std::vector<std::string>> items; // menu items, by pull-down
};

// The kinds that fill fixed places in the program node, each of which can be filled just once.
// They are the kinds for which sectionOf falls to its default.
bool isProgramPart(ResourceKind kind) {
    switch (kind) {
    case ResourceKind::ApplicationIcon:
    case ResourceKind::Version:
    case ResourceKind::Application:
    case ResourceKind::LauncherCategory:
    case ResourceKind::Trap:
    case ResourceKind::Icon:
    case ResourceKind::SmallIcon:
        return true;
    default:
        return false;
    }
}

// Meant for kinds that isProgramPart accepts; anything else would be called a small icon.
const char* programPartName(ResourceKind kind) {
    switch (kind) {
    case ResourceKind::ApplicationIcon:
        return "application icon name";
    case ResourceKind::Version:
        return "version";
    case ResourceKind::Application:
        return "creator ID";
    case ResourceKind::LauncherCategory:
        return "launcher category";
    case ResourceKind::Trap:
        return "trap";
    case ResourceKind::Icon:
        return "icon";
    default:
        return "small icon";
    }
}

// Dropping the resource is what makes a statement a copy: naming and adding both skip statements
// without one. The reason is kept with the statement.
void copyInstead(ScriptStatement& statement, std::string reason) {
    statement.resource.reset();
    statement.reason = std::move(reason);
}

// Statements that hold preprocessor lines keep them only as copies; the project holds one
// of each part of the application header.
void settleCopies(ParsedScript& script) {
    // Holds only the kinds that were kept. If the first version statement becomes a copy because
    // of a preprocessor line, a second one can still take the place.
    std::vector<ResourceKind> seen;
    for (ScriptStatement& statement : script.statements) {
        if (!statement.resource)
            continue;
        // Both comparisons are strict because a passage before the first token, or before the
        // token after the last, stands outside. With tokens 10 up to but not including 20, a
        // passage before token 10 or 20 is outside and one before 11 to 19 is inside.
        const bool holdsPassage = std::any_of(
            script.read.passages.begin(), script.read.passages.end(), [&](const Passage& p) {
                return p.beforeToken > statement.firstToken && p.beforeToken < statement.endToken;
            });
        const ResourceKind kind = statement.resource->kind;
        if (holdsPassage)
            copyInstead(statement, "preprocessor lines stand inside it");
        else if (isProgramPart(kind) && std::count(seen.begin(), seen.end(), kind) > 0)
            copyInstead(statement, std::string("the project holds one ") + programPartName(kind));
        else
            seen.push_back(kind);
    }
}

// Does the work of one import. The names claimed and the highest ID gather in its fields as it
// goes, so an object serves a single run.
class Builder {
public:
    Builder(Project& project, ParsedScript& script) : project_(project), script_(script) {}

    ImportedProject run(int autoId) {
        settleCopies(script_);
        // The symbols must be known before the first name is made, so that a made-up name can keep
        // clear of them.
        for (const SymbolDefinition& definition : script_.read.definitions)
            identifiers_.addSymbol(definition.name);
        nameStatements();
        // Automatic IDs start above the highest ID seen while naming: with a setting of 1001 and a
        // highest ID of 1200 the next one is 1201. The sum is made in long long and cut to INT_MAX
        // before the cast, so it cannot wrap.
        const long long next = std::max<long long>(autoId, highestId_ + 1);
        project_.nextAutoId = static_cast<int>(std::min<long long>(next, INT_MAX));
        ProjectTree& tree = project_.tree;
        // The order counts here: the sections and the program node must exist before the program
        // is looked up and resources are added to them.
        tree.clear();
        AddSectionNodes(tree);
        AddProgramNode(project_, project_.name, IconFiles{}, IconFiles{});
        AddStarterFileNodes(tree, project_.name);
        ProjectNode& program = tree.program();
        program.child(14).setText(""); // no launcher category unless the script has one
        for (std::size_t s = 0; s < script_.statements.size(); ++s)
            if (script_.statements[s].resource)
                add(*script_.statements[s].resource, names_[s], program);

        // The builder's own notes come first, then those the parser left on each statement, which
        // get their file and line here.
        ImportedProject result;
        result.report.notes = notes_;
        for (const ScriptStatement& statement : script_.statements)
            for (const std::string& note : statement.notes)
                result.report.notes.push_back(where(statement) + ": " + note);
        WriteUserDefinedFiles(script_, claimed(), result);
        return result;
    }

private:
    // Gives the place of the statement's first token, such as "demo.rcp:12".
    std::string where(const ScriptStatement& statement) const {
        const Token& first = script_.read.tokens[statement.firstToken];
        return script_.read.files[first.file].shownName + ":" + std::to_string(first.line);
    }

    // The script's symbols that now name an object of the project, which the writer of the
    // user-defined files is told about.
    std::set<std::string> claimed() const {
        std::set<std::string> result;
        for (const SymbolDefinition& definition : script_.read.definitions)
            if (identifiers_.isClaimed(definition.name))
                result.insert(definition.name);
        return result;
    }

    // Chooses the name of one object and counts its ID towards the highest. A symbol that can be
    // claimed is kept as it is. One that cannot is replaced by a made-up name with a note, and an
    // object given by number alone gets a made-up name without one.
    std::string name(const ScriptStatement& statement, const ScriptId& id,
                     std::string_view prefix) {
        highestId_ = std::max(highestId_, id.number);
        if (!id.symbol.empty()) {
            if (identifiers_.claim(id.symbol))
                return id.symbol;
            const std::string fresh = identifiers_.fresh(prefix, id.number);
            notes_.push_back(where(statement) + ": " + id.symbol +
                             " already names another "
                             "object or cannot name one; this one is named " +
                             fresh);
            return fresh;
        }
        return identifiers_.fresh(prefix, id.number);
    }

    // Names the whole script in one pass before a node is added, so the script's own objects have
    // their names before separators and objects without an ID ask for theirs. The results are kept
    // by statement number, with empty entries for copies.
    void nameStatements() {
        names_.resize(script_.statements.size());
        for (std::size_t s = 0; s < script_.statements.size(); ++s) {
            const ScriptStatement& statement = script_.statements[s];
            if (!statement.resource)
                continue;
            const ScriptResource& resource = *statement.resource;
            StatementNames& names = names_[s];
            const int section = sectionOf(resource.kind);
            if (section > 0) {
                names.resource =
                    name(statement, resource.id, KindNames[static_cast<std::size_t>(section)]);
                // Claimed right away, so that no later object can take the second name the font
                // defines.
                if (resource.kind == ResourceKind::Font)
                    identifiers_.takeFontIdName(names.resource);
            } else {
                // A header part gets no name, but its number still has to push the automatic IDs
                // up.
                highestId_ = std::max(highestId_, resource.id.number);
            }
            if (const auto* form = std::get_if<ScriptForm>(&resource.content))
                for (const FormObject& object : form->objects)
                    names.objects.push_back(hasId(object.kind)
                                                ? name(statement, object.id, prefixOf(object.kind))
                                                : std::string());
            if (const auto* menu = std::get_if<ScriptMenu>(&resource.content))
                for (const ScriptPulldown& pulldown : menu->pulldowns) {
                    // Added even for a pull-down without items, to keep the outer index in step
                    // with the pull-downs.
                    names.items.emplace_back();
                    for (const ScriptMenuItem& item : pulldown.items)
                        names.items.back().push_back(
                            item.separator ? std::string() : name(statement, item.id, "Item"));
                }
        }
    }

    static bool hasId(int kind) { return kind != KindFormBitmap && kind != KindGraffitiShift; }
    static std::string_view prefixOf(int kind) {
        return ControlKinds[static_cast<std::size_t>(kind)].namePrefix;
    }

    // Also decides in nameStatements whether a resource is named at all. A new kind that is left
    // out here would count as a header part, get no name and, in add, end up at section 0.
    static int sectionOf(ResourceKind kind) {
        switch (kind) {
        case ResourceKind::Form:
            return SectionForms;
        case ResourceKind::Menu:
            return SectionMenus;
        case ResourceKind::Alert:
            return SectionAlerts;
        case ResourceKind::String:
            return SectionStrings;
        case ResourceKind::StringTable:
            return SectionStringTables;
        case ResourceKind::Categories:
            return SectionCategories;
        case ResourceKind::Bitmap:
            return SectionBitmaps;
        case ResourceKind::Font:
            return SectionFonts;
        case ResourceKind::Hex:
            return SectionHex;
        case ResourceKind::Data:
            return SectionData;
        case ResourceKind::Integer:
            return SectionInteger;
        default:
            return 0; // a part of the application header
        }
    }

    // No file stays an empty text instead of being turned into a path.
    std::string picture(const std::string& file) const {
        return file.empty() ? std::string() : ProjectFileName(project_.directory, file);
    }

    static ProjectNode& addList(ProjectNode& parent, const std::vector<std::string>& lines) {
        ProjectNode& list = parent.addChild(">>>");
        for (const std::string& line : lines)
            list.addChild(AddBrackets(line));
        return list;
    }
    static std::vector<std::string> stored(const std::vector<std::string>& texts) {
        std::vector<std::string> result;
        for (const std::string& text : texts)
            result.push_back(StoredText(text));
        return result;
    }

    // The list must already have four children, and its third and fourth one child each, for the
    // transparency and the color table flag.
    void setPictures(ProjectNode& list, const ScriptBitmap& bitmap) const {
        for (std::size_t k = 0; k < 4; ++k)
            list.child(k).setText(picture(bitmap.files[k]));
        list.child(2).child(0).setText(bitmap.transparency.empty() ? "(None)"
                                                                   : bitmap.transparency);
        list.child(3).child(0).setText(bitmap.colorTable ? "1" : "0");
    }

    // Header parts overwrite places in the program node and return from the first switch. The
    // other kinds get a node in their section, whose children are then added in a fixed order.
    void add(const ScriptResource& resource, const StatementNames& names, ProjectNode& program) {
        const std::string id = std::to_string(resource.id.number);
        // Kept as a lambda so that it runs only for kinds that hold a ScriptText; std::get would
        // throw for any other content.
        auto text = [&] { return StoredText(std::get<ScriptText>(resource.content).text); };
        switch (resource.kind) {
        case ResourceKind::ApplicationIcon:
            program.child(1).setText(id);
            program.child(2).setText(text());
            return;
        case ResourceKind::Version:
            program.child(3).setText(id);
            program.child(4).setText(text());
            return;
        case ResourceKind::Application:
            program.child(5).setText(id);
            program.child(6).setText(text());
            return;
        case ResourceKind::LauncherCategory:
            // The ID of a launcher category is optional, and "0" stands for none.
            program.child(13).setText(resource.hasId ? id : "0");
            program.child(14).setText(text());
            return;
        case ResourceKind::Trap:
            program.child(9).setText(id);
            program.child(10).setText(
                std::to_string(std::get<ScriptNumber>(resource.content).value));
            program.child(11).setText("1");
            return;
        case ResourceKind::Icon:
        case ResourceKind::SmallIcon:
            setPictures(program.child(resource.kind == ResourceKind::Icon ? 7 : 8),
                        std::get<ScriptBitmap>(resource.content));
            return;
        default:
            break;
        }
        const int section = sectionOf(resource.kind);
        // The count is taken before the node is added, so the first resource of a section passes 0
        // to ResourceImageIndex.
        ProjectNode& node = project_.tree.section(section).addChild(
            names.resource,
            ResourceImageIndex(section, project_.tree.section(section).childCount()));
        // A form leaves before the ID child is added, because its ID is the first field of its own
        // record.
        if (resource.kind == ResourceKind::Form) {
            addForm(node, std::get<ScriptForm>(resource.content), id, names);
            return;
        }
        node.addChild(id);
        switch (resource.kind) {
        case ResourceKind::Menu:
            addMenu(node, std::get<ScriptMenu>(resource.content), names);
            break;
        case ResourceKind::Alert: {
            const auto& alert = std::get<ScriptAlert>(resource.content);
            node.addChild(std::to_string(alert.helpId));
            node.addChild(std::to_string(alert.type));
            node.addChild(StoredText(alert.title));
            // The message is cut into lines at '\n' and each button is one entry, so the two lists
            // are filled in different ways.
            addList(node, StoredLines(alert.message, '\n'));
            addList(node, stored(alert.buttons));
            node.addChild(std::to_string(alert.defaultButton));
            break;
        }
        case ResourceKind::String:
            addList(node, StoredLines(std::get<ScriptText>(resource.content).text, '\n'));
            break;
        case ResourceKind::Categories:
            addList(node, stored(std::get<ScriptTexts>(resource.content).texts));
            break;
        case ResourceKind::StringTable: {
            node.addChild("0");
            node.addChild("");
            // Its first string is the prefix, which the generator writes empty.
            const std::vector<std::string>& texts = std::get<ScriptTexts>(resource.content).texts;
            // With the texts "", "Mon" and "Tue" only "Mon" and "Tue" are listed.
            addList(node, stored({texts.begin() + 1, texts.end()}));
            break;
        }
        case ResourceKind::Bitmap: {
            const auto& bitmap = std::get<ScriptBitmap>(resource.content);
            node.addChild(std::to_string(bitmap.compress));
            ProjectNode& pictures = node.addChild(">>>");
            // The empty nodes come first because setPictures only sets the text of nodes that
            // exist.
            for (int k = 0; k < 4; ++k)
                pictures.addChild("");
            pictures.child(2).addChild("");
            pictures.child(3).addChild("");
            setPictures(pictures, bitmap);
            node.addChild(std::to_string(bitmap.type));
            break;
        }
        case ResourceKind::Font: {
            const auto& font = std::get<ScriptFont>(resource.content);
            node.addChild(picture(font.file));
            node.addChild(std::to_string(font.fontId));
            node.addChild("-1");
            break;
        }
        case ResourceKind::Hex:
            addList(node, hexLines(std::get<ScriptHex>(resource.content).bytes));
            node.addChild(resource.type);
            break;
        case ResourceKind::Data:
            node.addChild(picture(std::get<ScriptData>(resource.content).file));
            node.addChild(resource.type);
            break;
        case ResourceKind::Integer:
            node.addChild(std::to_string(std::get<ScriptNumber>(resource.content).value));
            break;
        default:
            break;
        }
    }

    // Sixteen bytes a line, as PilRC numbers.
    static std::vector<std::string> hexLines(const std::string& bytes) {
        static constexpr char Digits[] = "0123456789ABCDEF";
        std::vector<std::string> lines;
        // A new line starts at every index divisible by 16, so 17 bytes give one full line and one
        // with a single number. Byte 42 is split into 2 and 10 and becomes "0x2A"; no bytes give
        // no lines.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (i % 16 == 0)
                lines.emplace_back();
            const auto byte = static_cast<unsigned char>(bytes[i]);
            lines.back() += (i % 16 ? " 0x" : "0x");
            lines.back() += Digits[byte >> 4];
            lines.back() += Digits[byte & 15];
        }
        return lines;
    }

    // An item node holds ID, text and shortcut in that order, and a separator holds the same three
    // with "-" as text and no shortcut.
    void addMenu(ProjectNode& node, const ScriptMenu& menu, const StatementNames& names) {
        for (std::size_t p = 0; p < menu.pulldowns.size(); ++p) {
            const ScriptPulldown& pulldown = menu.pulldowns[p];
            ProjectNode& popup = node.addChild(StoredText(pulldown.title));
            for (std::size_t i = 0; i < pulldown.items.size(); ++i) {
                const ScriptMenuItem& item = pulldown.items[i];
                if (item.separator) {
                    // Separators have no ID in the script, so each draws the next automatic one,
                    // and its name is made from that number.
                    const int id = project_.takeAutoId();
                    ProjectNode& line = popup.addChild(identifiers_.fresh("Item", id));
                    for (const std::string& child :
                         {std::to_string(id), std::string("-"), std::string()})
                        line.addChild(child);
                    continue;
                }
                ProjectNode& line = popup.addChild(names.items[p][i]);
                line.addChild(std::to_string(item.id.number));
                line.addChild(StoredText(item.text));
                line.addChild(item.shortcut);
            }
        }
    }

    // The form's own record is the first child of the node and the objects follow in script order.
    // Fields 0 and 1, the ID and the name, are filled in by record().
    void addForm(ProjectNode& node, const ScriptForm& form, const std::string& id,
                 const StatementNames& names) {
        std::map<int, std::string> fields = {{3, std::to_string(form.x)},
                                             {4, std::to_string(form.y)},
                                             {5, std::to_string(form.width)},
                                             {6, std::to_string(form.height)},
                                             {7, flag(form.usable)},
                                             {8, flag(form.modal)},
                                             {9, flag(form.saveBehind)},
                                             {10, std::to_string(form.helpId)},
                                             {11, std::to_string(form.menuId)},
                                             {12, std::to_string(form.defaultButton)},
                                             {13, std::to_string(form.frame)},
                                             {14, StoredText(form.title.value_or(""))}};
        node.addChild(record(KindForm, id, names.resource, fields));
        for (std::size_t k = 0; k < form.objects.size(); ++k)
            addObject(node, form, form.objects[k], names.objects[k]);
    }

    static std::string flag(bool value) { return value ? "1" : "0"; }
    static std::string number(long long value) { return std::to_string(value); }

    // Starts from the record of a new control of that kind, so a field that is not given keeps its
    // default. An index past the end makes the record longer: with 10 fields, setting field 12
    // gives 13, and fields 10 and 11 are empty.
    static std::string record(int kind, const std::string& id, const std::string& name,
                              const std::map<int, std::string>& fields) {
        std::vector<std::string> record = SplitControlRecord(NewControlRecordText(kind, 0));
        record[0] = id;
        record[1] = name;
        for (const auto& [index, value] : fields) {
            if (record.size() <= static_cast<std::size_t>(index))
                record.resize(static_cast<std::size_t>(index) + 1);
            record[static_cast<std::size_t>(index)] = value;
        }
        return JoinControlRecord(record);
    }

    // Collects the fields of one object by index, adds those of its kind to the common ones, and
    // turns them into a record node. Labels and lists also get their lines as children.
    void addObject(ProjectNode& formNode, const ScriptForm& form, const FormObject& object,
                   std::string name) {
        std::string id = number(object.id.number);
        if (name.empty()) {
            const int taken = project_.takeAutoId();
            id = number(taken);
            name = identifiers_.fresh(prefixOf(object.kind), taken);
        }
        // The form's corner is added to the object's place: on a form at 2, 30 an object at 10, 5
        // is stored at 12, 35.
        std::map<int, std::string> f = {{3, number(form.x + object.x)},
                                        {4, number(form.y + object.y)},
                                        {5, number(object.width)},
                                        {6, number(object.height)}};
        const std::string caption = StoredText(object.text);
        // Fills three fields in a row, so graphical(13) takes 13 to 15 and the caption has to go
        // to 16. The start differs from kind to kind.
        auto graphical = [&](int at) {
            f[at] = flag(object.graphical);
            f[at + 1] = number(object.bitmapId);
            f[at + 2] = number(object.selectedBitmapId);
        };
        switch (object.kind) {
        case KindButton:
        case KindRepeatButton:
            // Buttons keep enabled in field 7 and usable in 8, while fields, check boxes, lists
            // and popup triggers have them the other way round. The frame number becomes two
            // flags: 0 gives "0" and "1", 1 gives "1" and "1", 2 gives "1" and "0".
            f.insert({{7, flag(object.enabled)},
                      {8, flag(object.usable)},
                      {9, flag(object.anchorRight)},
                      {10, flag(object.frame != 0)},
                      {11, flag(object.frame != 2)},
                      {12, number(object.font)},
                      {16, caption}});
            graphical(13);
            break;
        case KindLabel:
            // The text is not in the record; ">>>" stands in its field and the lines follow as
            // child nodes.
            f.insert({{7, flag(object.usable)}, {8, number(object.font)}, {9, ">>>"}});
            break;
        case KindField:
            f.insert({{7, flag(object.usable)},
                      {8, flag(object.enabled)},
                      {9, flag(object.leftAlign)},
                      {10, number(object.font)},
                      {11, flag(object.editable)},
                      {12, flag(object.underlined)},
                      {13, flag(object.singleLine)},
                      {14, flag(object.dynamicSize)},
                      {15, number(object.maxChars)},
                      {16, flag(object.autoShift)},
                      {17, flag(object.numeric)},
                      {18, flag(object.hasScrollBar)}});
            break;
        case KindCheckBox:
            f.insert({{7, flag(object.usable)},
                      {8, flag(object.enabled)},
                      {9, flag(object.anchorRight)},
                      {10, number(object.font)},
                      {11, number(object.group)},
                      {12, flag(object.checked)},
                      {13, caption}});
            break;
        case KindFormBitmap:
            // insert leaves a key that is already there alone, so the width and height must go
            // before fields 5 and 6 can take the bitmap and the usable flag.
            f.erase(5);
            f.erase(6);
            f.insert({{5, number(object.bitmap)}, {6, flag(object.usable)}});
            break;
        case KindGadget:
            f.insert({7, flag(object.usable)});
            break;
        case KindGraffitiShift:
            // With no size to give, these two fields keep what the new record holds.
            f.erase(5);
            f.erase(6);
            break;
        case KindList:
            f.insert({{7, flag(object.usable)},
                      {8, flag(object.enabled)},
                      {9, number(object.visibleItems)},
                      {10, number(object.font)},
                      {11, ">>>"}});
            break;
        case KindPopupTrigger:
            // The script writes a popup trigger one pixel wider than the designer keeps it.
            f[5] = number(object.width - 1);
            // The width above is set by assignment because insert would not replace the common
            // value; a width of 41 in the script is stored as 40.
            f.insert({{7, flag(object.usable)},
                      {8, flag(object.enabled)},
                      {9, number(object.font)},
                      {10, flag(object.anchorRight)},
                      {11, number(object.listId)},
                      {15, caption}});
            graphical(12);
            break;
        case KindPushButton:
            f.insert({{7, flag(object.enabled)},
                      {8, flag(object.usable)},
                      {9, flag(object.anchorRight)},
                      {10, number(object.group)},
                      {11, number(object.font)},
                      {15, caption}});
            graphical(12);
            break;
        case KindSelectorTrigger:
            f.insert({{7, flag(object.enabled)},
                      {8, flag(object.usable)},
                      {9, flag(object.anchorRight)},
                      {10, number(object.font)},
                      {14, caption}});
            graphical(11);
            break;
        case KindTable: {
            // Widths of 20, 30 and 40 become the single field "20,30,40"; without columns it stays
            // empty.
            std::string widths;
            for (long long width : object.columnWidths)
                widths += (widths.empty() ? "" : ",") + number(width);
            f.insert({{7, number(object.rows)}, {8, number(object.columns)}, {9, widths}});
            break;
        }
        case KindScrollBar:
            f.insert({{7, flag(object.usable)},
                      {8, number(object.value)},
                      {9, number(object.minimum)},
                      {10, number(object.maximum)},
                      {11, number(object.pageSize)}});
            break;
        default:
            break;
        }
        ProjectNode& node = formNode.addChild(record(object.kind, id, name, f));
        // Label text is cut at '\r', unlike alert messages and strings, which are cut at '\n'.
        if (object.kind == KindLabel)
            for (const std::string& line : StoredLines(object.text, '\r'))
                node.addChild(AddBrackets(line));
        // Each item is one child node, which takes the place of the ">>>" in field 11.
        if (object.kind == KindList)
            for (const std::string& item : object.items)
                node.addChild(AddBrackets(StoredText(item)));
    }

    // Both references belong to the caller and are changed by the run: the project gets its tree
    // and next ID, and statements of the script may lose their resource.
    Project& project_;
    ParsedScript& script_;
    IdentifierNames identifiers_;
    // Has one entry for each statement, under the same index as in the script.
    std::vector<StatementNames> names_;
    std::vector<std::string> notes_;
    // Covers the IDs of statements that are kept; it must be final before the next automatic ID is
    // set.
    long long highestId_ = 0;
};

} // namespace

// The project must come with its name and folder set, while its tree is cleared and built anew.
// The result holds the report and what WriteUserDefinedFiles puts in it.
ImportedProject BuildImportedProject(Project& project, ParsedScript& script, int autoId) {
    return Builder(project, script).run(autoId);
}

} // namespace quillane
