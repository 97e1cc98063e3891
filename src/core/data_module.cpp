/*
 * Keeps one connection, the one transaction started on it, the guard of the local database file,
 * and the datasets created on that transaction. connectTo attaches and then records the file. Each
 * refresh cycle first checks that file, then closes every dataset, commits and starts a new
 * transaction. Only after that does it reopen the listed datasets in order and position the keyed
 * one.
 */
#include "core/data_module.h"

#include "core/system_database.h"

namespace zel {

// transaction_ is declared after connection_, so the connection already exists when the
// transaction is built on it.
DataModule::DataModule(QObject* parent) : QObject(parent), transaction_(connection_) {}

// Datasets hold prepared statements of the connection: they go before it.
DataModule::~DataModule() {
    // The QObject parent would delete the datasets only in ~QObject, after connection_ is gone, so
    // they are deleted here first. Deleting a child also takes it off the parent's list.
    for (Dataset* dataset : datasets_) {
        delete dataset;
    }
    datasets_.clear();
}

void DataModule::connectTo(const QString& connectionString) {
    file_.forget();
    attachSystemDatabase(connection_, connectionString);
    // Runs only once attachSystemDatabase has returned, so a failed attach leaves no new file
    // watched.
    file_.watch(connectionString);
}

Dataset& DataModule::dataset(const QString& name) const {
    // Linear search; the first dataset with that name is returned.
    for (Dataset* dataset : datasets_) {
        if (dataset->name() == name) {
            return *dataset;
        }
    }
    throw DatasetError(QStringLiteral("Нет набора данных %1.").arg(name));
}

Dataset* DataModule::addDataset(const QString& name, const QString& selectSql) {
    auto* dataset = new Dataset(name, transaction_, this);
    dataset->setSelectSql(selectSql);
    datasets_.append(dataset);
    return dataset;
}

void DataModule::closeAll() {
    for (Dataset* dataset : datasets_) {
        dataset->close();
    }
}

void DataModule::commitAndRestart() {
    // Checked before anything closes or commits, so a replaced file throws with the transaction
    // still open and uncommitted.
    file_.check();
    closeAll();
    // Right after connectTo no transaction may run yet, and commit is then skipped.
    if (transaction_.inTransaction()) {
        transaction_.commit();
    }
    transaction_.start();
}

void DataModule::refreshCycle(std::initializer_list<Dataset*> reopen, Dataset* keyed,
                              const QVariant& key) {
    refreshCycle(QVector<Dataset*>(reopen), keyed, key);
}

void DataModule::refreshCycle(const QVector<Dataset*>& reopen, Dataset* keyed,
                              const QVariant& key) {
    commitAndRestart();
    // Positioning by key needs both a dataset and a valid key; otherwise every listed dataset
    // opens plainly.
    const bool byKey = keyed != nullptr && key.isValid();
    for (Dataset* dataset : reopen) {
        if (byKey && dataset == keyed) {
            dataset->openAt(Dataset::kKey, key);
        } else {
            dataset->open();
        }
    }
    if (byKey && !reopen.contains(keyed) && keyed->isActive()) {
        keyed->locate(Dataset::kKey, key);
    }
}

}  // namespace zel
