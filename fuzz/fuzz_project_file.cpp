// Reader, validation, repair pass and tree conversion on arbitrary text, in memory.
#include "core/project/ConvertTree.h"
#include "core/project/ProjectLines.h"
#include "core/project/ProjectValidation.h"
#include "core/project/RepairPass.h"
#include "core/shell/Messages.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Swallows messages and answers each with ResultOk, so code that puts a question carries on
// without anyone at a terminal.
class SilentReporter : public quillane::MessageReporter {
public:
    int report(int, const std::string&) override { return quillane::ResultOk; }
    void plain(const std::string&) override {}
};

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static because SetMessageReporter gets its address and nothing here takes it back, so it
    // must outlive the call.
    static SilentReporter reporter;
    quillane::SetMessageReporter(&reporter);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto lines = quillane::SplitProjectLines(text);
    quillane::ValidateProjectText(lines, text.size());
    const quillane::RepairedText repaired = quillane::RepairProjectLines(lines);
    // The repair pass may add lines but not lose any: 10 lines in must give at least 10 out.
    check(repaired.lines.size() >= lines.size());

    quillane::Project project;
    // A true result means the text was refused, which is a normal end for arbitrary bytes.
    if (quillane::ReadProjectLines(repaired.lines, project.tree))
        return 0;
    quillane::ConvertProjectTree(project);

    // The writer's output reads back to the same tree.
    const std::string written = quillane::WriteProjectText(project.tree);
    quillane::ProjectTree again;
    check(!quillane::ReadProjectLines(quillane::SplitProjectLines(written), again));
    // Comparing the two texts shows up a value that was lost or changed on the way back.
    check(quillane::WriteProjectText(again) == written);
    return 0;
}
