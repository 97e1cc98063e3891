#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "core/database_error.h"
#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "support/temp_database.h"

namespace {

using zel::DatabaseFailure;

// Two seats on one database, each with its own attachment and its own snapshot
// transaction ("concurrency", "nowait"), as two workstations have.
class DatabaseErrorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        first.attach(database.path());
        second.attach(database.path());
        firstWork.start();
        fb::Statement(firstWork, "insert into TIPMATERIALS (KOD, NAME) values (1, 'Бумага')")
            .execute();
        firstWork.commit();
        firstWork.start();
        secondWork.start();
    }

    // The failure `write` ends with; a write that succeeds fails the test.
    static fb::Error failureOf(const std::function<void()>& write) {
        try {
            write();
        } catch (const fb::Error& error) {
            return error;
        }
        ADD_FAILURE() << "the write was not refused";
        return fb::Error(QString());
    }

    static void exec(fb::Transaction& transaction, const QString& sql) {
        fb::Statement(transaction, sql).execute();
    }

    // What a third seat sees committed.
    QString committed(const QString& sql) {
        fb::Connection observer;
        observer.attach(database.path());
        fb::Transaction transaction(observer);
        transaction.start();
        fb::Statement select(transaction, sql);
        select.execute();
        return select.value(0).toString();
    }

    zel::testing::TempDatabase database;
    fb::Connection first;
    fb::Connection second;
    fb::Transaction firstWork{first};
    fb::Transaction secondWork{second};
};

const QString kConflictLine = QStringLiteral(
    "Запись изменена или удалена другим пользователем. Нажмите F5, чтобы увидеть его "
    "изменения, и повторите.");

// The other seat's change is not saved yet, or saved after this seat's snapshot began:
// either way the later writer is refused at once with the same advice, the message keeps
// the server's text below, and only the first seat's change is stored.
TEST_F(DatabaseErrorTest, AWriteOverAnotherSeatsChangeIsAConflictExplainedInRussian) {
    for (const bool otherSaved : {false, true}) {
        SCOPED_TRACE(otherSaved ? "the other seat committed" : "the other seat still works");
        exec(firstWork, "update TIPMATERIALS set NAME = 'Первая' where KOD = 1");
        if (otherSaved) {
            firstWork.commit();
        }
        const fb::Error error = failureOf(
            [&] { exec(secondWork, "update TIPMATERIALS set NAME = 'Вторая' where KOD = 1"); });
        EXPECT_TRUE(zel::isWriteConflict(error));
        const QString message = zel::databaseErrorMessage(error);
        EXPECT_TRUE(message.startsWith(kConflictLine + "\n\n")) << message.toStdString();
        EXPECT_TRUE(message.endsWith(error.text()));
        EXPECT_TRUE(error.text().contains("update conflicts with concurrent update"));
        if (!otherSaved) {
            firstWork.commit();
        }
        secondWork.rollback();
        EXPECT_EQ(committed("select NAME from TIPMATERIALS where KOD = 1"), "Первая");
        // The retry on a fresh snapshot goes through.
        firstWork.start();
        secondWork.start();
        exec(secondWork, "update TIPMATERIALS set NAME = 'Вторая' where KOD = 1");
        secondWork.commit();
        EXPECT_EQ(committed("select NAME from TIPMATERIALS where KOD = 1"), "Вторая");
        firstWork.commit();
        firstWork.start();
        secondWork.start();
        exec(firstWork, "update TIPMATERIALS set NAME = 'Бумага' where KOD = 1");
        firstWork.commit();
        secondWork.commit();
        firstWork.start();
        secondWork.start();
    }
}

// A row another seat has deleted and not yet committed is refused the same way.
TEST_F(DatabaseErrorTest, ARowAnotherSeatDeletesIsRefusedAtOnce) {
    exec(firstWork, "delete from TIPMATERIALS where KOD = 1");
    const fb::Error error = failureOf(
        [&] { exec(secondWork, "update TIPMATERIALS set NAME = 'Вторая' where KOD = 1"); });
    EXPECT_TRUE(zel::isWriteConflict(error));
    EXPECT_TRUE(zel::databaseErrorHeadline(error).startsWith("Запись "));
    secondWork.rollback();
    firstWork.rollback();
    EXPECT_EQ(committed("select NAME from TIPMATERIALS where KOD = 1"), "Бумага");
}

// A type saved without a name: the field is named by the caption its window shows, or by
// its column when no window gave one; nothing is stored.
TEST_F(DatabaseErrorTest, AMissingValueNamesTheFieldByItsCaption) {
    const auto insertNameless = [&] {
        return failureOf(
            [&] { exec(secondWork, "insert into TIPMATERIALS (KOD, NAME) values (2, null)"); });
    };
    fb::Error error = insertNameless();
    EXPECT_EQ(zel::classifyDatabaseError(error), DatabaseFailure::RequiredValue);
    EXPECT_EQ(zel::databaseErrorHeadline(error),
              "Не заполнено обязательное поле NAME (таблица TIPMATERIALS). Заполните его и "
              "сохраните снова.");

    zel::setFieldCaption("TipMaterials", "Name", "Тип материалов");
    error = insertNameless();
    EXPECT_EQ(zel::databaseErrorHeadline(error),
              "Не заполнено поле «Тип материалов». Заполните его и сохраните снова.");
    EXPECT_TRUE(zel::databaseErrorMessage(error).contains(
        "validation error for column \"TIPMATERIALS\".\"NAME\""));
    zel::setFieldCaption("TIPMATERIALS", "NAME", QString());
    EXPECT_TRUE(zel::fieldCaption("TIPMATERIALS", "NAME").isEmpty());

    secondWork.commit();
    EXPECT_EQ(committed("select count(*) from TIPMATERIALS"), "1");
}

struct RefusedWrite {
    const char* sql;
    DatabaseFailure failure;
    const char* headlineStart;
};

// Values the server refuses; the row stays as it was.
TEST_F(DatabaseErrorTest, RefusedValuesAreExplained) {
    const RefusedWrite cases[] = {
        {"update TIPMATERIALS set NAME = NAME || "
         "'---------------------------------------------------------------------' where KOD = 1",
         DatabaseFailure::ValueTooLong, "Текст длиннее, чем вмещает поле."},
        {"update TIPMATERIALS set TIPVISIBLE = 100000 where KOD = 1", DatabaseFailure::OutOfRange,
         "Значение вне допустимых пределов поля."},
        {"insert into TIPMATERIALS (KOD, NAME) values (1, 'Ещё одна')", DatabaseFailure::Duplicate,
         "Такая запись уже есть"},
        {"update NO_SUCH_TABLE set NAME = 'x'", DatabaseFailure::Unknown, nullptr},
    };
    for (const RefusedWrite& write : cases) {
        SCOPED_TRACE(write.sql);
        const fb::Error error = failureOf([&] { exec(secondWork, write.sql); });
        EXPECT_EQ(zel::classifyDatabaseError(error), write.failure) << error.what();
        if (write.headlineStart != nullptr) {
            EXPECT_TRUE(zel::databaseErrorMessage(error).startsWith(write.headlineStart))
                << zel::databaseErrorMessage(error).toStdString();
        } else {
            EXPECT_EQ(zel::databaseErrorMessage(error), error.text());
        }
    }
    secondWork.commit();
    EXPECT_EQ(committed("select NAME || TIPVISIBLE from TIPMATERIALS where KOD = 1"), "Бумага0");
}

// References between rows: the schema of the programs keeps none (children are deleted by
// the programs), so a small pair of tables shows how the server's refusals read.
TEST_F(DatabaseErrorTest, ReferencesBetweenRowsAreExplained) {
    firstWork.commit();
    secondWork.commit();
    firstWork.start();
    exec(firstWork, "create table PARENT_ROW (KOD integer not null primary key)");
    exec(firstWork,
         "create table CHILD_ROW (KOD integer not null primary key, KOD_PARENT integer "
         "references PARENT_ROW (KOD))");
    firstWork.commit();
    firstWork.start();
    exec(firstWork, "insert into PARENT_ROW (KOD) values (1)");
    exec(firstWork, "insert into CHILD_ROW (KOD, KOD_PARENT) values (1, 1)");
    firstWork.commit();
    secondWork.start();

    fb::Error error = failureOf([&] { exec(secondWork, "delete from PARENT_ROW"); });
    EXPECT_EQ(zel::classifyDatabaseError(error), DatabaseFailure::StillReferenced);
    EXPECT_TRUE(zel::databaseErrorHeadline(error).startsWith("Запись нельзя удалить"));
    error = failureOf(
        [&] { exec(secondWork, "insert into CHILD_ROW (KOD, KOD_PARENT) values (2, 7)"); });
    EXPECT_EQ(zel::classifyDatabaseError(error), DatabaseFailure::MissingParent);
    EXPECT_TRUE(zel::databaseErrorHeadline(error).startsWith("Запись, на которую ссылается"));
    secondWork.commit();
    EXPECT_EQ(committed("select count(*) from PARENT_ROW"), "1");
    EXPECT_EQ(committed("select count(*) from CHILD_ROW"), "1");
}

// The administrator cuts a seat off (as a server shutdown does): its next call is told
// there is no connection, and its unsaved change is gone.
TEST_F(DatabaseErrorTest, ACutConnectionSaysSo) {
    exec(secondWork, "update TIPMATERIALS set NAME = 'Несохранённое' where KOD = 1");
    fb::Statement self(secondWork, "select CURRENT_CONNECTION from RDB$DATABASE");
    self.execute();
    fb::Statement cut(firstWork, "delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = :ID");
    cut.setParameter("ID", self.value(0));
    cut.execute();
    firstWork.commit();
    const fb::Error error = failureOf([&] { secondWork.commit(); });
    EXPECT_EQ(zel::classifyDatabaseError(error), DatabaseFailure::ConnectionLost) << error.what();
    EXPECT_TRUE(zel::databaseErrorMessage(error).startsWith("Нет связи с базой данных"));
    EXPECT_EQ(committed("select NAME from TIPMATERIALS where KOD = 1"), "Бумага");
}

TEST_F(DatabaseErrorTest, AMissingDatabaseFileSaysSo) {
    fb::Connection connection;
    const fb::Error error =
        failureOf([&] { connection.attach(database.folder() + "/gone/zelvan.fdb"); });
    EXPECT_EQ(zel::classifyDatabaseError(error), DatabaseFailure::DatabaseGone) << error.what();
    EXPECT_TRUE(zel::databaseErrorMessage(error).startsWith("Файл базы данных не открывается"));
}

// Failures this program finds itself are already in the users' words.
TEST(DatabaseErrorText, AFailureWithoutServerCodesKeepsItsOwnText) {
    const fb::Error own(QStringLiteral("Текст не помещается в поле NAME."));
    EXPECT_EQ(zel::classifyDatabaseError(own), DatabaseFailure::Unknown);
    EXPECT_EQ(zel::databaseErrorMessage(own), own.text());
}

}  // namespace
