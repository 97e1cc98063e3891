// Reading a whole order list: the dataset and the statement beside a bare cursor of the
// client library over the same attachment, statement and character set, each turning every
// column of every row into a value. The ratios of their rates are printed at the end.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/codepage.h"
#include "core/dataset.h"
#include "core/fb/client.h"
#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "support/generated_rows.h"
#include "support/temp_database.h"

namespace {

// Each iteration is counted as this many rows in SetItemsProcessed, whatever the query returns.
constexpr int kOrders = 100000;
const QString kOrderList =
    QStringLiteral("select * from ZAKAZ where kod_archiv=0 and kodmanager<>0 order by data");

// Builds the database once: the orders are inserted and committed, then a second transaction is
// started and left open, and all three benchmarks read in it.
struct Fixture {
    zel::testing::TempDatabase database;
    fb::Connection connection;
    fb::Transaction transaction{connection};

    Fixture() {
        connection.attach(database.path());
        transaction.start();
        zel::testing::insertOrders(transaction, kOrders);
        transaction.commit();
        transaction.start();
    }
};

// Set in main before the benchmarks run; every benchmark reads through it.
Fixture* fixture = nullptr;

void FetchOrders_Dataset(benchmark::State& state) {
    zel::Dataset orders(QStringLiteral("DSetZakaz"), fixture->transaction);
    orders.setSelectSql(kOrderList);
    for (auto _ : state) {
        // Closing and opening again restarts the cursor, so fetchAll reads the whole list each
        // iteration.
        orders.close();
        orders.open();
        orders.fetchAll();
        benchmark::DoNotOptimize(orders.fetchedCount());
    }
    state.SetItemsProcessed(state.iterations() * kOrders);
}

void FetchOrders_Statement(benchmark::State& state) {
    fb::Statement select(fixture->transaction, kOrderList);
    for (auto _ : state) {
        select.open();
        std::vector<QVector<QVariant>> rows;
        // Reserved to the row count so the vector does not grow during the read, as in the bare
        // arm.
        rows.reserve(kOrders);
        while (select.fetch()) {
            rows.push_back(select.row());
        }
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetItemsProcessed(state.iterations() * kOrders);
}

// The client library's cursor with the least work a row needs: offsets and types read
// once, one status, every column turned into the same value the data layer gives.
struct BareColumn {
    // Byte offset of the column's value inside the fetched message buffer.
    unsigned offset;
    // Byte offset of the column's null indicator, a short that is nonzero for null.
    unsigned nullOffset;
    // The SQL type from the metadata; its lowest bit marks a nullable column and is masked off in
    // bareValue.
    unsigned type;
    unsigned length;
    // Ten to the power of the column's scale: 0.01 for a scale of -2, and 1 for an unscaled
    // column.
    double factor;
};

template <typename T>
T at(const unsigned char* place) {
    // Copies the bytes instead of casting the pointer, so a value at an offset not aligned for T
    // is still read correctly.
    T value;
    std::memcpy(&value, place, sizeof value);
    return value;
}

QVariant bareValue(const BareColumn& column, const unsigned char* base) {
    if (at<short>(base + column.nullOffset) != 0) {
        return {};
    }
    const unsigned char* place = base + column.offset;
    // Scaled integers become doubles; unscaled ones stay int or qlonglong.
    const bool scaled = column.factor != 1;
    // Clearing the low bit makes the nullable and the non-nullable code of a type match the same
    // case.
    switch (column.type & ~1u) {
        case SQL_SHORT:
            return scaled ? QVariant(at<std::int16_t>(place) * column.factor)
                          : QVariant(int(at<std::int16_t>(place)));
        case SQL_LONG:
            return scaled ? QVariant(at<std::int32_t>(place) * column.factor)
                          : QVariant(int(at<std::int32_t>(place)));
        case SQL_INT64:
            return scaled ? QVariant(static_cast<double>(at<std::int64_t>(place)) * column.factor)
                          : QVariant(qlonglong(at<std::int64_t>(place)));
        case SQL_DOUBLE:
            return at<double>(place);
        case SQL_FLOAT:
            return static_cast<double>(at<float>(place));
        case SQL_TIMESTAMP: {
            const auto stamp = at<ISC_TIMESTAMP>(place);
            // The date counts days from 17 November 1858, which is Julian day 2400001; the time is
            // in units of 1/10000 s, so dividing by 10 gives milliseconds: 360000000 becomes
            // 36000000 ms, 10:00.
            return QDateTime(
                QDate::fromJulianDay(2400001 + stamp.timestamp_date),
                QTime::fromMSecsSinceStartOfDay(static_cast<int>(stamp.timestamp_time / 10)));
        }
        case SQL_VARYING:
            // A varying string starts with a two-byte length, followed by that many bytes.
            return zel::decodeCp1251(reinterpret_cast<const char*>(place + 2),
                                     at<std::uint16_t>(place));
        case SQL_TEXT:
            // A fixed string is read at its full declared length, padding included.
            return zel::decodeCp1251(reinterpret_cast<const char*>(place), column.length);
        default:
            // Any other type gives a null value.
            return {};
    }
}

void FetchOrders_Bare(benchmark::State& state) {
    // The raw client handles of the fixture's attachment and transaction, so no wrapper of the
    // data layer runs.
    Firebird::IAttachment* attachment = fixture->connection.handle();
    Firebird::ITransaction* transaction = fixture->transaction.handle();
    // Encoded with the same code page that the values are decoded with below.
    const QByteArray sql = zel::encodeCp1251(kOrderList);
    fb::Status status;
    status.run([&](Firebird::ThrowStatusWrapper& wrapper) {
        // Prepared once, outside the timed loop; only opening the cursor and fetching are timed.
        Firebird::IStatement* statement = attachment->prepare(
            &wrapper, transaction, static_cast<unsigned>(sql.size()), sql.constData(),
            fb::kSqlDialect, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata* meta = statement->getOutputMetadata(&wrapper);
        std::vector<BareColumn> columns(meta->getCount(&wrapper));
        for (unsigned i = 0; i < columns.size(); ++i) {
            const int scale = meta->getScale(&wrapper, i);
            double factor = 1;
            // One division per negative step of the scale: a scale of -3 gives 0.001, and a scale
            // of 0 or more leaves 1.
            for (int s = scale; s < 0; ++s) {
                factor /= 10;
            }
            columns[i] =
                BareColumn{meta->getOffset(&wrapper, i), meta->getNullOffset(&wrapper, i),
                           meta->getType(&wrapper, i), meta->getLength(&wrapper, i), factor};
        }
        // The message length rounded up to whole 8-byte words: 1234 bytes give 155 words, 1240
        // bytes, and the buffer is 8-byte aligned.
        std::vector<std::uint64_t> buffer(meta->getMessageLength(&wrapper) / 8 + 1);
        const auto* base = reinterpret_cast<const unsigned char*>(buffer.data());
        for (auto _ : state) {
            Firebird::IResultSet* cursor =
                statement->openCursor(&wrapper, transaction, nullptr, nullptr, meta, 0);
            std::vector<QVector<QVariant>> rows;
            rows.reserve(kOrders);
            // fetchNext gives RESULT_OK for each row and another status at the end of the list.
            while (cursor->fetchNext(&wrapper, buffer.data()) == Firebird::IStatus::RESULT_OK) {
                QVector<QVariant> row(static_cast<int>(columns.size()));
                for (std::size_t i = 0; i < columns.size(); ++i) {
                    row[static_cast<int>(i)] = bareValue(columns[i], base);
                }
                rows.push_back(std::move(row));
            }
            // Closed each iteration before the next cursor is opened on the same statement.
            cursor->close(&wrapper);
            benchmark::DoNotOptimize(rows.size());
        }
        // The metadata and the statement are released only after the last iteration.
        meta->release();
        statement->free(&wrapper);
    });
    state.SetItemsProcessed(state.iterations() * kOrders);
}

// Prints each layer's rate against the bare cursor's; with repetitions, the medians.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Rates are recorded from iteration runs until a median of the same name is seen; the median
    // then overwrites them, and other aggregates, and later iteration runs of that name, are
    // ignored.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const QString name = QString::fromStdString(run.run_name.str());
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type == Run::RT_Aggregate && !median) ||
                (run.run_type == Run::RT_Iteration && medians_.contains(name))) {
                continue;
            }
            if (median) {
                medians_.insert(name);
            }
            // Only runs that set items processed carry this counter; others are left out.
            const auto rate = run.counters.find("items_per_second");
            if (rate != run.counters.end()) {
                rates_[name] = rate->second.value;
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // Zero when the bare run was not run, and every ratio is then printed as 0.
        const double bare = rates_.value(QStringLiteral("FetchOrders_Bare"));
        std::printf("\nRows per second over %d orders, against the bare cursor:\n", kOrders);
        // QMap keeps the names sorted, so the bare cursor's line comes first, with a ratio of 1.
        for (auto it = rates_.cbegin(); it != rates_.cend(); ++it) {
            std::printf("  %-24s %10.0f rows/s  ratio %.2f\n", qPrintable(it.key()), it.value(),
                        bare > 0 ? it.value() / bare : 0.0);
        }
    }

  private:
    // Rows per second by run name.
    QMap<QString, double> rates_;
    // Names whose median has been recorded.
    QSet<QString> medians_;
};

}  // namespace

BENCHMARK(FetchOrders_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(FetchOrders_Statement)->Unit(benchmark::kMillisecond);
BENCHMARK(FetchOrders_Dataset)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The flags are parsed before the fixture is built, and the 100000 orders are inserted only
    // once for all three benchmarks.
    benchmark::Initialize(&argc, argv);
    Fixture data;
    // Must be set before RunSpecifiedBenchmarks, since every benchmark reads through it.
    fixture = &data;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
