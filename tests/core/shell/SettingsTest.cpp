/*
 * Sends Settings through the ini format and back, in memory with IniDocument and on disk with
 * IniFile, and compares the result with defaults or with a fully altered set. LoadSettings turns a
 * document into a Settings and puts a default wherever a value is absent or unusable; SaveSettings
 * writes the keys in a fixed order. That order matters twice: one test pins it, and the invalid
 * integer tests depend on it to tell which keys were stored before the save stopped. Those tests
 * pass the integers as separate texts, which the save itself has to convert.
 */
#include "core/shell/Settings.h"

#include "core/shell/SettingsFixtures.h"
#include "support/TestNames.h"

#include <gmock/gmock.h>
#include <sstream>

namespace quillane {
namespace {

using ::testing::ElementsAreArray;

// Every value changed from its default, so a key that reads or writes the wrong field shows.
Settings changedSettings() {
    Settings s;
    // The braces fill the fields by position, so a field added or moved in the struct shifts these
    // values without changing their text here.
    s.display = {false, false,  false, false, 2, false, true, true, 9, {1, 2, 3, 4, 5, 6, 7},
                 false, "Mono", 11,    false};
    s.editor.fontName = "Fixed";
    s.editor.fontSize = 12;
    s.editor.extraSpace = {3, 4, 5, 6};
    s.editor.insertMode = s.editor.autoIndent = s.editor.unindents = s.editor.unixStyle = false;
    s.editor.tabSize = 8;
    // The two flags follow different patterns so that swapping bold and italic shows: element 2
    // gets bold only, element 3 italic only. Text and background colours differ by 100, as 102 and
    // 202 for element 2.
    for (int i = 0; i < EditorElementCount; ++i)
        s.editor.elements[i] = {static_cast<ColorRef>(100 + i), i % 2 == 0, i % 3 == 0,
                                static_cast<ColorRef>(200 + i)};
    s.editor.colorDisable = true;
    s.editor.findText = false;
    for (int n = 0; n < ToolPathCount; ++n)
        s.tools.paths[n] = "/tool" + std::to_string(n + 1);
    for (int n = 0; n < UserToolCount; ++n)
        s.tools.captions[n] = "Tool " + std::to_string(n + FirstUserTool);
    s.path = {"/pilrc", "/gcc", "/debug", true};
    // The first text contains a space, which must survive the round trip, and the two optimisation
    // levels differ so that exchanging the fields is noticed.
    s.compiler = {"-q -H", false, "-O2", "-O3", "-lm", "-x", "-y", true, true, true, true, true};
    s.help = {"/help/api.hlp", "/help/pdf/"};
    s.options = {false, false, false, false, true, true, false, false, 2001, false};
    for (int n = 0; n < AssociationRowCount; ++n)
        s.association[n] = {"*.e" + std::to_string(n), "run" + std::to_string(n) + " @", true,
                            n % 2 == 0};
    s.pipe = {64, 250, 300};
    return s;
}

TEST(Settings, FreshStartGivesTheDefaults) {
    // A document without a single key leaves every value to its default.
    Settings s = LoadSettings(IniDocument{});
    EXPECT_EQ(s.display.zoom + 1, 2);
    EXPECT_TRUE(s.display.grid && s.display.redFrame && s.display.toolBar && s.display.statusBar);
    EXPECT_EQ(s.editor.fontName, "Courier");
    EXPECT_EQ(s.editor.fontSize, 10);
    EXPECT_EQ(s.editor.tabSize, 4);
    EXPECT_EQ(s.compiler.pilrc, "-q");
    EXPECT_EQ(s.compiler.gcc1, "-O1");
    EXPECT_EQ(s.compiler.gcc2, "-O1");
    EXPECT_FALSE(s.compiler.prcTools20 || s.compiler.prcTools050 || s.compiler.prcTools22);
    EXPECT_EQ(s.pipe.rwBuf, 40);
    EXPECT_EQ(s.pipe.timeOut, 100);
    EXPECT_EQ(s.pipe.loop, 150);
    EXPECT_EQ(s.options.autoId, 1001);
    EXPECT_EQ(s.editor.extraSpace, (std::array<int, 4>{1, 0, 1, 0}));
    // Red is the low byte of a ColorRef and blue the high one, so this is blue C0, green 80 and no
    // red.
    EXPECT_EQ(s.display.colors.selNorm, 0xC08000u);
}

TEST(Settings, EveryValueSurvivesSaveAndLoad) {
    Settings changed = changedSettings();
    IniDocument document;
    SaveSettings(document, changed);
    // Going through the serialized text, not the document in memory, also covers how values are
    // formatted and parsed.
    EXPECT_EQ(LoadSettings(IniDocument::Parse(document.serialize())), changed);
}

// The sections and, within them, the key names in the order the file gets them.
std::vector<std::string> writtenKeys(const IniDocument& document) {
    std::vector<std::string> keys;
    std::istringstream lines(document.serialize());
    std::string line;
    // A key line such as "TabSize=4" is cut to "TabSize". A section header has no '=', so find
    // gives npos and substr keeps the whole line, brackets included.
    while (std::getline(lines, line))
        if (!line.empty())
            keys.push_back(line.substr(0, line.find('=')));
    return keys;
}

TEST(Settings, KeysAreWrittenInTheDialogsOrder) {
    IniDocument document;
    SaveSettings(document, Settings{});
    std::vector<std::string> keys = writtenKeys(document);
    std::vector<std::string> sections;
    for (const std::string& key : keys)
        if (key.front() == '[')
            sections.push_back(key);
    EXPECT_THAT(sections,
                ElementsAreArray({"[Display]", "[Editor]", "[Tools]", "[Path]", "[Compiler]",
                                  "[Help]", "[Options]", "[Association]", "[Pipe]"}));

    // Gives count names starting with first itself, taken from its first occurrence in the whole
    // file. The count must not exceed what is left from there to the end.
    auto after = [&](const std::string& first, std::size_t count) {
        auto at = std::find(keys.begin(), keys.end(), first);
        EXPECT_NE(at, keys.end()) << first;
        return std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(count));
    };
    // The keys of one element stay together before the next element begins, unlike the association
    // table below, which is written column by column: all Ext keys, then all Command keys, and so
    // on.
    EXPECT_THAT(after("TabSize", 6), ElementsAreArray({"TabSize", "Color_0", "Bold_0", "Italic_0",
                                                       "Back_0", "Color_1"}));
    EXPECT_THAT(after("Back_10", 3), ElementsAreArray({"Back_10", "ColorDisable", "FindText"}));
    EXPECT_THAT(after("Path7", 2), ElementsAreArray({"Path7", "Capt3"}));
    EXPECT_THAT(after("Ext5", 2), ElementsAreArray({"Ext5", "Command1"}));
    EXPECT_THAT(after("Command5", 2), ElementsAreArray({"Command5", "Pipe1"}));
    EXPECT_THAT(after("Pipe5", 2), ElementsAreArray({"Pipe5", "Edit1"}));
    EXPECT_THAT(after("[Pipe]", 4),
                ElementsAreArray({"[Pipe]", "pipe_RW_Buf", "pipe_TimeOut", "pipe_Loop"}));
}

TEST(Settings, KeysAreReadWhateverTheirCase) {
    // Section and key names both differ in case from the written form. Saving into a new document
    // afterwards shows that the usual spelling is written, whatever was read.
    Settings s = LoadSettings(IniDocument::Parse("[DISPLAY]\nisColor=0\n[editor]\nUnIndents=0\n"));
    EXPECT_FALSE(s.display.isColor);
    EXPECT_FALSE(s.editor.unindents);
    IniDocument document;
    SaveSettings(document, s);
    EXPECT_EQ(document.value("Display", "IsColor"), "0");
}

TEST(Settings, UnusableValuesGiveTheDefaults) {
    // Covers text that is no number, an empty value, and numbers outside what a field accepts.
    // Each must fall back by itself, since the comparison is with a complete default Settings.
    const char* file = "[Display]\nZoom=abc\nGridSize=0\nToolBar=yes\nOutFontSize=-3\n"
                       "[Editor]\nTabSize=0\nFontSize=\n"
                       "[Pipe]\npipe_RW_Buf=-5\npipe_TimeOut=-1\npipe_Loop=0\n";
    EXPECT_EQ(LoadSettings(IniDocument::Parse(file)), Settings{});
    // A well-formed number can still be refused: 3 is no accepted zoom, so the default 1 comes
    // back.
    EXPECT_EQ(LoadSettings(IniDocument::Parse("[Display]\nZoom=3\n")).display.zoom, 1);
    EXPECT_EQ(LoadSettings(IniDocument::Parse("[Display]\nGridSize=0x8\n")).display.gridSize, 8);
}

TEST(Settings, OptionTextsKeepAtMost511Characters) {
    IniDocument document;
    // Overlong text is shortened, not refused; falling back to the default "-O1" would give a size
    // of 3.
    document.writeString("Compiler", "GCC1", std::string(600, 'x'));
    EXPECT_EQ(LoadSettings(document).compiler.gcc1.size(), MaxOptionTextLength);
}

// Adds nothing to its base; it only gives these tests a suite name of their own.
class SettingsFileTest : public SettingsDirTest {};

TEST_F(SettingsFileTest, UnknownKeysAndSectionsStayInPlace) {
    writeText("[Display]\nMyKey=abc\n\n[Custom]\nx=1\n");
    IniFile file(path());
    ASSERT_TRUE(SaveSettings(file, LoadSettings(file)).ok);
    std::string text = readText();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // New keys go after the existing ones of their section.
    EXPECT_EQ(text.rfind("[Display]\nMyKey=abc\nToolBar=1\n", 0), 0u);
    // The new section comes after the unknown one, and the blank line between sections is kept.
    EXPECT_NE(text.find("\n\n[Custom]\nx=1\n\n[Editor]\n"), std::string::npos);
}

TEST_F(SettingsFileTest, ReadOnlyKeyWithoutControlSurvivesEverySave) {
    writeText("[Compiler]\nRO=1\n");
    IniFile file(path());
    // Each round loads what the round before saved, so a value lost or reset by a save shows at
    // the next load.
    for (int apply = 0; apply < 3; ++apply) {
        Settings s = LoadSettings(file);
        EXPECT_TRUE(s.compiler.ro);
        ASSERT_TRUE(SaveSettings(file, s).ok);
    }
    EXPECT_EQ(file.readString("Compiler", "RO", ""), "1");
}

TEST_F(SettingsFileTest, BinaryFileGivesTheDefaults) {
    IniFile file(std::filesystem::path(QUILLANE_TEST_DATA) / "shell" / "binary.ini");
    EXPECT_EQ(LoadSettings(file), Settings{});
}

// Which integer text is bad; the keys before it are saved, it and those after are not.
struct InvalidFieldCase {
    // A pointer to member, so one test body can spoil a different text for each case.
    std::string IntegerFieldTexts::*field;
    // Must equal one of the key names listed in the test, or the loop there never reaches the
    // refused key and expects every new value to be stored.
    const char* key;
    IntegerSetting refused;
    const char* caption;
};

class InvalidIntegerTest : public SettingsDirTest,
                           public ::testing::WithParamInterface<InvalidFieldCase> {};

TEST_P(InvalidIntegerTest, SaveStopsAtTheBadText) {
    IniFile file(path());
    // Puts a known old value under every key, so that afterwards a stored key can be told from one
    // left alone.
    ASSERT_TRUE(SaveSettings(file, Settings{}).ok);
    Settings changed = changedSettings();
    IntegerFieldTexts texts = IntegerFieldTextsOf(changed);
    // The text starts with digits on purpose: a conversion that stops at the first other character
    // would accept it as 12.
    texts.*GetParam().field = "12a";

    SettingsSaveResult result = SaveSettings(file, changed, texts);
    EXPECT_FALSE(result.ok());
    // Writing the file succeeded; only the bad text makes the result as a whole a failure.
    EXPECT_TRUE(result.write.ok);
    EXPECT_EQ(result.invalidText, "12a");
    EXPECT_EQ(InvalidIntegerMessage(result.invalidText), "'12a' is not a valid integer value");
    // Has to be an ASSERT, because the next check dereferences the optional.
    ASSERT_EQ(result.invalidField, GetParam().refused);
    EXPECT_EQ(InvalidIntegerMessage(result.invalidText, *result.invalidField),
              std::string("'12a' is not a valid integer value\nin the field \"") +
                  GetParam().caption + "\"");

    const Settings defaults;
    // Listed in the order the save writes them; the three value arrays below must follow the same
    // order.
    const std::pair<const char*, const char*> keys[] = {{"Display", "GridSize"},
                                                        {"Options", "AutoID"},
                                                        {"Pipe", "pipe_RW_Buf"},
                                                        {"Pipe", "pipe_TimeOut"},
                                                        {"Pipe", "pipe_Loop"}};
    Settings saved = LoadSettings(file);
    const int savedValues[] = {saved.display.gridSize, saved.options.autoId, saved.pipe.rwBuf,
                               saved.pipe.timeOut, saved.pipe.loop};
    const int newValues[] = {changed.display.gridSize, changed.options.autoId, changed.pipe.rwBuf,
                             changed.pipe.timeOut, changed.pipe.loop};
    const int oldValues[] = {defaults.display.gridSize, defaults.options.autoId,
                             defaults.pipe.rwBuf, defaults.pipe.timeOut, defaults.pipe.loop};
    bool reached = false;
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        // Once true it stays true, so the refused key and all later ones expect old values. With
        // pipe_TimeOut refused, pipe_RW_Buf holds the new 64, while the time-out stays at 100 and
        // the loop count at 150.
        reached = reached || std::string(keys[i].second) == GetParam().key;
        EXPECT_EQ(savedValues[i], reached ? oldValues[i] : newValues[i]) << keys[i].second;
    }
    // The tool bar key comes before every integer key and is stored in each case. The colours come
    // after GridSize but before AutoID, so only a bad grid size holds them back.
    EXPECT_EQ(saved.display.toolBar, changed.display.toolBar);
    EXPECT_EQ(saved.display.colors, std::string(GetParam().key) == "GridSize"
                                        ? defaults.display.colors
                                        : changed.display.colors);
}

// The key names the test instances because a test name may hold only letters, digits and
// underscores, which rules out the captions.
INSTANTIATE_TEST_SUITE_P(
    Fields, InvalidIntegerTest,
    ::testing::Values(InvalidFieldCase{&IntegerFieldTexts::gridSize, "GridSize",
                                       IntegerSetting::GridSize, "Grid size:"},
                      InvalidFieldCase{&IntegerFieldTexts::autoId, "AutoID", IntegerSetting::AutoId,
                                       "Start Auto ID:"},
                      InvalidFieldCase{&IntegerFieldTexts::pipeRwBuf, "pipe_RW_Buf",
                                       IntegerSetting::PipeRwBuf,
                                       "Read / Write buffer size for the pipe:"},
                      InvalidFieldCase{&IntegerFieldTexts::pipeTimeOut, "pipe_TimeOut",
                                       IntegerSetting::PipeTimeOut,
                                       "Time-out interval, in milliseconds:"},
                      InvalidFieldCase{&IntegerFieldTexts::pipeLoop, "pipe_Loop",
                                       IntegerSetting::PipeLoop, "Loop count reading pipe:"}),
    test::NameEach(&InvalidFieldCase::key));

TEST_F(SettingsFileTest, ValidIntegerTextsAreSavedAsTyped) {
    IniFile file(path());
    IntegerFieldTexts texts = IntegerFieldTextsOf(Settings{});
    // The number is stored, not the typed text, so the plus sign is gone in the file.
    texts.gridSize = "+7";
    // Saving asks only for an integer and applies no range, so a negative count reaches the file.
    texts.pipeLoop = "-2";
    SettingsSaveResult result = SaveSettings(file, Settings{}, texts);
    EXPECT_TRUE(result.ok());
    EXPECT_FALSE(result.invalidField);
    EXPECT_EQ(file.readString("Display", "GridSize", ""), "7");
    EXPECT_EQ(file.readString("Pipe", "pipe_Loop", ""), "-2");
}

} // namespace
} // namespace quillane
