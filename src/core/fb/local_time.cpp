/*
 * Converts the server's day and time counts to Qt's date and time types and back with a fixed day
 * offset and a fixed unit factor, and pins the C library's time zone once at start-up.
 */
#include "core/fb/local_time.h"

#include <QFileInfo>
#include <ctime>

namespace fb {
namespace {

constexpr qint64 kJulianDayOfDayZero = 2400001;  // 17 November 1858
constexpr int kUnitsPerMillisecond = 10;
const char* const kSystemZoneFile = "/etc/localtime";

}  // namespace

void settleLocalTimeZone() {
    if (qEnvironmentVariableIsSet("TZ") ||
        !QFileInfo::exists(QString::fromLatin1(kSystemZoneFile))) {
        return;
    }
    // The leading colon tells the C library to read the zone from the named file; tzset applies it
    // at once.
    qputenv("TZ", QByteArray(":") + kSystemZoneFile);
    tzset();
}

QDate dateOf(ISC_DATE date) {
    return QDate::fromJulianDay(kJulianDayOfDayZero + date);
}

QTime timeOf(ISC_TIME time) {
    // Integer division drops the last tenth of a millisecond: 12345 units become 1234 ms.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(time / kUnitsPerMillisecond));
}

QDateTime dateTimeOf(const ISC_TIMESTAMP& stamp) {
    return QDateTime(dateOf(stamp.timestamp_date), timeOf(stamp.timestamp_time));
}

ISC_DATE iscDate(QDate date) {
    return static_cast<ISC_DATE>(date.toJulianDay() - kJulianDayOfDayZero);
}

ISC_TIME iscTime(QTime time) {
    return static_cast<ISC_TIME>(time.msecsSinceStartOfDay()) * kUnitsPerMillisecond;
}

}  // namespace fb
