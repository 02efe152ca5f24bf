#pragma once

#include "core/project/ProjectTree.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// One resource kind that travels in an export file, named by its extension.
struct ExportKind {
    int section;
    std::string_view name;      // the kind line of the file ("Form"…)
    std::string_view extension; // with its dot, in lower case
    int image;                  // of the imported resource node
};

// In the order of the dialog filter's entries.
extern const std::array<ExportKind, 6> ExportKinds;

inline constexpr const char* ExportFilter =
    "Quillane Form (*.QLF)|*.QLF|Quillane Menu (*.QLM)|*.QLM|Quillane String (*.QLS)|*.QLS|"
    "Quillane Alert (*.QLA)|*.QLA|Quillane Bitmap (*.QLB)|*.QLB|Quillane Category (*.QLC)|*.QLC";
// The format flag this version writes; a file of a higher one is refused.
inline constexpr int ExportFormatFlag = 1;
// Line 1 of an export file, which template files replace by their description.
inline constexpr const char* ExportDescription = "Quillane";

// Null for the sections whose resources are not exported.
const ExportKind* ExportKindOfSection(int section);
// The extension compared exactly, so "X.QLF" has none.
const ExportKind* ExportKindOfExtension(std::string_view extension);
const ExportKind* ExportKindOfName(std::string_view name);
// The extension compared without regard to case, as the template list shows files.
const ExportKind* ExportKindOfFileName(std::string_view fileName);
// The position of the kind among ExportKinds, which is its entry in ExportFilter.
std::size_t ExportFilterIndex(const ExportKind& kind);

// The file for a resource node of one of the exported sections: the header lines, the
// kind, then the node and its subtree at their levels in the project tree.
std::string ExportText(const ProjectNode& resource, const ExportKind& kind);

// What keeps a file from being imported, at its 1-based line (0 for the file as a whole).
struct ExportProblem {
    std::size_t line = 0;
    std::string text;

    bool operator==(const ExportProblem&) const = default;
};

// "line 4: …", or the text alone for the file as a whole.
std::string DescribeExportProblem(const ExportProblem& problem);
// The message naming the file and the line.
std::string ImportProblemMessage(const std::string& path, const ExportProblem& problem);

// Reads an export text into `file`, whose two top-level nodes are then the header and the
// kind with the one resource node below it. The text is first brought to the current format
// (in memory). `expected`, when given, is the only kind accepted. On a problem `file` is
// left empty.
std::optional<ExportProblem> ReadExportText(std::string_view text, const ExportKind* expected,
                                            ProjectTree& file);
// The same for a file, which is brought to the current format on disk (its original kept)
// once it is known to be an export file of a format this version reads; line numbers then
// count the file as it is afterwards.
std::optional<ExportProblem> ReadExportFile(const std::string& path, const ExportKind* expected,
                                            ProjectTree& file);

// Whether the lines begin as an export file does: "Header", then its description line.
bool HasExportHeader(const std::vector<std::string_view>& lines);

// The kind and the resource of a tree the readers accepted.
const ExportKind& ExportedKind(const ProjectTree& file);
const ProjectNode& ExportedResource(const ProjectTree& file);
// The description of a tree the readers accepted: its line 1.
const std::string& ExportedDescription(const ProjectTree& file);

// The 1-based line of a node of a tree read from a text, counted in depth-first order.
std::size_t LineOfNode(const ProjectTree& tree, const ProjectNode& node);

} // namespace quillane
