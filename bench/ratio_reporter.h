#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QString>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zel::bench {

// The console report, keeping each benchmark's CPU time (the median when it is repeated)
// so that a benchmark program can print its ratios at the end, in its Finalize.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const QString runName = QString::fromStdString(run.run_name.str());
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type == Run::RT_Aggregate && !median) ||
                (run.run_type == Run::RT_Iteration && medians_.contains(runName))) {
                continue;
            }
            if (median) {
                medians_.insert(runName);
            }
            times_[runName] = run.GetAdjustedCPUTime();
        }
    }

  protected:
    // The CPU time of the benchmark `name` ("PrintCard/1000"), 0 when it did not run.
    double time(const QString& name) const { return times_.value(name); }

    // One line "what: measured vs baseline, ratio", when both ran.
    static void printRatio(const char* what, double measured, double baseline,
                           const char* against) {
        if (measured > 0 && baseline > 0) {
            std::printf("  %-20s %10.1f ms vs %10.1f ms %-4s ratio %.2f\n", what, measured,
                        baseline, against, measured / baseline);
        }
    }

  private:
    QMap<QString, double> times_;
    QSet<QString> medians_;
};

// The figure of this process's /proc status line `key` ("VmHWM", "VmRSS"), in kilobytes.
inline long statusKb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(key) + ':')) {
            return line.mid(static_cast<int>(std::strlen(key)) + 1)
                .trimmed()
                .split(' ')
                .first()
                .toLong();
        }
    }
    return 0;
}

}  // namespace zel::bench
