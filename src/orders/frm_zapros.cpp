/*
 * Builds the query window over the main window's order list: a grid bound to DSetZakaz beside a
 * narrow panel with the list type, date range, organisation and manager filters, a sort choice and
 * four commands. prepare saves the list's statement and current key before queryList replaces the
 * statement, and done puts both back; QDialog routes both accept and reject through done. Running
 * a query, picking a sort and "Показать все" all re-read DSetZakaz with the chosen list. view
 * refreshes the current order's children before handing it to showResult_, and print builds a
 * report from the list and DSetObsh. Each database step runs inside runOrShowError with this
 * window as parent.
 */
#include "orders/frm_zapros.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "orders/frm_client.h"
#include "orders/order_grid_columns.h"
#include "orders/order_queries.h"
#include "reports/archive_list.h"
#include "reports/report_preview.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/radio_group.h"
#include "ui/window_kit.h"
#include "ui/window_placement.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {
namespace {

// The sort choices and the column each sorts by.
const QVector<QPair<QString, QString>> kSortChoices = {
    {QStringLiteral("Дата"), QStringLiteral("data")},
    {QStringLiteral("№ заказа"), QStringLiteral("num")},
    {QStringLiteral("Организация"), QStringLiteral("nameorg")},
    {QStringLiteral("Конт.лицо"), QStringLiteral("fio")},
    {QStringLiteral("Телефон"), QStringLiteral("tel")},
    {QStringLiteral("Назв-е издания"), QStringLiteral("nameizd")},
    {QStringLiteral("Тираж"), QStringLiteral("tiraz")},
    {QStringLiteral("Стоимость"), QStringLiteral("stoim")},
    {QStringLiteral("Менеджеру"), QStringLiteral("NAMEMANAGER")},
};

// Both filter dates start at today. prepare sets them to today again each time the window opens.
QDateEdit* dateEdit(const char* name, QWidget* parent) {
    auto* edit = new QDateEdit(QDate::currentDate(), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return edit;
}

QLineEdit* lineEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

TfrmZapros::TfrmZapros(TDM& dm, Session& session, TfrmClient& clients, QWidget* parent)
    : GridDialog(parent), dm_(dm), session_(session), clients_(clients) {
    setObjectName(QStringLiteral("frmZapros"));
    setWindowTitle(QStringLiteral("Запросы по текущим и архивным заказам"));
    zel::ui::resizeWithinScreen(*this, QSize(1450, 700));

    dbgrZakaz = zel::ui::namedGrid(this, QStringLiteral("dbgrZakaz"), dm_.DSetZakaz);
    dbgrZakaz->setColumns(orderGridColumns(false));

    // The item index, in label order, is what queryList and showWholeList receive as the list to
    // search. Index 0 "Текущие" is selected at start.
    RadioGroup1 = new zel::ui::RadioGroup(
        QStringLiteral("Тип заказов"),
        {QStringLiteral("Текущие"), QStringLiteral("Расчетные"), QStringLiteral("Архивные")}, 1,
        this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setItemIndex(0);

    auto* byDate = new QGroupBox(QStringLiteral("По дате"), this);
    auto* dates = new QFormLayout(byDate);
    date1 = dateEdit("date1", byDate);
    date2 = dateEdit("date2", byDate);
    dates->addRow(QStringLiteral("С:"), date1);
    dates->addRow(QStringLiteral("По:"), date2);

    auto* byOrganisation = new QGroupBox(QStringLiteral("По организации"), this);
    auto* organisation = new QHBoxLayout(byOrganisation);
    edNameOrg = lineEdit("edNameOrg", byOrganisation);
    btnClient =
        zel::ui::commandButton(byOrganisation, QStringLiteral("btnClient"), QStringLiteral("..."));
    organisation->addWidget(edNameOrg);
    organisation->addWidget(btnClient);

    auto* byManager = new QGroupBox(QStringLiteral("По менеджеру"), this);
    auto* manager = new QHBoxLayout(byManager);
    edNameMan = lineEdit("edNameMan", byManager);
    manager->addWidget(edNameMan);

    cmbxSort = new QComboBox(this);
    cmbxSort->setObjectName(QStringLiteral("cmbxSort"));
    // Each label carries its column as item data, and sortColumn reads it back. The labels are
    // only for display.
    for (const auto& [item, column] : kSortChoices) {
        cmbxSort->addItem(item, column);
    }

    btnZapros = zel::ui::commandButton(this, QStringLiteral("btnZapros"), QStringLiteral("Запрос"));
    btnAll = zel::ui::commandButton(this, QStringLiteral("btnAll"), QStringLiteral("Показать все"));
    btnSee = zel::ui::commandButton(this, QStringLiteral("btnSee"), QStringLiteral("Просмотр"));
    btnPrint = zel::ui::commandButton(this, QStringLiteral("btnPrint"), QStringLiteral("Печать"));

    auto* side = new QVBoxLayout;
    side->addWidget(RadioGroup1);
    side->addWidget(byDate);
    side->addWidget(byOrganisation);
    side->addWidget(byManager);
    side->addWidget(new QLabel(QStringLiteral("Сортировать по:"), this));
    side->addWidget(cmbxSort);
    for (QPushButton* command : {btnZapros, btnAll, btnSee, btnPrint}) {
        side->addWidget(command);
    }
    side->addStretch();
    // The filters and commands keep a narrow column; the list takes the rest.
    auto* panel = new QWidget(this);
    panel->setLayout(side);
    panel->setMaximumWidth(280);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(dbgrZakaz, 1);
    layout->addWidget(panel);

    connect(btnClient, &QPushButton::clicked, this, &TfrmZapros::pickClient);
    connect(btnZapros, &QPushButton::clicked, this, &TfrmZapros::query);
    connect(btnAll, &QPushButton::clicked, this, &TfrmZapros::showAll);
    connect(btnSee, &QPushButton::clicked, this, &TfrmZapros::view);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmZapros::print);
    // activated fires only on a user's pick, including a pick of the same item. Choosing a sort
    // therefore re-runs the query with the current filters, while setCurrentIndex in showAll
    // triggers nothing.
    connect(cmbxSort, &QComboBox::activated, this, &TfrmZapros::query);
    // Ties edNameOrg to the client directory's Query opener, the opener pickClient uses.
    clients_.setNameFilter(TfrmClient::Opener::Query, edNameOrg);
    fitColumnsOnFirstShow({dbgrZakaz});
}

// Returns the item data, not the label: "Организация" gives "nameorg".
QString TfrmZapros::sortColumn() const {
    return cmbxSort->currentData().toString();
}

void TfrmZapros::prepare() {
    zel::Dataset& zakaz = *dm_.DSetZakaz;
    // The statement and key are saved before queryList changes the statement. listKod_ stays null
    // when the list was closed, and then done reopens the list without locating a row.
    listSql_ = zakaz.selectSql();
    listKod_ = zakaz.isActive() ? zakaz.value(col::zakaz::KOD) : QVariant();
    date1->setDate(QDate::currentDate());
    date2->setDate(QDate::currentDate());
    zel::ui::runOrShowError(this, [&] {
        queryList(zakaz, session_, RadioGroup1->itemIndex(),
                  {date1->date(), date2->date(), edNameOrg->text(), edNameMan->text()},
                  sortColumn(), true);
        // DSetClients is opened inside the same guarded block, so it stays as it was when
        // queryList throws.
        dm_.DSetClients->open();
    });
}

// Reads every filter at the moment of the call. Unlike prepare, it passes no trailing flag to
// queryList.
void TfrmZapros::query() {
    zel::ui::runOrShowError(this, [this] {
        queryList(*dm_.DSetZakaz, session_, RadioGroup1->itemIndex(),
                  {date1->date(), date2->date(), edNameOrg->text(), edNameMan->text()},
                  sortColumn());
    });
}

void TfrmZapros::showAll() {
    zel::Dataset& zakaz = *dm_.DSetZakaz;
    zel::ui::runOrShowError(this, [&] {
        showWholeList(zakaz, session_, RadioGroup1->itemIndex());
        // Resets the sort box to "Дата" without a second query, because setCurrentIndex does not
        // emit activated.
        cmbxSort->setCurrentIndex(0);
        // An empty list leaves both dates as they were.
        if (zakaz.isEmpty()) {
            return;
        }
        // The last row is read first, so the dates take the DATA of the last and first rows and
        // the cursor ends on the first row.
        zakaz.last();
        date2->setDate(zakaz.value(col::zakaz::DATA).toDate());
        zakaz.first();
        date1->setDate(zakaz.value(col::zakaz::DATA).toDate());
    });
}

void TfrmZapros::view() {
    zel::Dataset& zakaz = *dm_.DSetZakaz;
    // Does nothing when the list is closed or empty, or when no callback was given through
    // setShowResult.
    if (!zakaz.isActive() || zakaz.isEmpty() || !showResult_) {
        return;
    }
    const QVariant kod = zakaz.value(col::zakaz::KOD);
    const bool ready = zel::ui::runOrShowError(this, [&] {
        // The key is read before the refresh, so DSetZakDop, DSetZakPrint and DSetZakPos are
        // re-read for the order that was current.
        dm_.refresh(kod, {dm_.DSetZakDop, dm_.DSetZakPrint, dm_.DSetZakPos});
    });
    // The list is checked again because the refresh ran after the first check. The result window
    // opens only when the refresh did not fail.
    if (ready && !zakaz.isEmpty()) {
        showResult_({zelvan::ResultOpener::Queries, this, {}});
    }
}

void TfrmZapros::print() {
    zel::ui::runOrShowError(this, [this] {
        zel::Dataset& zakaz = *dm_.DSetZakaz;
        if (!zakaz.isActive()) {
            return;
        }
        // The key is taken before the report walks the list. If building the report moved the
        // cursor, locate brings the grid back to the same order. A closed list returns early, and
        // a null key skips locate.
        const QVariant kod = zakaz.value(col::zakaz::KOD);
        // DSetObsh is opened only on demand and is left open afterwards.
        if (!dm_.DSetObsh->isActive()) {
            dm_.DSetObsh->open();
        }
        zel::reports::showPreview(zel::reports::buildQueryList(zakaz, *dm_.DSetObsh), this);
        if (kod.isValid()) {
            zakaz.locate(col::zakaz::KOD, kod);
        }
    });
}

// The main window's list gets its statement back, on the order it showed.
void TfrmZapros::done(int result) {
    zel::Dataset& zakaz = *dm_.DSetZakaz;
    zel::ui::runOrShowError(this, [&] {
        // The statement is restored before opening. openAt then places the cursor on the saved
        // key. An error is shown, yet QDialog::done still runs, so the window closes either way.
        zakaz.setSelectSql(listSql_);
        if (listKod_.isValid()) {
            zakaz.openAt(col::zakaz::KOD, listKod_);
        } else {
            zakaz.open();
        }
    });
    QDialog::done(result);
}

void TfrmZapros::pickClient() {
    // Modal. The directory is prepared for the Query opener and centred over this window before
    // exec.
    clients_.prepare(TfrmClient::Opener::Query);
    zel::ui::centreOn(clients_, *this);
    clients_.exec();
}

}  // namespace zelvan
