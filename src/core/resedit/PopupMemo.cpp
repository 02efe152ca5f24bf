/*
 * Turns comma text into the text of a memo with one item per line, and turns the edited memo back
 * into comma text. AcceptMemoText relies on MemoTextOf to recognise an untouched memo before it
 * reads the lines anew.
 */
#include "core/resedit/PopupMemo.h"

#include "core/project/TextHelpers.h"
#include "core/shell/Messages.h"

namespace quillane {

std::string MemoTextOf(std::string_view commaText) {
    const std::vector<std::string> items = DecodeCommaText(commaText);
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i > 0 ? "\n" : "") + items[i];
    // A line break after an empty last line keeps it a line.
    if (!items.empty() && items.back().empty())
        text += '\n';
    return text;
}

std::vector<std::string> MemoLines(std::string_view memoText) {
    std::vector<std::string> lines;
    while (!memoText.empty()) {
        // The items "a" and "" become "a" with two line breaks; the first pass takes "a", the
        // second an empty line, and then nothing is left.
        const std::size_t end = memoText.find('\n');
        lines.emplace_back(memoText.substr(0, end));
        if (end == std::string_view::npos)
            break;
        memoText.remove_prefix(end + 1);
    }
    return lines;
}

std::string AcceptMemoText(std::string_view given, std::string_view memoText) {
    // Tested first, so an untouched value keeps its exact spelling instead of being encoded anew,
    // even when its text is empty.
    if (memoText == MemoTextOf(given))
        return std::string(given);
    const std::vector<std::string> lines = MemoLines(memoText);
    if (lines.empty())
        return "(None)";
    if (!HasLongLines(lines))
        return EncodeCommaText(lines);
    const std::vector<std::string> cut = SplitLongLines(lines);
    ReportMessage(MessageInformation,
                  "{Line To Large}\n\n- Some lines exceded maximal lengfh of {" +
                      std::to_string(LongLineLimit) +
                      "} characters.\n- Line will be splited in two or more lines.");
    return EncodeCommaText(cut);
}

} // namespace quillane
