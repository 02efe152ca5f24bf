#include "core/project/CommandLine.h"

#include <filesystem>

namespace quillane {

namespace fs = std::filesystem;

StartupPlan PlanStartup(const std::string& argument1, const std::string& argument2,
                        const std::string& lastProject) {
    StartupPlan plan;
    const std::string file = argument1.empty() ? lastProject : argument1;
    std::error_code error;
    // A folder the user named is opened so that the reader says why it is no project; a
    // last project that became a folder is passed over.
    const bool passedOver = argument1.empty() && fs::is_directory(file, error);
    if (!file.empty() && fs::exists(file, error) && !passedOver) {
        const fs::path full = fs::absolute(file, error);
        plan.projectPath = error ? file : full.lexically_normal().string();
    }
    plan.showUsage = argument1 == "-?" || argument2 == "-?";
    plan.storeWindowPosition = argument2.empty();
    return plan;
}

} // namespace quillane
