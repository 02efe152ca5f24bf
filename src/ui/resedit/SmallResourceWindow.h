#pragma once

#include "core/project/ProjectHost.h"
#include "core/resedit/SmallResourceEditor.h"
#include "ui/resedit/ResourceWindow.h"

#include <QWidget>
#include <functional>
#include <map>
#include <string>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quillane::ui {

// What the string table, hex, data and integer windows share: the node's fields in edit
// fields, OK and Cancel. OK hands the typed fields to the SmallResourceEditor and closes the
// window once it took them; a refused value keeps the window open with the text as typed and
// the faulty field focused. Cancel, and closing the frame, write nothing. These windows keep
// no position: the session places each right of the project window.
class SmallResourceWindow : public QWidget, public ResourceWindow {
    Q_OBJECT
public:
    using FileChooser = std::function<std::string(const FileDialogRequest& request)>;

    ~SmallResourceWindow() override;

    // ResourceWindow
    const ProjectNode& resourceNode() const override;
    // There is no Palm picture to draw again.
    void applyDisplay(const PaintDisplay&) override {}
    void closeDesigner() override;

    SmallResourceEditor& editor() { return editor_; }
    // The edit field of a field, null for a field the window lacks.
    QLineEdit* lineEdit(SmallField field) const;
    QPlainTextEdit* memo() const { return memo_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* fileButton() const { return browse_; }
    // The fields as typed.
    SmallResourceFields typedFields() const;

    void accept();
    void cancel();

signals:
    // OK wrote into the node: views of the tree re-read it.
    void resourceChanged();

protected:
    // Reads the node (reporting what it could not read) and fills the fields.
    SmallResourceWindow(SmallResourceKind kind, const char* objectName, Project& project,
                        ProjectNode& node, bool idEditable, QWidget* parent);
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void fill(const SmallResourceFields& fields);
    void chooseFile();
    void focusProblem(const FieldProblem& problem);
    void closeFrame();

    Project& project_;
    SmallResourceEditor editor_;
    std::map<SmallField, QLineEdit*> edits_;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* browse_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    FileChooser chooseFile_;
    bool framed_ = false;
};

} // namespace quillane::ui
