/*
 * Judges from environment variables alone, without trying to connect.
 */
#include "ui/shell/Display.h"

#include <cstdlib>

namespace quillane::ui {

namespace {
bool isSet(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return value && *value;
}
} // namespace

bool HasDisplay() {
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
}

} // namespace quillane::ui
