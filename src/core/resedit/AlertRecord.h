#pragma once

#include "core/designer/Control.h"
#include "core/project/ProjectTree.h"

#include <string>
#include <vector>

namespace quillane {

// Alert types as the alert node's child 2 stores them.
enum AlertType : int {
    AlertInformation = 0,
    AlertConfirmation = 1,
    AlertWarning = 2,
    AlertError = 3,
};

// The children of an alert node, in order.
enum AlertChild : std::size_t {
    AlertIdChild = 0,
    AlertHelpChild = 1,
    AlertTypeChild = 2,
    AlertTitleChild = 3,
    AlertMessageChild = 4,
    AlertButtonsChild = 5,
    AlertDefaultChild = 6,
    AlertChildCount = 7,
};

// One alert's values as the designer works with them; lines and labels without brackets.
struct AlertValues {
    std::string name;
    int id = 0;
    int helpId = 0;
    int type = AlertInformation;
    std::string title = "Title";
    std::vector<std::string> message = {"Message", "text"};
    std::vector<std::string> buttons = {"OK", "Cancel"};
    int defaultButton = 0;

    friend bool operator==(const AlertValues&, const AlertValues&) = default;
};

struct AlertReading {
    // What could not be read holds the value of a new alert (ID 0).
    AlertValues values;
    // One line per child that is missing or not what an alert keeps there, naming it.
    std::vector<std::string> problems;
};

AlertReading ReadAlert(const ProjectNode& alert);

// The property holder of element kind 103 and back; message and buttons travel as comma text.
CONTROL AlertHolder(const AlertValues& values);
AlertValues AlertValuesOf(const CONTROL& holder);

struct AlertWrite {
    bool changed = false;
    // Child nodes were deleted or added: views of the tree must read it anew.
    bool nodesReplaced = false;
    // The name or the ID changed: the ID header is stale.
    bool idsChanged = false;
};

// Writes into the node only the values of `now` that differ from `before` (what the node
// was read as, or last written), so that a value the user did not touch stays as it is
// stored, even when it could not be read. Missing children up to a written one are added
// with the values of `now`.
AlertWrite WriteAlert(ProjectNode& alert, const AlertValues& now, const AlertValues& before);

// A line or label as the node keeps it: always in one pair of brackets, so that a text
// that has brackets of its own keeps them.
std::string StoredAlertLine(const std::string& line);

// The message naming what could not be read of the alert, for one ReportMessage.
std::string AlertProblemsMessage(const std::string& alertName,
                                 const std::vector<std::string>& problems);

} // namespace quillane
