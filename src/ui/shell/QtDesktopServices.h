#pragma once

#include "core/shell/DesktopServices.h"

namespace quillane::ui {

// Programs start detached with no shell in between, so a configured path is only ever run
// as that program; documents and addresses go to the desktop's default handler.
class QtDesktopServices : public DesktopServices {
public:
    bool startProgram(const ProgramLaunch& launch) override;
    bool openDocument(const std::string& path) override;
    bool openUrl(const std::string& url) override;
};

} // namespace quillane::ui
