#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"

namespace {

constexpr int kWaitMs = 60000;

// One demo database per test program; every test works on its own copy.
class EndOnSignal : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        demoFolder = new QTemporaryDir;
        QProcess zeldb;
        zeldb.start(ZELDB_PATH, {"create", demoFolder->filePath("demo.fdb"), "--demo"});
        ASSERT_TRUE(zeldb.waitForFinished(kWaitMs));
        ASSERT_EQ(zeldb.exitCode(), 0) << zeldb.readAllStandardError().toStdString();
    }
    static void TearDownTestSuite() {
        delete demoFolder;
        demoFolder = nullptr;
    }

    void SetUp() override { freshDatabase(); }

    // A copy of the demo database, and root.cfg naming it as a clean end left it.
    void freshDatabase() {
        QFile::remove(database());
        ASSERT_TRUE(QFile::copy(demoFolder->filePath("demo.fdb"), database()));
        writeCfg(cfgWithMarker());
    }

    QString database() const { return folder.filePath("zelvan.fdb"); }
    QByteArray cfgWithoutMarker() const { return "\r\n" + database().toUtf8() + "\r\n"; }
    QByteArray cfgWithMarker() const { return cfgWithoutMarker() + "1491\r\n"; }
    void writeCfg(const QByteArray& bytes) {
        QFile file(folder.filePath("root.cfg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray cfgBytes() const {
        QFile file(folder.filePath("root.cfg"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void start(const QString& program, const QStringList& arguments = {}) {
        process.setWorkingDirectory(folder.path());
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted(kWaitMs));
    }

    // The driver says when the state to be ended in is reached.
    void waitForDriver() {
        const QDeadlineTimer deadline(kWaitMs);
        while (!process.canReadLine()) {
            ASSERT_FALSE(deadline.hasExpired()) << "the driver never got ready";
            ASSERT_EQ(process.state(), QProcess::Running)
                << process.readAllStandardError().toStdString();
            process.waitForReadyRead(100);
        }
        ASSERT_EQ(process.readLine().trimmed(), "ready");
    }

    // A program started directly is ready to be ended once it catches the signal.
    void waitUntilCaught(int signal) {
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        const QDeadlineTimer deadline(kWaitMs);
        for (;;) {
            ASSERT_FALSE(deadline.hasExpired()) << "the program never caught the signal";
            if (status.open(QIODevice::ReadOnly)) {
                for (const QByteArray& line : status.readAll().split('\n')) {
                    if (line.startsWith("SigCgt:") &&
                        (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1) & 1U)) {
                        return;
                    }
                }
                status.close();
            }
            QThread::msleep(20);
        }
    }

    // Sends the signal and waits for the end; the exit code, or -1 for a crash or a
    // program still running.
    int endWith(int signal) {
        const qint64 pid = process.processId();
        if (pid <= 0) {
            return -1;  // never signal a whole process group
        }
        ::kill(static_cast<pid_t>(pid), signal);
        if (!process.waitForFinished(kWaitMs) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitCode();
    }

    int count(const QString& sql) {
        fb::Connection connection;
        connection.attach(database());
        fb::Transaction transaction(connection);
        transaction.start();
        fb::Statement select(transaction, sql);
        select.execute();
        return select.value(0).toInt();
    }

    static QTemporaryDir* demoFolder;
    QTemporaryDir folder;
    QProcess process;
};

QTemporaryDir* EndOnSignal::demoFolder = nullptr;

// Before anyone logged in (the login is shown) and in zelbase, a signal ends the program
// as "Отмена" does: nothing committed, root.cfg untouched.
TEST_F(EndOnSignal, BeforeLoginAndInZelbaseNothingIsWritten) {
    const struct {
        const char* program;
        int signal;
    } cases[] = {{ZELVAN61_PATH, SIGTERM},
                 {ZELVAN61_PATH, SIGHUP},
                 {ZELBASE_PATH, SIGTERM},
                 {ZELBASE_PATH, SIGINT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + sigabbrev_np(c.signal));
        writeCfg(cfgWithoutMarker());
        ASSERT_NO_FATAL_FAILURE(start(c.program));
        ASSERT_NO_FATAL_FAILURE(waitUntilCaught(c.signal));
        EXPECT_EQ(endWith(c.signal), 0) << process.readAllStandardError().toStdString();
        EXPECT_EQ(cfgBytes(), cfgWithoutMarker());
    }
}

// Logged in, a signal ends zelvan61 as closing its main window does: what was posted is
// committed, the clean-shutdown marker is written, the exit is clean. An open dialog is
// left as by its "Отмена" first, so what was typed there is not saved. When the final
// commit fails, the posted work is lost: no marker, and a failure status.
TEST_F(EndOnSignal, LoggedInTheMainWindowsClosePathRuns) {
    const QString note = "select count(*) from ZAKAZ where NOTE = 'сигнал'";
    const QString typed = "select count(*) from OBSH where NAMEORG = 'Unsaved name'";
    const struct {
        const char* scenario;
        int signal;
        int exitCode;
        bool marker;
        int notes;
    } cases[] = {{"posted", SIGTERM, 0, true, 1},
                 {"posted", SIGINT, 0, true, 1},
                 {"modal", SIGTERM, 0, true, 0},
                 {"commit-fails", SIGTERM, 1, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scenario) + " " + sigabbrev_np(c.signal));
        ASSERT_NO_FATAL_FAILURE(freshDatabase());
        ASSERT_NO_FATAL_FAILURE(start(ZELVAN61_DRIVER_PATH, {c.scenario}));
        ASSERT_NO_FATAL_FAILURE(waitForDriver());
        EXPECT_EQ(endWith(c.signal), c.exitCode) << process.readAllStandardError().toStdString();
        EXPECT_EQ(cfgBytes(), c.marker ? cfgWithMarker() : cfgWithoutMarker());
        EXPECT_EQ(count(note), c.notes);
        EXPECT_EQ(count(typed), 0);
    }
}

}  // namespace
