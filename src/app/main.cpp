#include "core/project/CommandLine.h"
#include "core/shell/Messages.h"
#include "ui/shell/ApplicationSession.h"
#include "ui/shell/Display.h"

#include <QApplication>
#include <cstdio>
#include <string>

namespace {

int runWithoutDisplay(const std::string& argument1, const std::string& argument2) {
    if (argument1 == "-?" || argument2 == "-?") {
        std::printf("%s\n", quillane::StripMessageMarkup(quillane::UsageMessage).c_str());
        return 0;
    }
    std::fprintf(stderr, "quillane: the IDE needs a display (no DISPLAY or WAYLAND_DISPLAY "
                         "is set); use -g to generate without one\n");
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string argument1 = argc > 1 ? argv[1] : "";
    const std::string argument2 = argc > 2 ? argv[2] : "";
    if (!quillane::ui::HasDisplay())
        return runWithoutDisplay(argument1, argument2);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillane");
    quillane::ui::ApplicationSession session(QCoreApplication::applicationDirPath(), argument1,
                                             argument2);
    session.show();
    return QApplication::exec();
}
