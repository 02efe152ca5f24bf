/*
 * Maps the settings record to and from the sections of an ini file. forEachKey pairs every key
 * with its field, and the visitor passed in decides whether the field is read or written. Loading
 * starts from default values, reads over them and then replaces unusable ones. Saving from the
 * dialog parses its integer texts first, stops writing at the first bad one and reports that
 * field, which the message functions at the end put into words.
 */
#include "core/shell/Settings.h"

#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"
#include "core/shell/IniValues.h"

#include <tuple>

namespace quillane {

// Sized by the same count that drives the Color_, Bold_, Italic_ and Back_ keys below, so changing
// the count changes the ini keys as well as this list.
const std::array<const char*, EditorElementCount> EditorElementNames = {
    "Normal Text", "Keywords", "Commentar", "Preprocesor", "String",     "Character",
    "Symbol",      "Number",   "Selected",  "Error Line",  "Trace Line",
};

namespace {
constexpr const char* DisplaySection = "Display";
constexpr const char* EditorSection = "Editor";
constexpr const char* ToolsSection = "Tools";
constexpr const char* PathSection = "Path";
constexpr const char* CompilerSection = "Compiler";
constexpr const char* HelpSection = "Help";
constexpr const char* OptionsSection = "Options";
constexpr const char* AssociationSection = "Association";
constexpr const char* PipeSection = "Pipe";

// Joins prefix and number without padding: "Ext" and 3 give "Ext3".
std::string numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

// Every key of the dialog's sections, in the order the file is written. One list serves
// reading and writing, so the two can never disagree on a name. `visit` gets section, key
// and the value (bool, int, ColorRef or std::string).
template <typename SettingsRecord, typename Visit>
void forEachKey(SettingsRecord& settings, Visit&& visit) {
    // The reference matters twice: it carries the constness of the record over to the visitor, and
    // it lets KeyWriter recognize a field by its address. A copy would lose what the reader
    // stores.
    auto& display = settings.display;
    visit(DisplaySection, "ToolBar", display.toolBar);
    visit(DisplaySection, "StatusBar", display.statusBar);
    visit(DisplaySection, "Grid", display.grid);
    visit(DisplaySection, "RedFrame", display.redFrame);
    visit(DisplaySection, "Zoom", display.zoom);
    visit(DisplaySection, "Relative", display.relative);
    visit(DisplaySection, "FillGrid", display.fillGrid);
    visit(DisplaySection, "FillSelector", display.fillSelector);
    visit(DisplaySection, "GridSize", display.gridSize);
    visit(DisplaySection, "Color", display.colors.color);
    visit(DisplaySection, "Rect", display.colors.rect);
    visit(DisplaySection, "GridColor", display.colors.gridColor);
    visit(DisplaySection, "SelNorm", display.colors.selNorm);
    visit(DisplaySection, "SelLock", display.colors.selLock);
    visit(DisplaySection, "SelBorder", display.colors.selBorder);
    visit(DisplaySection, "Usable", display.colors.usable);
    visit(DisplaySection, "Expand", display.expand);
    visit(DisplaySection, "OutFontName", display.outFontName);
    visit(DisplaySection, "OutFontSize", display.outFontSize);
    visit(DisplaySection, "IsColor", display.isColor);

    auto& editor = settings.editor;
    visit(EditorSection, "FontName", editor.fontName);
    visit(EditorSection, "FontSize", editor.fontSize);
    for (int style = 0; style < FontStyleCount; ++style)
        visit(EditorSection, numbered("ExtraSpace", style), editor.extraSpace[style]);
    visit(EditorSection, "InsertMode", editor.insertMode);
    visit(EditorSection, "AutoIndent", editor.autoIndent);
    visit(EditorSection, "Unindents", editor.unindents);
    visit(EditorSection, "UnixStyle", editor.unixStyle);
    visit(EditorSection, "TabSize", editor.tabSize);
    for (int i = 0; i < EditorElementCount; ++i) {
        auto& element = editor.elements[i];
        visit(EditorSection, numbered("Color_", i), element.color);
        visit(EditorSection, numbered("Bold_", i), element.bold);
        visit(EditorSection, numbered("Italic_", i), element.italic);
        visit(EditorSection, numbered("Back_", i), element.back);
    }
    visit(EditorSection, "ColorDisable", editor.colorDisable);
    visit(EditorSection, "FindText", editor.findText);

    // Key numbers start at 1 but the array at 0, so Path1 is paths[0].
    for (int n = 1; n <= ToolPathCount; ++n)
        visit(ToolsSection, numbered("Path", n), settings.tools.paths[n - 1]);
    // The key carries the tool's own number, while the array starts at the first user tool: Capt
    // followed by FirstUserTool is captions[0].
    for (int n = FirstUserTool; n < FirstUserTool + UserToolCount; ++n)
        visit(ToolsSection, numbered("Capt", n), settings.tools.captions[n - FirstUserTool]);

    visit(PathSection, "PILRC", settings.path.pilrc);
    visit(PathSection, "GCC", settings.path.gcc);
    visit(PathSection, "DEBUG", settings.path.debug);
    visit(PathSection, "USE", settings.path.use);

    auto& compiler = settings.compiler;
    visit(CompilerSection, "Pilrc", compiler.pilrc);
    visit(CompilerSection, "Pilrc2x", compiler.pilrc2x);
    visit(CompilerSection, "GCC1", compiler.gcc1);
    visit(CompilerSection, "GCC2", compiler.gcc2);
    visit(CompilerSection, "GCC2e", compiler.gcc2e);
    visit(CompilerSection, "GCC3", compiler.gcc3);
    visit(CompilerSection, "GCC4", compiler.gcc4);
    visit(CompilerSection, "prcTools20", compiler.prcTools20);
    visit(CompilerSection, "prcTools050", compiler.prcTools050);
    visit(CompilerSection, "prcTools22", compiler.prcTools22);
    visit(CompilerSection, "prcMulti", compiler.prcMulti);
    visit(CompilerSection, "RO", compiler.ro);

    visit(HelpSection, "API", settings.help.api);
    visit(HelpSection, "PDF", settings.help.pdf);

    auto& options = settings.options;
    visit(OptionsSection, "ResourceID", options.resourceId);
    visit(OptionsSection, "ImportID", options.importId);
    visit(OptionsSection, "BackupPRJ", options.backupPrj);
    visit(OptionsSection, "BackupEDI", options.backupEdi);
    visit(OptionsSection, "DeleteObj", options.deleteObj);
    visit(OptionsSection, "CompInfo", options.compInfo);
    visit(OptionsSection, "BmpPath", options.bmpPath);
    visit(OptionsSection, "BeepInfo", options.beepInfo);
    visit(OptionsSection, "AutoID", options.autoId);
    visit(OptionsSection, "ControlType", options.controlType);

    // Four passes keep the keys grouped by kind, all Ext keys before the first Command key. A
    // single loop over the rows would interleave them and change the order of writing.
    auto& rows = settings.association;
    for (int n = 1; n <= AssociationRowCount; ++n)
        visit(AssociationSection, numbered("Ext", n), rows[n - 1].ext);
    for (int n = 1; n <= AssociationRowCount; ++n)
        visit(AssociationSection, numbered("Command", n), rows[n - 1].command);
    for (int n = 1; n <= AssociationRowCount; ++n)
        visit(AssociationSection, numbered("Pipe", n), rows[n - 1].pipe);
    for (int n = 1; n <= AssociationRowCount; ++n)
        visit(AssociationSection, numbered("Edit", n), rows[n - 1].edit);

    // These keys come last in the walk, so a bad integer text in an earlier field keeps them from
    // being written.
    visit(PipeSection, "pipe_RW_Buf", settings.pipe.rwBuf);
    visit(PipeSection, "pipe_TimeOut", settings.pipe.timeOut);
    visit(PipeSection, "pipe_Loop", settings.pipe.loop);
}

// Picks the read call by the type of the field and passes the field's current value as the
// fallback, which is why LoadSettings hands over a record that already holds the defaults. It
// refers to the document without owning it, so it must not outlive it.
struct KeyReader {
    const IniDocument& document;
    void operator()(std::string_view section, std::string_view key, bool& value) const {
        value = document.readBool(section, key, value);
    }
    void operator()(std::string_view section, std::string_view key, int& value) const {
        value = document.readInteger(section, key, value);
    }
    void operator()(std::string_view section, std::string_view key, ColorRef& value) const {
        value = document.readColor(section, key, value);
    }
    void operator()(std::string_view section, std::string_view key, std::string& value) const {
        value = document.readString(section, key, value);
    }
};

// Writes keys until it meets `stopAt`, the field whose text was not an integer.
struct KeyWriter {
    IniDocument& document;
    // Null matches no field, so a writer built without it writes every key.
    const void* stopAt = nullptr;
    // Stays set once the bad field is met, so the keys after it are skipped along with it.
    bool stopped = false;

    template <typename Value>
    void operator()(std::string_view section, std::string_view key, const Value& value) {
        // Compares addresses, not values, since two fields may hold equal numbers. This works only
        // if the walk visits the very record that stopAt points into. The test comes before the
        // write, so the bad field itself is not written either.
        if (&value == stopAt)
            stopped = true;
        if (!stopped)
            write(section, key, value);
    }
    void write(std::string_view section, std::string_view key, bool value) {
        document.writeBool(section, key, value);
    }
    void write(std::string_view section, std::string_view key, int value) {
        document.writeInteger(section, key, value);
    }
    void write(std::string_view section, std::string_view key, ColorRef value) {
        document.writeColor(section, key, value);
    }
    void write(std::string_view section, std::string_view key, const std::string& value) {
        document.writeString(section, key, value);
    }
};

// Both bounds are allowed values. A value outside them is replaced, not clamped: a grid size of
// 5000 becomes the default, not 1000.
void keepInRange(int& value, int low, int high, int fallback) {
    if (value < low || value > high)
        value = fallback;
}

// Values the rest of the system would choke on (a zero grid step loops forever, a zoom
// outside the three items has no factor) read as their defaults.
void keepUsableValues(Settings& settings) {
    // A fresh record supplies the fallbacks, so a changed default needs no second edit here.
    const Settings defaults;
    keepInRange(settings.display.zoom, 0, 2, defaults.display.zoom);
    keepInRange(settings.display.gridSize, 1, 1000, defaults.display.gridSize);
    keepInRange(settings.display.outFontSize, 1, 1000, defaults.display.outFontSize);
    keepInRange(settings.editor.fontSize, 1, 1000, defaults.editor.fontSize);
    keepInRange(settings.editor.tabSize, 1, 99, defaults.editor.tabSize);
    keepInRange(settings.pipe.rwBuf, 1, 65536, defaults.pipe.rwBuf);
    // Zero is accepted for the time-out, whereas the buffer size and the loop count must be at
    // least 1.
    keepInRange(settings.pipe.timeOut, 0, 3600000, defaults.pipe.timeOut);
    keepInRange(settings.pipe.loop, 1, 1000000, defaults.pipe.loop);
    // Overlong texts are cut to the limit instead of being reset, so their beginning survives. The
    // limit counts bytes, as std::string does.
    for (std::string* text :
         {&settings.compiler.pilrc, &settings.compiler.gcc1, &settings.compiler.gcc2,
          &settings.compiler.gcc2e, &settings.compiler.gcc3, &settings.compiler.gcc4})
        if (text->size() > MaxOptionTextLength)
            text->resize(MaxOptionTextLength);
}
} // namespace

Settings LoadSettings(const IniDocument& document) {
    Settings settings;
    forEachKey(settings, KeyReader{document});
    // Has to follow the walk, which overwrites the defaults with whatever the document holds.
    keepUsableValues(settings);
    return settings;
}

Settings LoadSettings(const IniFile& file) {
    return LoadSettings(file.read());
}

void SaveSettings(IniDocument& document, const Settings& settings) {
    // The temporary writer lives for the whole walk and is called as one object, so its state
    // carries over from key to key.
    forEachKey(settings, KeyWriter{document});
}

IniWriteResult SaveSettings(IniFile& file, const Settings& settings) {
    // All keys go into the document within a single update, whose result is handed back to the
    // caller.
    return file.update([&](IniDocument& document) { SaveSettings(document, settings); });
}

// The texts are filled in by position, so their order here must follow the members of
// IntegerFieldTexts.
IntegerFieldTexts IntegerFieldTextsOf(const Settings& settings) {
    return {IniIntegerText(settings.display.gridSize), IniIntegerText(settings.options.autoId),
            IniIntegerText(settings.pipe.rwBuf), IniIntegerText(settings.pipe.timeOut),
            IniIntegerText(settings.pipe.loop)};
}

SettingsSaveResult SaveSettings(IniFile& file, const Settings& settings,
                                const IntegerFieldTexts& texts) {
    // Works on a copy, so the caller's record stays as it was. The copy must also be the object
    // walked below, because stopAt holds the address of one of its fields.
    Settings checked = settings;
    // In the order the keys are written, so the first bad text is where the save stops.
    const std::tuple<IntegerSetting, int*, const std::string*> fields[] = {
        {IntegerSetting::GridSize, &checked.display.gridSize, &texts.gridSize},
        {IntegerSetting::AutoId, &checked.options.autoId, &texts.autoId},
        {IntegerSetting::PipeRwBuf, &checked.pipe.rwBuf, &texts.pipeRwBuf},
        {IntegerSetting::PipeTimeOut, &checked.pipe.timeOut, &texts.pipeTimeOut},
        {IntegerSetting::PipeLoop, &checked.pipe.loop, &texts.pipeLoop},
    };
    SettingsSaveResult result;
    const void* stopAt = nullptr;
    // The parsed texts take precedence over the integers already in the settings.
    for (const auto& [name, field, text] : fields) {
        std::optional<int> value = ParseDecimal(*text);
        if (!value) {
            // Marks the place for KeyWriter and reports only this field. The texts after it remain
            // unparsed, which does no harm because their keys come later in the walk and are not
            // written.
            stopAt = field;
            result.invalidField = name;
            result.invalidText = *text;
            break;
        }
        *field = *value;
    }
    // The update runs even after a bad text, so the keys before it are still saved. A bad grid
    // size leaves the eight Display keys ahead of it written; a bad loop count leaves out only
    // pipe_Loop, the last key.
    result.write = file.update([&](IniDocument& document) {
        // The cast makes forEachKey deduce a const record, so the walk that writes cannot change a
        // field.
        forEachKey(static_cast<const Settings&>(checked), KeyWriter{document, stopAt});
    });
    return result;
}

std::string InvalidIntegerMessage(const std::string& text) {
    return Format("'%s' is not a valid integer value", text.c_str());
}

namespace {
struct IntegerSettingNames {
    const char* caption;
    const char* control;
};

// Indexed by the numeric value of IntegerSetting, so the rows must stand in the order of its
// enumerators. A new enumerator needs a row here, or the lookups below would read past the end.
constexpr IntegerSettingNames IntegerSettingTable[] = {
    {"Grid size:", "eGridSize"},
    {"Start Auto ID:", "eAutoID"},
    {"Read / Write buffer size for the pipe:", "pipe_RW_Buf"},
    {"Time-out interval, in milliseconds:", "pipe_TimeOut"},
    {"Loop count reading pipe:", "pipe_Loop"},
};
} // namespace

const char* IntegerSettingCaption(IntegerSetting field) {
    return IntegerSettingTable[static_cast<int>(field)].caption;
}

const char* IntegerSettingControl(IntegerSetting field) {
    return IntegerSettingTable[static_cast<int>(field)].control;
}

std::string InvalidIntegerMessage(const std::string& text, IntegerSetting field) {
    // Adds a second line naming the field by its dialog caption, colon included: for the text 12x
    // in the grid size it reads in the field "Grid size:".
    return InvalidIntegerMessage(text) +
           Format("\nin the field \"%s\"", IntegerSettingCaption(field));
}

} // namespace quillane
