// zeldb: creates a database of the system with its full schema, optionally filled with
// a demo data set, brings a database of an earlier version up to this one's schema, prints the
// schema as an isql script, and writes an order's job ticket (XJDF) for the hot folders of the
// shop's other systems.
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "core/data_module.h"
#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/io_error_text.h"
#include "core/program_start.h"
#include "core/schema/create_database.h"
#include "core/schema/schema.h"
#include "core/termination_signals.h"
#include "demo_data.h"
#include "demo_pricing.h"
#include "xjdf/order_ticket.h"
#include "xjdf/ticket_writer.h"

namespace {

constexpr int kUsageError = 2;

void printLine(FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

int usage() {
    printLine(
        stderr,
        QStringLiteral(
            "Использование:\n"
            "  zeldb create ПУТЬ [--demo]   создать базу данных (путь к файлу или сервер:путь);\n"
            "                               --demo заполняет её демонстрационными данными\n"
            "  zeldb upgrade ПУТЬ           добавить в базу прежней версии таблицы, генераторы\n"
            "                               и индексы этой версии (данные не меняются);\n"
            "                               zeldb indexes ПУТЬ - то же самое\n"
            "  zeldb schema                 вывести схему базы данных как сценарий isql\n"
            "  zeldb xjdf ПУТЬ КОД [ФАЙЛ]   записать задание XJDF заказа с кодом КОД в ФАЙЛ\n"
            "                               (без ФАЙЛА - в стандартный вывод)"));
    return kUsageError;
}

// A remote location names its server before the first colon ("host:/path").
bool isLocalPath(const QString& location) {
    const qsizetype colon = location.indexOf(QLatin1Char(':'));
    return colon < 0 || location.left(colon).contains(QLatin1Char('/'));
}

// Bytes on the standard output, all of them or a failure.
bool writeToStdout(const QByteArray& bytes) {
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()),
                                     stdout) == static_cast<size_t>(bytes.size()) &&
                         std::fflush(stdout) == 0;
    if (!written && errno == 0) {
        errno = EIO;
    }
    return written;
}

// A script cut short by a full disk or a closed pipe must not pass for a complete one.
int printSchema() {
    QString script = QStringLiteral("SET SQL DIALECT 1;\n");
    for (const QString& statement : zel::schema::ddlStatements()) {
        if (statement.startsWith(QLatin1String("CREATE TRIGGER"))) {
            script +=
                QStringLiteral("SET TERM ^ ;\n") + statement + QStringLiteral("^\nSET TERM ; ^\n");
        } else {
            script += statement + QStringLiteral(";\n");
        }
    }
    script += QStringLiteral("COMMIT;\n");
    if (!writeToStdout(script.toUtf8())) {
        printLine(stderr,
                  QStringLiteral("zeldb: схема не выведена: %1.").arg(zel::ioErrorText(errno)));
        return 1;
    }
    return 0;
}

// The ticket goes to the file whole or not at all: a hot folder never sees half of one.
int writeJobTicket(const QString& location, const QString& kodText, const QString& file) {
    bool isNumber = false;
    const int kod = kodText.toInt(&isNumber);
    if (!isNumber) {
        printLine(stderr, QStringLiteral("zeldb: код заказа \"%1\" не число.").arg(kodText));
        return kUsageError;
    }
    std::optional<xjdf::OrderTicket> ticket;
    try {
        zel::DataModule data;
        data.connectTo(location);
        data.transaction().start();
        ticket = xjdf::readOrderTicket(data.transaction(), kod);
        data.transaction().commit();
    } catch (const fb::Error& error) {
        printLine(stderr, QStringLiteral("zeldb: заказ не прочитан из базы данных %1:\n%2")
                              .arg(location, error.text()));
        return 1;
    } catch (const zel::DatasetError& error) {
        printLine(stderr, QStringLiteral("zeldb: заказ не прочитан из базы данных %1:\n%2")
                              .arg(location, error.message()));
        return 1;
    }
    if (!ticket) {
        printLine(stderr, QStringLiteral("zeldb: в базе данных %1 нет заказа с кодом %2.")
                              .arg(location)
                              .arg(kod));
        return 1;
    }
    const QByteArray bytes =
        xjdf::writeTicket(*ticket, QStringLiteral("zeldb"), QDateTime::currentDateTimeUtc());
    if (file.isEmpty()) {
        if (!writeToStdout(bytes)) {
            printLine(
                stderr,
                QStringLiteral("zeldb: задание не выведено: %1.").arg(zel::ioErrorText(errno)));
            return 1;
        }
        return 0;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        printLine(stderr,
                  QStringLiteral("zeldb: файл %1 не записан: %2.").arg(file, out.errorString()));
        return 1;
    }
    return 0;
}

// A termination signal gives the creation up at the next statement, through the same
// path as a failure, so that nothing half-made stays behind to block the next attempt.
void stopWhenSignalled() {
    if (zel::terminationSignal() != 0) {
        throw fb::Error(QStringLiteral("Создание прервано сигналом SIG%1.")
                            .arg(QString::fromUtf8(sigabbrev_np(zel::terminationSignal()))));
    }
}

int create(const QString& location, bool demo) {
    if (isLocalPath(location) && QFileInfo::exists(location)) {
        printLine(
            stderr,
            QStringLiteral("zeldb: файл %1 уже существует; база данных не создана.").arg(location));
        return 1;
    }
    fb::Connection connection;
    try {
        zel::schema::createDatabase(connection, location, stopWhenSignalled);
        if (demo) {
            zeldb::loadDemoData(connection, stopWhenSignalled);
            zeldb::priceAllOrders(location, stopWhenSignalled);
        }
        stopWhenSignalled();
        connection.detach();
    } catch (const fb::Error& error) {
        // A database left half-filled would only mislead: the one just created goes.
        if (connection.isConnected()) {
            try {
                connection.dropDatabase();
            } catch (const fb::Error& dropError) {
                printLine(stderr,
                          QStringLiteral("zeldb: незаполненную базу %1 удалить не удалось:\n%2")
                              .arg(location, dropError.text()));
            }
        }
        printLine(stderr, QStringLiteral("zeldb: не удалось создать базу данных %1:\n%2")
                              .arg(location, error.text()));
        // Ended by a signal, the status says which one, as the shell reports it.
        const int signal = zel::terminationSignal();
        return signal != 0 ? 128 + signal : 1;
    }
    printLine(
        stdout,
        demo ? QStringLiteral("Создана база данных с демонстрационными данными: %1").arg(location)
             : QStringLiteral("Создана база данных: %1").arg(location));
    return 0;
}

// Each change is printed as it is reported; an up-to-date database prints nothing.
int upgrade(const QString& location) {
    fb::Connection connection;
    try {
        connection.attach(location);
        for (const QString& change : zel::schema::upgradeDatabase(connection)) {
            printLine(stdout, QStringLiteral("%1: %2").arg(location, change));
        }
        connection.detach();
    } catch (const fb::Error& error) {
        printLine(stderr, QStringLiteral("zeldb: таблицы, генераторы и индексы базы данных %1 не "
                                         "обновлены:\n%2")
                              .arg(location, error.text()));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    zel::startInRussian(app);
    zel::catchTerminationSignals();
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0) == QLatin1String("schema") && arguments.size() == 1) {
        return printSchema();
    }
    if (arguments.value(0) == QLatin1String("xjdf") &&
        (arguments.size() == 3 || arguments.size() == 4)) {
        return writeJobTicket(arguments.at(1), arguments.at(2), arguments.value(3));
    }
    // "indexes" is the command's earlier name, kept for the administrators' scripts.
    if ((arguments.value(0) == QLatin1String("upgrade") ||
         arguments.value(0) == QLatin1String("indexes")) &&
        arguments.size() == 2) {
        return upgrade(arguments.at(1));
    }
    if (arguments.value(0) != QLatin1String("create")) {
        return usage();
    }
    arguments.removeFirst();
    const bool demo = arguments.removeAll(QStringLiteral("--demo")) > 0;
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-'))) {
        return usage();
    }
    return create(arguments.first(), demo);
}
