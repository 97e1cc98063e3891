// A bare program that connects by the programs' rule to the location given as its
// argument: "ok" on stdout and exit 0, or the reason on stderr and exit 1. The tests run
// it under a chosen locale, which only a process started afresh can have.
#include <QCoreApplication>
#include <cstdio>

#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/system_database.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: attach_check LOCATION\n", stderr);
        return 2;
    }
    fb::Connection connection;
    try {
        zel::attachSystemDatabase(connection, arguments.at(1));
    } catch (const fb::Error& error) {
        std::fputs(error.text().toUtf8().constData(), stderr);
        std::fputc('\n', stderr);
        return 1;
    }
    std::fputs("ok\n", stdout);
    return 0;
}
