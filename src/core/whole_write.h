#pragma once

#include <QVector>
#include <functional>

namespace zel {

class DataModule;
class Dataset;

// Runs several writes as one: when a step fails, what the earlier steps wrote is undone
// (back to a savepoint of the running transaction), the datasets in `touched` are read
// afresh so they show what is stored, and the failure is rethrown.
void writeWhole(DataModule& dm, const QVector<Dataset*>& touched,
                const std::function<void()>& steps);

}  // namespace zel
