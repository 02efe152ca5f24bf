/*
 * Checks the Hello sample project and the template files against the project code and against each
 * other. For each fixture test Hello.ppp is read and parsed into a tree, and the test walks that
 * tree: its bytes and structure, its IDs, control records and references, the files on disk, or a
 * project freshly created from the templates. Nodes are found by fixed child positions, so a
 * change in the layout of a resource means changing the same index in several tests. The remaining
 * tests need no tree and read the starter source, the font and the BMP files directly.
 */
#include "core/project/ControlRecord.h"
#include "core/project/NewProject.h"
#include "core/project/ProjectFiles.h"
#include "core/project/ProjectLines.h"
#include "core/project/ProjectSideFiles.h"
#include "core/project/RepairPass.h"
#include "core/project/Sections.h"
#include "core/project/TextHelpers.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "support/TestNames.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

namespace quillane {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;

// With a data directory of /src/data, templates are read from /src/data/templates and the sample
// from /src/examples/Hello. The macro must not end in a slash: parent_path() of "/src/data/" is
// "/src/data", which would put the sample one level too deep.
const fs::path Templates = fs::path(QUILLANE_DATA_DIR) / "templates";
const fs::path SampleDir = fs::path(QUILLANE_DATA_DIR).parent_path() / "examples" / "Hello";

// Keeps child order, so comparing the result with a literal list checks the count and the order as
// well as the texts.
std::vector<std::string> childTexts(const ProjectNode& node) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < node.childCount(); ++i)
        texts.push_back(node.child(i).text());
    return texts;
}

// A bad number is recorded as a failure and becomes -1, so the caller runs on. ASSERT_TRUE cannot
// be used here, because it returns without a value and so needs a void function.
int number(const std::string& text) {
    const std::optional<int> value = ParseDecimal(text);
    EXPECT_TRUE(value) << "not a number: " << text;
    return value.value_or(-1);
}

// Identifiers written like the names new elements get (Form1004, Item1018, Font1028ID).
std::set<std::string> generatedNamesIn(const std::string& source) {
    // The word boundaries demand exactly four digits: Form1004 and Font1028ID match, while
    // Form10045 does not, since a fifth digit follows where the word must end.
    static const std::regex name(R"(\b[A-Z][A-Za-z]*[0-9]{4}(ID)?\b)");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), name);
         it != std::sregex_iterator(); ++it)
        names.insert(it->str());
    return names;
}

// The text and the tree are built anew for each test, so no test sees changes made by another.
class SampleProjectTest : public ::testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, so the tests can index the tree
    // without checking that it was loaded.
    void SetUp() override {
        text = ReadFile(SampleDir / "Hello.ppp");
        ASSERT_FALSE(text.empty());
        // A value in the optional means that parsing failed; its line and problem go into the
        // message.
        const std::optional<ProjectTextError> error =
            ReadProjectLines(SplitProjectLines(text), tree);
        ASSERT_FALSE(error) << error->line << ": " << error->problem;
        // Empty sections have a top-level node too, which lets a Section value be used for lookup
        // whether or not the project fills it.
        ASSERT_EQ(tree.topLevelCount(), static_cast<std::size_t>(SectionCount));
    }
    const ProjectNode& section(Section s) const { return tree.section(s); }
    // The first form only. The sample has just one, as the section test demands.
    const ProjectNode& form() const { return section(SectionForms).child(0); }

    // Every record of every form, split.
    std::vector<std::vector<std::string>> records() const {
        // The fields are copied out in record order; field 0 is the ID, 1 the name and 2 the kind,
        // as the tests below read them.
        std::vector<std::vector<std::string>> all;
        for (const ProjectNode* f : resourcesOf(SectionForms))
            for (std::size_t i = 0; i < f->childCount(); ++i)
                all.push_back(SplitControlRecord(f->child(i).text()));
        return all;
    }
    // The pointers lead into the tree and hold only while its nodes stay in place.
    std::vector<const ProjectNode*> resourcesOf(Section s) const {
        std::vector<const ProjectNode*> nodes;
        for (std::size_t i = 0; i < section(s).childCount(); ++i)
            nodes.push_back(&section(s).child(i));
        return nodes;
    }
    std::vector<const ProjectNode*> menuItems() const {
        std::vector<const ProjectNode*> items;
        // Child 0 of a menu is its ID, so the children that hold items start at 1.
        for (const ProjectNode* menu : resourcesOf(SectionMenus))
            for (std::size_t p = 1; p < menu->childCount(); ++p)
                for (std::size_t i = 0; i < menu->child(p).childCount(); ++i)
                    items.push_back(&menu->child(p).child(i));
        return items;
    }

    std::string text;
    ProjectTree tree;
};

TEST_F(SampleProjectTest, FileIsByteExactAndNeedsNoRepair) {
    // Parsing and writing must give back the same bytes; anything the tree dropped or normalised
    // would show here.
    EXPECT_EQ(WriteProjectText(tree), text);
    std::size_t start = 0;
    // Start moves past the line end before the next search, which begins there. For "a\r\nb\r\n"
    // it goes 0, 3, 6, and 6 is the text size, as the check after the loop wants.
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         start = end + 2, end = text.find("\r\n", start)) {
        const std::string line = text.substr(start, end - start);
        // The lines are cut at CR LF pairs, so a CR or LF still inside one is a stray.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        EXPECT_TRUE(line.empty() || line.back() != ' ') << "trailing blank: " << line;
    }
    EXPECT_EQ(start, text.size()) << "the last line must end with CR LF and nothing follow";
    EXPECT_FALSE(RepairProjectText(text).changed());
}

TEST_F(SampleProjectTest, SectionsHoldOneResourceOfEveryKind) {
    struct Case {
        Section section;
        std::vector<std::string> nodes;
    };
    const std::vector<Case> cases = {
        {SectionApplication, {"Program"}},
        {SectionForms, {"Form1004"}},
        {SectionMenus, {"Menu1017"}},
        {SectionStrings, {"String1023"}},
        {SectionAlerts, {"Alert1024"}},
        {SectionBitmaps, {"Bitmap1025"}},
        {SectionUnits, {"Hello.c"}},
        {SectionResource, {"Hello.rcp", "Hello.h", "UserDefined.rcp", "UserDefined.h"}},
        {SectionExtern, {}},
        {SectionCategories, {"Category1027"}},
        {SectionFonts, {"Font1028"}},
        {SectionStringTables, {"StringTable1030"}},
        {SectionHex, {"Hex1031"}},
        {SectionData, {"Data1032"}},
        {SectionInteger, {"Integer1033"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SectionNames[c.section]);
        // One Section value has to pick the same entry in the tree and in SectionNames; a section
        // added to only one of them would shift the names and fail here.
        EXPECT_EQ(section(c.section).text(), SectionNames[c.section]);
        EXPECT_EQ(childTexts(section(c.section)), c.nodes);
    }
}

TEST_F(SampleProjectTest, ResourcesHaveTheShapeOfTheirKind) {
    // The child count and the positions of the list nodes for each kind. Other tests rely on these
    // positions, for instance 7 and 8 under Program and 2 under a bitmap.
    struct Case {
        Section section;
        std::size_t children;
        std::vector<std::size_t> listChildren; // children that are list nodes
    };
    const std::vector<Case> cases = {
        {SectionApplication, 15, {7, 8}}, {SectionStrings, 2, {1}},    {SectionAlerts, 7, {4, 5}},
        {SectionBitmaps, 4, {2}},         {SectionCategories, 2, {1}}, {SectionFonts, 4, {}},
        {SectionStringTables, 4, {3}},    {SectionHex, 3, {1}},        {SectionData, 3, {}},
        {SectionInteger, 2, {}},
    };
    for (const Case& c : cases) {
        for (const ProjectNode* resource : resourcesOf(c.section)) {
            SCOPED_TRACE(resource->text());
            // Fatal, because the loop below takes children by index and must not run past a
            // shorter resource.
            ASSERT_EQ(resource->childCount(), c.children);
            for (std::size_t k : c.listChildren) {
                const ProjectNode& list = resource->child(k);
                EXPECT_EQ(list.text(), ">>>");
                EXPECT_GT(list.childCount(), 0u);
                // Picture lists hold file names, which carry no brackets; the items of the other
                // lists must be bracketed.
                const bool pictures =
                    c.section == SectionApplication || c.section == SectionBitmaps;
                for (std::size_t i = 0; i < list.childCount(); ++i)
                    EXPECT_TRUE(pictures || IsBracketed(list.child(i).text()))
                        << list.child(i).text();
            }
        }
    }
    std::vector<std::string> captions, shortcuts;
    for (const ProjectNode* item : menuItems()) {
        // An item has its ID, caption and shortcut as children 0, 1 and 2, and the two reads below
        // need all three.
        ASSERT_EQ(item->childCount(), 3u) << item->text();
        captions.push_back(item->child(1).text());
        shortcuts.push_back(item->child(2).text());
    }
    // The sample has to show both special cases: a caption that starts with a dash, which the
    // header test counts as defining no identifier, and a shortcut of one character.
    EXPECT_TRUE(std::any_of(captions.begin(), captions.end(),
                            [](const std::string& c) { return c.starts_with("-"); }));
    EXPECT_TRUE(std::any_of(shortcuts.begin(), shortcuts.end(),
                            [](const std::string& s) { return s.size() == 1; }));
}

TEST_F(SampleProjectTest, EveryIdCameFromTheCounterInOrderWithItsKindName) {
    std::set<int> ids;
    // insert() reports false in second when the value is already in the set, so an ID shared by
    // any two elements fails at its second use.
    auto take = [&](const std::string& id) {
        EXPECT_TRUE(ids.insert(number(id)).second) << "ID used twice: " << id;
    };
    const ProjectNode& program = tree.program();
    // These Program children hold IDs of their own, drawn from the same counter as the resources.
    for (std::size_t k : {1, 5, 9})
        take(program.child(k).text());
    // Program was handled above, and forms get their IDs from their records below. The file
    // sections are skipped because their nodes are file names without an ID.
    for (int s = SectionMenus; s < SectionCount; ++s) {
        if (s == SectionUnits || s == SectionResource || s == SectionExtern)
            continue;
        for (const ProjectNode* resource : resourcesOf(static_cast<Section>(s))) {
            take(resource->child(0).text());
            // The name is the kind name followed by the ID: "Menu" and "1017" give Menu1017.
            EXPECT_EQ(resource->text(), std::string(KindNames[s]) + resource->child(0).text());
        }
    }
    for (const std::vector<std::string>& fields : records()) {
        // at() throws for a missing field or a kind outside the table, so a bad record fails the
        // test instead of reading past the end.
        take(fields.at(0));
        EXPECT_EQ(fields.at(1),
                  std::string(ControlKinds.at(number(fields.at(2))).namePrefix) + fields.at(0));
    }
    for (const ProjectNode* item : menuItems()) {
        take(item->child(0).text());
        EXPECT_EQ(item->text(), "Item" + item->child(0).text());
    }
    // The first record describes the form itself, so the form node has to bear the name in that
    // record.
    EXPECT_EQ(form().text(), SplitControlRecord(form().child(0).text()).at(1));

    // Consecutive from the AutoID default up to the counter that the file saved.
    const int next = number(program.child(0).text());
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(next - 1001));
    EXPECT_EQ(*ids.begin(), 1001);
    EXPECT_EQ(*ids.rbegin(), next - 1);
}

TEST_F(SampleProjectTest, FormHoldsEveryCommonControlInsideTheScreen) {
    std::set<int> kinds;
    std::set<int> listIds;
    for (const std::vector<std::string>& fields : records()) {
        SCOPED_TRACE(fields.at(1));
        const int kind = number(fields.at(2));
        // Fatal, because the field count below dereferences the optional that RestFieldIndex
        // returns for the kind.
        ASSERT_TRUE(IsControlKind(kind));
        kinds.insert(kind);
        // The rest field is the last one, so a record has one field more than its index.
        EXPECT_EQ(fields.size(), static_cast<std::size_t>(*RestFieldIndex(kind)) + 1);
        // Fields 3 and 4 are left and top; for the kinds measured below, 5 and 6 are width and
        // height.
        const int left = number(fields.at(3)), top = number(fields.at(4));
        EXPECT_GE(left, 0);
        EXPECT_GE(top, 0);
        // Field 5 of a form bitmap is the ID of its picture, not a width: adding 1025 to left
        // would break the limit of 160 at once.
        if (kind != KindFormBitmap && kind != KindGraffitiShift) {
            EXPECT_LE(left + number(fields.at(5)), 160);
            EXPECT_LE(top + number(fields.at(6)), 160);
        }
        // Kept for the popup triggers, which have to name one of these lists.
        if (kind == KindList)
            listIds.insert(number(fields.at(0)));
    }
    // Looks only for kinds that must be present; further kinds on the form do no harm.
    for (int kind :
         {KindForm, KindButton, KindLabel, KindField, KindCheckBox, KindFormBitmap, KindList,
          KindPopupTrigger, KindPushButton, KindSelectorTrigger, KindScrollBar})
        EXPECT_TRUE(kinds.contains(kind)) << ControlKindNames[kind];

    // References between records and resources point at what exists: the record field that
    // holds the reference, by kind, and the IDs it may name.
    const std::string menuId = section(SectionMenus).child(0).child(0).text();
    const std::string bitmapId = section(SectionBitmaps).child(0).child(0).text();
    // Labels refer to child 2 of the font, not to child 0, which holds the ID from the counter.
    const std::string fontId = section(SectionFonts).child(0).child(2).text();
    std::set<std::string> listIdTexts;
    for (int id : listIds)
        listIdTexts.insert(std::to_string(id));
    // Maps a kind to the index of the referring field and the texts allowed in it. A label may
    // also hold "0" in place of the font. The comparison is by text, so an ID written with a
    // leading zero would not match.
    const std::map<int, std::pair<std::size_t, std::set<std::string>>> references = {
        {KindForm, {11, {menuId}}},
        {KindPopupTrigger, {11, listIdTexts}},
        {KindFormBitmap, {5, {bitmapId}}},
        {KindLabel, {8, {"0", fontId}}},
    };
    for (const std::vector<std::string>& fields : records()) {
        // Kinds that are not in the map have no reference to check here.
        const auto reference = references.find(number(fields.at(2)));
        if (reference == references.end())
            continue;
        const auto& [field, allowed] = reference->second;
        EXPECT_TRUE(allowed.contains(fields.at(field)))
            << fields.at(1) << " names " << fields.at(field);
    }
}

// The generated script and header (Resource children 0 and 1) come from the first build.
TEST_F(SampleProjectTest, EveryFileTheProjectNamesIsShipped) {
    // Gathers names from the tree, so a renamed picture or source file is looked for under its new
    // name.
    std::vector<std::string> files = {"Hello.def"};
    const ProjectNode& program = tree.program();
    // Children 7 and 8 of Program are picture lists, and the first four entries of each are file
    // names.
    for (std::size_t list : {7, 8})
        for (std::size_t i = 0; i < 4; ++i)
            files.push_back(program.child(list).child(i).text());
    for (std::size_t i = 0; i < 4; ++i)
        files.push_back(section(SectionBitmaps).child(0).child(2).child(i).text());
    files.push_back(section(SectionFonts).child(0).child(1).text());
    files.push_back(section(SectionData).child(0).child(1).text());
    for (const ProjectNode* node : resourcesOf(SectionUnits))
        files.push_back(node->text());
    for (std::size_t i = 2; i < 4; ++i)
        files.push_back(section(SectionResource).child(i).text());
    // A non-fatal check, so one run reports every absent file.
    for (const std::string& file : files)
        EXPECT_TRUE(fs::is_regular_file(SampleDir / file)) << file;
}

// Views show these texts as file names; everything else (the transparency under a picture,
// the font ID beside its file, hex lines, list items) is Palm text.
TEST_F(SampleProjectTest, FileNodesAreExactlyTheFilesTheProjectNames) {
    // Compares nodes by address, not by text, so two nodes with equal texts still count
    // separately.
    std::set<const ProjectNode*> files;
    const ProjectNode& program = tree.program();
    for (std::size_t list : {7, 8})
        for (std::size_t i = 0; i < 4; ++i)
            files.insert(&program.child(list).child(i));
    for (std::size_t i = 0; i < 4; ++i)
        files.insert(&section(SectionBitmaps).child(0).child(2).child(i));
    files.insert(&section(SectionFonts).child(0).child(1));
    files.insert(&section(SectionData).child(0).child(1));
    // The extern section is empty in the sample and adds nothing now; a file entered there would
    // be expected to count as a file node.
    for (Section s : {SectionUnits, SectionResource, SectionExtern})
        for (const ProjectNode* node : resourcesOf(s))
            files.insert(node);
    std::set<const ProjectNode*> named;
    // Visits the whole tree, so the equality below catches a file node that is missed as well as
    // another node wrongly taken for a file.
    for (ProjectNode* node = tree.first(); node; node = node->nextDepthFirst())
        if (NamesFile(*node))
            named.insert(node);
    EXPECT_EQ(named, files);
}

// The sample starts as every new project does; only what the user added afterwards differs.
TEST_F(SampleProjectTest, StartsAsANewProjectFromTheShippedTemplates) {
    test::TempDir dir;
    test::RecordingReporter reporter;
    Project created;
    // Starts the counter at 1001, the lowest ID in the sample, so both projects number their first
    // elements alike.
    CreateProjectContent(created, (dir / "Hello.ppp").string(), Templates.string(), 1001);
    created.tree.program().child(0).setText(std::to_string(created.nextAutoId));
    ASSERT_TRUE(WriteDefFile(created));
    // front() is evaluated only when the check fails, which means there is a message, so it is
    // never called on an empty list.
    EXPECT_TRUE(reporter.messages.empty()) << reporter.messages.front().text;

    const ProjectNode& ours = tree.program();
    const ProjectNode& theirs = created.tree.program();
    ASSERT_EQ(ours.childCount(), theirs.childCount());
    // Child 0 is the ID counter. It is left out because the elements added to the sample have
    // moved it on.
    for (std::size_t k = 1; k < ours.childCount(); ++k) {
        // These two children are lists, so their own text says nothing about the pictures. Each
        // entry is compared by name, by the texts beneath it and by the bytes of its file.
        if (k == 7 || k == 8) {
            for (std::size_t i = 0; i < 4; ++i) {
                const std::string& name = theirs.child(k).child(i).text();
                EXPECT_EQ(ours.child(k).child(i).text(), name);
                EXPECT_EQ(childTexts(ours.child(k).child(i)), childTexts(theirs.child(k).child(i)));
                EXPECT_EQ(ReadFile(SampleDir / name), ReadFile(dir / name)) << name;
            }
            continue;
        }
        EXPECT_EQ(ours.child(k).text(), theirs.child(k).text()) << "Program child " << k;
    }
    for (Section s : {SectionUnits, SectionResource})
        EXPECT_EQ(childTexts(section(s)), childTexts(created.tree.section(s)));
    const std::vector<std::string> firstRecords =
        childTexts(created.tree.section(SectionForms).child(0));
    // A new form has two records, and the loop takes both by index.
    ASSERT_EQ(firstRecords.size(), 2u);
    // Only ID, name and kind must agree, the first three fields; position, size and the rest may
    // have been edited in the sample. Both records need at least three fields for the ranges to be
    // valid.
    for (std::size_t i = 0; i < 2; ++i) {
        const std::vector<std::string> fields = SplitControlRecord(form().child(i).text());
        const std::vector<std::string> expected = SplitControlRecord(firstRecords[i]);
        EXPECT_EQ(std::vector(fields.begin(), fields.begin() + 3),
                  std::vector(expected.begin(), expected.begin() + 3));
    }
    for (const char* file : {"Hello.def", "UserDefined.rcp", "UserDefined.h"})
        EXPECT_EQ(ReadFile(SampleDir / file), ReadFile(dir / file)) << file;
    // The new project's source is the starter source unchanged. The sample's own Hello.c is not
    // compared, since it has code of its own.
    EXPECT_EQ(ReadFile(dir / "Hello.c"), ReadFile(Templates / "Quillane.ptr"));
}

TEST_F(SampleProjectTest, SourceNamesOnlyIdentifiersTheGeneratedHeaderDefines) {
    // Rebuilds from the tree the set of names that the source may use, so the check works before
    // any header has been generated.
    std::set<std::string> defined;
    for (Section s :
         {SectionStrings, SectionAlerts, SectionMenus, SectionBitmaps, SectionCategories,
          SectionStringTables, SectionHex, SectionData, SectionInteger})
        for (const ProjectNode* resource : resourcesOf(s))
            defined.insert(resource->text());
    // A font gives two names, such as Font1028 and Font1028ID.
    for (const ProjectNode* font : resourcesOf(SectionFonts)) {
        defined.insert(font->text());
        defined.insert(font->text() + "ID");
    }
    // Items whose caption starts with a dash define no name, so source that uses one is reported.
    for (const ProjectNode* item : menuItems())
        if (!item->child(1).text().starts_with("-"))
            defined.insert(item->text());
    for (const std::vector<std::string>& fields : records())
        if (const int kind = number(fields.at(2));
            kind != KindFormBitmap && kind != KindGraffitiShift)
            defined.insert(fields.at(1));

    const std::set<std::string> used = generatedNamesIn(ReadFile(SampleDir / "Hello.c"));
    // Without these names the subset check below would pass for a source in which the pattern
    // found nothing.
    for (const char* name : {"Form1004", "Button1005", "Alert1024", "Item1018"})
        EXPECT_TRUE(used.contains(name)) << name;
    for (const std::string& name : used)
        EXPECT_TRUE(defined.contains(name)) << name << " is not in Hello.h";
}

TEST(StarterSource, NamesNoProjectResourceAndNeedsOnlyThePalmHeader) {
    const std::string source = ReadFile(Templates / "Quillane.ptr");
    // An empty file would pass the check for names, so it is ruled out first.
    ASSERT_FALSE(source.empty());
    EXPECT_TRUE(generatedNamesIn(source).empty());
    // The captured part keeps its delimiters, so "PalmOS.h" in quotes would differ from the form
    // in angle brackets. The pattern does not know comments: an include that is commented out
    // counts too.
    static const std::regex include(R"(#include\s*([<"][^>"]*[>"]))");
    std::vector<std::string> includes;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), include);
         it != std::sregex_iterator(); ++it)
        includes.push_back((*it)[1]);
    EXPECT_EQ(includes, std::vector<std::string>{"<PalmOS.h>"});
}

TEST(SampleFont, DefinesEveryCharacterOfItsLabelWithTheFontHeight) {
    // Read as plain lines. "fRectHeight" has 11 characters, so substr(12) skips the word and one
    // separator; substr(6) does the same for "GLYPH".
    const std::string font = ReadFile(SampleDir / "HelloFont.txt");
    std::map<int, int> rows; // glyph code to its number of rows
    int height = 0;
    // Empty until the first GLYPH line, so the lines before it are not counted as rows.
    std::optional<int> glyph;
    // A line "GLYPH 72" opens code 72, the letter H, with no rows; each following line that is
    // neither empty nor a comment adds one until the next GLYPH line.
    for (std::string_view line : SplitProjectLines(font)) {
        if (line.starts_with("fRectHeight"))
            height = number(std::string(line.substr(12)));
        else if (line.starts_with("GLYPH"))
            rows[*(glyph = number(std::string(line.substr(6))))] = 0;
        else if (glyph && !line.empty() && !line.starts_with("//"))
            ++rows[*glyph];
    }
    // Zero would mean that no height line was found, and the row counts would have nothing to be
    // measured against.
    ASSERT_GT(height, 0);
    for (const auto& [code, count] : rows)
        EXPECT_EQ(count, height) << "glyph " << code;
    // The cast keeps the key from being negative where char is signed.
    for (char c : std::string("HELLO PALM!"))
        EXPECT_TRUE(rows.contains(static_cast<unsigned char>(c))) << c;
}

// The fields of a BMP that readers such as PilRC rely on.
struct BmpCase {
    std::string file;
    int width;
    int height;
    int bitCount;
    int colours;
};

// GoogleTest finds this function by argument-dependent lookup. Printing the bare file name keeps
// the test names free of the directory the data lies in.
void PrintTo(const BmpCase& c, std::ostream* out) {
    *out << fs::path(c.file).filename().string();
}

// Reads a little-endian number of up to four bytes, starting with the highest. Bytes 00 01 with
// size 2 give 1 first, then 1 << 8 | 0 = 256. at() throws on a truncated file.
std::uint32_t le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

using Rgb = std::array<int, 3>;

Rgb paletteEntry(const std::string& bmp, int index) {
    // The palette follows the 14-byte file header and the 40-byte info header. Entries take four
    // bytes in the order blue, green, red, unused, so entry 5 starts at 74 and its red is at 76.
    const std::size_t at = 54 + 4 * static_cast<std::size_t>(index);
    return {static_cast<unsigned char>(bmp.at(at + 2)), static_cast<unsigned char>(bmp.at(at + 1)),
            static_cast<unsigned char>(bmp.at(at))};
}

class PictureTest : public ::testing::TestWithParam<BmpCase> {};

TEST_P(PictureTest, IsAnUncompressedBmpOfItsDepthWithInkAndPaper) {
    const BmpCase& c = GetParam();
    const std::string bmp = ReadFile(c.file);
    // The fixed offsets read below all lie in these 54 bytes.
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(le(bmp, 2, 4), bmp.size());
    // A longer info header would move the palette, which paletteEntry expects at 54.
    EXPECT_EQ(le(bmp, 14, 4), 40u);
    EXPECT_EQ(static_cast<int>(le(bmp, 18, 4)), c.width);
    // BMP files stored top row first have a negative height, so they fail here.
    EXPECT_EQ(static_cast<int>(le(bmp, 22, 4)), c.height);
    EXPECT_EQ(le(bmp, 26, 2), 1u);
    EXPECT_EQ(static_cast<int>(le(bmp, 28, 2)), c.bitCount);
    EXPECT_EQ(le(bmp, 30, 4), 0u);
    // The format lets this field be 0 for a full palette; the pictures must state the number
    // outright.
    EXPECT_EQ(static_cast<int>(le(bmp, 46, 4)), c.colours);
    const std::size_t offset = le(bmp, 10, 4);
    // Rows are padded to whole groups of four bytes. A width of 15 at 4 bits is 60 bits, (60 + 31)
    // / 32 = 2 groups, so 8 bytes.
    const std::size_t stride = (static_cast<std::size_t>(c.width * c.bitCount) + 31) / 32 * 4;
    ASSERT_EQ(offset, 54u + 4u * static_cast<std::size_t>(c.colours));
    // The exact size keeps the pixel loop in range. A 15 by 9 picture with 256 colours has 54 +
    // 1024 bytes before the pixels and 9 rows of 16, in all 1222.
    ASSERT_EQ(bmp.size(), offset + stride * static_cast<std::size_t>(c.height));

    std::set<Rgb> shown;
    // File rows run from the bottom up, but only the set of colours is collected, so their order
    // does not matter.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x * c.bitCount);
            const int byte = static_cast<unsigned char>(bmp.at(offset + y * stride + bit / 8));
            // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 gives bit 8, byte 1
            // and shift 4, the high half; x = 3 gives bit 12 and shift 0, the low half. This needs
            // a depth that divides 8.
            const int index = byte >> (8 - c.bitCount - bit % 8) & ((1 << c.bitCount) - 1);
            shown.insert(paletteEntry(bmp, index));
        }
    EXPECT_TRUE(shown.contains(Rgb{255, 255, 255}));
    EXPECT_TRUE(shown.contains(Rgb{0, 0, 0}));
    // Picks the files with suffix "4" alone; names with "16" or "256" end in "6.bmp".
    if (!c.file.ends_with("4.bmp"))
        return;
    // The multiples of 85 up to 255 are 0, 85, 170 and 255.
    for (const Rgb& rgb : shown)
        EXPECT_EQ(rgb[0] % 85, 0) << "not one of the four Palm gray levels: " << rgb[0];
}

std::vector<BmpCase> pictureCases() {
    struct Family {
        fs::path stem;
        int width;
        int height;
    };
    struct Depth {
        std::string suffix;
        int bitCount;
        int colours;
    };
    const std::vector<Family> families = {{Templates / "Quillane", 32, 32},
                                          {Templates / "QuillaneSmall", 15, 9},
                                          {SampleDir / "HelloPicture", 24, 24}};
    // Suffixes "4" and "16" share a depth of 4 bits and 16 palette entries; the first may show
    // only the four grays, which its palette size does not enforce.
    const std::vector<Depth> depths = {{"", 1, 2}, {"4", 4, 16}, {"16", 4, 16}, {"256", 8, 256}};
    std::vector<BmpCase> cases;
    for (const Family& f : families)
        for (const Depth& d : depths)
            cases.push_back(
                {f.stem.string() + d.suffix + ".bmp", f.width, f.height, d.bitCount, d.colours});
    return cases;
}

// Test names within a suite must be unique. Three stems with four suffixes give twelve different
// file names.
INSTANTIATE_TEST_SUITE_P(TemplatesAndSample, PictureTest, ::testing::ValuesIn(pictureCases()),
                         test::NameEach([](const BmpCase& c) {
                             return ::testing::PrintToString(c);
                         }));

TEST(PalmPaletteFile, ColourPicturesCarryThePalmSystemPalette) {
    struct Entry {
        int index;
        Rgb rgb;
    };
    // Samples that pin the palette's order as well as its colours: from entry 0 to 1 green falls
    // by 51, while at 18 red has fallen by 51 and green and blue are back at 255.
    const std::vector<Entry> entries = {
        {0, {255, 255, 255}},   {1, {255, 204, 255}}, {5, {255, 0, 255}},   {18, {204, 255, 255}},
        {108, {255, 255, 102}}, {214, {0, 51, 0}},    {215, {17, 17, 17}},  {224, {238, 238, 238}},
        {225, {192, 192, 192}}, {226, {128, 0, 0}},   {229, {0, 128, 128}}, {230, {0, 0, 0}},
        {255, {0, 0, 0}},
    };
    for (const char* file : {"Quillane256.bmp", "QuillaneSmall256.bmp"}) {
        const std::string bmp = ReadFile(Templates / file);
        // With 256 entries, index 255 still lies inside the palette.
        ASSERT_EQ(le(bmp, 46, 4), 256u) << file;
        for (const Entry& e : entries)
            EXPECT_EQ(paletteEntry(bmp, e.index), e.rgb) << file << " entry " << e.index;
    }
    const std::string gray = ReadFile(Templates / "Quillane16.bmp");
    // Steps from white at 0 to black at 15, since 255 - 17 * 15 = 0. The parentheses around Rgb
    // are needed because the macro would split its arguments at the commas in the braces.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(paletteEntry(gray, i), (Rgb{255 - 17 * i, 255 - 17 * i, 255 - 17 * i}));
}

} // namespace
} // namespace quillane
