#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <algorithm>

#include "core/fb/error.h"
#include "orders/order_number.h"
#include "support/data_module_fixture.h"

namespace {

using zelvan::nextOrderNumber;

// The rule as the program applied it when it read every order's number: the text with
// the white space around it taken away, as a whole number, or 0.
qlonglong readAsBefore(const QVariant& num) {
    bool whole = false;
    const qlonglong number = num.toString().trimmed().toLongLong(&whole);
    return whole ? number : 0;
}

class OrderNumberTest : public zelvan::testing::DataModuleTest {
  protected:
    void setNumbers(const QVector<QVariant>& numbers) {
        execute("delete from ZAKAZ");
        fb::Statement insert(dm.transaction(),
                             "insert into ZAKAZ (KOD, KOD_ARCHIV, NUM) values (:KOD, 1, :NUM)");
        for (int kod = 1; kod <= numbers.size(); ++kod) {
            insert.setParameter("KOD", kod);
            insert.setParameter("NUM", numbers.at(kod - 1));
            insert.execute();
        }
    }

    // The next number as the program found it before: every distinct number read, the
    // largest taken.
    QString nextAsBefore() {
        fb::Statement select(dm.transaction(), "select distinct NUM from ZAKAZ");
        select.open();
        qlonglong largest = 0;
        while (select.fetch()) {
            largest = std::max(largest, readAsBefore(select.value(0)));
        }
        return QString::number(largest + 1);
    }
};

TEST_F(OrderNumberTest, TheOneQueryReadsEveryTextAsTheNumberedListsAlwaysHave) {
    const QString noBreak(QChar(0x00A0));
    const struct {
        QVariant num;
        qlonglong readAs;
    } cases[] = {
        {"12", 12},
        {" 12", 12},
        {"12  ", 12},
        {"\t12\r\n", 12},
        {noBreak + "12" + noBreak, 12},
        {"007", 7},
        {"+5", 5},
        {"-3", -3},
        {"-0", 0},
        {"9999999999", 9999999999},
        {"2147483648", 2147483648},
        {"12a", 0},
        {"1 2", 0},
        {"№12", 0},
        {"1.5", 0},
        {"1e3", 0},
        {"0x1F", 0},
        {"+", 0},
        {"- 3", 0},
        {"", 0},
        {"   ", 0},
        {QVariant(), 0},
    };
    QVector<QVariant> all;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.num.toString().toStdString());
        EXPECT_EQ(readAsBefore(c.num), c.readAs) << "the table describes the rule";
        // Alone, and beside an ordinary number below and above it.
        for (const QVector<QVariant>& numbers :
             {QVector<QVariant>{c.num}, QVector<QVariant>{"4", c.num},
              QVector<QVariant>{c.num, "41"}}) {
            setNumbers(numbers);
            EXPECT_EQ(nextOrderNumber(*dm.DSetNumZak), nextAsBefore());
        }
        all.append(c.num);
    }
    setNumbers(all);
    EXPECT_EQ(nextOrderNumber(*dm.DSetNumZak), "10000000000");
    EXPECT_EQ(nextOrderNumber(*dm.DSetNumZak), nextAsBefore());

    setNumbers({});
    EXPECT_EQ(nextOrderNumber(*dm.DSetNumZak), "1");
    setNumbers({"-3", "abc", QVariant()});
    EXPECT_EQ(nextOrderNumber(*dm.DSetNumZak), "1");
    EXPECT_FALSE(dm.DSetNumZak->isActive());

    // Eleven digits do not fit the column: no order ever has such a number.
    EXPECT_THROW(setNumbers({"99999999999"}), fb::Error);
}

}  // namespace
