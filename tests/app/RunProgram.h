#pragma once

#include <string>
#include <vector>

namespace quillane::test {

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program with no display in its environment, as on a headless machine.
ProgramResult RunWithoutDisplay(const std::string& program, const std::vector<std::string>& args,
                                const std::string& workingDirectory = {});

} // namespace quillane::test
