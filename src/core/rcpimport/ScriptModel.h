#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillane {

// The resources a script defines, as PilRC would compile them: every position resolved to
// a number, every string to its bytes, every attribute PilRC writes with its value. Two
// scripts that compile to the same resources give equal models; where a script names an ID
// by a symbol, the symbol is kept for naming, but only the number counts.
struct ScriptId {
    long long number = 0;
    std::string symbol; // empty when written as a number
    bool operator==(const ScriptId& other) const { return number == other.number; }
};

// One object of a form. The fields a kind does not have keep their defaults.
struct FormObject {
    int kind = 0; // the project's control kind codes
    ScriptId id;
    long long x = 0, y = 0, width = 0, height = 0; // relative to the form, as PilRC stores them
    std::string text;                              // label, caption
    std::vector<std::string> items;                // list items
    long long font = 0;
    bool usable = true;
    bool enabled = true;
    bool anchorRight = false;
    int frame = 1; // buttons: 0 none, 1 frame, 2 bold frame
    long long group = 0;
    bool checked = false;
    bool graphical = false;
    long long bitmapId = 0;
    long long selectedBitmapId = 0;
    bool leftAlign = true;
    bool editable = true;
    bool underlined = false;
    bool singleLine = true;
    bool dynamicSize = false;
    long long maxChars = 0;
    bool autoShift = false;
    bool numeric = false;
    bool hasScrollBar = false;
    long long visibleItems = 0;
    long long listId = 0; // the popup list of a popup trigger
    long long rows = 0;
    long long columns = 0;
    std::vector<long long> columnWidths;
    long long value = 0, minimum = 0, maximum = 0, pageSize = 0;
    long long bitmap = 0; // a form bitmap's resource
    bool operator==(const FormObject&) const = default;
};

struct ScriptForm {
    long long x = 0, y = 0, width = 0, height = 0;
    bool usable = true;
    bool modal = false;
    bool saveBehind = false;
    long long helpId = 0;
    long long menuId = 0;
    long long defaultButton = 0;
    int frame = 0;
    std::optional<std::string> title;
    std::vector<FormObject> objects;
    bool operator==(const ScriptForm&) const = default;
};

struct ScriptMenuItem {
    ScriptId id;
    std::string text;
    bool separator = false;
    std::string shortcut;
    bool operator==(const ScriptMenuItem&) const = default;
};

struct ScriptPulldown {
    std::string title;
    std::vector<ScriptMenuItem> items;
    bool operator==(const ScriptPulldown&) const = default;
};

struct ScriptMenu {
    std::vector<ScriptPulldown> pulldowns;
    bool operator==(const ScriptMenu&) const = default;
};

struct ScriptAlert {
    long long helpId = 0;
    long long defaultButton = 0;
    int type = 0; // information, confirmation, warning, error
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    bool operator==(const ScriptAlert&) const = default;
};

// STRING, APPLICATIONICONNAME, VERSION, APPLICATION, LAUNCHERCATEGORY: one text.
struct ScriptText {
    std::string text;
    bool operator==(const ScriptText&) const = default;
};

// STRINGTABLE (its prefix first) and CATEGORIES.
struct ScriptTexts {
    std::vector<std::string> texts;
    bool operator==(const ScriptTexts&) const = default;
};

// Picture files as absolute paths; black and white, gray, gray 16, colour.
using PictureFiles = std::array<std::string, 4>;

// ICON, SMALLICON and every bitmap statement the project can hold.
struct ScriptBitmap {
    int type = 0; // 0 to 3 one depth, 4 a family; icons are always 4
    PictureFiles files;
    int compress = 0; // none, COMPRESS, FORCECOMPRESS
    bool colorTable = false;
    std::string transparency; // "" none, "i" an index, "r g b" a colour
    bool operator==(const ScriptBitmap&) const = default;
};

struct ScriptFont {
    long long fontId = 0;
    std::string file;
    bool operator==(const ScriptFont&) const = default;
};

struct ScriptHex {
    std::string bytes;
    bool operator==(const ScriptHex&) const = default;
};

struct ScriptData {
    std::string file;
    bool operator==(const ScriptData&) const = default;
};

// INTEGER and TRAP.
struct ScriptNumber {
    long long value = 0;
    bool operator==(const ScriptNumber&) const = default;
};

using ScriptContent = std::variant<ScriptForm, ScriptMenu, ScriptAlert, ScriptText, ScriptTexts,
                                   ScriptBitmap, ScriptFont, ScriptHex, ScriptData, ScriptNumber>;

// The resource kinds the project can hold, each with its PilRC resource type.
enum class ResourceKind {
    Form,             // tFRM
    Menu,             // MBAR
    Alert,            // Talt
    String,           // tSTR
    StringTable,      // tSTL
    Categories,       // tAIS
    ApplicationIcon,  // tAIN, APPLICATIONICONNAME
    Version,          // tver
    Application,      // APPL
    LauncherCategory, // taic
    Trap,             // TRAP
    Icon,             // tAIB
    SmallIcon,        // tAIB
    Bitmap,           // Tbmp
    Font,             // NFNT
    Hex,              // the statement's own type
    Data,             // the statement's own type
    Integer,          // tint
};

struct ScriptResource {
    ResourceKind kind = ResourceKind::Form;
    std::string type; // the four-character resource type
    ScriptId id;
    bool hasId = true; // LAUNCHERCATEGORY may stand without one
    ScriptContent content;
    bool operator==(const ScriptResource&) const = default;
};

} // namespace quillane
