/*
 * Fills the register with orders and whole calculations at fixed keys, and reads them back in
 * forms that tests compare. addOrder writes one ZAKAZ row and addCalculation writes the 17 child
 * rows under an order, keyed from kod * 100 so that different orders never collide. calculationOf,
 * childCount, orderValue, count and listed read the state back; calculationOf leaves out keys so
 * that a copy and its source compare equal. Every write goes through dm.transaction() and stays
 * uncommitted until the test commits. openWorkingList points the main list at the session's list
 * before refreshing, so set session.listIndex before calling it.
 */
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "core/fb/statement.h"
#include "orders_fixture.h"
#include "zelvan/working_list.h"

namespace zelvan::testing {

// Orders of the register with a whole calculation under them, and the readings the
// tests of moving, deleting, copying, the archive and the proposals compare.
class OrderRegisterTest : public OrdersTest {
  protected:
    // One ZAKAZ row; an empty `num` or `org` is stored as null.
    void addOrder(int kod, int list, const QString& date, const QString& num = {},
                  const QString& org = QStringLiteral("ООО Клиент"), int manager = kManagerKod,
                  const QString& name = QStringLiteral("Буклет"), double stoim = 100) {
        // Size, colours and run length are fixed values, so the columns a copy takes over are the
        // same for every order.
        fb::Statement insert(
            dm.transaction(),
            "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NUM, NAMEORG, NAMEIZD, KODMANAGER, "
            "NAMEMANAGER, STOIM, TIRAZ, LEN, WID, PLEFT, PRIGHT, PAINT, PAINTPREDL) values "
            "(:KOD, :LIST, :DATA, :NUM, :ORG, :NAME, :MANAGER, :MANAGER_NAME, :STOIM, 1000, 210, "
            "297, 4, 0, '4+0', '4+0')");
        insert.setParameter("KOD", kod);
        insert.setParameter("LIST", list);
        insert.setParameter("DATA", QDateTime::fromString(date, "yyyy-MM-dd HH:mm:ss"));
        // NUM and NAMEORG become null when the text is empty; tests check a null NUM with isValid.
        insert.setParameter("NUM", num.isEmpty() ? QVariant() : QVariant(num));
        insert.setParameter("ORG", org.isEmpty() ? QVariant() : QVariant(org));
        insert.setParameter("NAME", name);
        insert.setParameter("MANAGER", manager);
        // The stored manager name follows the key: kManagerKod gets that user's name, and any
        // other key gets "admin".
        insert.setParameter("MANAGER_NAME", manager == kManagerKod ? QStringLiteral("Иванова")
                                                                   : QStringLiteral("admin"));
        insert.setParameter("STOIM", stoim);
        insert.execute();
    }

    // Works of both kinds, two print parts with two and three make-ready rows, process
    // cards in stages 1, 3 and 8 (one with a layout picture), two materials and two
    // stored run lengths, keyed from kod * 100.
    void addCalculation(int kod) {
        // Keys under an order: works base+1..3, parts base+10..11, make-ready rows base+20..21 and
        // base+25..27, cards base+41, 43 and 48, materials base+50..51, run lengths base+60..61.
        const int base = kod * 100;
        // Two works of TIP 0 and one of TIP 1; the name is spliced into the SQL text, so it must
        // not contain a quote.
        for (const auto& [offset, tip, num, name] :
             {std::tuple{1, 0, 1, "Вывод плёнок"}, std::tuple{2, 0, 2, "Спуск полос"},
              std::tuple{3, 1, 1, "Упаковка"}}) {
            execute(QStringLiteral("insert into DOPOSTPECH (KOD, KOD_ZAKAZ, TIP, NUM, NAME, KOLVO, "
                                   "CENA, ALLCENA) values (%1, %2, %3, %4, '%5', 2, 10.5, 21)")
                        .arg(base + offset)
                        .arg(kod)
                        .arg(tip)
                        .arg(num)
                        .arg(QString::fromUtf8(name)));
        }
        for (int part = 0; part < 2; ++part) {
            const int partKod = base + 10 + part;
            // Part 0 and part 1 differ in TIP, type name and paper; part 0 is printed 4+0 and part
            // 1 is printed 4+1, since PAINTRIGHT takes the part number.
            execute(QStringLiteral("insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, NAMETIP, NAMELIST, "
                                   "LENIZD, WIDIZD, PAINTLEFT, PAINTRIGHT) values (%1, %2, %3, "
                                   "'%4', '%5', 210, 297, 4, %3)")
                        .arg(partKod)
                        .arg(kod)
                        .arg(part)
                        .arg(part == 0 ? QStringLiteral("Обложка") : QStringLiteral("Блок"))
                        .arg(part == 0 ? QStringLiteral("Мелованная 250")
                                       : QStringLiteral("Офсетная 80")));
            // Part 0 gets 2 rows and part 1 gets 3. The key is base + 20 + part * 5 + item, so
            // part 0 uses 20 and 21 and part 1 uses 25 to 27. KOLVO is 10 * (item + 1) + part, for
            // example 31 for part 1's third row.
            for (int item = 0; item < 2 + part; ++item) {
                execute(QStringLiteral("insert into ZAK_PRILAD (KOD, KOD_ZAKPRINT, NAME, KOLVO) "
                                       "values (%1, %2, 'Приладка %3', %4)")
                            .arg(base + 20 + part * 5 + item)
                            .arg(partKod)
                            .arg(item)
                            .arg(10 * (item + 1) + part));
            }
        }
        // The stage number is used for TIP, the card's name, the key (base + 40 + stage) and the
        // day in DATA1.
        for (const int stage : {1, 3, 8}) {
            execute(QStringLiteral("insert into ZAKPROC (KOD, KOD_ZAKAZ, TIP, NUM, NAME, LICO, "
                                   "ONESTOR, DATA1) values (%1, %2, %3, 1, 'Этап %3', 'Х', 'X', "
                                   "'2026-05-0%3 12:00:00')")
                        .arg(base + 40 + stage)
                        .arg(kod)
                        .arg(stage));
        }
        // The picture goes on base + 43, the stage-3 card, as a bound parameter.
        fb::Statement picture(dm.transaction(), "update ZAKPROC set PICT = :PICT where KOD = :KOD");
        // The length argument keeps all 14 bytes, including those after the zero byte.
        picture.setParameter("PICT", QByteArray("\x89PNG\r\n\x00\x01layout", 14));
        picture.setParameter("KOD", base + 43);
        picture.execute();
        for (const auto& [offset, name] :
             {std::pair{50, "Бумага офсетная"}, std::pair{51, "Краска"}}) {
            execute(QStringLiteral("insert into ZAKMAT (KOD, KOD_ZAKAZ, NAME, VYDAT) values (%1, "
                                   "%2, '%3', 12.5)")
                        .arg(base + offset)
                        .arg(kod)
                        .arg(QString::fromUtf8(name)));
        }
        // Two run lengths priced beside the order's own, the second on another sheet.
        execute(QStringLiteral("insert into ZAKTIRAZ (KOD, KOD_ZAKAZ, NUM, TIRAZ, STOIM, EXEMP, "
                               "SEBES, FORMATLIST, DATA) values (%1, %2, 1, 1000, 13440, 13.44, "
                               "10000, null, '2026-05-04 09:30:00')")
                    .arg(base + 60)
                    .arg(kod));
        execute(QStringLiteral("insert into ZAKTIRAZ (KOD, KOD_ZAKAZ, NUM, TIRAZ, STOIM, EXEMP, "
                               "SEBES, FORMATLIST, DATA) values (%1, %2, 2, 5000, 40320, 8.06, "
                               "30000, '310х470 из 620х940', '2026-05-04 09:30:00')")
                    .arg(base + 61)
                    .arg(kod));
    }

    // The first value of the query's result, as an int.
    int count(const QString& sql) { return selectValue(sql).toInt(); }

    // Every child row of the order as text, keys and parent keys left out, in a fixed
    // order: two orders with equal calculations read the same.
    QStringList calculationOf(int kod) {
        QStringList rows;
        const auto read = [&](const QString& label, const QString& sql,
                              const QStringList& skipped) {
            fb::Statement select(dm.transaction(), sql);
            select.setParameter("KOD", kod);
            select.open();
            while (select.fetch()) {
                QStringList cells;
                for (int column = 0; column < select.columns().size(); ++column) {
                    // Columns are skipped by name, so a table's key and its parent key never reach
                    // the text.
                    if (skipped.contains(select.columns().at(column).name)) {
                        continue;
                    }
                    const QVariant value = select.value(column);
                    // Byte arrays are shown as hex, so the card picture compares by its bytes.
                    cells << (value.typeId() == QMetaType::QByteArray
                                  ? QString::fromLatin1(value.toByteArray().toHex())
                                  : value.toString());
                }
                rows << label + ": " + cells.join('|');
            }
        };
        const QStringList ownKeys{"KOD", "KOD_ZAKAZ"};
        read("works", "select * from DOPOSTPECH where KOD_ZAKAZ = :KOD order by TIP, NUM", ownKeys);
        read("part", "select * from ZAKPRINT where KOD_ZAKAZ = :KOD order by TIP", ownKeys);
        // Make-ready rows are tied to their part by the part's TIP, not its key, which differs
        // between an order and its copy.
        read("make-ready",
             "select p.TIP, r.* from ZAK_PRILAD r join ZAKPRINT p on p.KOD = r.KOD_ZAKPRINT "
             "where p.KOD_ZAKAZ = :KOD order by p.TIP, r.NAME",
             {"KOD", "KOD_ZAKPRINT"});
        read("card", "select * from ZAKPROC where KOD_ZAKAZ = :KOD order by TIP, NUM", ownKeys);
        read("material", "select * from ZAKMAT where KOD_ZAKAZ = :KOD order by NAME", ownKeys);
        read("run", "select * from ZAKTIRAZ where KOD_ZAKAZ = :KOD order by NUM", ownKeys);
        return rows;
    }

    // The child rows of the order, of every kind.
    int childCount(int kod) {
        // Five child tables hold the order key directly; the make-ready rows are counted through
        // the order's print parts. For one calculation that is 12 + 5 = 17.
        int total = 0;
        for (const char* table : {"DOPOSTPECH", "ZAKPRINT", "ZAKPROC", "ZAKMAT", "ZAKTIRAZ"}) {
            total += count(QStringLiteral("select count(*) from %1 where KOD_ZAKAZ = %2")
                               .arg(QString::fromLatin1(table))
                               .arg(kod));
        }
        return total + count(QStringLiteral("select count(*) from ZAK_PRILAD where KOD_ZAKPRINT "
                                            "in (select KOD from ZAKPRINT where KOD_ZAKAZ = %1)")
                                 .arg(kod));
    }

    // The column name is spliced into the SQL text; a null column comes back as an invalid
    // QVariant.
    QVariant orderValue(int kod, const QString& column) {
        return selectValue(
            QStringLiteral("select %1 from ZAKAZ where KOD = %2").arg(column).arg(kod));
    }

    // The main window's list of the session's list index, as its rebuild opens it.
    void openWorkingList(const QVariant& kod = QVariant()) {
        // The list's query is set for the session's list index, sorted by the data column, and
        // then the refresh opens it and positions it on kod.
        setWorkingList(*dm.DSetZakaz, session, QStringLiteral("data"));
        dm.refresh(kod);
    }

    QList<int> listed(zel::Dataset& list) {
        QList<int> keys;
        // An inactive list reads as having no keys.
        if (!list.isActive()) {
            return keys;
        }
        const int rows = list.recordCount();
        for (int row = 0; row < rows; ++row) {
            // Keys are read by row index with kKey, in the list's order.
            keys << list.valueAt(row, zel::Dataset::kKey).toInt();
        }
        return keys;
    }
};

}  // namespace zelvan::testing
