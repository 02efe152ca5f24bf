#pragma once

#include "core/shell/Settings.h"
#include "ui/shell/SetupPage.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QPushButton;
class QTabWidget;

namespace quillane::ui {

// What the dialog asks of the running program.
struct SetupServices {
    // The values the program runs with (the last LoadSettings).
    std::function<const Settings&()> current;
    // LoadSettings: reads the file again and gives the values to every window.
    std::function<void()> loadSettings;
    // Gives values that take effect before Apply (editor options, colour display) to the
    // windows without writing the file.
    std::function<void(const Settings& settings)> applyAtOnce;
    // The dialog was hidden: the editor window refreshes its current page.
    std::function<void()> hidden;
    // A message for the user (a refused integer, a failed write).
    std::function<void(const std::string& text)> report;
};

// The Environment Options dialog: twelve pages over one edited copy of the settings,
// OK, Cancel and Apply.
class TfSetup : public QDialog {
    Q_OBJECT
public:
    TfSetup(SetupContext context, SetupServices services, QWidget* parent = nullptr);

    // Shows the dialog modally, starting from the current values with Apply disabled.
    int exec() override;

    // SaveSettings then LoadSettings; false (and the dialog stays as it is) when a field
    // was refused or the file could not be written.
    bool apply();
    void ok();
    // LoadSettings, which discards what took effect at once, then closes. Escape and the
    // window's close button do the same.
    void cancel();
    void reject() override;

    // The values as the controls hold them now.
    Settings edited() const;

    QTabWidget* pages() const { return pages_; }
    SetupPage* page(int index) const { return pageWidgets_[static_cast<std::size_t>(index)]; }
    QPushButton* applyButton() const { return bApply_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // Every page shows the values the program runs with.
    void loadPages();
    Settings collect(IntegerFieldTexts& texts) const;
    // The page of a refused field comes to the front with the field's text selected.
    void showField(IntegerSetting field);

    SetupContext context_;
    SetupServices services_;
    QTabWidget* pages_ = nullptr;
    std::array<SetupPage*, 12> pageWidgets_{};
    QPushButton* bApply_ = nullptr;
    // The values shown last, which also keep what no page shows (RO, the extra spacing).
    Settings shown_;
};

} // namespace quillane::ui
