// Pictures of a write conflict between two seats, in zelvan61's works window and in
// zelstock's material type window: another attachment renames the row and commits, this
// seat renames it too and presses "Закрыть" / "Принять". Each picture is the window with
// the message box over it, then the window once it shows the other seat's row. A
// developer's tool: not installed.
//
//   conflict_screens DATABASE OUTPUT_FOLDER
//
// Work on a copy of a demo database: both renames are committed there.

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>
#include <memory>

#include "core/fb/connection.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"
#include "core/program_start.h"
#include "core/schema/columns.h"
#include "refdata/frm_raboty.h"
#include "ui/dialogs.h"
#include "warehouse/dm.h"
#include "warehouse/frm_main.h"
#include "warehouse/frm_tip_mater.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace {

QString output;
QString database;

void save(const QPixmap& picture, const QString& name) {
    const QString file = output + QLatin1Char('/') + name + QStringLiteral(".png");
    picture.save(file);
    std::printf("%s\n", qPrintable(file));
}

void saveWindow(QWidget& window, const QString& name) {
    QApplication::processEvents();
    save(window.grab(), name);
}

// Every message is shown as the real box would be, pictured over `window`, and answered
// with its first button.
void pictureMessagesOver(QWidget& window, const QString& name) {
    zel::ui::Dialogs::setHandler([&window, name](const zel::ui::DialogRequest& request) {
        std::unique_ptr<QMessageBox> box(zel::ui::Dialogs::createMessageBox(&window, request));
        box->show();
        QApplication::processEvents();
        QPixmap picture = window.grab();
        const QPixmap message = box->grab();
        QPainter painter(&picture);
        painter.drawPixmap((picture.width() - message.width()) / 2,
                           (picture.height() - message.height()) / 3, message);
        painter.end();
        save(picture, name);
        std::printf("%s\n", qPrintable(request.text.section(u'\n', 0, 0)));
        return request.buttons.first();
    });
}

// Another seat renames a row of `table` and commits.
void renameOnAnotherSeat(const QString& table, const QVariant& kod, const QString& name) {
    fb::Connection other;
    other.attach(database);
    fb::Transaction work(other);
    work.start();
    fb::Statement rename(work,
                         QStringLiteral("update %1 set NAME = :NAME where KOD = :KOD").arg(table));
    rename.setParameter(QStringLiteral("NAME"), name);
    rename.setParameter(QStringLiteral("KOD"), kod);
    rename.execute();
    work.commit();
}

void officeConflict() {
    zelvan::Session session;
    zelvan::TDM dm(session);
    dm.connectTo(database);
    zelvan::enterDialogCycle(dm, {dm.DSetDoPech, dm.DSetPosPech}, QVariant());
    zelvan::TfrmRaboty works(dm);
    works.resize(530, 600);
    works.show();
    QApplication::processEvents();

    renameOnAnotherSeat(QStringLiteral("RABOTY"), dm.DSetDoPech->value(zel::col::raboty::KOD),
                        QStringLiteral("Вёрстка (второе место)"));
    dm.DSetDoPech->setValue(zel::col::raboty::NAME, QStringLiteral("Вёрстка (первое место)"));
    pictureMessagesOver(works, QStringLiteral("zelvan61_works_conflict"));
    works.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    saveWindow(works, QStringLiteral("zelvan61_works_reread"));
    works.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    zel::ui::Dialogs::setHandler({});
}

void stockConflict() {
    warehouse::TDM dm;
    dm.connectTo(database);
    dm.refresh();
    warehouse::TfrmMain main(dm);
    main.start();
    main.resize(1366, 768);
    main.show();

    warehouse::TfrmTipMater type(dm, &main);
    type.prepare(warehouse::TfrmTipMater::Mode::Edit);
    type.show();
    QApplication::processEvents();
    renameOnAnotherSeat(QStringLiteral("TIPMATERIALS"),
                        dm.DSetTipMater->value(zel::col::tipmaterials::KOD),
                        QStringLiteral("Бумага (второе место)"));
    dm.DSetTipMater->setValue(zel::col::tipmaterials::NAME,
                              QStringLiteral("Бумага (первое место)"));
    pictureMessagesOver(type, QStringLiteral("zelstock_type_conflict"));
    type.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    saveWindow(type, QStringLiteral("zelstock_type_reread"));
    type.reject();
    zel::ui::Dialogs::setHandler({});
    main.close();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zel::startInRussian(app);
    if (argc < 3) {
        std::fprintf(stderr, "conflict_screens DATABASE OUTPUT_FOLDER\n");
        return 2;
    }
    database = QString::fromLocal8Bit(argv[1]);
    output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);
    officeConflict();
    stockConflict();
    return 0;
}
