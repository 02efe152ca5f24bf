/*
 * Connects the build's generation step to the project's resource generator: it turns the settings
 * into generator options, runs the generator and reports a failure to the user, so that the build
 * only sees a line map or nothing.
 */
#include "core/pipeline/ResourceScriptGenerator.h"

#include "core/rcpgen/GenerateResources.h"
#include "core/shell/Messages.h"

namespace quillane {

GeneratorOptions GeneratorOptionsFrom(const Settings& settings) {
    GeneratorOptions options;
    options.pilrc2x = settings.compiler.pilrc2x;
    return options;
}

std::vector<std::string> ResourceScriptGenerator::progressLines(bool writeHeader) const {
    return GenerationProgressLines(writeHeader);
}

std::optional<ScriptLineMap> ResourceScriptGenerator::generate(const std::string& scriptPath,
                                                               const std::string& headerPath,
                                                               bool writeHeader) {
    // The options are made anew on each call from the referenced settings, so a change of pilrc2x
    // counts from the next generation.
    GenerationResult generated = GenerateResources(project_, GeneratorOptionsFrom(settings_),
                                                   clock_, scriptPath, headerPath, writeHeader);
    if (!generated.ok()) {
        ReportMessage(MessageError, generated.error);
        return std::nullopt;
    }
    return std::move(generated.scriptMap);
}

// The flag picks which of the two generated kinds the file is tested for.
bool ResourceScriptGenerator::holdsGenerated(const std::string& path, bool header) const {
    return HoldsGeneratedFrame(path, header ? GeneratedFile::Header : GeneratedFile::Script);
}

} // namespace quillane
