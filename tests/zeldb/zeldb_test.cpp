/*
 * Runs the zeldb command-line tool as a child process and checks its exit code, its output and the
 * database it leaves. Exit 0 means success, 1 a failure with a reason on stderr, and 2 wrong
 * arguments with the usage. The tests cover demo contents, index and upgrade passes over databases
 * changed to look older, refusal to overwrite, server and write errors, Cyrillic paths under a C
 * locale, and cleanup after signals. The last test calls the SQL script splitter directly.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstring>

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "zeldb/sql_script.h"

namespace {

struct ProcessResult {
    int exitCode;
    QString out;
    QString err;
};

// Takes the caller's QProcess so a test can set its environment or output file first. Waits up to
// two minutes and decodes both streams as UTF-8.
ProcessResult run(QProcess& process, const QString& program, const QStringList& arguments) {
    process.start(program, arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

ProcessResult zeldb(const QStringList& arguments) {
    QProcess process;
    return run(process, ZELDB_PATH, arguments);
}

// The environment of a workstation whose locale says nothing about UTF-8.
QProcessEnvironment plainCLocale() {
    // Starts from the current environment so everything else is inherited. It removes every LC_
    // variable, then sets LANG and LC_ALL to C, so no inherited category can name UTF-8.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name.startsWith("LC_")) {
            environment.remove(name);
        }
    }
    environment.insert("LANG", "C");
    environment.insert("LC_ALL", "C");
    return environment;
}

int count(fb::Transaction& transaction, const QString& sql) {
    fb::Statement select(transaction, sql);
    select.execute();
    return select.value(0).toInt();
}

TEST(Zeldb, DemoDatabaseIsReadyToWorkWith) {
    QTemporaryDir dir;
    const QString path = dir.filePath("demo.fdb");
    const ProcessResult run = zeldb({"create", path, "--demo"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    fb::Connection connection;
    connection.attach(path);
    fb::Transaction transaction(connection);
    transaction.start();
    // Exactly one account named admin with that password and TIP_USER 0.
    EXPECT_EQ(count(transaction,
                    "select count(*) from USERS where NAME_USER = 'admin' and PASS_USER = 'admin' "
                    "and TIP_USER = 0"),
              1);
    // Users of three different types.
    EXPECT_EQ(count(transaction, "select count(distinct TIP_USER) from USERS"), 3);
    EXPECT_EQ(count(transaction, "select count(*) from OBSH"), 1);
    EXPECT_EQ(count(transaction, "select count(distinct TIP) from MACHINE"), 10);
    // At least two machines of TIP 0, beyond the ten machine types above.
    EXPECT_GE(count(transaction, "select count(*) from MACHINE where TIP = 0"), 2);
    EXPECT_EQ(count(transaction, "select count(distinct KOD_TIP) from GOTIZD"), 3);
    EXPECT_EQ(count(transaction, "select count(distinct TIPVISIBLE) from TIPMATERIALS"), 3);
    EXPECT_EQ(count(transaction, "select count(distinct TIP) from RABOTY"), 2);
    EXPECT_EQ(count(transaction, "select count(distinct KOD_ARCHIV) from ZAKAZ"), 3);
    // Each reference table holds at least one row; the table name is streamed so the empty one is
    // named.
    for (const char* table : {"TIPPECH", "NAKLRASX", "PRILAD", "PRILADKA", "PROCPRILADKA", "KLIENT",
                              "PRODUCT", "MATERIALS", "POSTAV", "MOVE"}) {
        EXPECT_GT(count(transaction, QString("select count(*) from %1").arg(table)), 0) << table;
    }
    // Every manager's order names its manager, and a new row gets a key past the demo rows.
    EXPECT_EQ(count(transaction,
                    "select count(*) from ZAKAZ z join USERS u on u.KOD_USER = z.KODMANAGER "
                    "where u.TIP_USER = 1 and u.NAME_USER = z.NAMEMANAGER"),
              count(transaction, "select count(*) from ZAKAZ"));
    // The generator must be past the largest demo KOD. For example, if the largest KOD is 30, the
    // next value must be over 30 or a new order would reuse a key.
    EXPECT_GT(fb::nextGeneratorValue(transaction, "ZAKAZ_KOD_GEN"),
              count(transaction, "select max(KOD) from ZAKAZ"));
}

// A database made before the order lists had their two-way index gets it, loses the
// index on KOD_ARCHIV alone that took its place, and keeps its rows.
TEST(Zeldb, IndexesOfAnEarlierVersionAreBroughtUpToDate) {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.fdb");
    ASSERT_EQ(zeldb({"create", path}).exitCode, 0);
    // Attaches afresh each time and returns ZAKAZ's index names, trimmed, sorted and joined by
    // list(). Two states of the database then compare as plain strings.
    const auto indexes = [&path] {
        fb::Connection connection;
        connection.attach(path);
        fb::Transaction transaction(connection);
        transaction.start();
        fb::Statement names(transaction,
                            "select list(trim(RDB$INDEX_NAME)) from (select RDB$INDEX_NAME "
                            "from RDB$INDICES where RDB$RELATION_NAME = 'ZAKAZ' "
                            "order by RDB$INDEX_NAME)");
        names.execute();
        return names.value(0).toString();
    };
    const QString current = indexes();
    {
        fb::Connection connection;
        connection.attach(path);
        fb::Transaction transaction(connection);
        // Each statement runs and commits in its own transaction, restarting the same object.
        // Together they replace the two-column index with the single-column one and add a row that
        // must survive.
        for (const char* ddl : {"drop index IX_ZAKAZ_KOD_ARCHIV_DATA_DESC",
                                "create index IX_ZAKAZ_KOD_ARCHIV on ZAKAZ (KOD_ARCHIV)",
                                "insert into ZAKAZ (KOD, KOD_ARCHIV) values (7, 0)"}) {
            transaction.start();
            fb::Statement(transaction, ddl).execute();
            transaction.commit();
        }
    }
    // Shows that the aging really changed the index set before zeldb is run.
    ASSERT_NE(indexes(), current);

    const ProcessResult updated = zeldb({"indexes", path});
    EXPECT_EQ(updated.exitCode, 0) << updated.err.toStdString();
    EXPECT_TRUE(updated.out.contains("Создан индекс IX_ZAKAZ_KOD_ARCHIV_DATA_DESC"));
    // The "\n" right after the name keeps IX_ZAKAZ_KOD_ARCHIV_DATA_DESC, which begins with the
    // same text, from matching.
    EXPECT_TRUE(updated.out.contains("Удалён индекс IX_ZAKAZ_KOD_ARCHIV\n"));
    EXPECT_EQ(indexes(), current);
    // A second pass over an up-to-date file prints nothing.
    const ProcessResult again = zeldb({"indexes", path});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, QString());

    fb::Connection connection;
    connection.attach(path);
    fb::Transaction transaction(connection);
    transaction.start();
    EXPECT_EQ(count(transaction, "select count(*) from ZAKAZ where KOD = 7"), 1);

    // A file that does not exist gives exit 1 and a reason naming the index step.
    const ProcessResult missing = zeldb({"indexes", dir.filePath("none.fdb")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("индексы базы данных")) << missing.err.toStdString();
}

// A database of the previous version, without the table of run lengths, its generator
// and its index, gets all three; its rows stay; a second run has nothing to do.
TEST(Zeldb, UpgradeAddsWhatThePreviousVersionLacked) {
    QTemporaryDir dir;
    const QString path = dir.filePath("previous.fdb");
    ASSERT_EQ(zeldb({"create", path}).exitCode, 0);
    {
        fb::Connection connection;
        connection.attach(path);
        fb::Transaction transaction(connection);
        // Dropping the table takes its index with it, so upgrade has a table, a generator and an
        // index to make.
        for (const char* ddl : {"drop table ZAKTIRAZ", "drop generator ZAKTIRAZ_KOD_GEN",
                                "insert into ZAKAZ (KOD, KOD_ARCHIV, NAMEIZD) values (7, 1, "
                                "'Буклет')"}) {
            transaction.start();
            fb::Statement(transaction, ddl).execute();
            transaction.commit();
        }
    }

    const ProcessResult upgraded = zeldb({"upgrade", path});
    EXPECT_EQ(upgraded.exitCode, 0) << upgraded.err.toStdString();
    // One line per object, each prefixed by the path, in the order table, generator, index.
    EXPECT_EQ(upgraded.out, QStringLiteral("%1: Создана таблица ZAKTIRAZ\n"
                                           "%1: Создан генератор ZAKTIRAZ_KOD_GEN\n"
                                           "%1: Создан индекс IX_ZAKTIRAZ_KOD_ZAKAZ\n")
                                .arg(path));
    // After the upgrade, neither command finds anything to do.
    for (const char* command : {"upgrade", "indexes"}) {
        const ProcessResult again = zeldb({command, path});
        EXPECT_EQ(again.exitCode, 0) << command;
        EXPECT_EQ(again.out, QString()) << command;
    }

    fb::Connection connection;
    connection.attach(path);
    fb::Transaction transaction(connection);
    transaction.start();
    EXPECT_EQ(count(transaction, "select count(*) from ZAKAZ where KOD = 7 and NAMEIZD = 'Буклет'"),
              1);
    // The new table and its generator work together for an order kept from before.
    fb::Statement(transaction,
                  "insert into ZAKTIRAZ (KOD, KOD_ZAKAZ, NUM, TIRAZ) values "
                  "(gen_id(ZAKTIRAZ_KOD_GEN, 1), 7, 1, 500)")
        .execute();
    EXPECT_EQ(count(transaction, "select count(*) from ZAKTIRAZ where KOD_ZAKAZ = 7"), 1);
}

TEST(Zeldb, NeverOverwritesAnExistingFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("taken.fdb");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These bytes must still be there after the refused create.
    file.write("precious");
    file.close();
    const ProcessResult run = zeldb({"create", path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8("уже существует"))) << run.err.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("precious"));
}

TEST(Zeldb, AFolderThatDoesNotExistGetsTheServersReason) {
    QTemporaryDir dir;
    const ProcessResult run = zeldb({"create", dir.filePath("no/such/folder/x.fdb")});
    EXPECT_EQ(run.exitCode, 1);
    // zeldb's own message must be joined by the server's system error text.
    EXPECT_TRUE(run.err.contains(QString::fromUtf8("не удалось создать"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("No such file or directory")) << run.err.toStdString();
}

TEST(Zeldb, SchemaThatCannotBeWrittenIsAFailure) {
    QProcess process;
    // Every write to /dev/full fails with no space left, so the schema dump cannot be written.
    process.setStandardOutputFile("/dev/full");
    const ProcessResult result = run(process, ZELDB_PATH, {"schema"});
    EXPECT_NE(result.exitCode, 0);
    // The failure is reported as a single line.
    EXPECT_EQ(result.err.trimmed().count('\n'), 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QString::fromUtf8("Нет места на диске")))
        << result.err.toStdString();
}

// Under a "C" locale a Cyrillic path can be created and then attached by another program.
TEST(Zeldb, CyrillicPathWorksUnderAnyLocale) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QString::fromUtf8("Базы данных"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QString::fromUtf8("/заказы.fdb");

    QProcess create;
    // Both processes get the C locale, so the path must survive creation and a later attach by a
    // separate program.
    create.setProcessEnvironment(plainCLocale());
    const ProcessResult created = run(create, ZELDB_PATH, {"create", path});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    EXPECT_TRUE(QFile::exists(path));

    QProcess attach;
    attach.setProcessEnvironment(plainCLocale());
    const ProcessResult attached = run(attach, ATTACH_CHECK_PATH, {path});
    EXPECT_EQ(attached.exitCode, 0) << attached.err.toStdString();
    EXPECT_EQ(attached.out, "ok\n");
}

// A signal while the database is being made removes what was made, so that the next
// creation at the same place is not blocked; the status tells the signal.
TEST(Zeldb, AnInterruptedCreationLeavesNothingBehind) {
    // Each signal gets a fresh directory and its own database path.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sigabbrev_np(signal));
        QTemporaryDir dir;
        const QString path = dir.filePath("cut.fdb");
        QProcess process;
        process.start(ZELDB_PATH, {"create", path, "--demo"});
        ASSERT_TRUE(process.waitForStarted());
        const QDeadlineTimer deadline(60000);
        // Polls every 5 ms until the file appears, so the signal lands mid-creation. It fails if
        // 60 seconds pass or the process stops first.
        while (!QFileInfo::exists(path)) {
            ASSERT_FALSE(deadline.hasExpired()) << "no database file appeared";
            ASSERT_EQ(process.state(), QProcess::Running);
            QThread::msleep(5);
        }
        ::kill(static_cast<pid_t>(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(60000));
        // A normal exit with 128 plus the signal number means zeldb handled the signal itself;
        // SIGTERM, number 15, gives 143.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 128 + signal);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_TRUE(err.contains(QString::fromUtf8("прервано"))) << err.toStdString();
        // The partly made file is removed, which the create at the same path then relies on.
        EXPECT_FALSE(QFileInfo::exists(path));
        const ProcessResult again = zeldb({"create", path});
        EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    }
}

TEST(Zeldb, WrongWordsShowTheUsage) {
    // No words, an unknown command, a missing path, two paths, and --demo without a path: each
    // must exit 2 and print a usage naming "zeldb create".
    for (const QStringList& arguments :
         {QStringList{}, QStringList{"drop", "x.fdb"}, QStringList{"create"},
          QStringList{"create", "a.fdb", "b.fdb"}, QStringList{"create", "--demo"}}) {
        const ProcessResult run = zeldb(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("zeldb create")) << arguments.join(' ').toStdString();
    }
}

TEST(SqlScript, SplitsAtStatementEndsOnly) {
    // Semicolons inside a comment, a double-quoted name and a single-quoted string with a doubled
    // quote do not split. The comment line is dropped, each trailing ";" is removed, and the blank
    // tail adds no fourth statement.
    const QStringList statements = zeldb::splitSqlScript(
        "-- клиенты; первая группа\n"
        "insert into KLIENT (KOD, NAME) values (1, 'ООО \"Рога; копыта\"');\n"
        "insert into KLIENT (KOD, NOTE)\n values (2, 'it''s; fine');\n"
        "update OBSH set NDS = 20 where KOD = 1;\n\n");
    // ASSERT keeps the at() calls below within range.
    ASSERT_EQ(statements.size(), 3);
    EXPECT_EQ(
        statements.at(0),
        QString::fromUtf8("insert into KLIENT (KOD, NAME) values (1, 'ООО \"Рога; копыта\"')"));
    EXPECT_EQ(statements.at(1), "insert into KLIENT (KOD, NOTE)\n values (2, 'it''s; fine')");
    EXPECT_EQ(statements.at(2), "update OBSH set NDS = 20 where KOD = 1");
}

}  // namespace
