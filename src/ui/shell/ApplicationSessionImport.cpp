#include "core/rcpimport/ImportProject.h"
#include "core/shell/Messages.h"
#include "ui/project/TfImportReport.h"
#include "ui/shell/ApplicationSession.h"
#include "ui/shell/Text.h"
#include "ui/shell/TfMain.h"

#include <filesystem>

namespace quillane::ui {

namespace fs = std::filesystem;

// The open project stays until the new one opens, which asks about its changes; choosing
// the files or a failed import leaves it as it was.
void ApplicationSession::importPilrcScript() {
    const std::string script = chooseFile_(
        {"Import PilRC Script", "PilRC Script|*.rcp", ".rcp", project().directory}, false);
    if (script.empty())
        return;
    // The header is optional: offered when one of the script's name lies beside it.
    const fs::path folder = fs::path(script).parent_path();
    const fs::path beside = fs::path(script).replace_extension(".h");
    FileDialogRequest headerRequest{"Header of the Script's Symbols (Cancel for None)",
                                    "C Header|*.h", ".h", folder.string()};
    std::error_code error;
    if (fs::is_regular_file(beside, error))
        headerRequest.fileName = beside.filename().string();
    const std::string header = chooseFile_(headerRequest, false);
    FileDialogRequest projectRequest{"Create Project from PilRC Script", "Quillane Project|*.ppp",
                                     ".ppp", folder.string()};
    projectRequest.fileName = fs::path(script).stem().string() + "Project";
    const std::string path = chooseFile_(projectRequest, true);
    if (path.empty())
        return;

    ImportRequest request;
    request.script = script;
    request.header = header;
    request.project = path;
    request.templateDirectory =
        (fs::path(PathFromQString(programDirectory_)) / "data" / "templates").string();
    request.autoId = settings_.options.autoId;
    const ImportOutcome outcome = ImportPilrcProject(request);
    if (!outcome.created) {
        ReportMessage(MessageError, "{No project was created}\n\n" + outcome.error);
        return;
    }
    TfImportReport report(outcome.projectPath, ImportReportLines(outcome.report), main_.get());
    report.exec();
    openProject(outcome.projectPath);
}

} // namespace quillane::ui
