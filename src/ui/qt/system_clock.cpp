/*
 * Splits one reading of the local clock into DateTime's fields, so date and time cannot straddle
 * midnight.
 */
#include "ui/qt/system_clock.h"

#include <QDateTime>

namespace torvel {

DateTime SystemClock::Now() const {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

}  // namespace torvel
