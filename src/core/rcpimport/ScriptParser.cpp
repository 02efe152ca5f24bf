/*
 * Splits a script's tokens into statements and turns each into a resource of the project or marks
 * it for copying. ParseScript upper-cases the first word, and parseResource picks the handler,
 * which reads through the shared ParseContext and its cursor. A handler that meets something the
 * project cannot hold throws Unrepresentable; ParseScript catches it, keeps the reason and lets
 * statementEnd find where the statement stops. WrittenText later cuts the source of a statement
 * out of its file. Statements must be read in script order, because RESETAUTOID and FONT change
 * what the context gives to those after them.
 */
#include "core/rcpimport/ScriptParser.h"

#include "core/project/ProjectPaths.h"
#include "core/rcpimport/StatementParsing.h"
#include "core/shell/AsciiText.h"
#include "core/shell/WholeFiles.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace quillane {

namespace fs = std::filesystem;

namespace {

std::string upper(std::string_view text) {
    return UpperText(text);
}

// Statements whose body is a BEGIN ... END block, which may hold words that open
// statements elsewhere.
constexpr std::array BlockStatements = {"FORM",
                                        "MENU",
                                        "ALERT",
                                        "TRANSLATION",
                                        "FONTFAMILY",
                                        "FONTINDEX",
                                        "FONTMAP",
                                        "BYTELIST",
                                        "WORDLIST",
                                        "LONGWORDLIST",
                                        "NAVIGATION",
                                        "PALETTETABLE",
                                        "FEATURE",
                                        "GRAFFITIINPUTAREA",
                                        "COUNTRYLOCALISATION",
                                        "LOCALES",
                                        "HARDSOFTBUTTONDEFAULT",
                                        "SEARCHTABLE",
                                        "TEXTTABLE",
                                        "TABLELIST",
                                        "CHARSETLIST"};

// Statements that need no block. When one of them is copied, the next statement keyword at the
// start of a line can end it.
constexpr std::array OtherStatements = {"VERSION",
                                        "STRING",
                                        "STRINGTABLE",
                                        "CATEGORIES",
                                        "APPLICATIONICONNAME",
                                        "APPLICATION",
                                        "LAUNCHERCATEGORY",
                                        "TRAP",
                                        "FONT",
                                        "HEX",
                                        "DATA",
                                        "INTEGER",
                                        "KEYBOARD",
                                        "MIDI",
                                        "SYSAPPLICATIONPREFERENCES",
                                        "GENERATEHEADER",
                                        "RESETAUTOID",
                                        "BOOTSCREENFAMILY"};

// Compares exactly, so the word has to be in upper case already.
bool contains(const auto& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// NAVIGATIONMAP counts as an opener of its own with its own END. In BEGIN ... NAVIGATIONMAP ...
// END ... END the depth goes 1, 2, 1, 0, and the block ends at the last END.
bool opensBlock(const TokenCursor& cursor) {
    return cursor.isWord("BEGIN") || cursor.isWord("NAVIGATIONMAP");
}

// Where a statement PilRC knows but the project cannot hold ends: after its BEGIN ... END
// block when it has one, else before the next line that opens a statement.
std::size_t statementEnd(TokenCursor& cursor, std::size_t first, bool isBlockStatement) {
    // The handler may have thrown anywhere in the statement, so the scan starts over right after
    // the keyword. The cursor is left at the returned position, where ParseScript goes on.
    cursor.seek(first + 1);
    int depth = 0;
    bool blockSeen = false;
    while (!cursor.atEnd()) {
        const Token& token = *cursor.peek();
        // The END that closed the block has been taken by now, so it belongs to the statement.
        // This also ends a statement missing from BlockStatements that turns out to have a block.
        if (depth == 0 && blockSeen)
            break;
        // The keyword has to open a line, since the same word can stand further along as part of a
        // statement. Block statements skip this test because lines before their BEGIN may start
        // with such words.
        if (depth == 0 && !isBlockStatement && token.startsLine && token.kind == TokenKind::Word &&
            IsStatementKeyword(upper(token.text)))
            break;
        if (opensBlock(cursor)) {
            ++depth;
            blockSeen = true;
        } else if (cursor.isWord("END")) {
            if (depth == 0)
                cursor.failAt(token, "\"END\" without \"BEGIN\"");
            --depth;
        }
        cursor.take();
    }
    if (depth > 0)
        cursor.fail("\"END\"");
    return cursor.position();
}

// Names the statement for messages from its first tokens: FORM ID 1000 stays as it is, HEX "abcd"
// ID 5 is matched by the ID one place later, and VERSION "1.0" falls to the last case. One token
// of the ID is shown, so ID Base + 1 becomes ID Base.
std::string describe(const TokenCursor& cursor, std::size_t first, std::size_t end) {
    const std::vector<Token>& tokens = cursor.tokens();
    std::string what = upper(tokens[first].text);
    if (first + 2 < end && EqualsIgnoringCase(tokens[first + 1].text, "ID"))
        what += " ID " + tokens[first + 2].text;
    else if (first + 3 < end && EqualsIgnoringCase(tokens[first + 2].text, "ID"))
        what += " " + tokens[first + 1].text + " ID " + tokens[first + 3].text;
    else if (first + 1 < end && tokens[first + 1].kind == TokenKind::String)
        what += " " + tokens[first + 1].text;
    return what;
}

// hasId keeps its default of true, so this suits resources whose ID is required or filled in.
ScriptResource resource(ResourceKind kind, std::string type, ScriptId id, ScriptContent content) {
    ScriptResource result;
    result.kind = kind;
    result.type = std::move(type);
    result.id = std::move(id);
    result.content = std::move(content);
    return result;
}

// A string read from the file a STRING statement names, as PilRC takes it.
std::string fileString(ParseContext& context) {
    // Kept before file() moves the cursor, so that a failed read is reported at the file name.
    const Token& at = *context.cursor.peek();
    const std::string path = context.file();
    std::string error;
    std::optional<std::string> text = ReadWholeFile(path, &error, 1u << 20);
    if (!text)
        context.cursor.failAt(at, "cannot read the string file " + QuotedToken(at) + ": " + error);
    return *text;
}

ScriptResource parseString(ParseContext& context) {
    ScriptId id = context.idClause();
    context.refuseLocale();
    std::string text;
    if (context.cursor.acceptWord("FILE"))
        text = fileString(context);
    else
        text = context.string();
    return resource(ResourceKind::String, "tSTR", std::move(id), ScriptText{std::move(text)});
}

// Strings are read with `adjacent` off, so "a" "b" gives two texts and not ab. For a string table
// the first text is the prefix, which stays at the front of the list.
ScriptResource parseTexts(ParseContext& context, bool table) {
    ScriptId id = context.idClause();
    context.refuseLocale();
    ScriptTexts texts;
    const Token& first = *context.cursor.peek();
    texts.texts.push_back(context.string(false));
    // The generated script gives every string table the empty prefix.
    if (table && !texts.texts.front().empty())
        context.unrepresentable("the project writes every string table with an empty prefix, "
                                "not " +
                                QuotedToken(first));
    while (context.startsString())
        texts.texts.push_back(context.string(false));
    return table ? resource(ResourceKind::StringTable, "tSTL", std::move(id), std::move(texts))
                 : resource(ResourceKind::Categories, "tAIS", std::move(id), std::move(texts));
}

// APPLICATIONICONNAME, VERSION, APPLICATION and LAUNCHERCATEGORY: an ID (optional for the
// last two in PilRC) and one text.
ScriptResource parseHeaderText(ParseContext& context, const std::string& keyword) {
    ScriptResource result;
    // Needed before the std::get below: a fresh ScriptContent holds a ScriptForm, and asking it
    // for a ScriptText would throw.
    result.content = ScriptText{};
    if (keyword == "APPLICATIONICONNAME") {
        result.kind = ResourceKind::ApplicationIcon;
        result.type = "tAIN";
        result.id = context.idClause();
    } else if (keyword == "APPLICATION") {
        result.kind = ResourceKind::Application;
        result.type = "APPL";
        result.id = context.idClause();
    } else if (keyword == "VERSION") {
        result.kind = ResourceKind::Version;
        result.type = "tver";
        // PilRC's version resource without an ID is resource 1.
        result.id = context.cursor.isWord("ID") ? context.idClause() : ScriptId{1, {}};
    } else {
        result.kind = ResourceKind::LauncherCategory;
        result.type = "taic";
        // Without the ID clause the number stays 0, and hasId tells that apart from a written ID
        // 0.
        result.hasId = context.cursor.isWord("ID");
        if (result.hasId)
            result.id = context.idClause();
    }
    context.refuseLocale();
    std::get<ScriptText>(result.content).text = context.string();
    return result;
}

// The generated script writes a number right after a name or another number, where PilRC
// would take a minus sign for a subtraction.
long long unsignedValue(ParseContext& context, long long value) {
    // For example, TRAP ID 1000 -5 would be read back as ID 995 with no value left. Zero passes.
    if (value < 0)
        context.unrepresentable("the generated script cannot write the negative value " +
                                std::to_string(value) + " there");
    return value;
}

ScriptResource parseTrap(ParseContext& context) {
    ScriptId id = context.idClause();
    context.cursor.acceptWord("VALUE");
    const long long value = unsignedValue(context, context.number());
    return resource(ResourceKind::Trap, "TRAP", std::move(id), ScriptNumber{value});
}

ScriptResource parseFont(ParseContext& context) {
    ScriptId id = context.idClause();
    context.refuseLocale();
    context.cursor.expectWord("FONTID");
    ScriptFont font;
    font.fontId = context.number();
    font.file = context.file();
    // Done while parsing, so that the metrics know the font before later statements are read, and
    // before `font` is moved from below.
    context.metrics.defineCustomFont(font.fontId, font.file);
    return resource(ResourceKind::Font, "NFNT", std::move(id), std::move(font));
}

// The token is remembered before the string is read so that the reason can quote it as written.
std::string resourceType(ParseContext& context) {
    const Token& at = *context.cursor.peek();
    std::string type = context.string();
    if (type.find_first_of("\"\\") != std::string::npos)
        context.unrepresentable("its resource type " + QuotedToken(at) +
                                " holds a quote or a backslash");
    return type;
}

// Strings and numbers may alternate: "AB" 0x43 gives the three bytes ABC. The data has no closing
// word, so it ends at the first token that cannot continue it.
ScriptResource parseHex(ParseContext& context) {
    std::string type = resourceType(context);
    ScriptId id = context.idClause();
    context.refuseLocale();
    ScriptHex hex;
    while (true) {
        if (context.cursor.peek() && context.cursor.peek()->kind == TokenKind::String) {
            hex.bytes += context.cursor.take().bytes;
            continue;
        }
        const Token* next = context.cursor.peek();
        // The keyword test comes before startsNumber, so a statement keyword at the start of a
        // line ends the data even if that word also has a number as its value.
        if (!next || (next->startsLine && IsStatementKeyword(context.upperWord())) ||
            !context.startsNumber())
            break;
        const Token& at = *context.cursor.peek();
        const long long byte = context.number();
        // Negative values down to -128 are taken as signed bytes; -1 is stored as 0xFF.
        if (byte < -128 || byte > 255)
            context.cursor.failAt(at, "a byte of HEX data lies outside 0 to 255");
        hex.bytes += static_cast<char>(byte & 0xFF);
    }
    return resource(ResourceKind::Hex, std::move(type), std::move(id), std::move(hex));
}

// Stores the resolved path and does not open the file here.
ScriptResource parseData(ParseContext& context) {
    std::string type = resourceType(context);
    ScriptId id = context.idClause();
    context.refuseLocale();
    return resource(ResourceKind::Data, std::move(type), std::move(id), ScriptData{context.file()});
}

ScriptResource parseInteger(ParseContext& context) {
    ScriptId id = context.idClause();
    context.refuseLocale();
    // The word VALUE may be left out; the number then follows the ID directly.
    context.cursor.acceptWord("VALUE");
    const long long value = unsignedValue(context, context.number());
    return resource(ResourceKind::Integer, "tint", std::move(id), ScriptNumber{value});
}

// Returns a resource or throws; the last call ends the function by throwing, so no path falls off
// the end.
std::optional<ScriptResource> parseResource(ParseContext& context, const std::string& keyword) {
    if (keyword == "FORM")
        return ParseFormStatement(context);
    if (IsBitmapKeyword(keyword))
        return ParseBitmapStatement(context);
    // Forms and bitmaps are handed over above with their keyword still ahead. The handlers below
    // expect it to be gone, so this step has to stay between the two groups.
    context.cursor.take();
    if (keyword == "MENU" || keyword == "ALERT")
        return keyword == "MENU" ? ParseMenuStatement(context) : ParseAlertStatement(context);
    if (keyword == "STRING")
        return parseString(context);
    if (keyword == "STRINGTABLE" || keyword == "CATEGORIES")
        return parseTexts(context, keyword == "STRINGTABLE");
    if (keyword == "APPLICATIONICONNAME" || keyword == "VERSION" || keyword == "APPLICATION" ||
        keyword == "LAUNCHERCATEGORY")
        return parseHeaderText(context, keyword);
    if (keyword == "TRAP")
        return parseTrap(context);
    if (keyword == "FONT")
        return parseFont(context);
    if (keyword == "HEX")
        return parseHex(context);
    if (keyword == "DATA")
        return parseData(context);
    if (keyword == "INTEGER")
        return parseInteger(context);
    if (keyword == "RESETAUTOID") {
        // Kept as written, and followed here so that AUTOID gives the numbers PilRC gives.
        context.nextAutoId = context.number();
        // The counter was set before this throws and keeps its new value: after RESETAUTOID 5000
        // the next AUTOID gives 5000 and the one after it 4999.
        context.unrepresentable("the project numbers every object itself");
    }
    if (keyword == "TRANSLATION")
        context.unrepresentable("the project has no translations");
    if (keyword == "GENERATEHEADER")
        context.unrepresentable("the project writes its own ID header");
    if (contains(BlockStatements, keyword) || contains(OtherStatements, keyword))
        context.unrepresentable("the project has no " + keyword + " resources");
    // An unknown word is no error here: the statement is copied like the known ones above, up to
    // the next line that opens a statement or the end of its block.
    context.unrepresentable("it is not a statement Quillane knows");
}

} // namespace

// Changes the letters a to z and leaves other bytes as they are, whatever the locale.
std::string UpperText(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

// Expects upper case. Bitmap keywords are in neither list and are asked for separately.
bool IsStatementKeyword(const std::string& word) {
    return contains(BlockStatements, word) || contains(OtherStatements, word) ||
           IsBitmapKeyword(word);
}

// The symbol is kept when the number was a single word: MainForm keeps its name, while MainForm +
// 1 took three tokens and leaves just the number.
ScriptId ParseContext::id() {
    const std::size_t start = cursor.position();
    const Token& first = *cursor.peek();
    ScriptId result;
    result.number = number();
    if (cursor.position() == start + 1 && first.kind == TokenKind::Word)
        result.symbol = first.text;
    return result;
}

// Takes AUTOID, ID AUTOID or ID with a number. The counter is lowered after use, so from 9999 the
// first object gets 9999 and the next 9998. With `autoId` false, AUTOID gets no special treatment.
ScriptId ParseContext::idClause(bool autoId) {
    if (autoId && cursor.acceptWord("AUTOID"))
        return {nextAutoId--, {}};
    cursor.expectWord("ID");
    if (autoId && cursor.acceptWord("AUTOID"))
        return {nextAutoId--, {}};
    return id();
}

// A relative name is resolved against the folder of the file in which it is written, so an
// included script finds the pictures beside it. An empty name gives an empty path, not that
// folder.
std::string ParseContext::file(bool adjacent) {
    // At the end of the tokens the last one stands in, so that string() is reached. The list
    // cannot be empty, because a statement's keyword has been read.
    const Token& at = cursor.peek() ? *cursor.peek() : cursor.tokens().back();
    const std::string name = string(adjacent);
    if (name.empty())
        return {};
    const fs::path script = fs::path(read.files[at.file].path).parent_path();
    // Removes "." and ".." parts by text alone, without looking at the disk, so two spellings such
    // as a/../b.bmp and b.bmp give equal paths.
    return fs::path(ResolveProjectPath(script.string(), name)).lexically_normal().string();
}

// Gives an empty string past the end or for a token that is no word, which saves callers a null
// check.
std::string ParseContext::upperWord(std::size_t ahead) const {
    const Token* token = cursor.peek(ahead);
    return token && token->kind == TokenKind::Word ? upper(token->text) : std::string();
}

// Throws so that the statement is copied whole; going on would drop its locale. Handlers call it
// right after the ID clause, where LOCALE would stand.
void ParseContext::refuseLocale() {
    if (cursor.isWord("LOCALE"))
        unrepresentable("the project keeps no LOCALE of a resource");
}

ParsedScript ParseScript(ReadScript read, TextMetrics& metrics) {
    // `read` is moved from here, so everything below has to refer to parsed.read. The references
    // taken next point into `parsed` and depend on the move being done first.
    ParsedScript parsed{std::move(read), {}};
    const std::vector<Token>& tokens = parsed.read.tokens;
    TokenCursor cursor(tokens, parsed.read.files, 0, tokens.size());
    // One context serves the whole script, which is how the AUTOID counter, starting at 9999,
    // carries over from one statement to the next.
    ParseContext context{cursor, parsed.read, metrics, 9999, {}};
    while (!cursor.atEnd()) {
        const std::size_t first = cursor.position();
        const Token& start = *cursor.peek();
        if (start.kind != TokenKind::Word)
            cursor.failAt(start, "expected a statement, found " + QuotedToken(start));
        const std::string keyword = upper(start.text);
        ScriptStatement statement;
        statement.firstToken = first;
        // A statement that ended in Unrepresentable leaves its notes behind, and they would
        // otherwise show up on the next one.
        context.notes.clear();
        try {
            // If the handler throws, this assignment does not happen: the statement has no
            // resource, and its reason is set instead.
            statement.resource = parseResource(context, keyword);
            statement.endToken = cursor.position();
            statement.notes = std::move(context.notes);
        } catch (const Unrepresentable& copied) {
            statement.reason = copied.reason;
            // The result lies at least one token past `first`, so the loop moves on even when the
            // handler failed at once.
            statement.endToken = statementEnd(cursor, first, contains(BlockStatements, keyword));
        }
        statement.what = describe(cursor, first, statement.endToken);
        // WrittenText cuts from the first token to the last in one file's text, which needs both
        // to come from the same file.
        if (tokens[first].file != tokens[statement.endToken - 1].file)
            cursor.failAt(start,
                          "the statement " + QuotedToken(start) + " runs on across an #include");
        parsed.statements.push_back(std::move(statement));
    }
    return parsed;
}

// Includes the comments and line breaks between the tokens but nothing after the last one. With
// the first token at offset 120 and the last ending at 158, it returns 38 characters. The
// statement must hold at least one token.
std::string WrittenText(const ParsedScript& script, const ScriptStatement& statement) {
    const Token& first = script.read.tokens[statement.firstToken];
    const Token& last = script.read.tokens[statement.endToken - 1];
    return script.read.files[first.file].text.substr(first.begin, last.end - first.begin);
}

} // namespace quillane
