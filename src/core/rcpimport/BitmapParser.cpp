/*
 * Turns the token stream of one bitmap or icon statement into a ScriptResource. IsBitmapKeyword
 * recognises the leading word, then ParseBitmapStatement takes it and branches to icon or handles
 * the bitmap itself. Both paths read in a fixed order: ID, locale check, then filesAndAttributes,
 * which gathers file names and attributes in whatever order they come. The caller then chooses the
 * bitmap type, places the names in the picture slots and checks combinations that need the
 * complete statement, such as transparency against type.
 */
#include "core/rcpimport/StatementParsing.h"
#include "core/shell/AsciiText.h"

#include <algorithm>
#include <array>

namespace quillane {

namespace {

// GREY and GRAY, COLOUR and COLOR are one word to PilRC.
std::string normalised(std::string word) {
    // Each pair replaces its first occurrence, so BITMAPGREY16 becomes BITMAPGRAY16 and
    // BITMAPCOLOUR becomes BITMAPCOLOR; the keyword tables therefore need one spelling.
    for (auto [from, to] :
         {std::pair<std::string_view, std::string_view>{"GREY", "GRAY"}, {"COLOUR", "COLOR"}})
        if (auto at = word.find(from); at != std::string::npos)
            word.replace(at, from.size(), to);
    return word;
}

// The list is wider than what can be imported: BITMAPCOLOR16K, for instance, is recognised here so
// that ParseBitmapStatement can refuse it by name.
constexpr std::array BitmapKeywords = {"BITMAP",
                                       "BITMAPGRAY",
                                       "BITMAPGRAY16",
                                       "BITMAPCOLOR",
                                       "BITMAPCOLOR16",
                                       "BITMAPCOLOR16K",
                                       "BITMAPCOLOR24K",
                                       "BITMAPCOLOR32K",
                                       "BITMAPFAMILY",
                                       "BITMAPFAMILYSPECIAL",
                                       "BITMAPFAMILYEX",
                                       "BOOTSCREENFAMILY",
                                       "ICON",
                                       "ICONFAMILY",
                                       "ICONFAMILYEX",
                                       "SMALLICON",
                                       "SMALLICONFAMILY",
                                       "SMALLICONFAMILYEX"};

// The single-depth keywords the project writes, by picture type.
constexpr std::array<std::string_view, 4> DepthKeywords = {"BITMAP", "BITMAPGRAY", "BITMAPGRAY16",
                                                           "BITMAPCOLOR"};

// Attributes that are recognised just to be refused by name. Without this list they would end the
// attribute loop and be left for whatever reads the next statement.
constexpr std::array UnheldAttributes = {
    "COMPRESSSCANLINE", "COMPRESSRLE", "COMPRESSPACKBITS", "COMPRESSBEST", "BITMAPPALETTE",
    "DENSITY",          "BPP",         "DEPTH2",           "DEPTH4",       "DEPTH8",
    "DEPTH16",          "RSCTYPE"};

bool listed(const auto& list, std::string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// The names stay a plain list here because their slots depend on the keyword and on how many there
// are, which the callers work out.
struct BitmapWords {
    std::vector<std::string> files;
    ScriptBitmap bitmap;
};

// The files and attributes after the ID, up to the next statement.
BitmapWords filesAndAttributes(ParseContext& context, bool isIcon) {
    // Nothing is required of the order, and a repeated attribute overwrites the earlier one:
    // COMPRESS followed by NOCOMPRESS leaves compress at 0.
    BitmapWords words;
    TokenCursor& cursor = context.cursor;
    while (cursor.peek()) {
        if (cursor.peek()->kind == TokenKind::String) {
            words.files.push_back(context.file(false));
            continue;
        }
        const std::string word = context.upperWord();
        if (word == "NOCOMPRESS" || word == "COMPRESS" || word == "FORCECOMPRESS") {
            if (isIcon && word != "NOCOMPRESS")
                context.unrepresentable("the project does not compress icons");
            cursor.take();
            words.bitmap.compress = word == "NOCOMPRESS" ? 0 : word == "COMPRESS" ? 1 : 2;
        } else if (word == "COLORTABLE" || word == "INCLUDECLUT" || word == "NOCOLORTABLE") {
            cursor.take();
            words.bitmap.colorTable = word != "NOCOLORTABLE";
        } else if (word == "TRANSPARENT") {
            cursor.take();
            std::string colour;
            // The three components are joined by single spaces, so TRANSPARENT 255 0 128 is kept
            // as "255 0 128". TRANSPARENTINDEX fills the same field with a single number, and the
            // later of the two wins.
            for (int part = 0; part < 3; ++part)
                colour += (part ? " " : "") + std::to_string(context.number());
            words.bitmap.transparency = colour;
        } else if (word == "TRANSPARENTINDEX") {
            cursor.take();
            words.bitmap.transparency = std::to_string(context.number());
        } else if (word == "BEGIN") {
            context.unrepresentable("the project holds no bitmap family written as a block");
        } else if (listed(UnheldAttributes, word)) {
            context.unrepresentable("the project has no place for " + QuotedToken(*cursor.peek()));
        } else {
            // The unknown word is left untaken, since it may begin the next statement.
            break;
        }
    }
    if (words.files.empty())
        cursor.fail("a picture file name");
    // Both callers copy the names into the four picture slots without a further bound check, so a
    // longer list has to stop here.
    if (words.files.size() > 4)
        context.unrepresentable("the project keeps at most four pictures of a bitmap");
    return words;
}

// Counts names that are not empty, because an empty name may hold the place of a missing picture
// in the list.
std::size_t filledCount(const PictureFiles& files) {
    return static_cast<std::size_t>(
        std::count_if(files.begin(), files.end(), [](const std::string& f) { return !f.empty(); }));
}

// Icons are stored as type 4, like bitmap families, even with one picture. A list of "" and
// "b.bmp" fills one slot but leaves the first empty, so it is refused.
ScriptResource icon(ParseContext& context, bool small) {
    ScriptResource result;
    result.kind = small ? ResourceKind::SmallIcon : ResourceKind::Icon;
    result.type = "tAIB";
    const long long standardId = small ? 1001 : 1000;
    // The ID may be left out, in which case the standard one is used; a written ID must have the
    // same number.
    result.id = context.cursor.isWord("ID") ? context.idClause() : ScriptId{standardId, {}};
    if (result.id.number != standardId)
        context.unrepresentable("the project writes its icons with their standard ID " +
                                std::to_string(standardId));
    context.refuseLocale();
    BitmapWords words = filesAndAttributes(context, true);
    ScriptBitmap& bitmap = words.bitmap;
    bitmap.type = 4;
    std::copy(words.files.begin(), words.files.end(), bitmap.files.begin());
    // The project writes a single picture as a black and white icon, without transparency.
    if (filledCount(bitmap.files) < 2 && (!bitmap.transparency.empty() || bitmap.files[0].empty()))
        context.unrepresentable("the project writes a single icon picture as black and white "
                                "without transparency");
    result.content = std::move(bitmap);
    return result;
}

} // namespace

bool IsBitmapKeyword(const std::string& upper) {
    return listed(BitmapKeywords, normalised(upper));
}

ScriptResource ParseBitmapStatement(ParseContext& context) {
    TokenCursor& cursor = context.cursor;
    const std::string keyword = normalised(context.upperWord());
    // The token is kept because a later error about the number of files points back at the
    // keyword.
    const Token& keywordToken = cursor.take();
    if (keyword == "ICON" || keyword == "ICONFAMILY")
        return icon(context, false);
    if (keyword == "SMALLICON" || keyword == "SMALLICONFAMILY")
        return icon(context, true);
    const auto depth = std::find(DepthKeywords.begin(), DepthKeywords.end(), keyword);
    // BITMAPFAMILY is absent from DepthKeywords, so from here on depth equal to end() means
    // exactly that keyword.
    if (depth == DepthKeywords.end() && keyword != "BITMAPFAMILY")
        context.unrepresentable("the project has no " + keyword + " bitmaps");

    ScriptResource result;
    result.kind = ResourceKind::Bitmap;
    result.type = "Tbmp";
    if (cursor.peek() && cursor.peek()->kind == TokenKind::String) {
        // Taken before string() moves the cursor on, so that the message can quote the type as
        // written.
        const Token& at = *cursor.peek();
        if (context.string() != "Tbmp")
            context.unrepresentable("the project keeps bitmaps of type Tbmp only, not " +
                                    QuotedToken(at));
    }
    // PilRC still takes the ID without its word, though it asks for it.
    result.id = cursor.isWord("ID") ? context.idClause() : context.id();
    context.refuseLocale();
    BitmapWords words = filesAndAttributes(context, false);
    ScriptBitmap& bitmap = words.bitmap;
    // Several files make a family even under plain BITMAP, while BITMAPGRAY, BITMAPGRAY16 and
    // BITMAPCOLOR with more than one file are errors.
    if (keyword == "BITMAPFAMILY" || words.files.size() > 1) {
        if (depth != DepthKeywords.end() && depth != DepthKeywords.begin())
            cursor.failAt(keywordToken, QuotedToken(keywordToken) + " takes one picture file");
        bitmap.type = 4;
        std::copy(words.files.begin(), words.files.end(), bitmap.files.begin());
    } else {
        // The position in DepthKeywords serves as both type and slot: BITMAPGRAY16 "a.bmp" gives
        // type 2 and fills files[2]. BITMAPFAMILY took the branch above, so depth is a valid
        // position.
        bitmap.type = static_cast<int>(depth - DepthKeywords.begin());
        bitmap.files[static_cast<std::size_t>(bitmap.type)] = words.files.front();
    }
    // Types 3 and 4, colour and family, pass this check.
    if (bitmap.type < 3 && !bitmap.transparency.empty())
        context.unrepresentable("the project keeps a transparent colour only for colour bitmaps "
                                "and families");
    result.content = std::move(bitmap);
    return result;
}

} // namespace quillane
