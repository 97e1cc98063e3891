/*
 * Gives the programs on a machine a copy of the system Firebird configuration in which ServerMode
 * is forced to Classic, and points the engine at it through the FIREBIRD environment variable. The
 * copy lives in a cache folder named by a hash of the root path and of the size and modification
 * time of each .conf file and the intl module. A changed installation therefore yields a new
 * folder, while an unchanged one is reused. A folder is filled under a temporary name and only
 * then renamed into place, so no process picks up a half-filled copy. On any failure FIREBIRD
 * stays unset.
 */
#include "core/fb/engine_config.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace fb {
namespace {

const QString kFirebirdConf = QStringLiteral("firebird.conf");
// The character-set module: the engine loads it from $(root)/intl, and only a real file
// there is accepted (a symbolic link to the system's module is not).
const QString kIntlModule = QStringLiteral("intl/libfbintl.so");

QStringList sourceFiles(const QString& systemRoot) {
    QStringList files =
        QDir(systemRoot).entryList({QStringLiteral("*.conf")}, QDir::Files, QDir::Name);
    files.append(kIntlModule);
    return files;
}

// Only size and modification time enter the hash, not file contents, and just the first 12 hex
// digits of the SHA-1 are kept for the folder name.
QString fingerprint(const QString& systemRoot, const QStringList& files) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(systemRoot.toUtf8());
    for (const QString& name : files) {
        const QFileInfo info(QDir(systemRoot).filePath(name));
        hash.addData(QStringLiteral("%1 %2 %3")
                         .arg(name)
                         .arg(info.size())
                         .arg(info.lastModified().toMSecsSinceEpoch())
                         .toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex().left(12));
}

// The system's settings with the server mode replaced by Classic.
bool writeClassicConf(const QString& from, const QString& to) {
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
        return false;
    }
    static const QRegularExpression serverMode(QStringLiteral("^\\s*ServerMode\\s*="),
                                               QRegularExpression::CaseInsensitiveOption);
    // Every ServerMode line, whatever its case or indentation, is dropped and a single Classic
    // setting is appended, so the copy never holds two modes. Lines commented out with # do not
    // match and are kept.
    while (!source.atEnd()) {
        const QByteArray line = source.readLine();
        if (!serverMode.match(QString::fromLatin1(line)).hasMatch()) {
            target.write(line);
        }
    }
    target.write(
        "\n# Several programs on one machine share a database file.\n"
        "ServerMode = Classic\n");
    return target.flush();
}

bool fillFolder(const QString& systemRoot, const QStringList& files, const QString& folder) {
    // The intl subfolder must exist before the module is copied into it, because QFile::copy does
    // not create folders.
    if (!QDir(folder).mkpath(QStringLiteral("intl"))) {
        return false;
    }
    for (const QString& name : files) {
        const QString from = QDir(systemRoot).filePath(name);
        const QString to = QDir(folder).filePath(name);
        const bool copied =
            name == kFirebirdConf ? writeClassicConf(from, to) : QFile::copy(from, to);
        if (!copied) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString prepareSharedEngineConfig(const QString& systemRoot, const QString& cacheFolder) {
    const QStringList files = sourceFiles(systemRoot);
    // Without firebird.conf or a real intl module there is nothing usable to share, so no folder
    // is made.
    if (!files.contains(kFirebirdConf) || !QFileInfo::exists(systemRoot + u'/' + kIntlModule)) {
        return QString();
    }
    const QString folder =
        QDir(cacheFolder).filePath(QStringLiteral("firebird-") + fingerprint(systemRoot, files));
    // An existing folder with this fingerprint is complete, since only fully filled copies are
    // ever renamed into place.
    if (QFileInfo(folder).isDir()) {
        return folder;
    }
    if (!QDir().mkpath(cacheFolder)) {
        return QString();
    }
    QTemporaryDir building(QDir(cacheFolder).filePath(QStringLiteral("building-XXXXXX")));
    if (!building.isValid() || !fillFolder(systemRoot, files, building.path())) {
        return QString();
    }
    // Whoever renames first wins; a loser's copy is removed with its temporary folder.
    if (QDir().rename(building.path(), folder)) {
        // Only the winner keeps its folder. If the rename fails because another process got there
        // first, this temporary copy is deleted and the final check finds the other process's
        // folder.
        building.setAutoRemove(false);
    }
    return QFileInfo(folder).isDir() ? folder : QString();
}

void useSharedEngineConfig() {
    // A FIREBIRD value already in the environment takes precedence and is left as it is.
    if (qEnvironmentVariableIsSet("FIREBIRD")) {
        return;
    }
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) {
        cache = QDir::tempPath();
    }
    const QString folder =
        prepareSharedEngineConfig(QStringLiteral(ZEL_FIREBIRD_ROOT), cache + "/zelvan");
    if (folder.isEmpty()) {
        qWarning(
            "Не удалось подготовить настройки Firebird в %s: второй процесс не сможет "
            "открыть ту же базу данных.",
            qPrintable(cache));
        return;
    }
    // master() calls this before it first obtains the engine, so the engine reads its
    // configuration from this folder.
    qputenv("FIREBIRD", QFile::encodeName(folder));
}

}  // namespace fb
