#pragma once

#include "core/designer/ElementEditor.h"
#include "core/designer/PropertySheet.h"

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QListWidget;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;

namespace quillane::ui {

// The windows the value cells open; tests put their own answers in.
struct PropertyDialogs {
    // The picture file dialog, opened in `directory` with `fileName`: the chosen path or empty.
    std::function<QString(const QString& directory, const QString& fileName)> choosePicture;
    // The pop-up memo at `topLeft` (screen coordinates) on a lines row's comma text: the
    // edited comma text, nothing when cancelled.
    std::function<std::optional<QString>(const QPoint& topLeft, const QString& lines)> editLines;
    // The colour picker on a transparency; nothing when cancelled.
    std::function<std::optional<QString>(const QString& transparency)> editTransparency;
    std::function<void()> beep;
};

// The "Properties" page of the project window: lControls above the two-column grid that
// shows and edits the element an open designer or editor handed over.
class PropertyInspector : public QWidget, public ElementInspector {
    Q_OBJECT
public:
    explicit PropertyInspector(Project& project, QWidget* parent = nullptr);
    ~PropertyInspector() override;

    void setOptions(const OptionsSettings& options) { sheet_.setOptions(options); }
    void setDialogs(PropertyDialogs dialogs);
    PropertySheet& sheet() { return sheet_; }

    void showElement(ElementEditor& editor, CONTROL& element, int kind) override;
    void clearElement() override;
    void controlListChanged(ElementEditor* editor) override;

    // The drop-down button: shows the current row's choices below the cell, or hides them.
    void toggleDropDown();
    // The "..." button: the picture, lines or transparency dialog of the current row.
    void openCellDialog();
    // Hides the drop-down list and both cell buttons, as when the window is deactivated.
    void hideCellControls();

    QTableWidget* grid() const { return gProperties_; }
    QComboBox* controls() const { return lControls_; }
    QToolButton* dropDownButton() const { return bDropDown_; }
    QToolButton* dialogButton() const { return bDialog_; }
    QListWidget* dropDownList() const { return lDropDown_; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillGrid();
    void refreshValues();
    void refreshControls();
    void placeCellButton();
    void fitColumns();
    void finish(CommitResult result);
    void onItemChanged(QTableWidgetItem* item);
    void onDoubleClicked(int row, int column);
    void onChoiceClicked(int choice);
    int currentValueRow() const;

    PropertySheet sheet_;
    Project& project_;
    PropertyDialogs dialogs_;
    QComboBox* lControls_ = nullptr;
    QTableWidget* gProperties_ = nullptr;
    QToolButton* bDropDown_ = nullptr;
    QToolButton* bDialog_ = nullptr;
    QListWidget* lDropDown_ = nullptr;
    bool filling_ = false;
    // The cell of the last mouse release, for double clicks that only count there.
    int releaseRow_ = -1;
    int releaseColumn_ = -1;
};

} // namespace quillane::ui
