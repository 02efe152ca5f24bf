/*
 * Reads a FORM statement into a ScriptForm, turning PilRC's symbolic positions and sizes into
 * plain numbers. FormParser takes the form's own AT clause and attributes first, then one object
 * after another until END, and links popup lists to their triggers last. Coordinates are parsed
 * into Coordinate values and resolved later by geometry, because AUTO depends on options that
 * follow the AT clause. The size of the form and the bounds of the previous object are carried
 * along, so objects must be handled in script order.
 */
#include "core/project/ControlRecord.h"
#include "core/rcpimport/StatementParsing.h"

#include <algorithm>
#include <array>

namespace quillane {

namespace {

// The room in which the form itself is centred: a form 140 wide at CENTER gets x = (160 - 140) / 2
// = 10. Objects are centred in the form instead.
constexpr long long ScreenSize = 160;

// Room PilRC adds around the text of an object whose size is AUTO.
constexpr int ButtonTextMargin = 10;
constexpr int CheckBoxTextMargin = 19; // the box and the gap after it
constexpr int PopupTextMargin = 14;    // the arrow and the gaps around it
constexpr int ListTextMargin = 4;

// Decides whether RIGHT@ or BOTTOM@ is accepted by coordinate().
enum class Axis { X, Y };

// One entry of an AT clause as written, not yet a number. Which kinds are allowed depends on its
// use: size() takes Value and Auto, place() takes the others and Value.
struct Coordinate {
    enum Kind { Value, Auto, Center, CenterAt, RightAt, BottomAt };
    Kind kind = Value;
    long long value = 0;
    long long minimum = 0; // AUTO>n: at least n
    // The first token of the entry, for error messages; it stays null in entries that atClause()
    // did not read.
    const Token* at = nullptr;
};

// Resolved numbers, used for the extent of the object in hand and for the PREV words of the next
// one.
struct Bounds {
    long long x = 0, y = 0, width = 0, height = 0;
};

struct ObjectKeyword {
    std::string_view word;
    int kind;
};

// Besides choosing the kind of a new object, these words end the options of the one before it,
// through atObjectEnd(). A word added here can thus no longer serve as an option.
constexpr std::array<ObjectKeyword, 14> Objects = {{
    {"BUTTON", KindButton},
    {"PUSHBUTTON", KindPushButton},
    {"CHECKBOX", KindCheckBox},
    {"POPUPTRIGGER", KindPopupTrigger},
    {"SELECTORTRIGGER", KindSelectorTrigger},
    {"REPEATBUTTON", KindRepeatButton},
    {"LABEL", KindLabel},
    {"FIELD", KindField},
    {"LIST", KindList},
    {"FORMBITMAP", KindFormBitmap},
    {"GADGET", KindGadget},
    {"TABLE", KindTable},
    {"SCROLLBAR", KindScrollBar},
    {"GRAFFITISTATEINDICATOR", KindGraffitiShift},
}};

std::optional<int> objectKind(const std::string& word) {
    for (const ObjectKeyword& object : Objects)
        if (object.word == word)
            return object.kind;
    return std::nullopt;
}

// Kinds whose text comes right after the keyword, before the ID. A field has a font but no
// caption, so it is not among them.
bool hasCaption(int kind) {
    return kind == KindButton || kind == KindPushButton || kind == KindCheckBox ||
           kind == KindPopupTrigger || kind == KindSelectorTrigger || kind == KindRepeatButton ||
           kind == KindLabel;
}

// Kinds outside this set have an AT clause of two coordinates instead of four.
bool hasSize(int kind) {
    return kind != KindLabel && kind != KindFormBitmap && kind != KindGraffitiShift;
}

// Starts with one line, so empty text still counts as one line and a label keeps the height of its
// font. "Name\nCity" gives two lines.
std::vector<std::string> labelLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text)
        if (c == '\n' || c == '\r')
            lines.emplace_back();
        else
            lines.back() += c;
    return lines;
}

// Holds the state of a single form while it is read. The members that read tokens move the shared
// cursor, so the order of their calls follows the grammar.
class FormParser {
public:
    explicit FormParser(ParseContext& context) : c_(context), cursor_(context.cursor) {}

    ScriptResource parse() {
        cursor_.expectWord("FORM");
        ScriptResource result;
        result.kind = ResourceKind::Form;
        result.type = "tFRM";
        result.id = c_.idClause();
        formAt();
        attributes();
        // Here END closes the form; object() reports a missing END when it meets another statement
        // instead.
        while (!cursor_.acceptWord("END"))
            object();
        // Waits for the last object, since a POPUPLIST may stand before the trigger it names.
        linkPopupLists();
        result.content = std::move(form_);
        return result;
    }

private:
    // Gives nullopt for a word it does not know. With the previous object at x 10 and 30 wide,
    // PREVRIGHT is 40.
    std::optional<long long> previousWord(const Token& token) const {
        const std::string word = UpperText(token.text);
        if (word == "PREVLEFT")
            return previous_.x;
        if (word == "PREVTOP")
            return previous_.y;
        if (word == "PREVRIGHT")
            return previous_.x + previous_.width;
        if (word == "PREVBOTTOM")
            return previous_.y + previous_.height;
        if (word == "PREVWIDTH")
            return previous_.width;
        if (word == "PREVHEIGHT")
            return previous_.height;
        return std::nullopt;
    }

    // Used for the numbers of AT clauses, where the PREV words have a meaning. IDs and option
    // values call c_.number() directly and do not get them.
    long long number() {
        return c_.number([this](const Token& token) { return previousWord(token); });
    }

    Coordinate coordinate(Axis axis) {
        Coordinate result;
        // Remembered before anything is taken, so that a later error can point at the start of the
        // entry.
        result.at = cursor_.peek();
        if (cursor_.acceptWord("AUTO")) {
            // A plain AUTO keeps the minimum at 0, which leaves the measured size unchanged in
            // size().
            result.kind = Coordinate::Auto;
            if (cursor_.acceptPunct('>'))
                result.minimum = number();
        } else if (cursor_.acceptWord("CENTER")) {
            result.kind = Coordinate::Center;
            if (cursor_.acceptPunct('@')) {
                result.kind = Coordinate::CenterAt;
                result.value = number();
            }
        } else if (cursor_.isPunct('@', 1) &&
                   cursor_.isWord(axis == Axis::X ? "RIGHT" : "BOTTOM")) {
            // Takes the word and the "@" already seen by looking ahead. RIGHT or BOTTOM without an
            // "@", or on the wrong axis, goes to number() instead.
            cursor_.take();
            cursor_.take();
            result.kind = axis == Axis::X ? Coordinate::RightAt : Coordinate::BottomAt;
            result.value = number();
        } else {
            result.value = number();
        }
        return result;
    }

    // "AT (" two or four coordinates ")".
    std::array<Coordinate, 4> atClause(bool sized) {
        cursor_.expectWord("AT");
        cursor_.expectPunct('(');
        // Without sizes the last two entries stay at their defaults with a null token, so they
        // must not reach misplaced().
        std::array<Coordinate, 4> result;
        result[0] = coordinate(Axis::X);
        result[1] = coordinate(Axis::Y);
        if (sized) {
            result[2] = coordinate(Axis::X);
            result[3] = coordinate(Axis::Y);
        }
        cursor_.expectPunct(')');
        return result;
    }

    // Needs a coordinate that was really read, because it dereferences the token.
    [[noreturn]] void misplaced(const Coordinate& coordinate, const std::string& what) {
        cursor_.failAt(*coordinate.at, QuotedToken(*coordinate.at) + " cannot stand for " + what);
    }

    // A negative automatic value means that AUTO has no meaning here, and AUTO is then refused.
    // AUTO>40 with a measured width of 27 gives 40, and with 52 gives 52.
    long long size(const Coordinate& coordinate, long long automatic, const std::string& what) {
        if (coordinate.kind == Coordinate::Value)
            return coordinate.value;
        if (coordinate.kind != Coordinate::Auto || automatic < 0)
            misplaced(coordinate, what);
        return std::max(automatic, coordinate.minimum);
    }

    // Needs the final extent, so sizes must be resolved first. For an extent of 25 in a room of
    // 160, CENTER gives 135 / 2 = 67, CENTER@80 gives 80 - 12 = 68 and RIGHT@150 gives 125. AUTO
    // is refused as a position.
    long long place(const Coordinate& coordinate, long long extent, long long room) {
        switch (coordinate.kind) {
        case Coordinate::Value:
            return coordinate.value;
        case Coordinate::Center:
            return (room - extent) / 2;
        case Coordinate::CenterAt:
            return coordinate.value - extent / 2;
        case Coordinate::RightAt:
        case Coordinate::BottomAt:
            return coordinate.value - extent;
        default:
            misplaced(coordinate, "a position");
        }
    }

    void formAt() {
        std::array<Coordinate, 4> at = atClause(true);
        // Sizes come before positions because CENTER and RIGHT@ need them; the -1 refuses AUTO for
        // a form.
        form_.width = size(at[2], -1, "the width of a form");
        form_.height = size(at[3], -1, "the height of a form");
        form_.x = place(at[0], form_.width, ScreenSize);
        form_.y = place(at[1], form_.height, ScreenSize);
        writable({form_.y, form_.width, form_.height});
    }

    // The generated script writes the numbers of an AT clause one after another, where PilRC
    // would take a minus sign for a subtraction; only the first may be negative.
    void writable(std::initializer_list<long long> values) {
        for (long long value : values)
            if (value < 0)
                c_.unrepresentable("the generated script cannot write the negative position or "
                                   "size " +
                                   std::to_string(value));
    }

    void attributes() {
        // Stays empty until a frame word is seen, so that MODAL with an explicit NOFRAME keeps 0
        // while MODAL alone gets 2, whichever comes first.
        std::optional<int> frame;
        while (!cursor_.acceptWord("BEGIN")) {
            c_.refuseLocale();
            const std::string word = c_.upperWord();
            cursor_.take();
            if (word == "FRAME" || word == "NOFRAME" || word == "BOLDFRAME")
                frame = word == "NOFRAME" ? 0 : word == "FRAME" ? 1 : 2;
            else if (word == "MODAL")
                form_.modal = true;
            else if (word == "SAVEBEHIND" || word == "NOSAVEBEHIND")
                form_.saveBehind = word == "SAVEBEHIND";
            else if (word == "USABLE" || word == "NONUSABLE")
                form_.usable = word == "USABLE";
            else if (word == "HELPID")
                form_.helpId = c_.number();
            else if (word == "DEFAULTBTNID")
                form_.defaultButton = c_.number();
            else if (word == "MENUID")
                form_.menuId = c_.number();
            else {
                // The word has already been taken; stepping back makes the error point at it
                // rather than at the token after it.
                cursor_.seek(cursor_.position() - 1);
                cursor_.fail("a form attribute or \"BEGIN\"");
            }
        }
        // A modal form without a frame word gets the dialog's bold frame.
        form_.frame = frame.value_or(form_.modal ? 2 : 0);
    }

    // Handles one entry of the form body. Titles and popup lists are stored on the form or set
    // aside, and neither touches the previous bounds, so PREV words still refer to the last real
    // object.
    void object() {
        const Token& start = *cursor_.peek();
        const std::string word = c_.upperWord();
        if (word == "TITLE") {
            cursor_.take();
            if (form_.title)
                c_.unrepresentable("the project keeps one title of a form");
            form_.title = c_.string();
            if (form_.title->empty())
                c_.unrepresentable("the project writes no empty form title");
            return;
        }
        if (word == "POPUPLIST") {
            cursor_.take();
            cursor_.expectWord("ID");
            const long long trigger = c_.number();
            // The trigger number was read in a statement of its own, before the list number, which
            // fixes the order of the two reads.
            popupLists_.push_back({trigger, c_.number(), &start});
            return;
        }
        if (word == "NOGRAFFITISTATEINDICATOR") {
            cursor_.take();
            c_.notes.push_back("NOGRAFFITISTATEINDICATOR only quiets a PilRC warning and is "
                               "left out");
            return;
        }
        // An unknown word has three outcomes: a statement keyword at the start of a line means the
        // form lacks its END, another word is a control that cannot be held, and anything else is
        // a syntax error.
        const std::optional<int> kind = objectKind(word);
        if (!kind && start.startsLine && IsStatementKeyword(word))
            cursor_.fail("\"END\" of the form");
        if (!kind) {
            if (start.kind == TokenKind::Word)
                c_.unrepresentable("the form holds " + QuotedToken(start) +
                                   ", which the project has no control for");
            cursor_.fail("a form object or \"END\"");
        }
        cursor_.take();
        control(*kind);
    }

    // Reads caption, items, ID, AT clause and options in that order, and resolves the geometry
    // last: FONT and VISIBLEITEMS follow the AT clause yet change what AUTO measures.
    void control(int kind) {
        FormObject object;
        object.kind = kind;
        // The default for objects without a frame word; option() changes it for buttons and repeat
        // buttons.
        object.frame = 1;
        if (hasCaption(kind))
            object.text = c_.string();
        if (kind == KindList) {
            while (c_.startsString())
                object.items.push_back(c_.string(false));
            if (object.items.empty())
                c_.unrepresentable("the project writes a list without items as one empty item");
        }
        // These two kinds are written without an ID clause, so their AT clause follows directly.
        if (kind != KindFormBitmap && kind != KindGraffitiShift)
            object.id = c_.idClause(true);
        const std::array<Coordinate, 4> at = atClause(hasSize(kind));
        while (!atObjectEnd())
            option(object);
        if (kind == KindFormBitmap && object.bitmap == 0)
            c_.unrepresentable("the project writes no form bitmap without its BITMAP");
        if (!object.graphical && (object.bitmapId != 0 || object.selectedBitmapId != 0))
            c_.unrepresentable("the project keeps bitmap IDs only of GRAPHICAL controls");
        // Checked after all options, because COLUMNWIDTHS may come before COLUMNS. Fewer widths
        // than columns are accepted.
        if (kind == KindTable &&
            static_cast<long long>(object.columnWidths.size()) > object.columns)
            c_.unrepresentable("the project writes no more column widths than columns");
        geometry(object, at);
        form_.objects.push_back(std::move(object));
    }

    // Tells whether the options of the current object are over, without taking anything. FONT and
    // BITMAP are statement keywords too, but inside an object they are options even at the start
    // of a line, hence the exception.
    bool atObjectEnd() const {
        const Token* next = cursor_.peek();
        if (!next)
            return true;
        const std::string word = c_.upperWord();
        // A form that lacks its END meets the next statement.
        return word == "END" || word == "TITLE" || word == "POPUPLIST" ||
               word == "NOGRAFFITISTATEINDICATOR" || objectKind(word).has_value() ||
               (next->startsLine && IsStatementKeyword(word) && word != "FONT" && word != "BITMAP");
    }

    // Each test pairs the word with the kinds that may carry it. A known word on the wrong kind,
    // such as CHECKED on a button, falls through to the refusals at the end.
    void option(FormObject& object) {
        const Token& at = *cursor_.peek();
        const std::string word = c_.upperWord();
        const int kind = object.kind;
        auto accepts = [&](std::initializer_list<int> kinds) {
            return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
        };
        const bool controlKind = accepts({KindButton, KindPushButton, KindCheckBox,
                                          KindPopupTrigger, KindSelectorTrigger, KindRepeatButton});
        // The same kinds as controlKind except the check box, which takes no bitmaps.
        const bool graphicalKind = accepts(
            {KindButton, KindPushButton, KindPopupTrigger, KindSelectorTrigger, KindRepeatButton});
        cursor_.take();
        if ((word == "USABLE" || word == "NONUSABLE") && kind != KindTable &&
            kind != KindGraffitiShift)
            object.usable = word == "USABLE";
        else if (word == "DISABLED" && (controlKind || accepts({KindField, KindList})))
            object.enabled = false;
        else if ((word == "LEFTANCHOR" || word == "RIGHTANCHOR") && controlKind)
            object.anchorRight = word == "RIGHTANCHOR";
        else if ((word == "FRAME" || word == "NOFRAME" || word == "BOLDFRAME") &&
                 accepts({KindButton, KindRepeatButton}))
            object.frame = word == "NOFRAME" ? 0 : word == "FRAME" ? 1 : 2;
        else if (word == "FONT" && (controlKind || accepts({KindLabel, KindField, KindList})))
            object.font = c_.number();
        else if (word == "GROUP" && accepts({KindPushButton, KindCheckBox}))
            object.group = c_.number();
        else if (word == "CHECKED" && kind == KindCheckBox)
            object.checked = true;
        else if (word == "GRAPHICAL" && graphicalKind)
            object.graphical = true;
        else if (word == "BITMAPID" && graphicalKind)
            object.bitmapId = c_.number();
        else if (word == "SELECTEDBITMAPID" && graphicalKind)
            object.selectedBitmapId = c_.number();
        else if (kind == KindField && fieldOption(object, word))
            return;
        else if (word == "VISIBLEITEMS" && kind == KindList)
            object.visibleItems = c_.number();
        else if (word == "BITMAP" && kind == KindFormBitmap)
            object.bitmap = c_.number();
        else if (kind == KindTable && tableOption(object, word))
            return;
        else if (kind == KindScrollBar && scrollBarOption(object, word))
            return;
        else if (at.startsLine) // an object the project has no control for
            c_.unrepresentable("the form holds " + QuotedToken(at) +
                               ", which the project has no control for");
        else
            c_.unrepresentable("the project has no place for " + QuotedToken(at) + " of " +
                               std::string(ControlKindNames[static_cast<std::size_t>(kind)]));
    }

    // Returns false with nothing further read when the word is no field option, so that option()
    // can go on to its refusals. The same holds for the table and scroll bar versions.
    bool fieldOption(FormObject& object, const std::string& word) {
        if (word == "LEFTALIGN" || word == "RIGHTALIGN")
            object.leftAlign = word == "LEFTALIGN";
        else if (word == "EDITABLE" || word == "NONEDITABLE")
            object.editable = word == "EDITABLE";
        else if (word == "UNDERLINED")
            object.underlined = true;
        else if (word == "SINGLELINE" || word == "MULTIPLELINES")
            object.singleLine = word == "SINGLELINE";
        else if (word == "DYNAMICSIZE")
            object.dynamicSize = true;
        else if (word == "MAXCHARS")
            object.maxChars = c_.number();
        else if (word == "AUTOSHIFT")
            object.autoShift = true;
        else if (word == "NUMERIC")
            object.numeric = true;
        else if (word == "HASSCROLLBAR")
            object.hasScrollBar = true;
        else
            return false;
        return true;
    }

    // COLUMNWIDTHS has no count of its own: it takes numbers for as long as they follow, and a
    // repeated COLUMNWIDTHS appends to the list.
    bool tableOption(FormObject& object, const std::string& word) {
        if (word == "ROWS")
            object.rows = c_.number();
        else if (word == "COLUMNS")
            object.columns = c_.number();
        else if (word == "COLUMNWIDTHS")
            while (c_.startsNumber())
                object.columnWidths.push_back(c_.number());
        else
            return false;
        return true;
    }

    // The numbers are stored as read; how MIN, MAX and VALUE relate to each other is not checked
    // here.
    bool scrollBarOption(FormObject& object, const std::string& word) {
        if (word == "VALUE")
            object.value = c_.number();
        else if (word == "MIN")
            object.minimum = c_.number();
        else if (word == "MAX")
            object.maximum = c_.number();
        else if (word == "PAGESIZE")
            object.pageSize = c_.number();
        else
            return false;
        return true;
    }

    // Uses the font number of the object, so it must run after the options are read. Text that
    // cannot be measured ends the parse with an error at the coordinate that asked for it.
    long long measure(const FormObject& object, const std::string& text,
                      const Coordinate& coordinate) {
        std::string problem;
        const std::optional<int> width = c_.metrics.width(object.font, text, problem);
        if (!width)
            cursor_.failAt(*coordinate.at, "cannot measure the text for " +
                                               QuotedToken(*coordinate.at) + ": " + problem);
        return *width;
    }

    // Height of one line in the object's font; callers multiply it by the number of lines or
    // items.
    long long fontHeight(const FormObject& object, const Token& at) {
        std::string problem;
        const std::optional<int> height = c_.metrics.height(object.font, problem);
        if (!height)
            cursor_.failAt(at, "cannot measure the text of " + QuotedToken(at) + ": " + problem);
        return *height;
    }

    // PilRC's AUTO width of the object, or -1 where AUTO has nothing to measure.
    long long autoWidth(const FormObject& object, const Coordinate& coordinate) {
        // Returning early keeps explicit sizes independent of the font metrics, so a font that
        // cannot be measured does no harm there.
        if (coordinate.kind != Coordinate::Auto)
            return -1;
        switch (object.kind) {
        case KindButton:
        case KindRepeatButton:
        case KindPushButton:
        case KindSelectorTrigger:
            // Text measuring 30 gives a width of 40.
            return measure(object, object.text, coordinate) + ButtonTextMargin;
        case KindCheckBox:
            return measure(object, object.text, coordinate) + CheckBoxTextMargin;
        case KindPopupTrigger:
            return measure(object, object.text, coordinate) + PopupTextMargin;
        case KindList: {
            // The widest item decides, before the margin is added: items of 20, 48 and 35 give 48
            // + 4 = 52.
            long long widest = 0;
            for (const std::string& item : object.items)
                widest = std::max(widest, measure(object, item, coordinate));
            return widest + ListTextMargin;
        }
        default:
            return -1;
        }
    }

    // The counterpart of autoWidth(), again with -1 for kinds that have no automatic height.
    // Fields have one here although autoWidth() gives them none.
    long long autoHeight(const FormObject& object, const Coordinate& coordinate) {
        if (coordinate.kind != Coordinate::Auto)
            return -1;
        const long long line = fontHeight(object, *coordinate.at);
        switch (object.kind) {
        case KindButton:
        case KindRepeatButton:
        case KindPushButton:
        case KindSelectorTrigger:
        case KindCheckBox:
        case KindPopupTrigger:
            // One more than the line: a font height of 11 gives 12.
            return line + 1;
        case KindField:
            return line;
        case KindList:
            // VISIBLEITEMS takes precedence over the number of items. With a line of 11 and five
            // items, VISIBLEITEMS 3 gives 33 and leaving it out gives 55.
            return line * (object.visibleItems > 0 ? object.visibleItems
                                                   : static_cast<long long>(object.items.size()));
        default:
            return -1;
        }
    }

    // Fixes size, then position, then the bounds for the next object; each step uses the one
    // before.
    void geometry(FormObject& object, const std::array<Coordinate, 4>& at) {
        if (hasSize(object.kind)) {
            object.width = size(at[2], autoWidth(object, at[2]), "a width");
            object.height = size(at[3], autoHeight(object, at[3]), "a height");
        }
        // A form bitmap or shift indicator keeps a zero extent, as its AT clause has no size.
        // CENTER in a form 160 wide therefore puts its left edge at 80, and PREVRIGHT after it
        // equals PREVLEFT.
        Bounds extent{0, 0, object.width, object.height};
        if (object.kind == KindLabel) {
            const Token& where = *at[0].at;
            // A label has no written size, so it is measured every time: the widest line by the
            // number of lines. Two lines of 30 and 44 in a font 11 high give 44 by 22.
            for (const std::string& line : labelLines(object.text))
                extent.width = std::max(extent.width, measure(object, line, at[0]));
            extent.height =
                fontHeight(object, where) * static_cast<long long>(labelLines(object.text).size());
            object.width = extent.width;
            object.height = extent.height;
        }
        // Objects are placed relative to the form, so the room is the form's size and not the
        // screen's.
        object.x = place(at[0], extent.width, form_.width);
        object.y = place(at[1], extent.height, form_.height);
        // Replaced after the object's own coordinates were read, so PREV words in its AT clause
        // meant the object before it.
        previous_ = {object.x, object.y, extent.width, extent.height};
        // x is left out because it comes first in the AT clause and may be negative.
        writable({object.y, object.width, object.height});
        for (long long width : object.columnWidths)
            writable({width});
    }

    // Matches by ID number among popup triggers only, so another control with the same number is
    // passed over.
    void linkPopupLists() {
        for (const PopupList& popup : popupLists_) {
            auto trigger = std::find_if(
                form_.objects.begin(), form_.objects.end(), [&](const FormObject& object) {
                    return object.kind == KindPopupTrigger && object.id.number == popup.trigger;
                });
            if (trigger == form_.objects.end())
                c_.unrepresentable("its POPUPLIST names " + std::to_string(popup.trigger) +
                                   ", which is no popup trigger of the form");
            // A listId of 0 means not linked yet; a second POPUPLIST for the same trigger is
            // refused instead of replacing the first.
            if (trigger->listId != 0)
                c_.unrepresentable("the project keeps one popup list of a popup trigger");
            trigger->listId = popup.list;
        }
    }

    // A POPUPLIST entry set aside until all objects are known.
    struct PopupList {
        long long trigger;
        long long list;
        const Token* at;
    };

    // References to the caller's context and its cursor: the parser owns neither and must not
    // outlive them.
    ParseContext& c_;
    TokenCursor& cursor_;
    ScriptForm form_;
    // All zero until the first object is placed, so PREV words used before that give 0.
    Bounds previous_;
    std::vector<PopupList> popupLists_;
};

} // namespace

// A new parser for each statement keeps previous bounds and pending popup lists from leaking into
// the next form.
ScriptResource ParseFormStatement(ParseContext& context) {
    return FormParser(context).parse();
}

} // namespace quillane
