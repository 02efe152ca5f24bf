#include "core/pipeline/ResourceScriptGenerator.h"

#include "core/rcpgen/GenerateResources.h"
#include "core/shell/Messages.h"

namespace quillane {

std::vector<std::string> ResourceScriptGenerator::progressLines(bool writeHeader) const {
    return GenerationProgressLines(writeHeader);
}

bool ResourceScriptGenerator::generate(const std::string& scriptPath, const std::string& headerPath,
                                       bool writeHeader) {
    GeneratorOptions options;
    options.pilrc2x = settings_.compiler.pilrc2x;
    GenerationResult generated =
        GenerateResources(project_, options, clock_, scriptPath, headerPath, writeHeader);
    if (!generated.ok())
        ReportMessage(MessageError, generated.error);
    return generated.ok();
}

bool ResourceScriptGenerator::holdsGenerated(const std::string& path, bool header) const {
    return HoldsGeneratedFrame(path, header ? GeneratedFile::Header : GeneratedFile::Script);
}

} // namespace quillane
