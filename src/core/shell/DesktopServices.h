#pragma once

#include "core/shell/ExternalTools.h"

#include <string>

namespace quillane {

// Starting programs and opening documents with their default action; the window layer
// implements it, tests record the calls.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    virtual bool startProgram(const ProgramLaunch& launch) = 0;
    virtual bool openDocument(const std::string& path) = 0;
    virtual bool openUrl(const std::string& url) = 0;
};

} // namespace quillane
