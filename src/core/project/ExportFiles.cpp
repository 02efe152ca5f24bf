/*
 * Writes one project resource as a text file of its own and reads such files back with a line
 * number for each refusal. Reading goes in stages: checkHeaderLines looks at the raw lines,
 * RepairProjectLines brings them to the current format, ReadProjectLines builds the tree, and
 * checkTree tests its shape. An accepted tree has the header as top-level node 0 and the kind as
 * node 1 with the resource as its one child. The Exported... functions index into that shape
 * without testing it, so they must be given accepted trees.
 */
#include "core/project/ExportFiles.h"

#include "core/project/ControlRecord.h"
#include "core/project/ProjectLines.h"
#include "core/project/RepairPass.h"
#include "core/project/Sections.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"
#include "core/shell/WholeFiles.h"

namespace quillane {

// The lookups return pointers into this array. checkTree compares kinds by address and
// ExportFilterIndex subtracts addresses, so a kind must be passed on by pointer or reference, not
// as a copy.
const std::array<ExportKind, 6> ExportKinds = {{
    {SectionForms, "Form", ".qlf", ImageForm},
    {SectionMenus, "Menu", ".qlm", ImageMenu},
    {SectionStrings, "String", ".qls", ImageString},
    {SectionAlerts, "Alert", ".qla", ImageAlert},
    {SectionBitmaps, "Bitmap", ".qlb", ImageBitmap},
    {SectionCategories, "Category", ".qlc", ImageCategory},
}};

namespace {

constexpr const char* HeaderLine = "Header";

// Gives the first match, or null when no kind matches.
template <typename Matches> const ExportKind* findKind(Matches matches) {
    for (const ExportKind& kind : ExportKinds)
        if (matches(kind))
            return &kind;
    return nullptr;
}

// Strips spaces at the end only; a leading space or a trailing TAB still makes the header line
// differ.
std::string_view withoutTrailingBlanks(std::string_view line) {
    while (!line.empty() && line.back() == ' ')
        line.remove_suffix(1);
    return line;
}

// The children a resource of each kind cannot do without: a form its own record, a menu its
// ID, a string its ID and lines, an alert its fields up to the buttons (an older alert has
// no default button), a bitmap its ID, compression and pictures (an older one no type), a
// category its ID and names.
std::size_t requiredChildren(int section) {
    switch (section) {
    case SectionForms:
    case SectionMenus:
        return 1;
    case SectionAlerts:
        return 6;
    case SectionBitmaps:
        return 3;
    // Among the exported kinds this serves strings and categories.
    default:
        return 2;
    }
}

// One more than requiredChildren asks of an alert, so an alert with six children is accepted and
// then completed by checkTree.
constexpr std::size_t AlertChildren = 7;

// "Alert" is the one name in ExportKinds that needs "an".
std::string withArticle(const ExportKind& kind) {
    return (kind.name.front() == 'A' ? "an " : "a ") + std::string(kind.name);
}

// What the lines before the tree is built must show for the file to be read (and repaired on
// disk) at all: the header, its description and, when the file has one, a format flag this
// version reads.
std::optional<ExportProblem> checkHeaderLines(const std::vector<std::string_view>& lines) {
    if (lines.empty())
        return ExportProblem{0, "the file is empty"};
    // The precision in the format limits the quoted text to 60 characters, so a file of another
    // sort with a huge first line still gives a short message.
    if (withoutTrailingBlanks(lines[0]) != HeaderLine)
        return ExportProblem{1, Format("an export file begins with \"%s\", not \"%.60s\"",
                                       HeaderLine, std::string(lines[0]).c_str())};
    if (lines.size() < 2)
        return ExportProblem{1, "the file ends before its description line"};
    if (LineLevel(lines[1]) != 1)
        return ExportProblem{2, "the description line of one TAB is missing"};
    // An older file has no flag line: its kind follows at once.
    if (lines.size() < 3 || lines[2].empty() || lines[2].front() != '\t')
        return std::nullopt;
    // The third line is known to begin with a TAB here, so it cannot be the kind line and has to
    // be the flag.
    if (LineLevel(lines[2]) != 2)
        return ExportProblem{3, "the format flag line of two TABs is missing"};
    const std::string flagText(TrimBlanks(lines[2]));
    const std::optional<int> flag = ParseDecimal(flagText);
    if (!flag)
        return ExportProblem{3,
                             Format("the format flag \"%.20s\" is not a number", flagText.c_str())};
    // With ExportFormatFlag at 1, a flag of 2 is refused while 1 and lower numbers pass.
    if (*flag > ExportFormatFlag)
        return ExportProblem{3, Format("the file is of format %d, newer than format %d, the "
                                       "newest this version reads",
                                       *flag, ExportFormatFlag)};
    return std::nullopt;
}

std::optional<ExportProblem> checkRecords(const ProjectTree& file, const ProjectNode& form) {
    for (std::size_t i = 0; i < form.childCount(); ++i) {
        const ProjectNode& record = form.child(i);
        // SplitControlRecord counts a field only once its comma is met, so "7,Form7,0" without a
        // closing comma yields two fields and is refused, while "7,Form7,0," passes.
        const std::vector<std::string> fields = SplitControlRecord(record.text());
        // The size is tested before field 2 is read; a short record leaves the kind empty and
        // fails the test below.
        const std::optional<int> kind = fields.size() > 2 ? ParseDecimal(fields[2]) : std::nullopt;
        if (fields.size() < 3 || !ParseDecimal(fields[0]) || !kind || !IsControlKind(*kind))
            return ExportProblem{LineOfNode(file, record),
                                 Format("\"%.60s\" is no control record (ID, name, kind 0 to 14)",
                                        record.text().c_str())};
        // The first child describes the form itself, and the elements follow it.
        if (i == 0 && *kind != KindForm)
            return ExportProblem{LineOfNode(file, record),
                                 "a form begins with its own record, of kind 0"};
    }
    return std::nullopt;
}

// The shape of the tree built from the (repaired) lines.
std::optional<ExportProblem> checkTree(ProjectTree& file, const ExportKind* expected,
                                       std::size_t lineCount) {
    // These lookups need a header node with a child, which is why checkHeaderLines demands both
    // lines before a tree is built.
    const ProjectNode& header = file.topLevel(0);
    const ProjectNode& description = header.child(0);
    // Looks for a surplus node in three places: a second child of the header, a second child of
    // the description, or anything below the flag. The first one found gives the line of the
    // problem.
    const ProjectNode* extra = nullptr;
    if (header.childCount() > 1)
        extra = &header.child(1);
    else if (description.childCount() > 1)
        extra = &description.child(1);
    else if (description.childCount() == 1 && description.child(0).childCount() > 0)
        extra = &description.child(0).child(0);
    if (extra)
        return ExportProblem{LineOfNode(file, *extra),
                             "the header holds only its description and format flag"};
    // When something is missing at the end there is no node to point to, so the last line is
    // reported instead. The same goes for a missing or incomplete resource below.
    if (file.topLevelCount() < 2)
        return ExportProblem{lineCount, "the file ends before the kind of its resource"};
    const ProjectNode& kindNode = file.topLevel(1);
    if (file.topLevelCount() > 2)
        return ExportProblem{LineOfNode(file, file.topLevel(2)),
                             "a second kind line: an export file holds one resource"};
    const ExportKind* kind = ExportKindOfName(kindNode.text());
    if (!kind)
        return ExportProblem{LineOfNode(file, kindNode),
                             Format("\"%.60s\" is not a kind of resource an export file holds",
                                    kindNode.text().c_str())};
    // Both pointers come from ExportKinds, so comparing addresses is enough. Without an expected
    // kind, any of the six is accepted.
    if (expected && kind != expected)
        return ExportProblem{LineOfNode(file, kindNode),
                             Format("the file holds %s, not %s", withArticle(*kind).c_str(),
                                    withArticle(*expected).c_str())};
    if (kindNode.childCount() == 0)
        return ExportProblem{lineCount, "the file ends before its resource"};
    if (kindNode.childCount() > 1)
        return ExportProblem{LineOfNode(file, kindNode.child(1)),
                             "a second resource: an export file holds one"};
    // Fetched anew as a mutable reference, because an alert may gain a child below.
    ProjectNode& resource = file.topLevel(1).child(0);
    if (TrimBlanks(resource.text()).empty())
        return ExportProblem{LineOfNode(file, resource), "the resource has no name"};
    // Checked before the records, so a form that reaches checkRecords has at least its own record.
    if (resource.childCount() < requiredChildren(kind->section))
        return ExportProblem{lineCount, Format("the file ends before the %s is complete",
                                               std::string(kind->name).c_str())};
    if (kind->section == SectionForms)
        return checkRecords(file, resource);
    // An alert of an older version gains its default button, as in a project.
    if (kind->section == SectionAlerts && resource.childCount() < AlertChildren)
        resource.addChild("0");
    return std::nullopt;
}

std::optional<ExportProblem> readRepaired(const RepairedText& repaired, const ExportKind* expected,
                                          ProjectTree& file) {
    if (const auto error = ReadProjectLines(repaired.lines, file))
        return ExportProblem{error->line, error->problem};
    // checkTree returns its line and text by value, so the problem outlives the clearing of the
    // tree. The clearing keeps a refused resource from reaching the caller.
    if (auto problem = checkTree(file, expected, repaired.lines.size())) {
        file.clear();
        return problem;
    }
    return std::nullopt;
}

} // namespace

const ExportKind* ExportKindOfSection(int section) {
    return findKind([&](const ExportKind& kind) { return kind.section == section; });
}

const ExportKind* ExportKindOfExtension(std::string_view extension) {
    return findKind([&](const ExportKind& kind) { return kind.extension == extension; });
}

const ExportKind* ExportKindOfName(std::string_view name) {
    return findKind([&](const ExportKind& kind) { return kind.name == name; });
}

const ExportKind* ExportKindOfFileName(std::string_view fileName) {
    return findKind([&](const ExportKind& kind) {
        // The name must be longer than the extension, so ".qlf" alone has no kind. For "Main.QLF"
        // the last four characters are compared.
        return fileName.size() > kind.extension.size() &&
               EqualsIgnoringCase(fileName.substr(fileName.size() - kind.extension.size()),
                                  kind.extension);
    });
}

std::size_t ExportFilterIndex(const ExportKind& kind) {
    // The distance from the start of the array, 3 for Alert. A copy of a kind would give a
    // meaningless number.
    return static_cast<std::size_t>(&kind - ExportKinds.data());
}

std::string ExportText(const ProjectNode& resource, const ExportKind& kind) {
    ProjectTree file;
    // Each addChild continues from the node just added, so the three texts land on levels 0, 1 and
    // 2, the levels checkHeaderLines expects.
    file.addTopLevel(HeaderLine)
        .addChild(ExportDescription)
        .addChild(std::to_string(ExportFormatFlag));
    // The clone is handed over to the new tree, and the project keeps its own node untouched.
    file.addTopLevel(std::string(kind.name)).adoptChild(0, resource.clone());
    return WriteProjectText(file);
}

std::string DescribeExportProblem(const ExportProblem& problem) {
    if (problem.line == 0)
        return problem.text;
    return Format("line %zu: %s", problem.line, problem.text.c_str());
}

std::string ImportProblemMessage(const std::string& path, const ExportProblem& problem) {
    return Format("{Could not import %s}\n\n%s", path.c_str(),
                  DescribeExportProblem(problem).c_str());
}

std::optional<ExportProblem> ReadExportText(std::string_view text, const ExportKind* expected,
                                            ProjectTree& file) {
    file.clear();
    // The lines are views into the text, which must therefore outlive them.
    const std::vector<std::string_view> lines = SplitProjectLines(text);
    // Tested before the repair, so text that is no export file, or one of a newer format, is not
    // put through it.
    if (auto problem = checkHeaderLines(lines))
        return problem;
    return readRepaired(RepairProjectLines(lines), expected, file);
}

std::optional<ExportProblem> ReadExportFile(const std::string& path, const ExportKind* expected,
                                            ProjectTree& file) {
    file.clear();
    std::string error;
    // A failed read is reported for the file as a whole, with the reader's own message.
    const std::optional<std::string> text = ReadWholeFile(path, &error);
    if (!text)
        return ExportProblem{0, error};
    const std::vector<std::string_view> lines = SplitProjectLines(*text);
    if (auto problem = checkHeaderLines(lines))
        return problem;
    // Nothing on disk has been touched up to here. The expected kind is tested only in
    // readRepaired, after the rewrite, so a file of another kind is brought to the current format
    // too and then refused.
    const RepairedText repaired = RepairProjectLines(lines);
    // A failed rewrite has been reported; the text is still read as repaired in memory.
    if (repaired.changed())
        ReplaceRepairedFile(path, repaired.text(), repaired.repaired);
    // Builds the tree from the repaired lines whether or not the rewrite succeeded.
    return readRepaired(repaired, expected, file);
}

// Does not look at the format flag, so true does not mean that the readers will accept the file.
bool HasExportHeader(const std::vector<std::string_view>& lines) {
    return lines.size() >= 2 && withoutTrailingBlanks(lines[0]) == HeaderLine &&
           LineLevel(lines[1]) == 1;
}

const ExportKind& ExportedKind(const ProjectTree& file) {
    // ExportKindOfName gives null for an unknown name; checkTree has ruled that out for accepted
    // trees.
    return *ExportKindOfName(file.topLevel(1).text());
}

const ProjectNode& ExportedResource(const ProjectTree& file) {
    return file.topLevel(1).child(0);
}

const std::string& ExportedDescription(const ProjectTree& file) {
    return file.topLevel(0).child(0).text();
}

namespace {
// Finds the node by address, so it must belong to this very tree; an equal node or a clone is not
// found. The count rises for each node passed before the match, not for the match itself.
bool countLinesUntil(const ProjectNode& at, const ProjectNode& node, std::size_t& line) {
    if (&at == &node)
        return true;
    ++line;
    for (std::size_t i = 0; i < at.childCount(); ++i)
        if (countLinesUntil(at.child(i), node, line))
            return true;
    return false;
}
} // namespace

std::size_t LineOfNode(const ProjectTree& tree, const ProjectNode& node) {
    // For a file with a flag, the header, description and flag are passed first, which takes the
    // count from 1 to 4, the line of the kind. A node that is not in the tree gives one more than
    // the number of nodes.
    std::size_t line = 1;
    for (std::size_t i = 0; i < tree.topLevelCount(); ++i)
        if (countLinesUntil(tree.topLevel(i), node, line))
            break;
    return line;
}

} // namespace quillane
