// Control records and comma text on arbitrary text.
#include "core/project/ControlRecord.h"
#include "core/project/TextHelpers.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Feeds arbitrary bytes to the control record, comma text, bracket, identifier and line splitting
// helpers and checks that their limits and round trips hold. A broken rule aborts the process,
// which the fuzzer reports as a crash along with the input.
void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::vector<std::string> fields = quillane::SplitControlRecord(text);
    check(fields.size() <= quillane::MaxRecordFields);
    const std::string joined = quillane::JoinControlRecord(fields);
    // Joining may add one character at most: 10 bytes of input allow 11.
    check(joined.size() <= text.size() + 1);

    const std::vector<std::string> items = quillane::DecodeCommaText(text);
    // The text itself need not come back unchanged, but the items decoded from it must.
    check(quillane::DecodeCommaText(quillane::EncodeCommaText(items)) == items);

    // Text already in brackets must give the same as stripping it directly; other text must come
    // back whole.
    check(quillane::StripBrackets(quillane::AddBrackets(text)) ==
          (quillane::IsBracketed(text) ? quillane::StripBrackets(text) : std::string(text)));
    check(quillane::RemoveSpaces(text).size() <= quillane::MaxIdentifierLength);
    for (const std::string& line : quillane::SplitLongLines(items))
        check(line.size() <= quillane::LongLineLimit);
    return 0;
}
