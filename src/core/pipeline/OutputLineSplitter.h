#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quillane {

// Cuts a tool's output into lines as the bytes arrive, in chunks of any size. CR and LF
// both end a line; an LF right after a line break is skipped, so CR LF is one break and
// an empty line made by LF LF does not appear.
class OutputLineSplitter {
public:
    explicit OutputLineSplitter(std::function<void(const std::string&)> emit)
        : emit_(std::move(emit)) {}

    void feed(std::string_view bytes);
    // Shows the last line when the output did not end with a line break.
    void finish();

private:
    std::function<void(const std::string&)> emit_;
    std::string line_;
    bool afterBreak_ = false;
};

} // namespace quillane
