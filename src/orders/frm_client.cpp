/*
 * Sets up the client directory over KLIENT through DSetClients, with six columns and searches by
 * name and by ИНН(РНН), and hands the chosen client over according to who opened it. The order
 * card gets the client's organisation, contact and phones written and posted into its current
 * order; another opener gets the name put into the filter edit it registered.
 */
#include "orders/frm_client.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {

TfrmClient::TfrmClient(TDM& dm, Session&, QWidget* parent)
    : DirectoryWindow(dm, *dm.DSetClients, QStringLiteral("KLIENT"), QStringLiteral("dbgrClient"),
                      QSize(800, 600), parent),
      dm_(dm) {
    setObjectName(QStringLiteral("frmClient"));
    setWindowTitle(QStringLiteral("Список клиентов"));
    setColumns({{col::klient::TIP, QStringLiteral("Тип клиента"), {}, 2},
                {col::klient::NAME, QStringLiteral("Наименование"), {}, 5},
                {col::klient::FIO, QStringLiteral("Контактное лицо"), {}, 3},
                {col::klient::TEL, QStringLiteral("Телефоны"), {}, 3},
                {col::klient::RNN, QStringLiteral("ИНН(РНН)"), QStringLiteral("000000000000")},
                {col::klient::NOTE, QStringLiteral("Примечание"), {}, 2}});
    addSearch(QStringLiteral("Поиск по названию"), QStringLiteral("edName"),
              QStringLiteral("btnForwName"), col::klient::NAME, edName, btnForwName);
    addSearch(QStringLiteral("Поиск по ИНН(РНН)"), QStringLiteral("edRNN"),
              QStringLiteral("btnForwRNN"), col::klient::RNN, edRNN, btnForwRNN);
}

void TfrmClient::setNameFilter(Opener opener, QLineEdit* edNameOrg) {
    nameFilters_[opener] = edNameOrg;
}

bool TfrmClient::handOver(Opener opener) {
    const Dataset& client = list();
    // For the order card the directory closes only when writing and posting raised no error.
    if (opener == Opener::OrderCard) {
        Dataset& zakaz = *dm_.DSetZakaz;
        return zel::ui::runOrShowError(this, [&client, &zakaz] {
            zakaz.setValue(col::zakaz::NAMEORG, client.value(col::klient::NAME));
            zakaz.setValue(col::zakaz::FIO, client.value(col::klient::FIO));
            zakaz.setValue(col::zakaz::TEL, client.value(col::klient::TEL));
            zakaz.post();
        });
    }
    // An opener with no registered edit, or whose edit was destroyed so the QPointer became null,
    // gets nothing, yet the window still closes.
    if (QLineEdit* filter = nameFilters_.value(opener)) {
        filter->setText(client.asString(col::klient::NAME));
    }
    return true;
}

}  // namespace zelvan
