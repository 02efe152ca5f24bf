#pragma once

#include "core/shell/IniFile.h"
#include "core/shell/WindowLayout.h"

#include <string>
#include <string_view>

namespace quillane {

// Sections of the window positions, one per window.
inline constexpr const char* MainPositionSection = "MainPosition";
inline constexpr const char* ProjectPositionSection = "ProjectPosition";
inline constexpr const char* OutputPositionSection = "OutputPosition";
inline constexpr const char* CodePositionSection = "CodePosition";
inline constexpr const char* BitmapPositionSection = "BitmapPosition";
inline constexpr const char* FontPositionSection = "FontPosition";
inline constexpr const char* FormPositionSection = "FormPosition";
inline constexpr const char* MenuPositionSection = "MenuPosition";
inline constexpr const char* AlertPositionSection = "AlertPosition";
inline constexpr const char* TemplatePositionSection = "TemplatePosition";
inline constexpr const char* CategoryPositionSection = "CategoryPosition";
inline constexpr const char* StringPositionSection = "StringPosition";

struct WindowOrigin {
    int left = 0;
    int top = 0;

    bool operator==(const WindowOrigin&) const = default;
};

// Left, Top, Width, Height and State (defaults 0, 0, 300, 300, normal); a State that is
// none of the three reads as normal.
WindowPlacement LoadPosition(const IniFile& file, std::string_view section);
// Left, Top, Width and Height only when the window is normal (a minimised or maximised
// window would store its icon or full-screen size); State always.
IniWriteResult SavePosition(IniFile& file, std::string_view section,
                            const WindowPlacement& placement);
// Left and Top only (defaults 0, 0).
WindowOrigin LoadOrigin(const IniFile& file, std::string_view section);

// The category and string windows keep their bounds without a state: read with the
// defaults 0, 0, 100, 100, written always and without State.
bool KeepsBoundsOnly(std::string_view section);
WindowPlacement LoadBounds(const IniFile& file, std::string_view section);
IniWriteResult SaveBounds(IniFile& file, std::string_view section,
                          const WindowPlacement& placement);

// The position sections of the settings file for the windows that save as they close, each
// in the keys its window keeps; a failed write is reported once.
class IniWindowPositionStore : public WindowPositionStore {
public:
    explicit IniWindowPositionStore(IniFile& file) : file_(file) {}
    WindowPlacement load(const std::string& section) override;
    void save(const std::string& section, const WindowPlacement& placement) override;

private:
    IniFile& file_;
};

} // namespace quillane
