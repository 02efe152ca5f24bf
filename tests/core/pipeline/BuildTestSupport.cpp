/*
 * Sets up what build tests work on: a scratch directory with files of chosen content and age, and
 * an open project held in memory. MakeProject writes no files, so a test must create the sources
 * it names through TempDirectory.
 */
#include "BuildTestSupport.h"

#include "core/project/Sections.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quillane::test {

namespace fs = std::filesystem;

TempDirectory::TempDirectory() {
    // mkdtemp replaces the X's in place, so the pattern must be a writable string; afterwards it
    // holds the real path.
    std::string pattern = (fs::temp_directory_path() / "quillane-build-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code error;
    // A test may have taken away write permission, which would block the removal, so the owner's
    // rights come back first. Errors go into the code because a destructor must not throw.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
}

void TempDirectory::write(const std::string& name, const std::string& text) const {
    fs::create_directories(fs::path(file(name)).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // caller changes the file's time.
    std::ofstream(file(name), std::ios::binary) << text;
}

std::string TempDirectory::read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void TempDirectory::age(const std::string& name, std::chrono::seconds age) const {
    fs::last_write_time(file(name), fs::file_time_type::clock::now() - age);
}

void MakeProject(Project& project, const std::string& directory, const std::string& name,
                 const std::vector<std::string>& units, const std::vector<std::string>& externs) {
    project.tree.clear();
    for (std::string_view section : SectionNames)
        project.tree.addTopLevel(std::string(section), ImageSection);
    ProjectNode& program = project.tree.section(SectionApplication).addChild("Program");
    // The fields are found by position, so their order and number matter. Children 2 and 6 are
    // left empty here and filled below: for "Hello" they become "Hello" and "Hell".
    const char* fields[] = {"1006", "1001", "",    "1", "0.09", "1002", "",           "",
                            "",     "1003", "365", "0", "1",    "1000", "My Programs"};
    for (const char* field : fields)
        program.addChild(field);
    program.child(2).setText(name);
    program.child(6).setText(name.substr(0, 4));
    for (const std::string& unit : units)
        project.tree.section(SectionUnits).addChild(unit, ImageSource);
    for (const std::string& file : externs)
        project.tree.section(SectionExtern).addChild(file, ImageExtern);
    project.projectOpen = true;
    project.name = name;
    project.directory = directory;
    project.path = directory + "/" + name + ".ppp";
}

std::string StandInToolDirectory() {
    return (fs::path(QUILLANE_TEST_DATA).parent_path() / "tools").string();
}

} // namespace quillane::test
