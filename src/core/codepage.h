#pragma once

#include <QByteArray>
#include <QString>

namespace zel {

// Text of the configuration file and of the database is in Windows-1251, the code page of
// the Russian workstations the programs were made for.
QString decodeCp1251(const QByteArray& bytes);
QString decodeCp1251(const char* bytes, qsizetype size);

// Characters Windows-1251 cannot hold are written as '?'.
QByteArray encodeCp1251(const QString& text);

// The text in Windows-1251, or, when the code page cannot hold one of its characters, the
// first such character (a whole emoji, not half of it) and no bytes.
struct Cp1251Encoding {
    QByteArray bytes;
    QString refused;
    bool ok() const { return refused.isEmpty(); }
};
Cp1251Encoding encodeCp1251Exactly(const QString& text);

}  // namespace zel
