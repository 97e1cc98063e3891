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
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "core/program_start.h"
#include "core/schema/columns.h"
#include "reports/report_preview.h"
#include "reports/warehouse_lists.h"
#include "warehouse/card_query.h"
#include "warehouse/dm.h"
#include "warehouse/frm_jurn.h"
#include "warehouse/frm_main.h"
#include "warehouse/movements.h"
#include "warehouse/program.h"

namespace {

void save(QWidget& window, const QString& file) {
    QApplication::processEvents();
    window.grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

}  // namespace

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

    // The first material of the first type: its receipt goes, its issues stay.
    zel::Dataset& move = *dm.DSetMove;
    move.first();
    while (!move.eof() && warehouse::movementKind(dm) != warehouse::MoveKind::Receipt) {
        move.next();
    }
    warehouse::deleteMovement(dm);
    dm.refresh();
    main.selectType();
    save(main, output + QStringLiteral("/materials_negative.png"));

    warehouse::TfrmJurn& card = main.jurn();
    card.prepare();
    card.show();
    save(card, output + QStringLiteral("/stock_card_negative.png"));

    card.findChild<QLineEdit*>(QStringLiteral("edNameOrg"))->setText(QStringLiteral("№"));
    card.findChild<QPushButton*>(QStringLiteral("btnZapros"))->click();
    save(card, output + QStringLiteral("/stock_card_filter_notice.png"));

    zel::reports::ReportPreviewWindow preview(zel::reports::buildStockCard(
        *dm.DSetMaterials, *dm.DSetMove, warehouse::cardNotice(*dm.DSetMove)));
    preview.dialog().resize(1100, 800);
    preview.dialog().show();
    save(preview.dialog(), output + QStringLiteral("/stock_card_print_notice.png"));
    preview.dialog().close();
    card.close();
    warehouse::showAllMovements(*dm.DSetMove);
    dm.refresh();
    return 0;
}
