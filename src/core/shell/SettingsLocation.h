#pragma once

#include "core/shell/IniFile.h"

#include <filesystem>
#include <string>

namespace quillane {

inline constexpr const char* SettingsFileName = "quillane.ini";

// What decides where the settings file lives.
struct SettingsLocationInput {
    std::filesystem::path executableDirectory;
    bool executableDirectoryWritable = false;
    std::string xdgConfigHome; // $XDG_CONFIG_HOME, empty when unset
    std::string home;          // $HOME, empty when unset
};

// Beside the executable when its directory is writable; otherwise
// $XDG_CONFIG_HOME/quillane/quillane.ini ($XDG_CONFIG_HOME only when absolute, else
// ~/.config). Without either it stays beside the executable, where writes will be reported.
std::filesystem::path ChooseSettingsPath(const SettingsLocationInput& input);

// The same for this process: its environment and a real test of the directory.
std::filesystem::path LocateSettingsFile(const std::filesystem::path& executableDirectory);

bool IsDirectoryWritable(const std::filesystem::path& directory);

// When the settings file does not exist yet, starts it as a copy of the file shipped
// beside the program (which holds the editor colour schemes). Returns whether the settings
// file existed before, which decides the first-start window layout.
bool SeedSettingsFile(const std::filesystem::path& settingsPath,
                      const std::filesystem::path& shippedPath);

// What every start does to the settings file, with or without windows: seeds it from the
// data directory's copy and adds the predefined colour sections it lacks; a failed write
// is reported. Returns whether the file existed before.
bool PrepareSettingsFile(IniFile& settings, const std::filesystem::path& dataDirectory);

} // namespace quillane
