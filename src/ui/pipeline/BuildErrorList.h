#pragma once

#include "core/pipeline/ErrorEntries.h"

#include <functional>
#include <string>

namespace quillane::ui {

// The error entries of the last build, kept until the editor's error panel shows them.
// Jumping to an entry needs the editor: until one is given, no entry leads anywhere.
class BuildErrorList : public ErrorView {
public:
    using LineOpener = std::function<bool(const std::string& path, int line)>;

    explicit BuildErrorList(std::function<std::string()> projectDirectory)
        : projectDirectory_(std::move(projectDirectory)) {}

    void setLineOpener(LineOpener opener) { opener_ = std::move(opener); }
    // Told whenever the list changes.
    void setChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

    const ErrorList& list() const { return list_; }

    void clearErrors() override;
    void showErrors(const ErrorList& list) override;
    bool gotoError(std::size_t index) override;

private:
    void changed() const;

    std::function<std::string()> projectDirectory_;
    LineOpener opener_;
    std::function<void()> listener_;
    ErrorList list_;
};

} // namespace quillane::ui
