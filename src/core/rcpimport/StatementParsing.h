#pragma once

// Shared by the statement parsers; not for use outside the importer.

#include "core/rcpimport/ScriptExpressions.h"
#include "core/rcpimport/ScriptModel.h"
#include "core/rcpimport/TextMetrics.h"

#include <string>

namespace quillane {

// Thrown by a statement parser when the statement is valid PilRC but the project has no
// place for some of it; the statement is then copied as written.
struct Unrepresentable {
    std::string reason;
};

struct ParseContext {
    TokenCursor& cursor;
    const ReadScript& read;
    TextMetrics& metrics;
    long long nextAutoId = 9999;    // PilRC's AUTOID counts down from here
    std::vector<std::string> notes; // of the statement being read

    long long number(const WordValue& words = {}) {
        return ReadNumber(cursor, read.definitions, words);
    }
    bool startsNumber(const WordValue& words = {}) const {
        return StartsNumber(cursor, read.definitions, words);
    }
    std::string string(bool adjacent = true) {
        return ReadString(cursor, read.definitions, adjacent);
    }
    bool startsString() const { return StartsString(cursor, read.definitions); }
    // A number, keeping the symbol when it is written as one.
    ScriptId id();
    // "ID" and an ID, or "AUTOID" where `autoId` allows it.
    ScriptId idClause(bool autoId = false);
    // A file named relative to the script that names it, as an absolute path; `adjacent` as
    // for strings.
    std::string file(bool adjacent = true);
    // The next word, as the kind of statement or option it is, upper case.
    std::string upperWord(std::size_t ahead = 0) const;
    [[noreturn]] void unrepresentable(const std::string& reason) const {
        throw Unrepresentable{reason};
    }
    // LOCALE has no place in the project; anything else is the statement's own.
    void refuseLocale();
};

// PilRC's words in any case, as upper case.
std::string UpperText(std::string_view text);

// Whether a word opens a top-level statement PilRC knows.
bool IsStatementKeyword(const std::string& upper);

// These start at the statement's keyword.
ScriptResource ParseFormStatement(ParseContext& context);
// These start after it.
ScriptResource ParseMenuStatement(ParseContext& context);
ScriptResource ParseAlertStatement(ParseContext& context);
// BITMAP..., ICON..., SMALLICON... keywords.
bool IsBitmapKeyword(const std::string& upper);
ScriptResource ParseBitmapStatement(ParseContext& context);

} // namespace quillane
