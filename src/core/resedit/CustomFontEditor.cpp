/*
 * Carries one custom font resource between its node and the dialog's text fields, and keeps the
 * table of loaded fonts in step with it. open fills the fields and remembers the numbers it could
 * read; commit compares against those, so open has to come first. A commit runs in a fixed order:
 * check the numbers, swap the loaded font, write the node, move the remembered values on. Each
 * failure returns before the node is written.
 */
#include "core/resedit/CustomFontEditor.h"

#include "core/designer/CustomFontTable.h"
#include "core/project/FontList.h"
#include "core/project/ProjectPaths.h"
#include "core/project/TextHelpers.h"
#include "core/resedit/ResourceFieldChecks.h"
#include "core/resedit/SmallResourceEditor.h"
#include "core/resedit/UnreadableParts.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"
#include "core/shell/Settings.h"

#include <algorithm>
#include <vector>

namespace quillane {

namespace {

constexpr std::size_t IdChild = 0;
constexpr std::size_t FileChild = 1;
constexpr std::size_t FontIdChild = 2;
constexpr std::size_t NameLookedAt = 128;

const char* const DuplicateIdsMessage =
    "{One or more fonts has the same ID}\n\n\t- Every custom font must have diferent {Font "
    "ID}\n\t- Font ID must be from {128} to {255}.\n\t- If Quillane find custom font with exists "
    "Font ID font will be overwriten";
const char* const RangeMessage = "Font ID must be from {128} to {255}.";
const char* const OpeningMessage = "Error Opening font: {%s} with ID: {%d}\nPosible "
                                   "errors:\n\t- Font file does not exist.\n\t- Fint ID alredy "
                                   "used.";

// A number field as the dialog shows it: the value, or the stored text when it is none.
std::string NumberField(const ProjectNode& node, std::size_t index, std::optional<int>& value,
                        const char* what, std::vector<std::string>& problems) {
    // Cleared first, so a second open cannot keep a number from the first when the child is now
    // missing or unreadable.
    value.reset();
    if (index >= node.childCount()) {
        problems.push_back(Format("the %s is missing", what));
        return {};
    }
    const std::string& text = node.child(index).text();
    value = ReadIdField(text);
    if (value)
        return std::to_string(*value);
    problems.push_back(Format("the %s \"%s\" is not a number", what, text.c_str()));
    return text;
}

} // namespace

const std::array<std::string_view, 11> CustomFontHelpLines = {
    "- Resource ID and name are standard identification for this resource.",
    "- Font ID is identification for custom fomt and it must be from 128 to 255.",
    "- Font File Name is text file in with font bitmap definitions. ",
    "- For more details about how to create and use custom fonts you can read in PILRC 2.4 ",
    "documentation. ",
    "",
    "What is Glyphor?",
    "",
    "- It is simple program which create custom font or import windows font.",
    "- Install it in the program directory; the Glyphor button of the Setup tool bar starts it.",
    "- It is free, as are PilRC and its font format.",
};

bool CheckCustomFontIds(const ProjectNode& fonts) {
    // One counter per font slot, all starting at zero; the range check below keeps the subscript
    // inside the array.
    std::array<int, FontSlotCount> counts{};
    bool shared = false;
    for (std::size_t i = 0; i < fonts.childCount(); ++i) {
        const int id = CustomFontId(fonts.child(i));
        if (id < 0 || id >= FontSlotCount)
            continue;
        // The increment stands left of the || so that counting goes on after a clash is found.
        // With IDs 128, 130 and 128, the third font brings the counter of 128 to 2 and sets the
        // flag.
        shared = ++counts[static_cast<std::size_t>(id)] > 1 || shared;
    }
    // Reported after the loop, so several clashes still give a single message.
    if (shared)
        ReportMessage(MessageWarning, DuplicateIdsMessage);
    return !shared;
}

std::string CleanFontName(std::string_view typed) {
    // The cut comes before the blanks are removed: of 130 typed characters the last two are lost
    // even if the cleaned name would have fitted. A shorter text is taken whole.
    return RemoveSpaces(typed.substr(0, NameLookedAt));
}

FileDialogRequest FontFileRequest(const std::string& file, const std::string& projectDirectory) {
    FileDialogRequest request = DataFileRequest(file, projectDirectory);
    request.title = "Custom font file";
    request.filter = "Glyphor File (*.pfn)|*.pfn|Text File|*.txt|All Files|*.*";
    return request;
}

CustomFontEditor::CustomFontEditor(Project& project, ProjectNode& node, bool idEditable)
    : project_(project), node_(node), idEditable_(idEditable) {}

const CustomFontFields& CustomFontEditor::open() {
    std::vector<std::string> problems;
    // Starts from empty fields, as a missing file name child would otherwise leave the name from
    // an earlier open.
    opened_ = {};
    opened_.name = node_.text();
    opened_.id = NumberField(node_, IdChild, openedId_, "ID", problems);
    if (FileChild < node_.childCount())
        opened_.fileName = node_.child(FileChild).text();
    else
        problems.push_back("the font file name is missing");
    opened_.fontId = NumberField(node_, FontIdChild, openedFontId_, "Font ID", problems);
    if (!problems.empty())
        ReportMessage(MessageWarning,
                      UnreadablePartsMessage("Custom Font " + node_.text(), problems));
    // The clash is only a warning here and its result is not used; the dialog opens all the same,
    // so the user can change the ID. A node without a parent has no section to check.
    if (const ProjectNode* fonts = node_.parent())
        CheckCustomFontIds(*fonts);
    return opened_;
}

bool CustomFontEditor::commit(const CustomFontFields& typed) {
    const std::optional<int> fontId = ReadIdField(typed.fontId);
    if (!fontId) {
        ReportMessage(MessageError, InvalidIntegerMessage(typed.fontId));
        return false;
    }
    // Only an ID the user actually changed is parsed. A stored ID that could not be read therefore
    // does not block OK as long as it is left alone.
    const bool idTyped = idEditable_ && typed.id != opened_.id;
    const std::optional<int> id = idTyped ? ReadIdField(typed.id) : openedId_;
    if (idTyped && !id) {
        ReportMessage(MessageError, InvalidIntegerMessage(typed.id));
        return false;
    }
    // Checked before the old font is let go, so a refused ID costs the designers nothing.
    if (*fontId < FirstCustomFontId || *fontId > LastCustomFontId) {
        ReportMessage(MessageError, RangeMessage);
        return false;
    }
    const std::string file(TrimBlanks(typed.fileName));
    CustomFontTable& table = TheCustomFontTable();
    // The old font leaves the table before the new one is loaded, so a commit that keeps its Font
    // ID does not find that ID still taken by the font being replaced. The local pointer owns it
    // until the outcome is known: it goes back on failure and is destroyed on return after
    // success.
    std::unique_ptr<CFont> old = openedFontId_ ? table.take(*openedFontId_) : nullptr;
    // An empty name stays empty instead of being resolved against the project directory.
    const std::string path = file.empty() ? file : ResolveProjectPath(project_.directory, file);
    if (!LoadCustomFont(*fontId, path)) {
        if (old)
            table.put(*openedFontId_, std::move(old));
        ReportMessage(MessageWarning, Format(OpeningMessage, file.c_str(), *fontId));
        return false;
    }
    CustomFontFields written = typed;
    written.name = CleanFontName(typed.name);
    // A resource keeps a name: an empty one leaves the old.
    if (written.name.empty())
        written.name = node_.text();
    // With no readable number, the stored text goes back as it was found.
    written.id = id ? std::to_string(*id) : opened_.id;
    written.fileName = file;
    written.fontId = std::to_string(*fontId);
    // The numbers are compared, not the texts, so the same ID typed in another form does not count
    // as a new one.
    write(written, idTyped && id != openedId_);
    // The next new font must not take the ID this one now holds, as it would after a reload.
    project_.nextFontId = std::max(project_.nextFontId, *fontId + 1);
    // The remembered numbers follow the node, so a further commit takes the font from the ID it
    // now has.
    openedId_ = id;
    openedFontId_ = fontId;
    return true;
}

void CustomFontEditor::write(const CustomFontFields& fields, bool idChanged) {
    bool changed = false;
    // A new name is a new define in the ID header, as a new ID is.
    bool idsChanged = idChanged;
    if (node_.text() != fields.name) {
        node_.setText(fields.name);
        changed = idsChanged = true;
    }
    // The order must match IdChild, FileChild and FontIdChild, since the position in this array is
    // used as the child index.
    const std::array<const std::string*, 3> children = {&fields.id, &fields.fileName,
                                                        &fields.fontId};
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (index >= node_.childCount()) {
            // Missing children are appended in ascending order, so each lands at its own index: a
            // node with only an ID gets the file name as child 1 and then the Font ID as child 2.
            node_.addChild(*children[index]);
            changed = true;
        } else if (node_.child(index).text() != *children[index]) {
            node_.child(index).setText(*children[index]);
            changed = true;
        }
    }
    // A changed file name or Font ID marks only an ordinary change; the resource's name and ID are
    // what make the ID header stale.
    if (idsChanged)
        project_.markIdsChanged();
    else if (changed)
        project_.markChanged();
    // Also makes these fields the baseline against which the next commit decides whether the ID
    // was typed.
    opened_ = fields;
}

} // namespace quillane
