// Shows the works window, with a work being typed whose name is longer than its column,
// and the order archive at 1366 x 768 over a demo database, and saves a picture of each.
// A developer's tool: not installed.
//
//   reference_screens DATABASE OUTPUT_FOLDER
//
// Nothing is committed: the open transaction is rolled back when it ends.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <cstdio>

#include "orders/frm_archiv.h"
#include "orders/frm_client.h"
#include "picture_files.h"
#include "refdata/frm_raboty.h"
#include "ui/db_grid.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "reference_screens DATABASE OUTPUT_FOLDER\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);

    zelvan::Session session;
    session.user = {zelvan::kAdministrator, 1, QStringLiteral("admin")};
    zelvan::TDM dm(session);
    dm.connectTo(QString::fromLocal8Bit(argv[1]));
    dm.transaction().start();

    QWidget owner;
    owner.resize(1366, 768);
    zelvan::enterDialogCycle(dm, {dm.DSetDoPech, dm.DSetPosPech}, QVariant());
    zelvan::TfrmRaboty works(dm, &owner);
    works.resize(530, 600);
    works.show();
    works.addWork(*dm.DSetDoPech);
    auto* grid = works.findChild<zel::ui::DbGrid*>(QStringLiteral("dbgrDoPech"));
    const QModelIndex name = grid->model()->index(dm.DSetDoPech->currentRow(), 0);
    grid->setCurrentIndex(name);
    grid->edit(name);
    QApplication::processEvents();
    if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        editor->insert(QStringLiteral("Изготовление оригинал-макета по эскизу заказчика"));
    }
    screenshots::savePicture(works, output + QStringLiteral("/works.png"));
    works.reject();

    zelvan::TfrmClient clients(dm, session, &owner);
    zelvan::TfrmArchiv archive(dm, session, clients, &owner);
    zelvan::enterDialogCycle(dm, {dm.DSetZakaz, dm.DSetArchiv, dm.DSetObsh, dm.DSetClients},
                             QVariant());
    archive.prepare();
    archive.resize(1366, 768);
    archive.show();
    screenshots::savePicture(archive, output + QStringLiteral("/archive_1366x768.png"));
    archive.reject();

    dm.transaction().rollback();
    return 0;
}
