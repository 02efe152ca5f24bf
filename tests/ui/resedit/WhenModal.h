#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace quillane::test {

// Acts on the modal dialog of type T as soon as the exec() that follows shows it; `act`
// must close it. A dialog of another type is closed so the test cannot hang.
template <typename T> void WhenModal(std::function<void(T&)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* shown = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<T*>(shown);
        if (!dialog) {
            ADD_FAILURE() << "the modal dialog is not the one expected";
            if (shown)
                shown->close();
            return;
        }
        act(*dialog);
    });
}

} // namespace quillane::test
