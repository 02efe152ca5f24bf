/*
 * Traces an entry of the error list back to the project object behind it. Warnings are compared by
 * their whole text first; any other entry is resolved to a file and line, which is looked up in
 * the map stored by setScript.
 */
#include "core/pipeline/EntryObjects.h"

#include "core/pipeline/ErrorEntries.h"
#include "core/shell/WholeFiles.h"

#include <filesystem>
#include <system_error>

namespace quillane {

namespace {

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    // Compares the files on disk, not the spelling of the paths; a path that cannot be examined
    // gives false.
    return std::filesystem::equivalent(a, b, error);
}

} // namespace

void EntryObjects::setScript(std::string path, ScriptLineMap map) {
    scriptPath_ = std::move(path);
    scriptMap_ = std::move(map);
}

std::optional<ObjectRef> EntryObjects::objectOf(std::string_view entry,
                                                const std::string& projectDirectory) const {
    for (const auto& [line, object] : warnings_)
        if (line == entry)
            return object;
    if (scriptMap_.empty())
        return std::nullopt;
    const ResolvedEntry resolved = ResolveErrorEntry(entry, projectDirectory);
    if (!IsNavigable(resolved) || !sameFile(resolved.file, scriptPath_))
        return std::nullopt;
    // The script is read again at each call, because after an edit its line numbers may belong to
    // other objects.
    const std::optional<std::string> script = ReadWholeFile(scriptPath_);
    if (!script || !scriptMap_.describes(*script))
        return std::nullopt;
    return scriptMap_.objectAt(static_cast<std::size_t>(resolved.line));
}

} // namespace quillane
