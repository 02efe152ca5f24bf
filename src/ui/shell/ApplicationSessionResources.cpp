// The resource windows the project tree opens, by section.
#include "ui/shell/ApplicationSession.h"

namespace quillane::ui {

void ApplicationSession::registerResourceWindows() {}

} // namespace quillane::ui
