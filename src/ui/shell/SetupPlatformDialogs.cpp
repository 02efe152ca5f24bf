/*
 * Supplies the real Qt dialogs for SetupDialogs, each wrapped in a lambda that turns a cancelled
 * dialog into an empty result. The pages see only these function objects.
 */
#include "ui/shell/SetupPlatformDialogs.h"

#include "core/shell/SetupBrowse.h"
#include "ui/shell/FileDialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>

namespace quillane::ui {

namespace {

QString chooseFile(QWidget* parent, int filterIndex, const QString& start) {
    // The filter is split so that an entry can be picked by position: selectNameFilter wants the
    // text, and index 1 gives the second entry. An index out of range leaves the dialog's own
    // choice.
    const QStringList filters = DialogFilter(BrowseFilter).split(";;");
    const QFileInfo current(start);
    QFileDialog dialog(parent, "Open", start.isEmpty() ? QString() : current.absolutePath(),
                       filters.join(";;"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (filterIndex >= 0 && filterIndex < filters.size())
        dialog.selectNameFilter(filters[filterIndex]);
    // Only an existing file is preselected; otherwise the start path just sets the folder.
    if (current.isFile())
        dialog.selectFile(current.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace

// The lambdas hold `parent` as a bare pointer, so it must outlive the returned dialogs.
SetupDialogs PlatformSetupDialogs(QWidget* parent) {
    SetupDialogs dialogs;
    dialogs.chooseFile = [parent](int filterIndex, const QString& start) {
        return chooseFile(parent, filterIndex, start);
    };
    dialogs.chooseDirectory = [parent](const QString& start) {
        return QFileDialog::getExistingDirectory(parent, "Select Directory", start);
    };
    dialogs.chooseFont = [parent](const QFont& current,
                                  bool fixedPitchOnly) -> std::optional<QFont> {
        // getFont returns a font even when cancelled, so only this flag tells the cases apart.
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, current, parent, "Font",
                                                fixedPitchOnly ? QFontDialog::MonospacedFonts
                                                               : QFontDialog::FontDialogOptions());
        return ok ? std::optional<QFont>(font) : std::nullopt;
    };
    dialogs.chooseColor = [parent](const QColor& current) -> std::optional<QColor> {
        // A cancelled colour dialog returns an invalid colour.
        const QColor color = QColorDialog::getColor(current, parent);
        return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
    };
    return dialogs;
}

} // namespace quillane::ui
