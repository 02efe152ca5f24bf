/*
 * Adds a form element as a record node with its default lines as bracketed children, then flags
 * the project's IDs as changed because the counter moved.
 */
#include "core/project/NewControl.h"

#include "core/project/ControlRecord.h"
#include "core/project/TextHelpers.h"

namespace quillane {

ProjectNode& NewControlRecord(Project& project, ProjectNode& form, int kind) {
    ProjectNode& record = form.addChild(NewControlRecordText(kind, project.takeAutoId()));
    for (const std::string& line : NewControlChildLines(kind))
        record.addChild(AddBrackets(line));
    project.markIdsChanged();
    return record;
}

} // namespace quillane
