#pragma once

#include "support/TempDir.h"

#include <filesystem>
#include <string>

namespace quillane::test {

// Writes an executable shell script.
inline void WriteScript(const std::filesystem::path& file, const std::string& body) {
    std::filesystem::create_directories(file.parent_path());
    WriteFile(file, "#!/bin/sh\n" + body);
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

// PilRC started without a script shows its banner and its usage, and fails.
inline void WriteStandInPilrc(const std::filesystem::path& directory,
                              const std::string& banner = "PilRC v3.2") {
    WriteScript(directory / "pilrc", "echo '" + banner +
                                         "'\necho\necho 'usage: pilrc [-L LANGUAGE] [-I INCLUDE "
                                         "PATH] ... file.rcp [output path]'\nexit 1\n");
}

inline std::string Substituted(std::string text, const std::string& name,
                               const std::string& value) {
    for (std::size_t at = text.find(name); at != std::string::npos;
         at = text.find(name, at + value.size()))
        text.replace(at, name.size(), value);
    return text;
}

// A GCC driver: "--version" prints the bare version, as gcc 2.95 does; "-E -v" on a source
// prints the include search of cpp as gcc 2.95 does, the Palm OS SDK directory first, as the
// specs that palmdev-prep writes put it there.
inline void WriteStandInGcc(const std::filesystem::path& file, const std::string& version,
                            const std::filesystem::path& sdkInclude) {
    const std::string script = R"(case "$1" in
--version) echo '@VERSION@'; exit 0 ;;
-E)
    echo 'Reading specs from /usr/lib/gcc-lib/m68k-palmos/@VERSION@/specs'
    echo 'gcc version @VERSION@'
    echo ' /usr/lib/gcc-lib/m68k-palmos/@VERSION@/cpp0 -lang-c -v -isystem @SDK@ probe.c'
    echo '#include "..." search starts here:'
    echo '#include <...> search starts here:'
    echo ' @SDK@'
    echo ' /usr/lib/gcc-lib/m68k-palmos/@VERSION@/include'
    echo 'End of search list.'
    echo 'The following default directories have been omitted from the search path:'
    echo ' /usr/include'
    echo 'End of omitted list.'
    exit 0 ;;
esac
echo "$(basename "$0"): no input files"
exit 1
)";
    WriteScript(
        file, Substituted(Substituted(script, "@VERSION@", version), "@SDK@", sdkInclude.string()));
}

// A tool of prc-tools 2.x, which answers "--version" with its name and version.
inline void WriteStandInPrcTool(const std::filesystem::path& file,
                                const std::string& version = "2.3") {
    WriteScript(file, "if [ \"$1\" = --version ]; then\n    echo \"$(basename \"$0\") " + version +
                          "\"\n    exit 0\nfi\n"
                          "echo \"$(basename \"$0\"): no input files\"\nexit 1\n");
}

// A tool of prc-tools 0.5.0, which knows no options and answers with its usage.
inline void WriteStandInOldTool(const std::filesystem::path& file) {
    WriteScript(file, "echo \"usage: $(basename \"$0\") [-l] file...\"\nexit 1\n");
}

enum class StandInChain { PrcTools22, PrcTools20, PrcTools050 };

// pilrc, build-prc and one prc-tools version's compiler, obj-res and multigen in one
// directory; `sdkInclude` is where the compiler says it looks for headers first.
inline void WriteStandInChain(const std::filesystem::path& directory, StandInChain chain,
                              const std::filesystem::path& sdkInclude = "/opt/palmdev/none") {
    WriteStandInPilrc(directory);
    switch (chain) {
    case StandInChain::PrcTools22:
    case StandInChain::PrcTools20:
        WriteStandInPrcTool(directory / "build-prc");
        WriteStandInGcc(directory / "m68k-palmos-gcc", "2.95.3-kgpd", sdkInclude);
        WriteStandInPrcTool(directory / "m68k-palmos-obj-res");
        WriteStandInPrcTool(
            directory / (chain == StandInChain::PrcTools22 ? "m68k-palmos-multigen" : "multigen"),
            chain == StandInChain::PrcTools22 ? "2.3" : "2.0");
        break;
    case StandInChain::PrcTools050:
        WriteStandInGcc(directory / "m68k-palmos-coff-gcc", "2.7.2.2", sdkInclude);
        WriteStandInOldTool(directory / "m68k-palmos-coff-obj-res");
        WriteStandInOldTool(directory / "build-prc");
        break;
    }
}

} // namespace quillane::test
