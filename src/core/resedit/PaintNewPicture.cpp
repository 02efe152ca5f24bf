/*
 * Makes blank pictures, builds the file names they are saved under, writes them to disk and enters
 * them in the icon or bitmap editor. The steps are separate calls: a name goes through the path
 * function to the writer, and the path written is then handed to the editor, which receives it in
 * the form the project stores. Only the writer touches the disk.
 */
#include "core/resedit/PaintNewPicture.h"

#include "core/project/ProjectPaths.h"
#include "core/resedit/BitmapEditor.h"

#include <algorithm>
#include <filesystem>

namespace quillane {

namespace fs = std::filesystem;

namespace {

// Letters, digits and the few marks every file system takes; anything else (a separator, a
// dot that could make "..", a blank) would put the file elsewhere or confuse the tools.
std::string FileNamePart(const std::string& name) {
    // Works byte by byte, so "My App" becomes "My_App" and a character of several bytes becomes
    // several underscores. Different names can therefore end up the same.
    std::string part = name;
    for (char& c : part) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain)
            c = '_';
    }
    return part.empty() ? std::string("Bitmap") : part;
}

} // namespace

// The icon kinds ignore `width` and `height`; a form bitmap left at the default 0 x 0 comes out as
// 1 x 1.
PaintPicture NewPicture(NewPictureKind kind, PaintDepth depth, int width, int height) {
    switch (kind) {
    case NewPictureKind::LargeIcon:
        return PaintPicture(LargeIconWidth, LargeIconHeight, depth);
    case NewPictureKind::SmallIcon:
        return PaintPicture(SmallIconWidth, SmallIconHeight, depth);
    case NewPictureKind::FormBitmap:
        break;
    }
    return PaintPicture(std::clamp(width, 1, MaxFormBitmapSide),
                        std::clamp(height, 1, MaxFormBitmapSide), depth);
}

IconFiles NewIconFileNames(const std::string& projectName, IconSize size) {
    return IconFileNames(FileNamePart(projectName), size == LargeIcon ? "" : "Small");
}

IconFiles NewBitmapFileNames(const std::string& objectIdentifier) {
    const std::string name = FileNamePart(objectIdentifier);
    // back() needs a non-empty string, which FileNamePart ensures by turning an empty name into
    // "Bitmap".
    const bool endsInDigit = name.back() >= '0' && name.back() <= '9';
    return IconFileNames(name, endsInDigit ? "_" : "");
}

std::string NewPicturePath(const Project& project, const std::string& fileName) {
    return (fs::path(project.directory) / fileName).string();
}

PictureSaving CreatePictureFile(PictureFile& file, const std::string& path,
                                const PaintPicture& picture) {
    std::error_code error;
    // The link itself is examined, not its target, so a symbolic link pointing nowhere still
    // counts as an existing file.
    if (fs::exists(fs::symlink_status(path, error)))
        return {false, "a file of that name already exists"};
    // Saving goes through a separate description, so the caller's `file` keeps its old contents
    // unless the write succeeds.
    PictureFile created{path, std::nullopt, {}};
    PictureSaving saving = SavePictureFile(created, picture);
    if (saving.written)
        file = std::move(created);
    return saving;
}

void EnterIconPicture(HeadEditor& head, IconSize size, std::size_t depth, const Project& project,
                      const std::string& path) {
    head.choosePicture(size, depth, ProjectFileName(project.directory, path));
}

void EnterBitmapPicture(BitmapEditor& bitmap, std::size_t depth, const Project& project,
                        const std::string& path) {
    bitmap.setPicture(depth, ProjectFileName(project.directory, path));
}

} // namespace quillane
