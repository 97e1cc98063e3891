#pragma once

#include <QString>

namespace zel {

// The operating system's reason for a failed file operation (an errno value) in the
// users' words: "Файл не найден", "Нет доступа к файлу", "Нет места на диске", …
QString ioErrorText(int errorNumber);

// Why `path` could not be opened: a file that is not there or is a folder is told so
// whatever errno the failed call left behind, otherwise `errorNumber` is worded.
QString openFailureText(const QString& path, int errorNumber);

}  // namespace zel
