#pragma once

#include "core/shell/DesktopServices.h"

#include <string>
#include <string_view>

namespace quillane {

// What keyword help opens for the word at the caret. The "Help"/"API" setting names a web
// address, an address or path with "%s" where the word goes, a folder of pages named after
// the words, or one help file; an empty word asks for the help's contents.
struct KeywordHelpAction {
    enum class Kind { Message, Document, Url };
    Kind kind = Kind::Message;
    // The path of a document, the address, or the message text with its bold markup.
    std::string target;
    int messageKind = 0;

    bool operator==(const KeywordHelpAction&) const = default;
};

KeywordHelpAction KeywordHelpFor(std::string_view apiSetting, std::string_view word);
// Opens what KeywordHelpFor names with the desktop's viewer, or reports its message; a
// viewer that cannot be started is reported too.
void OpenKeywordHelp(DesktopServices& desktop, std::string_view apiSetting, std::string_view word);

// Every byte but the unreserved ones of an address, and '/' when `keepSlashes`, as %XX.
std::string PercentEncode(std::string_view text, bool keepSlashes);

} // namespace quillane
