#pragma once

#include "core/resedit/CustomFontEditor.h"
#include "ui/resedit/ResourceWindow.h"

#include <QWidget>
#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace quillane::ui {

// The custom font dialog: the resource's ID and name, its Font ID and font file. OK loads
// the font and writes the node, or says why not and stays open; Cancel writes nothing.
class TfCustomFont : public QWidget, public ResourceWindow {
    Q_OBJECT
public:
    using FileChooser = std::function<std::string(const FileDialogRequest& request)>;

    // `idEditable` is false while the option that keeps users from editing IDs is on.
    TfCustomFont(Project& project, ProjectNode& node, bool idEditable, QWidget* parent = nullptr);

    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    // Shows the font viewer ("Fonts Preview ").
    void setPreview(std::function<void()> preview) { preview_ = std::move(preview); }

    // ResourceWindow
    const ProjectNode& resourceNode() const override { return editor_.node(); }
    // No Palm picture to draw again.
    void applyDisplay(const PaintDisplay&) override {}
    void closeDesigner() override {}

    QLineEdit* idEdit() const { return eID_; }
    QLineEdit* nameEdit() const { return eName_; }
    QLineEdit* fontIdEdit() const { return eFontID_; }
    QLineEdit* fileEdit() const { return eFileName_; }
    QPushButton* browseButton() const { return bFile_; }
    QPushButton* okButton() const { return bOK_; }
    QPushButton* cancelButton() const { return bCancel_; }
    QPushButton* previewButton() const { return bPreview_; }

    void ok();
    void cancel();

signals:
    // OK wrote into the node: views of the tree re-read it.
    void fontWritten();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void fill(const CustomFontFields& fields);
    CustomFontFields typedFields() const;
    void cleanName();
    void browse();
    void closeWindow();

    Project& project_;
    CustomFontEditor editor_;
    FileChooser chooseFile_;
    std::function<void()> preview_;
    QLineEdit* eID_ = nullptr;
    QLineEdit* eName_ = nullptr;
    QLineEdit* eFontID_ = nullptr;
    QLineEdit* eFileName_ = nullptr;
    QPushButton* bFile_ = nullptr;
    QPushButton* bOK_ = nullptr;
    QPushButton* bCancel_ = nullptr;
    QPushButton* bPreview_ = nullptr;
};

} // namespace quillane::ui
