#pragma once

#include "core/project/ObjectRef.h"
#include "core/rcpgen/GeneratorOptions.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillane {

class ProjectTree;
struct Project;

// Two objects that share an ID where Palm OS wants it unique (resources of one type, the
// controls of a form, the items of a menu bar, custom fonts), or a name the ID header would
// define twice. PilRC and the compiler let most of these pass; the program then fails on
// the device.
struct DuplicateId {
    // Names both objects, the later one first.
    std::string message;
    // The later of the two, where the clash was made.
    ObjectRef object;
};

// Every clash in the objects the generator writes in the given PilRC mode, in the order of
// the header. Values that are not numbers are left to the generator, which reports them.
std::vector<DuplicateId> FindDuplicateIds(const ProjectTree& tree, const GeneratorOptions& options);

// A clash as a line of the error list, "Hello.ppp: warning: " and the message, with the
// object it leads to.
struct DuplicateIdWarning {
    std::string line;
    ObjectRef object;
};

// Every clash of the project, for the build, -g and --doctor.
std::vector<DuplicateIdWarning> DuplicateIdWarnings(const Project& project,
                                                    const GeneratorOptions& options);

} // namespace quillane
