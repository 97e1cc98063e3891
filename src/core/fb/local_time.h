#pragma once

#include <firebird/Interface.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace fb {

// The C library looks at the system's time-zone file again for every local time it
// converts unless TZ names the zone; with TZ unset it is made to name that same file, so
// local times keep their values and are converted without touching the disk. Called once,
// before the client library starts its threads.
void settleLocalTimeZone();

// The server's dates count days from 17 November 1858, its times ten-thousandths of a
// second from midnight.
QDate dateOf(ISC_DATE date);
QTime timeOf(ISC_TIME time);
// A stored moment as the workstation's local time, as the programs show and compare it.
QDateTime dateTimeOf(const ISC_TIMESTAMP& stamp);

ISC_DATE iscDate(QDate date);
ISC_TIME iscTime(QTime time);

}  // namespace fb
