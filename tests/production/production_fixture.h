#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <string>

#include "core/dataset.h"
#include "production/order_state.h"
#include "support/data_module_fixture.h"
#include "zelvan/dialog_cycle.h"

namespace production::testing {

// A current order 10 with the datasets of the order state window open on it, on a
// workstation that writes fractions with a decimal comma.
class OrderStateTest : public zelvan::testing::DataModuleTest {
  protected:
    static constexpr int kOrder = 10;

    void SetUp() override {
        DataModuleTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        logIn(zelvan::kTechnologist, 4, QStringLiteral("Петров"));
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, NUM, NAMEORG, TIRAZ) values (10, 0, '7', "
            "'ООО Ромашка', 1000)");
        commit();
    }

    // The refresh cycle the main window runs before the order state window opens.
    void openOrder() { zelvan::enterDialogCycle(dm, orderStateDatasets(dm), kOrder); }

    // A print part of order 10; `columns` and `values` are further columns of the row.
    void addPart(int kod, int tip, const QString& name, const QString& columns = {},
                 const QString& values = {}) {
        execute(QStringLiteral("insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, NAMETIP%1) values "
                               "(%2, 10, %3, '%4'%5)")
                    .arg(columns.isEmpty() ? QString() : QStringLiteral(", ") + columns)
                    .arg(kod)
                    .arg(tip)
                    .arg(name)
                    .arg(values.isEmpty() ? QString() : QStringLiteral(", ") + values));
    }

    // A hand-made card of stage 1.
    void addCard(int kod) {
        execute(QStringLiteral("insert into ZAKPROC (KOD, KOD_ZAKAZ, TIP, NUM, NAME) values (%1, "
                               "10, 1, %1, 'Ручная')")
                    .arg(kod));
        commit();
    }

    int count(const QString& sql) { return selectValue(sql).toInt(); }

    // A column of every row of a dataset, top to bottom, as the dataset holds it.
    static QVariantList columnOf(zel::Dataset& dataset, zel::ColumnName field) {
        QVariantList values;
        const int rows = dataset.recordCount();
        for (int row = 0; row < rows; ++row) {
            values << dataset.valueAt(row, field);
        }
        return values;
    }
};

// Lines of text as one string, so that a failed comparison prints them readably.
inline std::string lines(const QStringList& texts) {
    return texts.join('\n').toStdString();
}

}  // namespace production::testing
