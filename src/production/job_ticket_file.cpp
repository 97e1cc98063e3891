/*
 * Writes an order's XJDF job ticket to a file the user picks. The order is read first, so a
 * missing order stops the save before any dialog opens. The folder last saved to seeds the save
 * dialog, and the new folder is stored back only after a successful write.
 */
#include "production/job_ticket_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <optional>

#include "core/data_module.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "xjdf/order_ticket.h"
#include "xjdf/ticket_writer.h"

namespace production {

namespace {

const QString kFolderSetting = QStringLiteral("production/xjdfFolder");

// QSaveFile writes beside the target and replaces it only on commit(). A failed open or a short
// write skips commit, so an existing file stays as it was.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

bool saveJobTicket(zel::DataModule& dm, QWidget* owner, int orderKod) {
    std::optional<xjdf::OrderTicket> ticket;
    if (!zel::ui::runOrShowError(
            owner, [&] { ticket = xjdf::readOrderTicket(dm.transaction(), orderKod); })) {
        return false;
    }
    // Reading succeeded but returned no ticket, which means the order row is gone.
    if (!ticket) {
        zel::ui::Dialogs::warn(owner, QStringLiteral("Заказ не найден: его удалили с другого "
                                                     "рабочего места."));
        return false;
    }
    QSettings settings;
    QString folder = settings.value(kFolderSetting).toString();
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    QString path =
        zel::ui::Dialogs::saveFileName(owner, QStringLiteral("Сохранить XJDF"),
                                       QDir(folder).filePath(xjdf::ticketFileName(*ticket)),
                                       QStringLiteral("Задание XJDF (*.xjdf)"));
    if (path.isEmpty()) {
        return false;
    }
    // The extension is added only when the typed name lacks it, compared without regard to case,
    // so "a.XJDF" is kept as it is.
    if (!path.endsWith(QStringLiteral(".xjdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".xjdf");
    }
    if (QFileInfo::exists(path) &&
        zel::ui::Dialogs::askYesNoDefaultNo(
            owner, QStringLiteral("Файл \"%1\" уже существует. Заменить его?")
                       .arg(QDir::toNativeSeparators(path))) != zel::ui::Answer::Yes) {
        return false;
    }
    // The ticket is stamped with the current UTC time.
    const QByteArray bytes =
        xjdf::writeTicket(*ticket, QStringLiteral("zelvan61"), QDateTime::currentDateTimeUtc());
    if (!writeFile(path, bytes)) {
        zel::ui::Dialogs::showError(owner, QStringLiteral("Не удалось сохранить файл \"%1\".")
                                               .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    settings.setValue(kFolderSetting, QFileInfo(path).absolutePath());
    return true;
}

}  // namespace production
