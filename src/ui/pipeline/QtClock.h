#pragma once

#include "core/rcpgen/Clock.h"

namespace quillane::ui {

// The date and time stamped into generated files, in the user's locale.
class QtClock : public Clock {
public:
    DateTimeText now() const override;
};

} // namespace quillane::ui
