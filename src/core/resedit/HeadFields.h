#pragma once

#include "core/project/Project.h"
#include "core/project/TransparencyText.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace quillane {

// The children of the Program node, by index.
enum ProgramChild : std::size_t {
    ProgramNextAutoId = 0,
    ProgramIconId = 1,
    ProgramIconName = 2,
    ProgramVersionId = 3,
    ProgramVersionName = 4,
    ProgramApplicationId = 5,
    ProgramCreatorId = 6,
    ProgramLargeIcons = 7,
    ProgramSmallIcons = 8,
    ProgramTrapId = 9,
    ProgramTrap = 10,
    ProgramTrapEnabled = 11,
    ProgramFormatFlag = 12,
    ProgramLauncherId = 13,
    ProgramLauncherName = 14,
    ProgramChildTotal = 15,
};

// The two icon lists and the four pictures of each, in their list order.
enum IconSize : int { LargeIcon = 0, SmallIcon = 1 };
inline constexpr std::size_t IconSizeCount = 2;
inline constexpr std::size_t IconDepthCount = 4;
inline constexpr std::size_t IconTransparencyDepth = 2; // gray 16 carries the transparency
inline constexpr std::size_t IconColourTableDepth = 3;  // colour carries the colour table flag

struct IconFields {
    std::array<std::string, IconDepthCount> paths;
    std::string transparency{NoTransparencyText};
    bool colourTable = false;

    bool operator==(const IconFields&) const = default;
};

// The edit fields of the header window, each showing one Program child.
enum class HeadText : std::size_t {
    IconId,
    IconName,
    VersionId,
    VersionName,
    ApplicationId,
    CreatorId,
    LauncherId,
    LauncherName,
    TrapId,
    Trap,
};
inline constexpr std::size_t HeadTextCount = 10;

// What the header window shows and edits, apart from the labels.
struct HeadFields {
    std::array<std::string, HeadTextCount> texts;
    std::array<IconFields, IconSizeCount> icons;
    bool trapEnabled = false;

    std::string& text(HeadText which) { return texts[static_cast<std::size_t>(which)]; }
    const std::string& text(HeadText which) const { return texts[static_cast<std::size_t>(which)]; }
    IconFields& icon(IconSize size) { return icons[static_cast<std::size_t>(size)]; }
    const IconFields& icon(IconSize size) const { return icons[static_cast<std::size_t>(size)]; }

    bool operator==(const HeadFields&) const = default;
};

// The fields filled from the node, and what could not be read from it: each entry names a
// child that is missing or is not what its place holds. A missing child shows the value a
// new project gives it where that is fixed, otherwise an empty text.
struct HeadReading {
    HeadFields fields;
    std::vector<std::string> problems;
};

HeadReading ReadHeadFields(const ProjectNode& program);

// The one message that names every problem of a reading; empty when there is none.
std::string UnreadableHeadMessage(const std::vector<std::string>& problems);

struct HeadWriteOptions {
    // Chosen pictures inside it are stored by their project names.
    std::string projectDirectory;
    // "Save bitmap resource name as full path name"; off stores only the file name of a
    // picture outside the project folder.
    bool fullPicturePath = true;
};

// OK: writes into the node each field that the user changed since `opened`, as the node
// stores it (blanks around IDs, names and paths removed, the launcher category ID as a
// number, flags as "1" or "0"), where that differs from the child. Missing children that a
// written one needs are added with the values `opened` showed. When anything was written,
// both change flags are set. Whether anything was written.
bool WriteHeadFields(Project& project, ProjectNode& program, const HeadFields& opened,
                     const HeadFields& edited, const HeadWriteOptions& options);

} // namespace quillane
