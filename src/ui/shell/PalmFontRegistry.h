#pragma once

#include <QString>
#include <vector>

namespace quillane::ui {

// The Palm screen font files of the start-up. The designers read the Palm glyphs from
// these files themselves; a file the desktop's font system understands is registered with
// it too for this process, and released again when the registry goes.
class PalmFontRegistry {
public:
    // Each file that cannot be opened is reported in the plain message box.
    explicit PalmFontRegistry(const QString& fontDirectory);
    ~PalmFontRegistry();
    PalmFontRegistry(const PalmFontRegistry&) = delete;
    PalmFontRegistry& operator=(const PalmFontRegistry&) = delete;

    int openedCount() const { return opened_; }
    int registeredCount() const { return static_cast<int>(ids_.size()); }

private:
    int opened_ = 0;
    std::vector<int> ids_;
};

} // namespace quillane::ui
