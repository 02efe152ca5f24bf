/*
 * Turns the API help setting and a word into one action, a document, an address or a message, and
 * carries it out on the desktop. KeywordHelpFor decides by the form of the setting: an address
 * first, then a page template holding the word mark, then a folder or a single file on disk. It
 * looks at the file system but opens nothing and shows nothing; OpenKeywordHelp does that and
 * reports a failed opening.
 */
#include "core/editor/KeywordHelp.h"

#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"

#include <filesystem>

namespace quillane {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view WordMark = "%s";

bool IsSchemeChar(char c, bool first) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (!first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
}

// "scheme://", the scheme at least two characters so that no drive letter passes.
bool IsAddress(std::string_view text) {
    const std::size_t colon = text.find("://");
    if (colon == std::string_view::npos || colon < 2) {
        return false;
    }
    for (std::size_t i = 0; i < colon; ++i) {
        if (!IsSchemeChar(text[i], i == 0)) {
            return false;
        }
    }
    return true;
}

std::string WithWord(std::string_view pattern, std::string_view word) {
    std::string result;
    for (std::size_t at = 0;;) {
        const std::size_t mark = pattern.find(WordMark, at);
        // Without a further mark the length is npos - at, which substr cuts to the rest of the
        // pattern. Only the pattern is scanned, so a mark inside the word is not replaced:
        // "a%sb%s" with "x" gives "axbx".
        result.append(pattern.substr(at, mark - at));
        if (mark == std::string_view::npos) {
            return result;
        }
        result.append(word);
        at = mark + WordMark.size();
    }
}

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

KeywordHelpAction Document(const fs::path& path) {
    return {KeywordHelpAction::Kind::Document, path.string(), 0};
}

KeywordHelpAction Address(std::string url) {
    return {KeywordHelpAction::Kind::Url, std::move(url), 0};
}

KeywordHelpAction Missing(std::string_view setting) {
    // The setting is passed as an argument, not as part of the format, so a template's own %s
    // appears in the message as typed.
    return {KeywordHelpAction::Kind::Message,
            Format("Can't find the API help: {%s}\n\n\t- Set its location in Tools > "
                   "Environment Options, page API Help.",
                   std::string(setting).c_str()),
            MessageError};
}

bool IsPageExtension(const fs::path& path) {
    const std::string extension = path.extension().string();
    return EqualsIgnoringCase(extension, ".html") || EqualsIgnoringCase(extension, ".htm");
}

// The extension under which a page of that name is a file in `folder`, or null.
const char* FirstPage(const fs::path& folder, std::string_view stem) {
    // With both pages present .html wins. The result points to a string literal, so it stays valid
    // after the return.
    for (const char* extension : {".html", ".htm"}) {
        if (IsFile(folder / (std::string(stem) + extension))) {
            return extension;
        }
    }
    return nullptr;
}

// A word that names a file in the folder it is put in, and no other place.
bool IsFileStem(std::string_view word) {
    // The length 2 is needed for the zero byte to belong to the set; without it the literal would
    // end after the slash.
    return !word.empty() && word != "." && word != ".." &&
           word.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

KeywordHelpAction InFolder(const fs::path& folder, std::string_view word) {
    if (IsFileStem(word)) {
        if (const char* extension = FirstPage(folder, word)) {
            return Document(folder / (std::string(word) + extension));
        }
    }
    // Reached when the word is empty, is no file name or has no page here: the index page comes
    // next, then the folder itself.
    if (const char* extension = FirstPage(folder, "index")) {
        return Document(folder / (std::string("index") + extension));
    }
    return Document(folder);
}

// A page template: the word's page when it exists, else the folder that holds the pages.
KeywordHelpAction FromTemplate(std::string_view pattern, std::string_view word) {
    if (IsFileStem(word)) {
        const fs::path page = WithWord(pattern, word);
        if (IsFile(page)) {
            return Document(page);
        }
    }
    // The text before the first mark, less its last part: "/docs/fn_%s.html" gives "/docs/fn_" and
    // so "/docs". A template such as "%s.html" has no folder and ends in the message.
    const fs::path folder =
        fs::path(std::string(pattern.substr(0, pattern.find(WordMark)))).parent_path();
    if (!folder.empty() && IsFolder(folder)) {
        // An empty word goes straight to the index page or the folder, as the word's own page was
        // already ruled out.
        return InFolder(folder, {});
    }
    return Missing(pattern);
}

} // namespace

std::string PercentEncode(std::string_view text, bool keepSlashes) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // char may be signed; as an unsigned byte the two halves stay within 0 to 15 and index the
        // digits. A space, 0x20, becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~' || (keepSlashes && c == '/');
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 0x0F];
        }
    }
    return encoded;
}

KeywordHelpAction KeywordHelpFor(std::string_view apiSetting, std::string_view word) {
    const std::string_view setting = TrimBlanks(apiSetting);
    if (setting.empty()) {
        return {KeywordHelpAction::Kind::Message,
                "No API help location is set.\n\n\t- Set it in Tools > Environment Options, "
                "page API Help.",
                MessageInformation};
    }
    const bool hasMark = setting.find(WordMark) != std::string_view::npos;
    // Comes before the mark test, since an address may hold a mark too and would otherwise be
    // looked up as a file path. The word is encoded with its slashes, so "a/b" goes in as "a%2Fb";
    // without a mark the address is opened as it is and the word is not used.
    if (IsAddress(setting)) {
        return Address(hasMark ? WithWord(setting, PercentEncode(word, false))
                               : std::string(setting));
    }
    if (hasMark) {
        return FromTemplate(setting, word);
    }
    const fs::path path{std::string(setting)};
    if (IsFolder(path)) {
        return InFolder(path, word);
    }
    if (!IsFile(path)) {
        return Missing(setting);
    }
    // Only an HTML page can be opened at a word; other files, and pages asked for without a word,
    // open as plain documents.
    if (word.empty() || !IsPageExtension(path)) {
        return Document(path);
    }
    return Address("file://" + PercentEncode(fs::absolute(path).string(), true) + "#" +
                   PercentEncode(word, false));
}

void OpenKeywordHelp(DesktopServices& desktop, std::string_view apiSetting, std::string_view word) {
    const KeywordHelpAction action = KeywordHelpFor(apiSetting, word);
    bool opened = false;
    switch (action.kind) {
    case KeywordHelpAction::Kind::Message:
        ReportMessage(action.messageKind, action.target);
        // For a message the target is the text itself, so there is nothing to open and the failure
        // report below must not follow.
        return;
    case KeywordHelpAction::Kind::Document:
        opened = desktop.openDocument(action.target);
        break;
    case KeywordHelpAction::Kind::Url:
        opened = desktop.openUrl(action.target);
        break;
    }
    if (!opened) {
        ReportMessage(MessageError,
                      Format("Can't open the API help: {%s}\n\n\t- No program on this desktop "
                             "shows it.",
                             action.target.c_str()));
    }
}

} // namespace quillane
