#pragma once

#include "core/editor/FindInFiles.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QThread;

namespace quillane {
class FindInFilesHost;
}

namespace quillane::ui {

// The modal "Find in Files..." dialog. The search runs on a worker thread; its progress and
// results come back to the GUI thread as queued calls, so the windows stay responsive and
// Cancel or the main window's Stop ends it after the chunk in hand. The dialog closes when
// the search is over; its controls keep their values for the next time.
class TfFind : public QDialog {
    Q_OBJECT
public:
    using ProjectFolder = std::function<std::string()>;
    // Switches the main window's busy indication on (true) and off (false).
    using BusyIndication = std::function<void(bool busy)>;
    // The folder the user picks, starting at `start`; empty when none was picked.
    using FolderChooser = std::function<QString(QWidget* parent, const QString& start)>;

    enum WhereItem { WhereProject = 0, WhereOpenFiles = 1, WhereFolders = 2 };

    TfFind(FindInFilesHost& host, ProjectFolder projectFolder, BusyIndication busy,
           QWidget* parent = nullptr);
    ~TfFind() override;

    // exec() shows the dialog; it ends Accepted after a search that ran to its end and
    // Rejected when the user cancelled, before or during a search.

    void setFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }
    bool searching() const { return worker_ != nullptr; }

    QLineEdit* findEdit() const { return eFind_; }
    QCheckBox* caseBox() const { return cbCase_; }
    QCheckBox* wholeBox() const { return cbWhole_; }
    QRadioButton* whereButton(WhereItem item) const;
    QLineEdit* folderEdit() const { return eMask_; }
    QPushButton* browseButton() const { return sbBrowse_; }
    QCheckBox* subFolderBox() const { return cbSubDir_; }
    QLabel* foundLabel() const { return lFound_; }
    QPushButton* okButton() const { return btnOK_; }
    QPushButton* cancelButton() const { return btnCancel_; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startSearch();
    void finishSearch();
    void browse();
    void enableControls(bool enabled);
    void followWhere();
    void centreOnScreen();
    FindRequest request() const;

    FindInFilesHost& host_;
    ProjectFolder projectFolder_;
    BusyIndication busy_;
    FolderChooser chooseFolder_;
    std::unique_ptr<QThread> worker_;
    bool cancelled_ = false;

    QLineEdit* eFind_;
    QCheckBox* cbCase_;
    QCheckBox* cbWhole_;
    QButtonGroup* rgWhere_;
    QLineEdit* eMask_;
    QPushButton* sbBrowse_;
    QCheckBox* cbSubDir_;
    QLabel* lFound_;
    QPushButton* btnOK_;
    QPushButton* btnCancel_;
};

} // namespace quillane::ui
