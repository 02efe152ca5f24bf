#pragma once

#include "core/designer/BitmapFiles.h"
#include "core/designer/Control.h"
#include "core/project/ProjectTree.h"

#include <array>
#include <string>
#include <vector>

namespace quillane {

// The children of a bitmap node, in order.
enum BitmapChild : std::size_t {
    BitmapIdChild = 0,
    BitmapCompressionChild = 1,
    BitmapPicturesChild = 2,
    BitmapTypeChild = 3,
    BitmapChildCount = 4,
};

inline constexpr std::size_t BitmapDepthCount = 4;

// One bitmap's values as its editor works with them.
struct BitmapValues {
    std::string name;
    int id = 0;
    int compression = 0;
    // Black and white, gray 4, gray 16, colour.
    std::array<std::string, BitmapDepthCount> pictures;
    // The gray 16 picture's child.
    std::string transparency = "(None)";
    // The colour picture's child.
    bool colorTable = false;
    int pictureType = DepthBlackWhite;

    friend bool operator==(const BitmapValues&, const BitmapValues&) = default;
};

struct BitmapReading {
    // What could not be read holds the value of a new bitmap (ID 0).
    BitmapValues values;
    // One line per part that is missing or not what a bitmap keeps there, naming it. A node
    // of three children is an older project's and misses nothing: its type is black and white.
    std::vector<std::string> problems;
};

BitmapReading ReadBitmap(const ProjectNode& bitmap);

// The property holder of element kind 104 and back. Names and file names come back without
// surrounding blanks; a name that trims to nothing keeps `fallbackName`.
CONTROL BitmapHolder(const BitmapValues& values);
BitmapValues BitmapValuesOf(const CONTROL& holder, const std::string& fallbackName);

struct BitmapWrite {
    bool changed = false;
    // The name or the ID changed: the ID header is stale.
    bool idsChanged = false;
};

// Writes into the node only the values of `now` that differ from `before` (what the node was
// read as, or last written), so that a value the user did not touch stays as it is stored,
// even when it could not be read. Missing children up to a written one are added with the
// values of `now`.
BitmapWrite WriteBitmap(ProjectNode& bitmap, const BitmapValues& now, const BitmapValues& before);

} // namespace quillane
