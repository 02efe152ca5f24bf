#pragma once

#include "core/project/NewProject.h"
#include "core/project/Project.h"
#include "core/resedit/BmpFiles.h"
#include "core/resedit/HeadEditor.h"
#include "core/resedit/PaintPicture.h"

#include <cstddef>
#include <string>

namespace quillane {

class BitmapEditor;

// The pictures the editor makes new: the launcher's large icon and small icon, and a form
// bitmap of the size the user chooses.
enum class NewPictureKind { LargeIcon, SmallIcon, FormBitmap };

inline constexpr int LargeIconWidth = 32;
inline constexpr int LargeIconHeight = 32;
inline constexpr int SmallIconWidth = 15;
inline constexpr int SmallIconHeight = 9;
// A form bitmap is at most the Palm screen.
inline constexpr int MaxFormBitmapSide = 160;

// An all-white picture of the kind's size; a form bitmap takes `width` x `height`, each kept
// within 1 to 160.
PaintPicture NewPicture(NewPictureKind kind, PaintDepth depth, int width = 0, int height = 0);

// The four file names (black and white, gray, gray 16, colour) of new pictures, named as a
// new project names its starter icons: name + infix + "", "4", "16", "256" + ".bmp". Icons
// take the project's name and the infix "" or "Small"; a form bitmap takes its object
// identifier, with the infix "_" when that ends in a digit so that the depth stays apart
// ("Bitmap1005_16.bmp"). Characters a file name should not hold become "_".
IconFiles NewIconFileNames(const std::string& projectName, IconSize size);
IconFiles NewBitmapFileNames(const std::string& objectIdentifier);

// Where a new picture file goes: beside the project file.
std::string NewPicturePath(const Project& project, const std::string& fileName);

// Writes a new picture file; an existing file there is never replaced (the result says
// why). On success `file` describes the new file.
PictureSaving CreatePictureFile(PictureFile& file, const std::string& path,
                                const PaintPicture& picture);

// Enters a picture file, by the name the project stores for a file beside it, into the
// header window's icon field at `depth` (the window writes it at OK), or into the bitmap
// node's picture at `depth` as its window does.
void EnterIconPicture(HeadEditor& head, IconSize size, std::size_t depth, const Project& project,
                      const std::string& path);
void EnterBitmapPicture(BitmapEditor& bitmap, std::size_t depth, const Project& project,
                        const std::string& path);

} // namespace quillane
