#pragma once

#include "core/designer/BitmapFiles.h"
#include "core/designer/DisplayColors.h"
#include "core/resedit/HeadFields.h"
#include "core/resedit/IconPreview.h"

#include <array>
#include <optional>
#include <string>

namespace quillane {

// The application header window's state: the fields copied from the Program node, the
// pictures of the eight icon previews, and OK, which writes back what the user changed.
// Nothing reaches the node before OK.
class HeadEditor {
public:
    // Reads the node, names what it could not read in one message, loads the previews.
    HeadEditor(Project& project, ProjectNode& program, PictureLoader* pictures,
               const PaintDisplay& display);

    const HeadFields& fields() const { return fields_; }
    // The labels: the counter the next new resource takes, the project's name and path.
    std::string nextAutoId() const { return std::to_string(project_.nextAutoId); }
    const std::string& projectName() const { return project_.name; }
    const std::string& projectPath() const { return project_.path; }

    void setText(HeadText which, std::string text);
    // A path typed into a picture edit: the previews reload.
    void setPicturePath(IconSize size, std::size_t depth, std::string path);
    // The user is done with a typed path: warns once when it differs from the opened one and
    // its picture has a size the launcher does not show.
    void finishPicturePath(IconSize size, std::size_t depth);
    // A file chosen with "...": its path goes into the edit, the previews reload, and a
    // picture of an unusual size is warned about.
    void choosePicture(IconSize size, std::size_t depth, const std::string& path);
    // The picker's result, shown as it is given.
    void setTransparency(IconSize size, std::string text);
    void setColourTable(IconSize size, bool on);
    void setTrapEnabled(bool on);
    bool trapEditsEnabled() const { return fields_.trapEnabled; }

    // The solid colour of the transparency swatch.
    Colour swatch(IconSize size) const;
    // A hint shown beside a creator ID of other than four characters, which Palm OS expects.
    std::optional<std::string> creatorNote() const;

    void setDisplay(const PaintDisplay& display) { display_ = display; }
    const PaintDisplay& display() const { return display_; }
    // The icon as the device shows it, at the display's zoom.
    Canvas preview(IconSize size, std::size_t depth) const;
    // The picture files were written meanwhile: the previews read them again.
    void reloadPictures() { reloadPreviews(); }
    // The picture the preview shows, as loaded; none before a file was loaded for it.
    const Canvas* picture(IconSize size, std::size_t depth) const;

    // OK: writes back the changed fields; whether the project changed.
    bool accept(const HeadWriteOptions& options);

private:
    struct Slot {
        std::optional<Canvas> picture;
        // The path the picture came from, and the last path warned about.
        std::string loadedFrom;
        std::string warnedFor;
    };

    Slot& slot(IconSize size, std::size_t depth);
    const Slot& slot(IconSize size, std::size_t depth) const;
    void reloadPreviews();
    void warnAboutSize(IconSize size, std::size_t depth);

    Project& project_;
    ProjectNode& program_;
    PictureLoader* pictures_;
    PaintDisplay display_;
    HeadFields opened_;
    HeadFields fields_;
    std::array<std::array<Slot, IconDepthCount>, IconSizeCount> slots_;
};

} // namespace quillane
