// The period report of plan and fact over a long history: 100 000 archived orders, each
// with a print part and a process card, and 1 000 000 movements (100 000 receipts and
// 900 000 issues to the orders, over 1 000 materials). The report is read for a range
// holding 1 000 orders and for one holding 100 000; the growth between them is printed at
// the end. The history is made once per run, in one transaction, by statements that each
// fill a whole table.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "planfact/period_report.h"
#include "ratio_reporter.h"
#include "support/generated_rows.h"
#include "support/temp_database.h"

namespace {

constexpr int kOrders = 100000;
constexpr int kMaterials = 1000;
constexpr int kIssuesPerOrder = 9;
constexpr int kFew = 1000;
constexpr int kMany = 100000;
// A thousand orders a day from this day on.
const QDate kFirstDay(2020, 1, 1);

// The numbers 1 to `count` as a derived table of a few literal rows (column K).
QString smallList(int count) {
    QStringList rows;
    for (int k = 1; k <= count; ++k) {
        rows << QStringLiteral("select %1 as k from rdb$database").arg(k);
    }
    return QStringLiteral("(") + rows.join(QStringLiteral(" union all ")) + QStringLiteral(")");
}

struct History {
    zel::testing::TempDatabase database;
    fb::Connection connection;
    fb::Transaction transaction{connection};

    History() {
        connection.attach(database.path());
        transaction.start();
        const auto run = [this](const QString& sql) { fb::Statement(transaction, sql).execute(); };
        const QString orders = zel::testing::numbersUpTo(kOrders);
        run(
            QStringLiteral("insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE) values (1, "
                           "'Бумага', 0)"));
        run(QStringLiteral("insert into MATERIALS (KOD, KOD_TIP, NAME, EDIZM, CENA) select k, 1, "
                           "'Материал ' || k, 'кг', 1 from %1")
                .arg(zel::testing::numbersUpTo(kMaterials)));
        // Order k is dated (k - 1) / 1000 days after the first day.
        run(QStringLiteral("insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NUM, NAMEORG, NAMEIZD, "
                           "KODMANAGER, SEBES) select k, 2, timestamp '2020-01-01 00:00:00' + "
                           "(k - 1) / 1000.0 + 0.0001, k, 'Клиент ' || mod(k, 500), "
                           "'Издание ' || k, 1 + mod(k, 5), 1000 from %1")
                .arg(orders));
        run(QStringLiteral("insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, CENABUM, CENAPAINT, "
                           "CENAPLAST) select k, k, 0, 500, 120, 80 from %1")
                .arg(orders));
        run(QStringLiteral("insert into ZAKPROC (KOD, KOD_ZAKAZ, TIP, NUM, DATA1, DATA2) select "
                           "k, k, 3, 1, timestamp '2020-01-05 12:00:00' + (k - 1) / 1000.0, "
                           "timestamp '2020-01-05 12:00:00' + (k - 1) / 1000.0 + mod(k, 4) "
                           "from %1")
                .arg(orders));
        // Receipts: 100 per material, the first before every issue.
        run(QStringLiteral("insert into MOVE (KOD, KOD_MATERIAL, KOD_TIP, DATA, PRIXOD, CENA) "
                           "select k, 1 + mod(k, %2), 1, timestamp '2019-12-31 00:00:00' + "
                           "(k - 1) / 1000.0, 100, 1 + mod(k, 7) from %1")
                .arg(orders)
                .arg(kMaterials));
        // Issues: nine to each order, on its day.
        run(QStringLiteral("insert into MOVE (KOD, KOD_MATERIAL, KOD_TIP, DATA, RASXOD, "
                           "KODZAKAZ) select %2 + (j.k - 1) * %3 + o.k, 1 + mod(o.k * 7 + j.k, "
                           "%4), 2, timestamp '2020-01-01 00:00:00' + (o.k - 1) / 1000.0 + "
                           "j.k / 100000.0, j.k, o.k from %1 o, %5 j")
                .arg(orders)
                .arg(kOrders)
                .arg(kOrders)
                .arg(kMaterials)
                .arg(smallList(kIssuesPerOrder)));
        transaction.commit();
        transaction.start();
    }
};

History& history() {
    static std::unique_ptr<History> made;
    if (!made) {
        made = std::make_unique<History>();
    }
    return *made;
}

// The report of every order of the first `count` / 1000 days, as an administrator sees it.
void PeriodReport(benchmark::State& state) {
    History& data = history();
    const int days = static_cast<int>(state.range(0)) / 1000;
    const planfact::PeriodQuery query{kFirstDay, kFirstDay.addDays(days - 1), std::nullopt};
    for (auto _ : state) {
        const planfact::PeriodReport report =
            planfact::readPeriodReport(data.transaction, query, QDate(2021, 1, 1));
        if (report.orders.size() != state.range(0)) {
            state.SkipWithError("the range holds another number of orders");
        }
        benchmark::DoNotOptimize(report.issued);
    }
}

class PeriodReporter : public zel::bench::RatioReporter {
  public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nThe period report over %d archived orders and %d movements (CPU time):\n",
                    kOrders, kOrders + kOrders * kIssuesPerOrder);
        printRatio("growth 100k/1k", time(QStringLiteral("PeriodReport/%1").arg(kMany)),
                   time(QStringLiteral("PeriodReport/%1").arg(kFew)), "1k");
        std::printf("  (orders in range grow 100 times)\n");
    }
};

}  // namespace

BENCHMARK(PeriodReport)->Arg(kFew)->Arg(kMany)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    PeriodReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
