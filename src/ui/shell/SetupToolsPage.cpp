/*
 * Builds an options page of program paths, two with fixed labels and the others each beside an
 * editable caption, and moves the texts between the fields and Settings. The constructor creates
 * the path fields before the rows and browse buttons that refer to them. load fills the fields and
 * store reads them back through the same index helpers, so a field and its setting stay paired. A
 * browse button runs BrowseFile on its own field, and a user tool's caption is then derived from
 * the new path.
 */
#include "core/shell/SetupBrowse.h"
#include "ui/shell/SetupControls.h"
#include "ui/shell/SetupPages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace quillane::ui {

namespace {

// The emulator, the install program and the five user tools of the Tools menu.
class ToolsPage : public SetupPage {
public:
    ToolsPage(const SetupContext& context, QWidget* parent) : SetupPage(parent), context_(context) {
        auto* grid = new QGridLayout;
        for (int n = 1; n <= ToolPathCount; ++n)
            paths_[index(n)] = NewSetupEdit(*this, numbered("ePath", n).c_str(), Notify::Apply);
        addPathRow(*grid, 0, "Copilot Path:", 1);
        addPathRow(*grid, 1, "Install Program:", 2);
        grid->addWidget(new QLabel("Caption", this), 2, 0);
        grid->addWidget(new QLabel("Path", this), 2, 1);
        for (int n = FirstUserTool; n <= LastUserTool; ++n) {
            QLineEdit* caption = NewSetupEdit(*this, numbered("eCapt", n).c_str(), Notify::Apply);
            captions_[captionIndex(n)] = caption;
            // Two program rows and the header fill rows 0 to 2, so the first user tool lands in
            // row 3 + 0 and the next in row 3 + 1.
            const int row = 3 + n - FirstUserTool;
            grid->addWidget(caption, row, 0);
            grid->addWidget(paths_[index(n)], row, 1);
            grid->addWidget(
                NewBrowseButton(*this, paths_[index(n)], [this, n] { return browseUserTool(n); }),
                row, 2);
        }
        grid->setColumnStretch(1, 1);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addStretch();
    }

    void load(const Settings& settings) override {
        for (int n = 1; n <= ToolPathCount; ++n)
            SetField(paths_[index(n)], settings.tools.paths[index(n)]);
        for (int n = FirstUserTool; n <= LastUserTool; ++n)
            SetField(captions_[captionIndex(n)], settings.tools.captions[captionIndex(n)]);
    }

    void store(Settings& settings, IntegerFieldTexts&) const override {
        for (int n = 1; n <= ToolPathCount; ++n)
            settings.tools.paths[index(n)] = FieldText(paths_[index(n)]);
        for (int n = FirstUserTool; n <= LastUserTool; ++n)
            settings.tools.captions[captionIndex(n)] = FieldText(captions_[captionIndex(n)]);
    }

private:
    // Paths are numbered from 1 but stored from 0: n = 1 gives slot 0. An n of 0 would wrap to a
    // huge index.
    static std::size_t index(int n) { return static_cast<std::size_t>(n - 1); }
    static std::size_t captionIndex(int n) { return static_cast<std::size_t>(n - FirstUserTool); }
    static std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

    void addPathRow(QGridLayout& grid, int row, const char* label, int n) {
        QLineEdit* field = paths_[index(n)];
        // The lambda copies the pointer, since the local variable is gone by the time the button
        // is pressed.
        AddFieldRow(grid, row, label, field, NewBrowseButton(*this, field, [this, field] {
                        return BrowseFile(context_, BrowsePrograms, field);
                    }));
    }

    // A user tool's caption follows the chosen program's name.
    bool browseUserTool(int n) {
        // When BrowseFile returns false the caption is left alone, so a text typed there survives.
        if (!BrowseFile(context_, BrowsePrograms, paths_[index(n)]))
            return false;
        SetField(captions_[captionIndex(n)], UserToolCaption(FieldText(paths_[index(n)])));
        return true;
    }

    // A copy, because the browse callbacks use it long after the constructor has returned.
    SetupContext context_;
    std::array<QLineEdit*, ToolPathCount> paths_{};
    std::array<QLineEdit*, UserToolCount> captions_{};
};

} // namespace

SetupPage* CreateToolsPage(const SetupContext& context, QWidget* parent) {
    return new ToolsPage(context, parent);
}

} // namespace quillane::ui
