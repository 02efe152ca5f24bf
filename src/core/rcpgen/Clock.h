#pragma once

#include <string>

namespace quillane {

// The current date and time as the user's locale writes them (short date, long time).
struct DateTimeText {
    std::string date;
    std::string time;
};

// The platform's clock, so that generated files can be compared in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTimeText now() const = 0;
};

} // namespace quillane
