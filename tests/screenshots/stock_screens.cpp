// Pictures of zelstock's stock card over a demo database, as a storekeeper leaves it: a
// receipt deleted so that the balance went negative (red in the card and in the
// materials list), then a query narrowing the card (its notice on the screen and on the
// printout). A developer's tool: not installed.
//
//   stock_screens START_FOLDER OUTPUT_FOLDER
//
// START_FOLDER holds a root.cfg naming a copy of a demo database: the deletion is
// committed there.

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "core/fb/statement.h"
#include "core/program_start.h"
#include "core/schema/columns.h"
#include "picture_files.h"
#include "reports/report_preview.h"
#include "reports/warehouse_lists.h"
#include "ui/scripted_dialogs.h"
#include "warehouse/card_query.h"
#include "warehouse/dm.h"
#include "warehouse/frm_jurn.h"
#include "warehouse/frm_main.h"
#include "warehouse/frm_move.h"
#include "warehouse/movements.h"
#include "warehouse/program.h"

namespace col = zel::col;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zel::startInRussian(app);
    if (argc < 3) {
        std::fprintf(stderr, "stock_screens START_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);
    warehouse::Program program(QString::fromLocal8Bit(argv[1]));
    if (!program.start()) {
        return 1;
    }
    warehouse::TDM& dm = program.dm();
    warehouse::TfrmMain& main = program.mainWindow();
    main.resize(1200, 700);

    // The storekeeper's faults tried on the first material through the windows, each
    // message printed.
    zel::ui::ScriptedDialogs dialogs;
    const auto balance = [&dm] {
        fb::Statement select(dm.transaction(),
                             QStringLiteral("select OSTATOK, CENA from MATERIALS where KOD = :K"));
        select.setParameter(QStringLiteral("K"), dm.DSetMaterials->value(col::materials::KOD));
        select.execute();
        return QStringLiteral("остаток %1, цена %2")
            .arg(select.value(0).toString(), select.value(1).toString());
    };
    const auto tryMovement = [&](warehouse::MoveKind kind, const QDate& date, const QString& typed,
                                 const char* what) {
        warehouse::TfrmMove& window = main.moveWindow();
        window.prepare(kind);
        window.show();
        window.findChild<QDateEdit*>(QStringLiteral("DateMove"))->setDate(date);
        auto* quantity = window.findChild<QLineEdit*>(QStringLiteral("DBEdit1"));
        quantity->clear();
        QTest::keyClicks(quantity, typed);
        window.findChild<QLineEdit*>(QStringLiteral("DBEdit2"))->setText(QStringLiteral("Склад"));
        const int before = static_cast<int>(dialogs.texts().size());
        window.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        std::printf(
            "%s: поле \"%s\"; %s; %s\n", what, qPrintable(quantity->text()),
            dialogs.texts().size() > before ? qPrintable(dialogs.texts().last()) : "принято",
            qPrintable(balance()));
        if (window.isVisible()) {
            window.reject();
        }
    };
    const QDate today = QDate::currentDate();
    std::printf("%s: %s\n", qPrintable(dm.DSetMaterials->asString(col::materials::NAME)),
                qPrintable(balance()));
    tryMovement(warehouse::MoveKind::Receipt, QDate(2026, 9, 15), QStringLiteral("100"),
                "приход 100 прошлым месяцем");
    tryMovement(warehouse::MoveKind::Receipt, today, QStringLiteral("1e308"), "приход 1e308");
    tryMovement(warehouse::MoveKind::Issue, today, QStringLiteral("-100"), "расход -100");
    tryMovement(warehouse::MoveKind::Issue, today, QStringLiteral("100000"), "расход 100000");
    tryMovement(warehouse::MoveKind::Receipt, today, QString(), "приход без количества");

    // Two materials of the first type lose their first receipt: one stays positive in the
    // end with a negative balance on its card, the other ends negative.
    zel::Dataset& materials = *dm.DSetMaterials;
    zel::Dataset& move = *dm.DSetMove;
    const QVariant shown = materials.value(col::materials::KOD);
    for (const QVariant& kod :
         {shown, materials.valueAt(materials.recordCount() - 3, col::materials::KOD)}) {
        materials.locate(col::materials::KOD, kod);
        move.first();
        warehouse::deleteMovement(dm);
        dm.refresh();
    }
    main.selectType();
    materials.locate(col::materials::KOD, shown);
    screenshots::savePicture(main, output + QStringLiteral("/materials_negative.png"));

    warehouse::TfrmJurn& card = main.jurn();
    card.prepare();
    card.show();
    move.last();
    screenshots::savePicture(card, output + QStringLiteral("/stock_card_negative.png"));

    card.findChild<QLineEdit*>(QStringLiteral("edNameOrg"))->setText(QStringLiteral("№"));
    card.findChild<QPushButton*>(QStringLiteral("btnZapros"))->click();
    screenshots::savePicture(card, output + QStringLiteral("/stock_card_filter_notice.png"));

    zel::reports::ReportPreviewWindow preview(zel::reports::buildStockCard(
        *dm.DSetMaterials, *dm.DSetMove, warehouse::cardNotice(*dm.DSetMove)));
    preview.dialog().resize(1100, 800);
    preview.dialog().show();
    screenshots::savePicture(preview.dialog(),
                             output + QStringLiteral("/stock_card_print_notice.png"));
    preview.dialog().close();
    card.close();
    warehouse::showAllMovements(*dm.DSetMove);
    dm.refresh();
    return 0;
}
