// Stored moments read back as the same wall-clock values in the workstation's zone,
// including midnight and the days the clocks move.
#include <gtest/gtest.h>

#include <QDateTime>
#include <ctime>

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "support/temp_database.h"

namespace {

// Puts the process into a time zone for the life of the object.
class ZoneScope {
  public:
    // Records whether TZ was set and its value before overriding it; tzset makes the C library
    // re-read TZ so local-time conversions use the new zone at once.
    explicit ZoneScope(const char* zone)
        : wasSet_(qEnvironmentVariableIsSet("TZ")), previous_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    // Restores TZ exactly: a variable that was unset is unset again rather than left empty, and
    // tzset is called again.
    ~ZoneScope() {
        if (wasSet_) {
            qputenv("TZ", previous_);
        } else {
            qunsetenv("TZ");
        }
        tzset();
    }
    // Copying is deleted so only one object ever restores the environment.
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

  private:
    bool wasSet_;
    QByteArray previous_;
};

TEST(LocalTime, MomentsReadBackAsWrittenInEveryZone) {
    zel::testing::TempDatabase database;
    fb::Connection connection;
    connection.attach(database.path());
    fb::Transaction transaction(connection);
    transaction.start();

    // The cases cover midnight, the last millisecond of a year, nineteenth-century dates and
    // instants around clock changes, where a local time is skipped or repeated.
    const struct {
        QDate date;
        QTime time;
    } moments[] = {
        {QDate(2026, 1, 1), QTime(0, 0)},
        {QDate(2026, 12, 31), QTime(23, 59, 59, 999)},
        {QDate(1858, 11, 17), QTime(12, 0)},
        {QDate(1812, 9, 7), QTime(6, 30, 15)},
        // Moscow's last spring-forward and fall-back days, and New York's of 2026.
        {QDate(2010, 3, 28), QTime(0, 0)},
        {QDate(2010, 3, 28), QTime(1, 59, 59)},
        {QDate(2010, 3, 28), QTime(3, 0)},
        {QDate(2010, 10, 31), QTime(2, 30)},
        {QDate(2010, 10, 31), QTime(4, 0)},
        {QDate(2026, 3, 8), QTime(1, 59, 59)},
        {QDate(2026, 3, 8), QTime(3, 0)},
        {QDate(2026, 11, 1), QTime(1, 30)},
    };
    // Each zone gets fresh statements and restarts keys at 1, which works because the table is
    // emptied at the end of every pass.
    for (const char* zone : {"Europe/Moscow", "America/New_York", "UTC"}) {
        const ZoneScope inZone(zone);
        fb::Statement insert(transaction, "insert into ZAKAZ (KOD, DATA) values (:KOD, :DATA)");
        fb::Statement select(transaction, "select DATA from ZAKAZ where KOD = :KOD");
        int key = 0;
        for (const auto& moment : moments) {
            // Built without a zone spec, so it is a local time in the zone just set.
            const QDateTime written(moment.date, moment.time);
            SCOPED_TRACE(QStringLiteral("%1 %2")
                             .arg(zone, written.toString(Qt::ISODateWithMs))
                             .toStdString());
            insert.setParameter("KOD", ++key);
            insert.setParameter("DATA", written);
            insert.execute();
            select.setParameter("KOD", key);
            select.execute();
            const QDateTime read = select.value(0).toDateTime();
            // Date, time and Qt::LocalTime are checked on their own as well, because two QDateTime
            // values can compare equal as instants while showing different wall-clock values or
            // specs.
            EXPECT_EQ(read, written);
            EXPECT_EQ(read.date(), written.date());
            EXPECT_EQ(read.time(), written.time());
            EXPECT_EQ(read.timeSpec(), Qt::LocalTime);
        }
        // A pure date is stored as its midnight.
        insert.setParameter("KOD", ++key);
        insert.setParameter("DATA", QDate(2026, 6, 1));
        insert.execute();
        select.setParameter("KOD", key);
        select.execute();
        EXPECT_EQ(select.value(0).toDateTime(), QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
        // Empties the table so the next zone's keys, starting again from 1, do not collide.
        fb::Statement(transaction, "delete from ZAKAZ").execute();
    }
}

}  // namespace
