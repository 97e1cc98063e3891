/*
 * Checks the entry rules that datasets apply on post: a blank name or a number outside its range
 * makes post throw zel::DatasetError with the rule's message, the table's row count does not move,
 * and the row keeps its typed values in insert state until it is mended and posted. A second test
 * pins the exact Russian wording of both message builders.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <QVector>
#include <utility>

#include "core/entry_rules.h"
#include "core/schema/columns.h"
#include "support/data_module_fixture.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace {

using zelvan::TDM;
using FieldValues = QVector<std::pair<zel::ColumnName, QVariant>>;

struct EntryCase {
    const char* name;
    // A pointer to a TDM member, so each case picks its dataset from the fixture's dm at run time.
    zel::Dataset* TDM::*dataset;
    const char* table;
    FieldValues typed;   // what the user typed into the new row
    QString message;     // the refusal
    FieldValues mended;  // what makes the row acceptable
};

class EntryRulesTest : public zelvan::testing::DataModuleTest {
  protected:
    // Counts the table's rows by query, so the check sees what post wrote to the database rather
    // than the dataset's own rows.
    int rows(const char* table) {
        return selectValue(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)))
            .toInt();
    }
};

// Every rule refuses the row with its message and stores nothing; the row stays as typed
// and is stored whole once mended.
TEST_F(EntryRulesTest, ABlankNameOrANumberOutOfRangeIsRefusedWithItsMessage) {
    // Blank names here are spaces, null, nothing typed at all, an empty string, and blanks around
    // a line break; the ranges are 0 to 1e9, 0 to 10000 and -100 to 1000, and the ZAKAZ case mends
    // to -100 to show the lower bound itself is accepted.
    const QVector<EntryCase> cases{
        {"machine without a name",
         &TDM::DSetMach,
         "MACHINE",
         {{col::machine::NAME, "   "}, {col::machine::LEN, 720}},
         zel::blankNameMessage("Название машины"),
         {{col::machine::NAME, "Heidelberg"}}},
        {"mode without a name",
         &TDM::DSetTipPech,
         "TIPPECH",
         {{col::tippech::NAME, QVariant()}},
         zel::blankNameMessage("Название режима"),
         {{col::tippech::NAME, "4+0"}}},
        {"make-ready norm without a name",
         &TDM::DSetPriladka,
         "PRILADKA",
         {},
         zel::blankNameMessage("Название процесса"),
         {{col::priladka::NAME, "Печать"}}},
        {"work without a name keeps its price",
         &TDM::DSetDoPech,
         "RABOTY",
         {{col::raboty::TIMER, 0.5}, {col::raboty::CENA, 120.0}},
         zel::blankNameMessage("Наименование работы"),
         {{col::raboty::NAME, "Верстка"}}},
        {"work price below zero",
         &TDM::DSetPosPech,
         "RABOTY",
         {{col::raboty::NAME, "Ламинация"}, {col::raboty::CENA, -5.0}},
         zel::outOfRangeMessage("Цена 1 экз.", 0, 1e9),
         {{col::raboty::CENA, 5.0}}},
        {"format without a name",
         &TDM::DSetGotIzd,
         "GOTIZD",
         {{col::gotizd::LEN, 297}, {col::gotizd::WID, 210}},
         zel::blankNameMessage("Название формата"),
         {{col::gotizd::NAME, "A4"}}},
        {"format length of 70000",
         &TDM::DSetGotIzd,
         "GOTIZD",
         {{col::gotizd::NAME, "A4"}, {col::gotizd::LEN, 70000}},
         zel::outOfRangeMessage("Длина формата", 0, 10000),
         {{col::gotizd::LEN, 297}}},
        {"client without a name",
         &TDM::DSetClients,
         "KLIENT",
         {{col::klient::NAME, ""}},
         zel::blankNameMessage("Наименование клиента"),
         {{col::klient::NAME, "ООО Листок"}}},
        {"edition of blanks and a line break",
         &TDM::DSetProduct,
         "PRODUCT",
         {{col::product::NAME, " \n "}},
         zel::blankNameMessage("Наименование издания"),
         {{col::product::NAME, "Буклет"}}},
        {"profit rate of -99 999 999 999 999",
         &TDM::DSetZakaz,
         "ZAKAZ",
         {{col::zakaz::RENT, -99999999999999.0}},
         zel::outOfRangeMessage("Рентабельность", -100, 1000),
         {{col::zakaz::RENT, -100.0}}},
        {"an issue of 1E+23",
         &TDM::DSetZakMat,
         "ZAKMAT",
         {{col::zakmat::NAME, "Бумага"}, {col::zakmat::VYDAT, 1e23}},
         zel::outOfRangeMessage("Выдать", 0, 1e9),
         {{col::zakmat::VYDAT, 1500.0}}},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        zel::Dataset& dataset = *(dm.*c.dataset);
        dataset.open();
        const int before = rows(c.table);
        dataset.append();
        for (const auto& [field, value] : c.typed) {
            dataset.setValue(field, value);
        }
        try {
            dataset.post();
            // Reached only when post returns, which means the rule let the row through.
            ADD_FAILURE() << "the row was stored";
        } catch (const zel::DatasetError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
        EXPECT_EQ(rows(c.table), before);
        // The refused row stays in insert state, so the mended values below go into the same row.
        EXPECT_EQ(dataset.state(), zel::DatasetState::Insert);
        for (const auto& [field, value] : c.typed) {
            EXPECT_EQ(dataset.value(field), value) << field.toString().toStdString();
        }
        for (const auto& [field, value] : c.mended) {
            dataset.setValue(field, value);
        }
        dataset.post();
        EXPECT_EQ(rows(c.table), before + 1);
        // Closing after each case makes the next open start over, including the second DSetGotIzd
        // case.
        dataset.close();
    }
}

TEST_F(EntryRulesTest, TheMessagesNameTheFieldAndTheRange) {
    // Ranges are written with a non-breaking space as the thousands separator, so 1000 reads 1
    // 000.
    EXPECT_EQ(
        zel::blankNameMessage("Название машины"),
        QString::fromUtf8("Не заполнено поле «Название машины»: запись без него не сохраняется."));
    EXPECT_EQ(
        zel::outOfRangeMessage("Рентабельность", -100, 1000),
        QString::fromUtf8("Значение поля «Рентабельность» должно быть от -100 до 1\u00a0000."));
}

}  // namespace
