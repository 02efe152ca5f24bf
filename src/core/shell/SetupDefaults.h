#pragma once

#include "core/shell/Settings.h"

namespace quillane {

// The "&Default" buttons of the Environment Options pages.
enum class DefaultButton { Pilrc, Gcc, ObjRes, BuildPrc, Pipe };

// Sets the values the button restores and leaves every other one as it is. These are not
// all the fresh-start defaults: the gcc button leaves Pass 2 empty where a fresh settings
// file has "-O1".
void ApplyDefaultButton(DefaultButton button, Settings& settings);

} // namespace quillane
