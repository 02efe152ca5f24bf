#include "core/project/ProjectFilesAlong.h"

#include "core/project/FileOps.h"
#include "core/project/ProjectPaths.h"
#include "core/project/Sections.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"

#include <filesystem>
#include <set>

namespace quillane {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t ProgramLargeIcons = 7;
constexpr std::size_t ProgramSmallIcons = 8;
constexpr std::size_t BitmapPictures = 2;
constexpr std::size_t FileChild = 1; // the file of a font or data resource
constexpr std::size_t FirstUserResourceFile = 2;
constexpr std::size_t MaxListedFiles = 20;

class NameCollector {
public:
    void add(const std::string& text) {
        if (!IsProjectRelativeName(text))
            return;
        std::string name = PortableName(text);
        if (seen_.insert(name).second)
            names_.push_back(std::move(name));
    }
    void addChildren(const ProjectNode& node, std::size_t from = 0) {
        for (std::size_t k = from; k < node.childCount(); ++k)
            add(node.child(k).text());
    }
    void addChildOf(const ProjectNode& node, std::size_t child) {
        if (child < node.childCount())
            add(node.child(child).text());
    }
    void addChildrenOf(const ProjectNode& node, std::size_t child) {
        if (child < node.childCount())
            addChildren(node.child(child));
    }
    std::vector<std::string> take() { return std::move(names_); }

private:
    std::set<std::string> seen_;
    std::vector<std::string> names_;
};

bool sameContent(const fs::path& one, const fs::path& other) {
    const std::optional<std::string> a = ReadWholeFile(one.string());
    const std::optional<std::string> b = ReadWholeFile(other.string());
    return a && b && *a == *b;
}

bool copyNew(const fs::path& source, const fs::path& destination) {
    std::error_code error;
    fs::create_directories(destination.parent_path(), error);
    const fs::path temporary = destination.string() + ".quillane-tmp";
    fs::remove(temporary, error);
    if (!fs::copy_file(source, temporary, fs::copy_options::none, error))
        return false;
    if (RenameNoReplace(temporary.string(), destination.string()))
        return true;
    fs::remove(temporary, error);
    return false;
}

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
    NameCollector names;
    const auto count = static_cast<int>(tree.topLevelCount());
    auto eachResource = [&](int section, auto&& visit) {
        if (section < count)
            for (std::size_t k = 0; k < tree.section(section).childCount(); ++k)
                visit(tree.section(section).child(k));
    };
    eachResource(SectionApplication, [&](const ProjectNode& program) {
        names.addChildrenOf(program, ProgramLargeIcons);
        names.addChildrenOf(program, ProgramSmallIcons);
    });
    eachResource(SectionBitmaps,
                 [&](const ProjectNode& bitmap) { names.addChildrenOf(bitmap, BitmapPictures); });
    eachResource(SectionUnits, [&](const ProjectNode& unit) { names.add(unit.text()); });
    if (SectionResource < count)
        names.addChildren(tree.section(SectionResource), FirstUserResourceFile);
    eachResource(SectionExtern, [&](const ProjectNode& module) { names.add(module.text()); });
    eachResource(SectionFonts, [&](const ProjectNode& font) { names.addChildOf(font, FileChild); });
    eachResource(SectionData, [&](const ProjectNode& data) { names.addChildOf(data, FileChild); });
    return names.take();
}

FilesAlong PlanFilesAlong(const std::vector<std::string>& names, const std::string& oldDirectory,
                          const std::string& newDirectory) {
    FilesAlong plan;
    for (const std::string& name : names) {
        if (name == ".." || name.starts_with("../")) {
            plan.outside.push_back(name);
            continue;
        }
        const fs::path source = ResolveProjectPath(oldDirectory, name);
        const fs::path destination = ResolveProjectPath(newDirectory, name);
        std::error_code error;
        if (!fs::is_regular_file(source, error))
            continue;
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
    report.pop_back();
    ReportMessage(MessageWarning,
                  Format(leftBehind ? "{Files left behind}\n\nThe project in {%s} names files "
                                      "by their place in its folder.\n\n"
                                    : "{Some files were not copied}\n\nThe project in {%s} "
                                      "names files by their place in its folder.\n\n",
                         newDirectory.c_str()) +
                      report);
}

} // namespace quillane
