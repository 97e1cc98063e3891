/*
 * Turns an errno value from a failed file operation into a Russian message for the user, with
 * several related codes sharing one text. openFailureText checks the path itself after a failed
 * open. A missing file or a folder is then reported from what the path really is rather than from
 * the code. Any other case words the code the call left.
 */
#include "core/io_error_text.h"

#include <QFileInfo>
#include <cerrno>

namespace zel {

QString ioErrorText(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
            return QStringLiteral("Файл не найден");
        case EACCES:
        case EPERM:
            return QStringLiteral("Нет доступа к файлу");
        case EISDIR:
            return QStringLiteral("Это папка, а не файл");
        case ENOTDIR:
            return QStringLiteral("Часть пути к файлу не является папкой");
        case ENAMETOOLONG:
            return QStringLiteral("Слишком длинное имя файла");
        case ELOOP:
            return QStringLiteral("Слишком много символических ссылок в пути к файлу");
        case ENOSPC:
            return QStringLiteral("Нет места на диске");
        case EDQUOT:
            return QStringLiteral("Превышена дисковая квота");
        case EFBIG:
            return QStringLiteral("Файл слишком велик");
        case EROFS:
            return QStringLiteral("Диск доступен только для чтения");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral("Файл занят другой программой");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("Открыто слишком много файлов");
        case EPIPE:
            return QStringLiteral("Получатель вывода закрыт");
        case EIO:
            return QStringLiteral("Ошибка ввода-вывода на диске");
        default:
            // Codes without their own text still show their number, so the message keeps the
            // detail.
            return QStringLiteral("Ошибка ввода-вывода (код %1)").arg(errorNumber);
    }
}

QString openFailureText(const QString& path, int errorNumber) {
    const QFileInfo info(path);
    // The path is checked after the failure. Only ENOTDIR and ELOOP say more about a missing file
    // than ENOENT does, so every other code becomes "not found".
    if (!info.exists()) {
        // A dangling link or a missing folder on the way both mean there is no file.
        return ioErrorText(errorNumber == ENOTDIR || errorNumber == ELOOP ? errorNumber : ENOENT);
    }
    // An existing folder is reported as a folder whatever code the open returned.
    if (info.isDir()) {
        return ioErrorText(EISDIR);
    }
    return ioErrorText(errorNumber);
}

}  // namespace zel
