#pragma once

#include "core/pipeline/CommandPreviews.h"
#include "core/shell/IniFile.h"
#include "core/shell/Settings.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace quillane::ui {

// The platform dialogs behind the pages' "..." buttons and colour panels; tests replace them.
struct SetupDialogs {
    // An existing file; `filterIndex` preselects an entry of the browse filter list
    // (0 Executables, 1 Help File, 2 Acrobat Reader, 3 All Files). Empty when cancelled.
    std::function<QString(int filterIndex, const QString& start)> chooseFile;
    // A directory, new ones allowed, starting at `start`. Empty when cancelled.
    std::function<QString(const QString& start)> chooseDirectory;
    std::function<std::optional<QFont>(const QFont& current, bool fixedPitchOnly)> chooseFont;
    // The colour dialog, full open, solid colours only.
    std::function<std::optional<QColor>(const QColor& current)> chooseColor;
};

// What every page may use besides the settings it shows.
struct SetupContext {
    // The settings file, for the predefined colour sets and the editor schemes.
    IniFile* file = nullptr;
    SetupDialogs dialogs;
    // The open project's names and units for the command-line previews; placeholders
    // without one.
    std::function<PreviewProject()> previewProject;
    // The values every page holds now (the dialog fills it in): a preview also shows what
    // other pages set, such as the prc-tools version and the tool paths.
    std::function<Settings()> edited;
};

// One page of the Environment Options dialog. It shows part of an edited Settings value
// and writes its controls back into one; integer fields go back as the user typed them.
class SetupPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void load(const Settings& settings) = 0;
    virtual void store(Settings& settings, IntegerFieldTexts& texts) const = 0;
    // The page became the current one (its previews refresh).
    virtual void shown() {}

signals:
    // A change that enables Apply.
    void changed();
    // A change that takes effect before Apply: the editor options and colour display. It
    // enables Apply too.
    void changedAtOnce();
};

} // namespace quillane::ui
