#pragma once

#include "core/shell/Associations.h"
#include "core/shell/Colors.h"
#include "core/shell/ExternalTools.h"
#include "core/shell/IniFile.h"
#include "core/shell/WindowPositions.h"

#include <array>
#include <optional>
#include <string>

namespace quillane {

// Every setting of the Environment Options dialog, with the default used when a key is
// missing from the settings file. Section and key names are in Settings.cpp.

// The seven designer colours; the same keys in "Display", "ResourceBW" and "ResourceColor".
struct DesignerColors {
    ColorRef color = 0xFFFFFF;     // background
    ColorRef rect = 0x0000FF;      // border rectangle
    ColorRef gridColor = 0x808080; // grid dots or lines
    ColorRef selNorm = 0xC08000;   // selection marks
    ColorRef selLock = 0x0000D8;   // selection marks of locked controls
    ColorRef selBorder = 0xC0C0C0; // border of selection marks
    ColorRef usable = 0xC0C0C0;    // ink of controls that are not usable

    bool operator==(const DesignerColors&) const = default;
};

struct DisplaySettings {
    bool toolBar = true;
    bool statusBar = true;
    bool grid = true;
    bool redFrame = true;
    int zoom = 1; // item index 0 to 2; the zoom factor is zoom + 1
    bool relative = true;
    bool fillGrid = false;
    bool fillSelector = false;
    int gridSize = 4;
    DesignerColors colors;
    bool expand = true;
    std::string outFontName = "Verdana";
    int outFontSize = 8;
    bool isColor = true;

    bool operator==(const DisplaySettings&) const = default;
};

inline constexpr int EditorElementCount = 11;
// The items of the dialog's element list, in index order.
extern const std::array<const char*, EditorElementCount> EditorElementNames;

struct EditorElementStyle {
    ColorRef color = 0x000000;
    bool bold = false;
    bool italic = false;
    ColorRef back = 0xFFFFFF;

    bool operator==(const EditorElementStyle&) const = default;
};
using EditorElementStyles = std::array<EditorElementStyle, EditorElementCount>;

inline constexpr int FontStyleCount = 4; // normal, bold, italic, bold italic

struct EditorSettings {
    std::string fontName = "Courier";
    int fontSize = 10;
    std::array<int, FontStyleCount> extraSpace{1, 0, 1, 0};
    bool insertMode = true;
    bool autoIndent = true;
    bool unindents = true;
    bool unixStyle = true;
    int tabSize = 4;
    EditorElementStyles elements{};
    bool colorDisable = false;
    bool findText = true;

    bool operator==(const EditorSettings&) const = default;
};

// Path1 is the emulator, Path2 the install program, Path3 to Path7 the user tools.
inline constexpr int ToolPathCount = LastUserTool;
inline constexpr int UserToolCount = LastUserTool - FirstUserTool + 1;

struct ToolsSettings {
    std::array<std::string, ToolPathCount> paths;    // paths[n - 1] is PathN
    std::array<std::string, UserToolCount> captions; // captions[n - FirstUserTool] is CaptN

    bool operator==(const ToolsSettings&) const = default;
};

struct PathSettings {
    std::string pilrc;
    std::string gcc;
    std::string debug;
    bool use = false;

    bool operator==(const PathSettings&) const = default;
};

inline constexpr std::size_t MaxOptionTextLength = 511;

struct CompilerSettings {
    std::string pilrc = "-q";
    bool pilrc2x = true;
    std::string gcc1 = "-O1";
    std::string gcc2 = "-O1";
    std::string gcc2e;
    std::string gcc3;
    std::string gcc4;
    bool prcTools20 = false;
    bool prcTools050 = false;
    bool prcTools22 = false;
    bool prcMulti = false;
    bool ro = false; // no control shows it; kept as the file has it

    bool operator==(const CompilerSettings&) const = default;
};

struct HelpSettings {
    std::string api;
    std::string pdf;

    bool operator==(const HelpSettings&) const = default;
};

struct OptionsSettings {
    bool resourceId = true;
    bool importId = true;
    bool backupPrj = true;
    bool backupEdi = true;
    bool deleteObj = false;
    bool compInfo = false;
    bool bmpPath = true;
    bool beepInfo = true;
    int autoId = 1001;
    bool controlType = true;

    bool operator==(const OptionsSettings&) const = default;
};

struct PipeSettings {
    int rwBuf = 40;    // KB
    int timeOut = 100; // ms
    int loop = 150;

    bool operator==(const PipeSettings&) const = default;
};

struct Settings {
    DisplaySettings display;
    EditorSettings editor;
    ToolsSettings tools;
    PathSettings path;
    CompilerSettings compiler;
    HelpSettings help;
    OptionsSettings options;
    AssociationRows association;
    PipeSettings pipe;

    bool operator==(const Settings&) const = default;
};

// Reads every key of the dialog's sections; missing or unusable values give the defaults.
Settings LoadSettings(const IniDocument& document);
Settings LoadSettings(const IniFile& file);

// Writes every key, section by section in the dialog's order, in one access.
void SaveSettings(IniDocument& document, const Settings& settings);
IniWriteResult SaveSettings(IniFile& file, const Settings& settings);

// The dialog's integer fields as the user typed them. They are checked while saving: the
// save stops at the first text that is not a decimal integer, keys before it written with
// their new values and the keys after it left as the file has them.
struct IntegerFieldTexts {
    std::string gridSize{};
    std::string autoId{};
    std::string pipeRwBuf{};
    std::string pipeTimeOut{};
    std::string pipeLoop{};
};
IntegerFieldTexts IntegerFieldTextsOf(const Settings& settings);

// The integer fields in the order their keys are written.
enum class IntegerSetting { GridSize, AutoId, PipeRwBuf, PipeTimeOut, PipeLoop };

// The field's label on its page ("Grid size:") and the object name of its control.
const char* IntegerSettingCaption(IntegerSetting field);
const char* IntegerSettingControl(IntegerSetting field);

struct SettingsSaveResult {
    std::string invalidText; // the first text that is not an integer, empty when all were
    std::optional<IntegerSetting> invalidField;
    IniWriteResult write;
    bool ok() const { return !invalidField && write.ok; }
};
SettingsSaveResult SaveSettings(IniFile& file, const Settings& settings,
                                const IntegerFieldTexts& texts);
// "'%s' is not a valid integer value" for the text.
std::string InvalidIntegerMessage(const std::string& text);
// The same, with a second line naming the field by its label.
std::string InvalidIntegerMessage(const std::string& text, IntegerSetting field);

} // namespace quillane
