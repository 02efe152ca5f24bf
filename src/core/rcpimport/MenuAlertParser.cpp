/*
 * Reads menu bar and alert statements from the token cursor of a ParseContext into a
 * ScriptResource. Both take the ID clause first and then read word by word up to the closing END.
 * Words that do not fit the grammar go to the cursor's fail calls, while text that reads well but
 * has no form in the project goes to unrepresentable, so a new check has to choose between the
 * two.
 */
#include "core/rcpimport/StatementParsing.h"

namespace quillane {

namespace {

// The project keeps a shortcut as one character that its script writes in double quotes.
void checkShortcut(ParseContext& context, const std::string& shortcut, const Token& at) {
    if (shortcut.size() > 1)
        context.cursor.failAt(at, "a menu shortcut is one character, not " + QuotedToken(at));
    // The cast matters where char is signed: byte 0xE9 would be -23 there and be refused as a
    // control character.
    if (!shortcut.empty() &&
        (static_cast<unsigned char>(shortcut[0]) < 32 || shortcut[0] == '"' || shortcut[0] == '\\'))
        context.unrepresentable("the shortcut " + QuotedToken(at) +
                                " is a character the project cannot write");
}

ScriptMenuItem menuItem(ParseContext& context) {
    ScriptMenuItem item;
    if (context.cursor.acceptWord("SEPARATOR")) {
        if (context.cursor.isWord("ID"))
            context.unrepresentable("a separator with an ID has no place in the project");
        // A separator is stored as the text "-", the same mark that the check on ordinary captions
        // below keeps free for it.
        item.separator = true;
        item.text = "-";
        return item;
    }
    const Token& caption = *context.cursor.peek();
    // A string after the caption is the shortcut, not more of the caption.
    item.text = context.string(false);
    if (!item.text.empty() && item.text[0] == '-')
        context.unrepresentable("the item " + QuotedToken(caption) +
                                " starts with \"-\", which makes it a separator in the project");
    item.id = context.idClause(true);
    // The shortcut is optional; without a string here it stays empty. The first peek guards
    // against the end of the input.
    if (context.cursor.peek() && context.cursor.peek()->kind == TokenKind::String) {
        const Token& at = context.cursor.take();
        item.shortcut = at.bytes;
        checkShortcut(context, item.shortcut, at);
    }
    return item;
}

} // namespace

// The outer loop takes pull-downs and the inner one their items, each loop ending at its own END.
// An empty block is accepted and gives a menu, or a pull-down, with nothing in it.
ScriptResource ParseMenuStatement(ParseContext& context) {
    ScriptResource result;
    result.kind = ResourceKind::Menu;
    result.type = "MBAR";
    result.id = context.idClause();
    context.refuseLocale();
    ScriptMenu menu;
    TokenCursor& cursor = context.cursor;
    cursor.expectWord("BEGIN");
    while (!cursor.acceptWord("END")) {
        cursor.expectWord("PULLDOWN");
        ScriptPulldown pulldown;
        pulldown.title = context.string();
        cursor.expectWord("BEGIN");
        while (!cursor.acceptWord("END")) {
            cursor.expectWord("MENUITEM");
            pulldown.items.push_back(menuItem(context));
        }
        menu.pulldowns.push_back(std::move(pulldown));
    }
    result.content = std::move(menu);
    return result;
}

// Attributes may come in any order before BEGIN, and so may the parts inside the block. A repeated
// attribute, title or message replaces the earlier one.
ScriptResource ParseAlertStatement(ParseContext& context) {
    ScriptResource result;
    result.kind = ResourceKind::Alert;
    result.type = "Talt";
    result.id = context.idClause();
    ScriptAlert alert;
    TokenCursor& cursor = context.cursor;
    while (!cursor.acceptWord("BEGIN")) {
        // Asked again on every turn, since a locale may stand between any two attributes.
        context.refuseLocale();
        const std::string word = context.upperWord();
        if (word == "HELPID" || word == "DEFAULTBUTTON") {
            cursor.take();
            (word == "HELPID" ? alert.helpId : alert.defaultButton) = context.number();
        } else if (word == "INFORMATION" || word == "CONFIRMATION" || word == "WARNING" ||
                   word == "ERROR") {
            cursor.take();
            // The type is stored as a number, 0 for INFORMATION up to 3 for ERROR; with none of
            // the four words the default of ScriptAlert stays.
            alert.type = word == "INFORMATION"    ? 0
                         : word == "CONFIRMATION" ? 1
                         : word == "WARNING"      ? 2
                                                  : 3;
        } else {
            cursor.fail("an alert attribute or \"BEGIN\"");
        }
    }
    bool hasButtons = false;
    while (!cursor.acceptWord("END")) {
        const std::string word = context.upperWord();
        if (word == "TITLE") {
            cursor.take();
            alert.title = context.string();
        } else if (word == "MESSAGE") {
            cursor.take();
            alert.message = context.string();
        } else if (word == "BUTTONS") {
            cursor.take();
            hasButtons = true;
            // Each string is a button of its own, so BUTTONS "OK" "Cancel" gives two. A second
            // BUTTONS adds to the same list.
            alert.buttons.push_back(context.string(false));
            while (context.startsString())
                alert.buttons.push_back(context.string(false));
        } else {
            cursor.fail("\"TITLE\", \"MESSAGE\", \"BUTTONS\" or \"END\"");
        }
    }
    // This waits for END because BUTTONS may stand anywhere in the block.
    if (!hasButtons)
        context.unrepresentable("an alert without BUTTONS has no place in the project");
    result.content = std::move(alert);
    return result;
}

} // namespace quillane
