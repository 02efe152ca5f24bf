/*
 * Reads the system clock once, so the date and the time belong to the same moment even around
 * midnight.
 */
#include "ui/pipeline/QtClock.h"

#include <QDateTime>
#include <QLocale>

namespace quillane::ui {

DateTimeText QtClock::now() const {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    return {locale.toString(now.date(), QLocale::ShortFormat).toStdString(),
            locale.toString(now.time(), QLocale::LongFormat).toStdString()};
}

} // namespace quillane::ui
