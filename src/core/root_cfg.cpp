#include "core/root_cfg.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cerrno>

#include "core/codepage.h"
#include "core/io_error_text.h"

namespace zel {
namespace {

constexpr int kLinesRead = 3;

// The longest stretch of the file that can hold the lines the programs use: every line
// at its longest with a CR LF, and one byte more to tell a line that goes on.
constexpr qint64 kBytesRead = kLinesRead * (RootCfg::kMaxLineLength + 2) + 1;

// Lines end with CR LF; a bare LF or CR is accepted as well. Returns the first
// `kLinesRead` lines (fewer when the file has fewer) as raw bytes; a line that runs
// past the bytes read is returned as far as it was read.
QList<QByteArray> splitLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (lines.size() < kLinesRead && start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes.at(end) != '\r' && bytes.at(end) != '\n') {
            ++end;
        }
        lines.append(bytes.mid(start, end - start));
        if (end < bytes.size() && bytes.at(end) == '\r' && end + 1 < bytes.size() &&
            bytes.at(end + 1) == '\n') {
            ++end;
        }
        start = end + 1;
    }
    return lines;
}

QString lineAt(const QList<QByteArray>& lines, int index) {
    return index < lines.size() ? decodeCp1251(lines.at(index)) : QString();
}

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace

RootCfgError::RootCfgError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString RootCfgError::message() const {
    return QString::fromStdString(what());
}

RootCfg::RootCfg(const QString& folder)
    : filePath_(QDir(folder).filePath(QString::fromLatin1(kFileName))) {}

RootCfgContent RootCfg::read() const {
    QFile file(filePath_);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        throw RootCfgError(QStringLiteral("Не удалось прочитать файл %1: %2.")
                               .arg(nativePath(filePath_), openFailureText(filePath_, errno)));
    }
    errno = 0;
    const QByteArray bytes = file.read(kBytesRead);
    if (file.error() != QFileDevice::NoError) {
        throw RootCfgError(QStringLiteral("Не удалось прочитать файл %1: %2.")
                               .arg(nativePath(filePath_), ioErrorText(errno != 0 ? errno : EIO)));
    }
    QList<QByteArray> lines = splitLines(bytes);
    for (int index = 0; index < 2 && index < lines.size(); ++index) {
        if (lines.at(index).size() > kMaxLineLength) {
            throw RootCfgError(QStringLiteral("Файл %1 повреждён: строка %2 длиннее %3 символов.")
                                   .arg(nativePath(filePath_))
                                   .arg(index + 1)
                                   .arg(kMaxLineLength));
        }
    }
    if (lines.size() > 2) {
        lines[2].truncate(kMaxLineLength);
    }
    return RootCfgContent{{lineAt(lines, 0), lineAt(lines, 1)}, lineAt(lines, 2)};
}

void RootCfg::writeWithoutMarker(const DatabaseLocation& location) const {
    write({location.server, location.path});
}

void RootCfg::writeWithMarker(const DatabaseLocation& location) const {
    write({location.server, location.path, QString::fromLatin1(kMarker)});
}

void RootCfg::rewriteExisting(const DatabaseLocation& location) const {
    QFile existing(filePath_);
    errno = 0;
    if (!existing.open(QIODevice::ReadOnly)) {
        throw RootCfgError(QStringLiteral("Не удалось открыть файл %1: %2.")
                               .arg(nativePath(filePath_), openFailureText(filePath_, errno)));
    }
    existing.close();
    write({location.server, location.path});
}

// The new content goes to a temporary file that replaces root.cfg only once it is
// complete, so a failed write never leaves the workstation without its database location.
void RootCfg::write(const QStringList& lines) const {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encodeCp1251(line);
        bytes += "\r\n";
    }
    QSaveFile file(filePath_);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw RootCfgError(QStringLiteral("Не удалось записать файл %1: %2.")
                               .arg(nativePath(filePath_), ioErrorText(errno != 0 ? errno : EIO)));
    }
}

}  // namespace zel
