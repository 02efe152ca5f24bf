/*
 * Creates a project from a resource script and opens it once, with each failure ending in exit
 * code 1. The fonts are loaded before the import, which measures with them. The session is built
 * before the import to supply the automatic ID option, and is used again afterwards to open the
 * result.
 */
#include "app/ImportCommand.h"

#include "app/TerminalSession.h"
#include "core/designer/BuiltInFonts.h"
#include "core/rcpimport/ImportProject.h"
#include "core/shell/Settings.h"

#include <cstdio>
#include <filesystem>

namespace quillane {

namespace fs = std::filesystem;

int RunImportCommand(const std::vector<std::string>& args, const std::string& programDirectory) {
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "quillane: usage: quillane --import-rcp App.rcp [App.h] "
                             "NewProject.ppp\n");
        return 1;
    }
    const fs::path data = fs::path(programDirectory) / "data";
    std::string fontError;
    // AUTO sizes and labels are measured with the Palm fonts.
    if (!LoadBuiltInFonts(data.string(), &fontError)) {
        std::fprintf(stderr, "quillane: the Palm fonts could not be loaded: %s\n",
                     fontError.c_str());
        return 1;
    }
    TerminalSession session(programDirectory);
    ImportRequest request;
    request.script = args[0];
    // The first argument is the script and the last the project. With three, the middle one is the
    // header; with two, the header stays empty.
    request.header = args.size() == 3 ? args[1] : std::string();
    request.project = args.back();
    request.templateDirectory = (data / "templates").string();
    request.autoId = LoadSettings(session.settings()).options.autoId;
    const ImportOutcome outcome = ImportPilrcProject(request);
    if (!outcome.created) {
        std::fprintf(stderr, "%s\nquillane: no project was created\n", outcome.error.c_str());
        return 1;
    }
    for (const std::string& line : ImportReportLines(outcome.report))
        std::fprintf(stderr, "%s\n", line.c_str());
    std::fprintf(stderr, "quillane: created %s\n", outcome.projectPath.c_str());
    // The new files stay even when this opening fails, but the exit code is then 1.
    return session.open(outcome.projectPath) ? 0 : 1;
}

} // namespace quillane
