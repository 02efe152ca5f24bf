#pragma once

#include "core/pipeline/ToolCommand.h"
#include "core/shell/Associations.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillane {

// The text before the last "."; empty without one.
std::string ExternBase(std::string_view fileText);

// The first entry for the file's extension (AssociationExtension) that has a command;
// entries without one are passed over.
const Association* FindCommandAssociation(const AssociationTable& table, std::string_view fileText);

// The command for one extern file: "@" becomes the file's base in quotation marks that
// close at the very end of the line. Nothing for a command without "@" or without a
// program. The base is one literal piece of its word, so quotes or blanks in a file name
// never add arguments.
std::optional<ToolCommand> ExternCommand(const std::string& command, std::string_view fileText);

// The file to show in the source editor when an extern node is opened, if its kind is
// marked editable.
std::optional<std::string> ExternEditorPath(const AssociationTable& table,
                                            std::string_view fileText,
                                            const std::string& projectDirectory);

bool IsMakefileNode(std::string_view fileText);

} // namespace quillane
