#pragma once

#include <string>

namespace quillane {

// Exit codes of the render command.
enum RenderExit : int {
    RenderDone = 0,
    // Nothing was written: bad arguments, an unreadable project, no such form, no fonts,
    // or a picture file that could not be written.
    RenderFailed = 1,
    // The picture was written, but some element could not be drawn as stored (each one is
    // named on standard error).
    RenderIncomplete = 2,
};

// `quillane Project.ppp --render Name out.png [--zoom N]`: draws the form, menu, string,
// alert or category of that name as its designer shows it, without a display, and writes it as a
// PNG file. Messages go to standard error; the result is a RenderExit. The settings and the fonts
// are looked for where the program is, `programDirectory`.
int RunRenderCommand(const std::string& projectPath, const std::string& resourceName,
                     const std::string& pngPath, int zoom, const std::string& programDirectory);

} // namespace quillane
