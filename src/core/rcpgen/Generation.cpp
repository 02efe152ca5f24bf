/*
 * Holds the helpers that the block writers share: section comments, header defines and the
 * bookkeeping of which object wrote which script line. WrittenBy objects nest like scopes: each
 * marks the map when it starts and hands the lines back to the enclosing one when it ends.
 */
#include "core/rcpgen/Generation.h"

#include <array>
#include <utility>

namespace quillane {

namespace {
// Titles whose run differs from the usual 53 full stops.
constexpr std::array<std::pair<std::string_view, std::size_t>, 4> ShorterOrLongerRuns = {{
    {"String Table", 52},
    {"Hex", 61},
    {"Data", 60},
    {"Integer", 60},
}};
constexpr std::size_t UsualRun = 53;
} // namespace

std::string SectionComment(std::string_view title) {
    std::size_t stops = UsualRun;
    // A title missing from the table keeps the usual run.
    for (const auto& [name, run] : ShorterOrLongerRuns)
        if (name == title)
            stops = run;
    std::string comment = "//";
    comment.append(stops, '.');
    comment += ' ';
    comment += title;
    return comment;
}

WrittenBy::WrittenBy(Generation& run, std::size_t number)
    : run_(run), number_(number), enclosing_(run.writer) {
    run_.writer = this;
    run_.scriptMap.mark(run_.script.lineCount() + 1, number_);
}

WrittenBy::WrittenBy(Generation& run, int section, std::size_t position,
                     const ProjectNode& resource)
    : WrittenBy(run, run.scriptMap.addResource(section, position, resource.text())) {}

WrittenBy::WrittenBy(const WrittenBy& enclosing, std::size_t position, std::string_view name)
    : WrittenBy(enclosing.run_,
                enclosing.run_.scriptMap.addBelow(enclosing.number_, position, name)) {}

// Relies on destruction in reverse order of construction; otherwise run_.writer would point to a
// writer that is gone. Without an enclosing writer the following lines belong to nobody.
WrittenBy::~WrittenBy() {
    run_.writer = enclosing_;
    run_.scriptMap.mark(run_.script.lineCount() + 1,
                        enclosing_ ? std::optional<std::size_t>(enclosing_->number_)
                                   : std::nullopt);
}

void Generation::openBlock(std::string_view title) {
    std::string comment = SectionComment(title);
    script.line(comment);
    header.line(comment);
}

void AddDefine(TextLines& header, std::string_view name, std::string_view value) {
    header.add("#define ").add(name).add(' ').add(value).endLine();
}

void DefineResource(Generation& run, const ProjectNode& resource, const Owner& owner) {
    AddDefine(run.header, resource.text(), ChildNumberText(resource, 0, owner, "ID"));
}

} // namespace quillane
