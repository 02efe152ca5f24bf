/*
 * Holds one FontColours for the whole program, created with its defaults on first use and
 * overwritten in place by SetFontColours.
 */
#include "core/designer/FontColours.h"

namespace quillane {

namespace {
FontColours& Installed() {
    static FontColours colours;
    return colours;
}
} // namespace

void SetFontColours(const FontColours& colours) {
    Installed() = colours;
}

const FontColours& CurrentFontColours() {
    return Installed();
}

} // namespace quillane
