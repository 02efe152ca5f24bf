#pragma once

#include "ui/shell/SetupPage.h"

class QWidget;

namespace quillane::ui {

// The desktop's file, directory, font and colour dialogs for the options pages.
SetupDialogs PlatformSetupDialogs(QWidget* parent);

} // namespace quillane::ui
