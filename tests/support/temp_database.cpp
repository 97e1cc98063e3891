#include "support/temp_database.h"

#include <QFile>
#include <stdexcept>

namespace zel::testing {

TempDatabase::TempDatabase() : path_(dir_.filePath(QStringLiteral("test.fdb"))) {
    if (!dir_.isValid()) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    // A copy of the database the build made once with the full schema: creating the schema
    // for every test would take most of the suite's time.
    const QString templatePath = QStringLiteral(ZEL_TEST_TEMPLATE_DATABASE);
    if (!QFile::copy(templatePath, path_)) {
        throw std::runtime_error("cannot copy the test template database " +
                                 templatePath.toStdString());
    }
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace zel::testing
