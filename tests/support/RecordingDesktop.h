#pragma once

#include "core/shell/DesktopServices.h"

#include <string>
#include <vector>

namespace quillane::test {

// Records what would be started or opened, as "program:", "document:" or "url:" and the
// target, and answers with `succeeds`.
class RecordingDesktop : public DesktopServices {
public:
    bool startProgram(const ProgramLaunch& launch) override {
        calls.push_back("program:" + launch.program);
        return succeeds;
    }
    bool openDocument(const std::string& path) override {
        calls.push_back("document:" + path);
        return succeeds;
    }
    bool openUrl(const std::string& url) override {
        calls.push_back("url:" + url);
        return succeeds;
    }

    std::vector<std::string> calls;
    bool succeeds = true;
};

} // namespace quillane::test
