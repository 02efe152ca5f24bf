#pragma once

#include "core/pipeline/OutputSink.h"

#include <QCoreApplication>

namespace quillane::ui {

// Lets the windows repaint and the Stop button work while a tool runs.
class QtEventPump : public EventPump {
public:
    void processEvents() override { QCoreApplication::processEvents(); }
};

} // namespace quillane::ui
