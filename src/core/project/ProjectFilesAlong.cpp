/*
 * Brings a project's relative files into a new folder after the project was saved there.
 * TakeProjectFilesAlong runs the steps: RelativeFileNames collects the names, PlanFilesAlong sorts
 * them without writing anything, and CopyFilesAlong runs only after a Yes. Whatever was not taken
 * is gathered into one report, shown at the end unless it is empty.
 */
#include "core/project/ProjectFilesAlong.h"

#include "core/project/FileOps.h"
#include "core/project/ProjectFiles.h"
#include "core/project/ProjectPaths.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"

#include <filesystem>
#include <set>

namespace quillane {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxListedFiles = 20;

// Both files are read whole. If either cannot be read the answer is false, so the pair is reported
// as different instead of being passed over in silence.
bool sameContent(const fs::path& one, const fs::path& other) {
    const std::optional<std::string> a = ReadWholeFile(one.string());
    const std::optional<std::string> b = ReadWholeFile(other.string());
    return a && b && *a == *b;
}

// An error while creating the folders is not examined here; the result of the copy alone tells
// whether the file arrived.
bool copyNew(const fs::path& source, const fs::path& destination) {
    std::error_code error;
    fs::create_directories(destination.parent_path(), error);
    return CopyToNewFile(source, destination);
}

// With 25 names this gives 20 lines and then "and 5 more". Each line ends in a line feed, which
// the caller counts on when it trims the report.
std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < MaxListedFiles; ++i)
        text += "\t- " + names[i] + "\n";
    if (names.size() > MaxListedFiles)
        text += Format("\t- and %zu more\n", names.size() - MaxListedFiles);
    return text;
}

} // namespace

std::vector<std::string> RelativeFileNames(const ProjectTree& tree) {
    std::set<std::string> seen;
    std::vector<std::string> names;
    for (const ProjectNode* node : FileNamingNodes(tree)) {
        if (IsGeneratedFileNode(*node) || !IsProjectRelativeName(node->text()))
            continue;
        // Duplicates are found on the normalised name: "src\a.c" and "./src/a.c" both become
        // "src/a.c", and the second is dropped.
        std::string name = PortableName(node->text());
        if (seen.insert(name).second)
            names.push_back(std::move(name));
    }
    return names;
}

FilesAlong PlanFilesAlong(const std::vector<std::string>& names, const std::string& oldDirectory,
                          const std::string& newDirectory) {
    FilesAlong plan;
    for (const std::string& name : names) {
        // Looking at the start is enough only for names already normalised by PortableName, which
        // turns "a/../../b" into "../b". Joined to the new folder, such a name would be written
        // outside it.
        if (name == ".." || name.starts_with("../")) {
            plan.outside.push_back(name);
            continue;
        }
        const fs::path source = ResolveProjectPath(oldDirectory, name);
        const fs::path destination = ResolveProjectPath(newDirectory, name);
        std::error_code error;
        // A source that is missing, or is not a regular file, is dropped without a report.
        if (!fs::is_regular_file(source, error))
            continue;
        // symlink_status does not follow a link, so a link whose target is gone still counts as
        // present. It is then not copied over, but compared and listed as different.
        if (!fs::exists(fs::symlink_status(destination, error)))
            plan.toCopy.push_back(name);
        else if (!sameContent(source, destination))
            plan.differentThere.push_back(name);
    }
    return plan;
}

std::vector<std::string> CopyFilesAlong(const std::vector<std::string>& names,
                                        const std::string& oldDirectory,
                                        const std::string& newDirectory) {
    std::vector<std::string> failed;
    for (const std::string& name : names)
        if (!copyNew(ResolveProjectPath(oldDirectory, name),
                     ResolveProjectPath(newDirectory, name)))
            failed.push_back(name);
    return failed;
}

void TakeProjectFilesAlong(const ProjectTree& tree, const std::string& oldDirectory,
                           const std::string& newDirectory) {
    const FilesAlong plan = PlanFilesAlong(RelativeFileNames(tree), oldDirectory, newDirectory);
    bool leftBehind = false;
    std::string report;
    if (!plan.toCopy.empty()) {
        const int answer = ReportMessage(
            MessageYesNo,
            Format("{Project saved in another folder}\n\nThe project names files by their place "
                   "in its folder.\nFiles not yet in {%s}: %zu\n\nCopy them there from {%s}?",
                   newDirectory.c_str(), plan.toCopy.size(), oldDirectory.c_str()));
        // Only Yes copies. Any other answer lists all the files of toCopy, and the flag also picks
        // the heading of the final warning.
        leftBehind = answer != ResultYes;
        if (leftBehind)
            report += Format("These files stay only in {%s}:\n", oldDirectory.c_str()) +
                      listed(plan.toCopy);
        else if (auto failed = CopyFilesAlong(plan.toCopy, oldDirectory, newDirectory);
                 !failed.empty())
            report += Format("These files could not be written and are only in {%s}:\n",
                             oldDirectory.c_str()) +
                      listed(failed);
    }
    if (!plan.differentThere.empty())
        report += "The new folder already holds a different file of these names, which is "
                  "kept:\n" +
                  listed(plan.differentThere);
    if (!plan.outside.empty())
        report += "These names lead out of the project folder; their files were not taken "
                  "along:\n" +
                  listed(plan.outside);
    if (report.empty())
        return;
    // Each part of the report ends with listed(), so the last character is a line feed; the check
    // above makes sure that there is one to remove.
    report.pop_back();
    // The report is appended after Format has run, because file names in it may hold a percent
    // sign that would be read as a conversion.
    ReportMessage(MessageWarning,
                  Format(leftBehind ? "{Files left behind}\n\nThe project in {%s} names files "
                                      "by their place in its folder.\n\n"
                                    : "{Some files were not copied}\n\nThe project in {%s} "
                                      "names files by their place in its folder.\n\n",
                         newDirectory.c_str()) +
                      report);
}

} // namespace quillane
