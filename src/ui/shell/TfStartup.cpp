#include "ui/shell/TfStartup.h"

#include "core/shell/Product.h"
#include "ui/shell/SplashPicture.h"
#include "ui/shell/Utf8.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace quillane::ui {

TfStartup::TfStartup(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("fStartup");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(SplashWidth, SplashHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Timer events wait for the event loop, so start-up work in progress keeps it open.
    idleCheck_ = new QTimer(this);
    idleCheck_->setInterval(100);
    connect(idleCheck_, &QTimer::timeout, this, [this] {
        if (shown_.isValid() && shown_.elapsed() > ShowMilliseconds)
            close();
    });
}

void TfStartup::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Esc must reach the splash, not the main window shown behind it.
    activateWindow();
    shown_.start();
    idleCheck_->start();
}

void TfStartup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintSplashPicture(painter, rect(), FromUtf8View(ProductName), FromUtf8View(VersionText));
}

void TfStartup::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void TfStartup::mousePressEvent(QMouseEvent*) {
    close();
}

} // namespace quillane::ui
