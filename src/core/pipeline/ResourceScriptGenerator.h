#pragma once

#include "core/pipeline/BuildHost.h"
#include "core/project/Project.h"
#include "core/rcpgen/Clock.h"
#include "core/rcpgen/GeneratorOptions.h"
#include "core/shell/Settings.h"

namespace quillane {

// The generator's options as the settings give them.
GeneratorOptions GeneratorOptionsFrom(const Settings& settings);

// The build's generation step done by the resource script generator of the project.
class ResourceScriptGenerator : public ScriptGenerator {
public:
    ResourceScriptGenerator(Project& project, const Settings& settings, const Clock& clock)
        : project_(project), settings_(settings), clock_(clock) {}

    std::vector<std::string> progressLines(bool writeHeader) const override;
    std::optional<ScriptLineMap> generate(const std::string& scriptPath,
                                          const std::string& headerPath, bool writeHeader) override;
    bool holdsGenerated(const std::string& path, bool header) const override;

private:
    Project& project_;
    const Settings& settings_;
    const Clock& clock_;
};

} // namespace quillane
