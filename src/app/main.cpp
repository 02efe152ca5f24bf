/*
 * Chooses from the arguments between the script commands, the work without windows and the IDE
 * itself. The script commands are tried first and return before any QApplication exists, so they
 * run with or without a display. What is left goes to the IDE, unless -g is given or there is no
 * display.
 */
#include "app/DoctorCommand.h"
#include "app/HeadlessBuild.h"
#include "app/ImportCommand.h"
#include "app/RenderCommand.h"
#include "core/pipeline/Builder.h"
#include "core/project/CommandLine.h"
#include "core/project/TextHelpers.h"
#include "core/shell/Messages.h"
#include "ui/shell/ApplicationSession.h"
#include "ui/shell/Display.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Reads the link to the running program, so a start through a symbolic link still finds the real
// directory: /opt/q/bin/quillane gives /opt/q/bin. If that fails, argv[0] is taken relative to the
// working directory, without a search of PATH.
std::string programDirectory(const char* argv0) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        self = std::filesystem::absolute(argv0, error);
    return self.parent_path().string();
}

// Returns the status it was given, so a caller can print and return in one statement.
int usageError(const std::string& text, int status) {
    std::fprintf(stderr, "quillane: %s\n", text.c_str());
    return status;
}

// Our own switches for scripts, which never open a window.
int runScriptCommand(const std::vector<std::string>& args, const std::string& directory) {
    // Needs at least two arguments, which main has checked.
    const std::string& project = args[0];
    if (args[1] == "--build") {
        int mode = quillane::BuildAll;
        if (args.size() > 2) {
            // Only the form of the number is tested here: "x" is refused at once, while 9 passes
            // and is refused by RunHeadlessBuild.
            auto parsed = quillane::ParseDecimal(args[2]);
            if (!parsed)
                return usageError("--build takes a build mode from -1 to 5, not '" + args[2] + "'",
                                  quillane::HeadlessBuildNotStarted);
            mode = *parsed;
        }
        return quillane::RunHeadlessBuild(project, mode, directory, std::cout);
    }
    // Four arguments are the least: the project, --render, the resource name and the picture file.
    if (args.size() < 4)
        return usageError("usage: quillane Project.ppp --render Name out.png [--zoom N]",
                          quillane::RenderFailed);
    int zoom = 1;
    if (args.size() > 4) {
        // A fifth argument other than --zoom, or --zoom without a number, leaves this empty and
        // ends in the usage error.
        auto parsed =
            args.size() > 5 && args[4] == "--zoom" ? quillane::ParseDecimal(args[5]) : std::nullopt;
        if (!parsed)
            return usageError("--render takes --zoom 1, 2 or 3 after the file name",
                              quillane::RenderFailed);
        // Its range is checked in RunRenderCommand, so 7 gets as far as that.
        zoom = *parsed;
    }
    return quillane::RunRenderCommand(project, args[2], args[3], zoom, directory);
}

// -g takes this path with a display too: it must never wait for a person at a message box.
int runWithoutWindows(const std::string& argument1, const std::string& argument2,
                      const std::string& directory) {
    if (argument1 == "-?" || argument2 == "-?") {
        std::printf("%s\n", quillane::StripMessageMarkup(quillane::UsageMessage).c_str());
        return 0;
    }
    if (argument2 == "-g") {
        const int result =
            quillane::RunHeadlessBuild(argument1, quillane::BuildGenerate, directory, std::cout);
        // Only 0 and 1 leave here: a build that could not start, HeadlessBuildNotStarted, also
        // becomes 1.
        return result == quillane::HeadlessBuildSucceeded ? 0 : 1;
    }
    std::fprintf(stderr, "quillane: the IDE needs a display (no DISPLAY or WAYLAND_DISPLAY "
                         "is set); use -g to generate without one\n");
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string directory = programDirectory(argv[0]);
    // This switch and --doctor stand first on the line, whereas --build and --render follow the
    // project's name.
    if (!args.empty() && args[0] == "--import-rcp")
        return quillane::RunImportCommand({args.begin() + 1, args.end()}, directory);
    if (!args.empty() && args[0] == "--doctor")
        return args.size() <= 2
                   ? quillane::RunDoctorCommand(directory, args.size() == 2 ? args[1] : "",
                                                std::cout)
                   : usageError("usage: quillane --doctor [Project.ppp]", quillane::DoctorNotRun);
    if (args.size() >= 2 && (args[1] == "--build" || args[1] == "--render"))
        return runScriptCommand(args, directory);
    const std::string argument1 = args.size() > 0 ? args[0] : "";
    const std::string argument2 = args.size() > 1 ? args[1] : "";
    // With a display, -? is not handled here but passed on to the session.
    if (argument2 == "-g" || !quillane::ui::HasDisplay())
        return runWithoutWindows(argument1, argument2, directory);
    // Must exist before any window is created, and being declared before the session it is also
    // destroyed after it.
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillane");
    quillane::ui::ApplicationSession session(QString::fromLocal8Bit(directory), argument1,
                                             argument2);
    session.show();
    // For measuring start-up: leave once the first frames are painted and start-up ran.
    if (qEnvironmentVariableIsSet("QUILLANE_QUIT_AFTER_START"))
        QTimer::singleShot(0, &app, [] { QTimer::singleShot(0, &QApplication::quit); });
    return QApplication::exec();
}
