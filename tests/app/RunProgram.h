#pragma once

#include <string>
#include <vector>

namespace quillane::test {

struct ProgramResult {
    int exitCode = -1; // -1 also when the program was killed for taking too long
    bool timedOut = false;
    std::string out;
    std::string err;
};

// Runs the program with no display in its environment, as on a headless machine.
ProgramResult RunWithoutDisplay(const std::string& program, const std::vector<std::string>& args,
                                const std::string& workingDirectory = {});

// Runs the program where windows could open (an offscreen display), killing it when it has
// not ended after `timeoutSeconds`: a program that waits for a person never ends by itself.
ProgramResult RunWithDisplay(const std::string& program, const std::vector<std::string>& args,
                             const std::string& workingDirectory, int timeoutSeconds);

} // namespace quillane::test
