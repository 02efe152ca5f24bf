#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QTimer;

namespace quillane::ui {

// The splash window: closes on Esc, on a click, or once the application is idle more than
// two seconds after it was shown.
class TfStartup : public QWidget {
    Q_OBJECT
public:
    static constexpr int SplashWidth = 447;
    static constexpr int SplashHeight = 262;
    static constexpr int ShowMilliseconds = 2000;

    explicit TfStartup(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QTimer* idleCheck_ = nullptr;
    QElapsedTimer shown_;
};

} // namespace quillane::ui
