/*
 * Sets up the edition directory over PRODUCT through DSetProduct, with name and note columns and a
 * search by name, and hands a chosen edition to the order card alone.
 */
#include "orders/frm_izd.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {

TfrmIzd::TfrmIzd(TDM& dm, Session&, QWidget* parent)
    : DirectoryWindow(dm, *dm.DSetProduct, QStringLiteral("PRODUCT"), QStringLiteral("dbgrIzd"),
                      QSize(600, 600), parent),
      dm_(dm) {
    setObjectName(QStringLiteral("frmIzd"));
    setWindowTitle(QStringLiteral("Выбор издания"));
    setColumns({{col::product::NAME, QStringLiteral("Наименование издания"), {}, 3},
                {col::product::NOTE, QStringLiteral("Примечание"), {}, 2}});
    addSearch(QStringLiteral("Поиск по названию"), QStringLiteral("edName"),
              QStringLiteral("btnForwName"), col::product::NAME, edName, btnForwName);
}

bool TfrmIzd::handOver(Opener opener) {
    // Any other opener gets false, so the directory stays open.
    if (opener != Opener::OrderCard) {
        return false;
    }
    const Dataset& edition = list();
    Dataset& zakaz = *dm_.DSetZakaz;
    // The name is written into the current order and posted; true only when neither step raised an
    // error.
    return zel::ui::runOrShowError(this, [&edition, &zakaz] {
        zakaz.setValue(col::zakaz::NAMEIZD, edition.value(col::product::NAME));
        zakaz.post();
    });
}

}  // namespace zelvan
