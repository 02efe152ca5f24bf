#pragma once

#include "core/designer/FormRender.h"
#include "core/project/Project.h"

namespace quillane {

// What `--render NAME` draws: the form, menu, string (in its Tips dialog), alert or category
// named `request.formName` (looked for in that order), as its designer shows it when it opens.
// `problems` names what of it could not be read as stored; nothing drawn says why.
FormRendering RenderResource(const Project& project, const FormRenderRequest& request);

} // namespace quillane
