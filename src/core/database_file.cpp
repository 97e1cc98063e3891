/*
 * Detects that the local database file was deleted or swapped since attach. watch records the
 * file's device and inode, and check compares them with what the path holds now. A missing file, a
 * non-regular file or a different identity makes check throw fb::Error. Server connection strings
 * and paths that stat refuses leave nothing watched, and check then does nothing.
 */
#include "core/database_file.h"

#include <sys/stat.h>
#include <QFile>

#include "core/fb/error.h"

namespace zel {

std::optional<DatabaseFileGuard::Identity> DatabaseFileGuard::identify(const QString& path) {
    struct stat info {};
    // A failed stat or a path that is not a regular file gives no identity.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return Identity{path, info.st_dev, info.st_ino};
}

void DatabaseFileGuard::watch(const QString& connectionString) {
    // A server's database is "host:path"; the server watches its own files.
    const qsizetype colon = connectionString.indexOf(u':');
    const qsizetype slash = connectionString.indexOf(u'/');
    // A server form has a colon before the first slash and not at position 0. "srv:/db/a.fdb" has
    // colon 3 and slash 4, so it is a server. "/db/a:b.fdb" has slash 0 and colon 6, so it is
    // local.
    const bool onServer = colon > 0 && (slash < 0 || colon < slash);
    watched_ = onServer ? std::nullopt : identify(connectionString);
}

void DatabaseFileGuard::check() const {
    if (!watched_) {
        return;
    }
    const std::optional<Identity> now = identify(watched_->path);
    // A file replaced by another under the same name has a different inode, and the check fails.
    if (now && now->device == watched_->device && now->inode == watched_->inode) {
        return;
    }
    throw fb::Error(QStringLiteral("Файл базы данных %1 удалён или заменён другим файлом. "
                                   "Изменения не сохранены. Восстановите файл базы данных "
                                   "и перезапустите программу.")
                        .arg(watched_->path));
}

}  // namespace zel
