/*
 * Carries out desktop requests through Qt, each returning whether the launch or hand-over
 * succeeded.
 */
#include "ui/shell/QtDesktopServices.h"

#include "ui/shell/Text.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace quillane::ui {

bool QtDesktopServices::startProgram(const ProgramLaunch& launch) {
    return QProcess::startDetached(PathToQString(launch.program), {},
                                   PathToQString(launch.workingDirectory));
}

bool QtDesktopServices::openDocument(const std::string& path) {
    // fromLocalFile() keeps characters such as '#' in the path, where parsing it as a URL would
    // split there.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(PathToQString(path)));
}

bool QtDesktopServices::openUrl(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

} // namespace quillane::ui
