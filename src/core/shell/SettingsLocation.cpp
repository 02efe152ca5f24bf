/*
 * Chooses where the settings file lives and gets it ready at start. LocateSettingsFile gathers the
 * facts, a real write test and two environment variables, and ChooseSettingsPath decides from them
 * without touching the disk. PrepareSettingsFile then works on the path its IniFile already holds,
 * so the location must be settled first.
 */
#include "core/shell/SettingsLocation.h"

#include "core/shell/ColorSchemes.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace quillane {

namespace fs = std::filesystem;

namespace {
std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

fs::path ChooseSettingsPath(const SettingsLocationInput& input) {
    if (input.executableDirectoryWritable)
        return input.executableDirectory / SettingsFileName;
    fs::path configHome;
    // A relative value counts as unset: "conf" with a home of "/home/u" gives
    // /home/u/.config/quillane/quillane.ini.
    if (fs::path(input.xdgConfigHome).is_absolute())
        configHome = input.xdgConfigHome;
    else if (fs::path(input.home).is_absolute())
        configHome = fs::path(input.home) / ".config";
    else
        return input.executableDirectory / SettingsFileName;
    return configHome / "quillane" / SettingsFileName;
}

bool IsDirectoryWritable(const fs::path& directory) {
    std::error_code error;
    if (!fs::is_directory(directory, error))
        return false;
    // Only creating a file answers for every kind of permission and mount.
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path probe = directory / (".quillane-probe-" + std::to_string(attempt));
        if (fs::exists(probe, error))
            continue;
        // The x flag makes the open fail if the name has appeared since the test above, so an
        // existing file is never truncated.
        std::FILE* file = std::fopen(probe.string().c_str(), "wbx");
        if (!file)
            return false;
        std::fclose(file);
        fs::remove(probe, error);
        return true;
    }
    return false;
}

fs::path LocateSettingsFile(const fs::path& executableDirectory) {
    return ChooseSettingsPath({executableDirectory, IsDirectoryWritable(executableDirectory),
                               environmentValue("XDG_CONFIG_HOME"), environmentValue("HOME")});
}

bool SeedSettingsFile(const fs::path& settingsPath, const fs::path& shippedPath) {
    std::error_code error;
    if (fs::exists(settingsPath, error))
        return true;
    if (!fs::exists(shippedPath, error))
        return false;
    // The result is false even if the copy fails, because it tells only whether the file was there
    // before.
    fs::create_directories(settingsPath.parent_path(), error);
    fs::copy_file(shippedPath, settingsPath, error);
    return false;
}

bool PrepareSettingsFile(IniFile& settings, const fs::path& dataDirectory) {
    // Seeding must come first: once the colour sections had created the file, the shipped copy
    // would no longer be taken.
    const bool existed = SeedSettingsFile(settings.path(), dataDirectory / SettingsFileName);
    settings.reportFailure(EnsurePredefinedColorSections(settings));
    settings.reportFailure(EnsureEditorColors(settings));
    return existed;
}

} // namespace quillane
