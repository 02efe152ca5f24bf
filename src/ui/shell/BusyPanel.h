#pragma once

#include "core/shell/StatusPanels.h"

#include <QFrame>

namespace quillane::ui {

// Status bar panel 3: the navy busy bar while a build runs, nothing otherwise.
class BusyPanel : public QFrame {
    Q_OBJECT
public:
    explicit BusyPanel(const BusyIndicator& indicator, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const BusyIndicator& indicator_;
};

} // namespace quillane::ui
