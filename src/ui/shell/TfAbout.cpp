/*
 * Builds the About dialog wholly in its constructor: a picture painted once into a pixmap, the
 * name, version and revision as labels below it, and an OK button at the bottom right. After that
 * Qt's own accept and reject handling does the rest. The widgets are children of the dialog and
 * are deleted with it.
 */
#include "ui/shell/TfAbout.h"

#include "core/shell/Product.h"
#include "ui/shell/SplashPicture.h"
#include "ui/shell/Utf8.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillane::ui {

namespace {
QPixmap productPicture() {
    // A new pixmap has undefined contents; the painting covers the whole rectangle, so none of
    // that shows.
    QPixmap picture(298, 175);
    QPainter painter(&picture);
    PaintSplashPicture(painter, picture.rect(), FromUtf8View(ProductName),
                       FromUtf8View(VersionText));
    return picture;
}
} // namespace

TfAbout::TfAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("fAbout");
    setWindowTitle("About");

    auto* picture = new QLabel(this);
    picture->setPixmap(productPicture());
    auto* name = new QLabel(FromUtf8View(ProductName), this);
    QFont nameFont = name->font();
    nameFont.setBold(true);
    nameFont.setPointSize(nameFont.pointSize() + 4);
    name->setFont(nameFont);
    auto* version = new QLabel(FromUtf8View(VersionText), this);
    auto* revision = new QLabel(FromUtf8View(RevisionText), this);
    revision->setObjectName("lRevision");

    bOK_ = new QPushButton("&OK", this);
    bOK_->setObjectName("bOK");
    bOK_->setDefault(true);
    // Esc rejects the dialog, which is what OK does too.
    connect(bOK_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOK_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(name);
    layout->addWidget(version);
    layout->addWidget(revision);
    layout->addLayout(buttons);
    // The dialog stays at the size its contents ask for and can't be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace quillane::ui
