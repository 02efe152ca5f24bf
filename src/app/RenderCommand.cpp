/*
 * Draws one named resource of a project into a canvas and saves that as a PNG file. The display
 * settings come first, since they give the font colours, then the fonts, then the project, whose
 * opening may load custom fonts. Problems reach the exit code in two ways: those the rendering
 * returns, and the errors and warnings that a message reporter counts from the start of the
 * command.
 */
#include "app/RenderCommand.h"

#include "app/TerminalSession.h"
#include "core/designer/BuiltInFonts.h"
#include "core/designer/CustomFontTable.h"
#include "core/designer/DisplayFromSettings.h"
#include "core/project/ProjectFile.h"
#include "core/resedit/ResourceRender.h"
#include "core/shell/DesignerDisplay.h"
#include "core/shell/Messages.h"
#include "core/shell/Settings.h"
#include "ui/designer/QtPictureLoader.h"

#include <QImage>
#include <QString>
#include <cstdio>
#include <filesystem>

namespace quillane {

namespace fs = std::filesystem;

namespace {

void Fail(const std::string& text) {
    std::fprintf(stderr, "quillane: %s\n", text.c_str());
}

// Passes every message on to the terminal and remembers whether any was an error or a
// warning, which makes a written picture incomplete.
class CountingReporter : public TerminalMessageReporter {
public:
    // Installs itself as the reporter for the whole process, and the destructor removes it again
    // so that no pointer to a dead local remains. Two of these must not overlap.
    CountingReporter() { SetMessageReporter(this); }
    ~CountingReporter() override { SetMessageReporter(nullptr); }
    int report(int kind, const std::string& text) override {
        // Only the last decimal digit tells the kind, so 42 is treated as 2; the full value is
        // still passed on below.
        const int plainKind = kind % 10;
        troubles += plainKind == MessageError || plainKind == MessageWarning;
        return TerminalMessageReporter::report(kind, text);
    }
    int troubles = 0;
};

bool SavePng(const Canvas& canvas, const std::string& path) {
    // The canvas's pixels are 0xFFRRGGBB, which is RGB32; the image only borrows them.
    const QImage image(reinterpret_cast<const uchar*>(canvas.data()), canvas.width(),
                       canvas.height(), canvas.bytesPerLine(), QImage::Format_RGB32);
    // The format is named, so the file is a PNG whatever its name ends in.
    return image.save(QString::fromStdString(path), "PNG");
}

} // namespace

int RunRenderCommand(const std::string& projectPath, const std::string& resourceName,
                     const std::string& pngPath, int zoom, const std::string& programDirectory) {
    // The arguments are checked before the session is built, so a wrong one leaves the settings
    // file alone.
    if (zoom < DesignerDisplay::MinZoom || zoom > DesignerDisplay::MaxZoom) {
        Fail("the zoom must be 1, 2 or 3, not " + std::to_string(zoom));
        return RenderFailed;
    }
    if (resourceName.empty() || pngPath.empty()) {
        Fail("usage: quillane Project.ppp --render Name out.png [--zoom N]");
        return RenderFailed;
    }
    // Declared before the session and so destroyed after it: messages from opening and closing the
    // project both pass through it.
    CountingReporter messages;
    const fs::path dataDirectory = fs::path(programDirectory) / "data";
    TerminalSession session(programDirectory);
    const PaintDisplay display = PaintDisplayFromSettings(LoadSettings(session.settings()).display);
    // Custom fonts take their colours when they are loaded, so these come first.
    SetFontColours(FontColoursOf(display));

    std::string fontError;
    if (!LoadBuiltInFonts(dataDirectory.string(), &fontError)) {
        Fail("the Palm fonts could not be loaded: " + fontError);
        return RenderFailed;
    }

    // The reference may be taken before the opening, because the session fills this same object.
    Project& project = session.project();
    if (!session.open(projectPath)) {
        Fail("the project \"" + projectPath + "\" could not be opened");
        return RenderFailed;
    }

    ui::QtPictureLoader loader;
    // Must live until the rendering is done, as the request holds only a pointer to the canvas
    // inside. Without the picture that pointer is null.
    const std::optional<Canvas> placeholder =
        loader.load((dataDirectory / PlaceholderPictureFile).string());
    FormRenderRequest request;
    request.formName = resourceName;
    request.zoom = zoom;
    request.display = display;
    request.loader = &loader;
    request.placeholder = placeholder ? &*placeholder : nullptr;
    const FormRendering rendering = RenderResource(project, request);
    // Printed before the result is tested, so the reasons appear above the line saying nothing was
    // drawn.
    for (const std::string& problem : rendering.problems)
        Fail(problem);
    if (!rendering.drawn) {
        Fail("\"" + resourceName + "\" of \"" + projectPath + "\" was not drawn");
        return RenderFailed;
    }
    if (!SavePng(rendering.surface, pngPath)) {
        Fail("the picture file \"" + pngPath + "\" could not be written");
        return RenderFailed;
    }
    // The count includes messages from opening the project, so a warning given there also makes
    // the result RenderIncomplete.
    if (!rendering.problems.empty() || messages.troubles > 0) {
        Fail("\"" + pngPath + "\" was written, but not every element of \"" + resourceName +
             "\" could be drawn");
        return RenderIncomplete;
    }
    return RenderDone;
}

} // namespace quillane
