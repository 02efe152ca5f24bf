#include "core/shell/Messages.h"
#include "ui/shell/Display.h"

#include <QApplication>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const std::string usage = "{Quillane} command paramaters:\n\nQuillane ProjectFile.ppp "
                              "[-?][-g]\n\n{-?} \t\tThis message.\n{-g} \t\tGenerate resource "
                              "file and resource header.";
    std::string arg1 = argc > 1 ? argv[1] : "";
    std::string arg2 = argc > 2 ? argv[2] : "";
    if (!quillane::ui::HasDisplay()) {
        if (arg1 == "-?" || arg2 == "-?") {
            std::printf("%s\n", quillane::StripMessageMarkup(usage).c_str());
            return 0;
        }
        std::fprintf(stderr, "quillane: the IDE needs a display (no DISPLAY or WAYLAND_DISPLAY "
                             "is set); use -g to generate without one\n");
        return 1;
    }
    QApplication app(argc, argv);
    return 0;
}
