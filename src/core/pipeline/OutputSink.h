#pragma once

#include <string>
#include <vector>

namespace quillane {

// The Output window's line list: the runner appends to it, the error parser reads it.
class OutputSink {
public:
    virtual ~OutputSink() = default;
    virtual void appendLine(const std::string& line) = 0;
    // A warning of the system's own, listed like a tool's message; where no window shows
    // the lines, it is for the user's eyes rather than the build's output.
    virtual void appendWarning(const std::string& line) = 0;
    virtual void clear() = 0;
    // Every line as it stands now, including what the user typed.
    virtual std::vector<std::string> lines() const = 0;
};

// Lets the user interface handle pending events while a long operation waits.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void processEvents() = 0;
};

} // namespace quillane
