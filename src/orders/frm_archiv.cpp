/*
 * Builds the archive window: a multi-select grid over DSetArchiv beside a narrow panel with a date
 * and organisation filter and the commands. showAll and query reload the dataset through
 * showWholeArchive and queryArchive, and sortBy queries again with a new order while keeping the
 * current order by its KOD. handBack, use and view act on the selected or current orders, and
 * handBack and use leave outcome_ and handedBack_ for reading after the dialog closes. prepare
 * resets these and must run before each showing. The client directory is told of the organisation
 * edit so that a chosen client's name lands in it.
 */
#include "orders/frm_archiv.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "orders/frm_client.h"
#include "orders/order_copy.h"
#include "orders/order_grid_columns.h"
#include "orders/order_lists.h"
#include "orders/order_moves.h"
#include "orders/order_queries.h"
#include "reports/archive_list.h"
#include "reports/report_preview.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "ui/window_kit.h"
#include "ui/window_placement.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {
namespace {

// Starts at today; showAll replaces both dates with the archive's first and last order dates when
// there are orders.
QDateEdit* dateEdit(const char* name, QWidget* parent) {
    auto* edit = new QDateEdit(QDate::currentDate(), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return edit;
}

}  // namespace

TfrmArchiv::TfrmArchiv(TDM& dm, Session& session, TfrmClient& clients, QWidget* parent)
    : GridDialog(parent), dm_(dm), session_(session), clients_(clients) {
    setObjectName(QStringLiteral("frmArchiv"));
    setWindowTitle(QStringLiteral("Архив заказов"));
    zel::ui::resizeWithinScreen(*this, QSize(1450, 700));

    dbgrZakaz = zel::ui::namedGrid(this, QStringLiteral("dbgrZakaz"));
    // Several rows can be selected so that handBack returns more than one order at a time.
    dbgrZakaz->setMultiSelect(true);
    dbgrZakaz->setDataset(dm_.DSetArchiv);
    dbgrZakaz->setColumns(orderGridColumns(true));

    auto* filter = new QGroupBox(QStringLiteral("Запрос"), this);
    auto* filterRows = new QFormLayout(filter);
    date1 = dateEdit("date1", filter);
    date2 = dateEdit("date2", filter);
    edNameOrg = new QLineEdit(filter);
    edNameOrg->setObjectName(QStringLiteral("edNameOrg"));
    btnClient = zel::ui::commandButton(filter, QStringLiteral("btnClient"), QStringLiteral("..."));
    btnZapros =
        zel::ui::commandButton(filter, QStringLiteral("btnZapros"), QStringLiteral("Запрос"));
    auto* organisation = new QHBoxLayout;
    organisation->addWidget(edNameOrg);
    organisation->addWidget(btnClient);
    filterRows->addRow(QStringLiteral("С:"), date1);
    filterRows->addRow(QStringLiteral("По:"), date2);
    // The organisation on a line of its own, wide enough for a name.
    filterRows->addRow(new QLabel(QStringLiteral("Организация:"), filter));
    filterRows->addRow(organisation);
    filterRows->addRow(btnZapros);

    btnVern = zel::ui::commandButton(this, QStringLiteral("btnVern"), QStringLiteral("Вернуть"));
    btnAll = zel::ui::commandButton(this, QStringLiteral("btnAll"), QStringLiteral("Показать все"));
    btnSee = zel::ui::commandButton(this, QStringLiteral("btnSee"), QStringLiteral("Просмотр"));
    btnPrint = zel::ui::commandButton(this, QStringLiteral("btnPrint"), QStringLiteral("Печать"));
    btnIsp = zel::ui::commandButton(this, QStringLiteral("btnIsp"), QStringLiteral("Использовать"));
    auto* side = new QVBoxLayout;
    side->addWidget(filter);
    for (QPushButton* command : {btnVern, btnAll, btnSee, btnPrint, btnIsp}) {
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

    const auto on = [this](QPushButton* pushButton, void (TfrmArchiv::*handler)()) {
        connect(pushButton, &QPushButton::clicked, this, handler);
    };
    on(btnClient, &TfrmArchiv::pickClient);
    on(btnZapros, &TfrmArchiv::query);
    on(btnAll, &TfrmArchiv::showAll);
    on(btnVern, &TfrmArchiv::handBack);
    on(btnSee, &TfrmArchiv::view);
    on(btnPrint, &TfrmArchiv::print);
    on(btnIsp, &TfrmArchiv::use);
    // A click on a column title queries the archive again, ordered by that column.
    connect(dbgrZakaz, &zel::ui::DbGrid::titleClicked, this, &TfrmArchiv::sortBy);
    // Registered for Opener::Archive, so the directory opened by pickClient writes the chosen
    // client's name into this edit.
    clients_.setNameFilter(TfrmClient::Opener::Archive, edNameOrg);
    fitColumnsOnFirstShow({dbgrZakaz});
}

void TfrmArchiv::prepare() {
    // Reset on each showing so that the result of an earlier showing is not read again.
    outcome_ = Outcome::Nothing;
    handedBack_ = QVariant();
    showAll();
    // The order is located only in an opened archive; orderToShow is cleared either way so that a
    // later opening does not jump to it again.
    if (session_.orderToShow.isValid() && dm_.DSetArchiv->isActive()) {
        dm_.DSetArchiv->locate(col::zakaz::KOD, session_.orderToShow);
    }
    session_.orderToShow = QVariant();
}

void TfrmArchiv::showAll() {
    zel::Dataset& archiv = *dm_.DSetArchiv;
    // The date column is marked as the sort column even when the reload fails.
    dbgrZakaz->showSortColumn(col::zakaz::DATA);
    zel::ui::runOrShowError(this, [&] {
        showWholeArchive(archiv, session_);
        // On an empty archive the filter dates keep their values.
        if (archiv.isEmpty()) {
            return;
        }
        // date2 takes the last row's date and date1 the first row's; with rows in date order, as
        // the sort mark says, the filter then spans the whole archive.
        archiv.last();
        date2->setDate(archiv.value(col::zakaz::DATA).toDate());
        archiv.first();
        date1->setDate(archiv.value(col::zakaz::DATA).toDate());
    });
}

void TfrmArchiv::query() {
    zel::ui::runOrShowError(this, [this] {
        // The filter is read from the edits as they are now, with an empty fourth field, and
        // ordered by the "data" column.
        queryArchive(*dm_.DSetArchiv, session_,
                     {date1->date(), date2->date(), edNameOrg->text(), QString()},
                     QStringLiteral("data"));
    });
    dbgrZakaz->showSortColumn(col::zakaz::DATA);
}

void TfrmArchiv::sortBy(const QString& field) {
    zel::Dataset& archiv = *dm_.DSetArchiv;
    zel::ui::runOrShowError(this, [&] {
        // The current order's KOD is kept before the query and located again afterwards; an
        // inactive archive has no current order to keep.
        const QVariant kod = archiv.isActive() ? archiv.value(col::zakaz::KOD) : QVariant();
        // The query uses the filter as the edits hold it now, not the statement the list was last
        // loaded with.
        queryArchive(archiv, session_, {date1->date(), date2->date(), edNameOrg->text(), QString()},
                     field);
        if (kod.isValid()) {
            archiv.locate(col::zakaz::KOD, kod);
        }
    });
    dbgrZakaz->showSortColumn(field);
}

void TfrmArchiv::handBack() {
    zel::Dataset& archiv = *dm_.DSetArchiv;
    // Nothing is returned from an inactive or empty archive, and the question is not asked.
    if (!archiv.isActive() || archiv.isEmpty()) {
        return;
    }
    if (zel::ui::Dialogs::askYesNo(
            this, QStringLiteral("Вы уверены что хотите вернуть выделенные записи в список "
                                 "текущих?")) != zel::ui::Answer::Yes) {
        return;
    }
    // KODs of every selected grid row are collected before anything is moved.
    QVector<QVariant> kods;
    for (const int row : dbgrZakaz->selectedRows()) {
        kods.append(archiv.valueAt(row, col::zakaz::KOD));
    }
    // The current order's KOD goes with the list; whatever moveOrders returns is kept as
    // handedBack_.
    const QVariant current = archiv.value(col::zakaz::KOD);
    const bool moved = zel::ui::runOrShowError(
        this, [&] { handedBack_ = moveOrders(dm_, archiv, kods, current, kEstimates); });
    // runOrShowError's result tells whether the move raised no error; only then does the window
    // close with HandedBack, otherwise it stays open.
    if (moved) {
        outcome_ = Outcome::HandedBack;
        accept();
    }
}

// The order list is narrowed to the archived order while its result window shows; the
// window's close gives the list its statement back and the archive its selection.
void TfrmArchiv::view() {
    zel::Dataset& archiv = *dm_.DSetArchiv;
    // Without a showResult callback there is no result window to open, so nothing is done.
    if (!archiv.isActive() || archiv.isEmpty() || !showResult_) {
        return;
    }
    const QVariant kod = archiv.value(col::zakaz::KOD);
    zel::Dataset& zakaz = *dm_.DSetZakaz;
    // The order list's statement is saved before showArchivedOrder narrows the list, so giveBack
    // can restore it.
    const QString listSql = zakaz.selectSql();
    const bool ready = zel::ui::runOrShowError(this, [&] {
        showArchivedOrder(zakaz, kod);
        // Each detail dataset of the order that is not open yet is opened for the result window.
        for (zel::Dataset* dataset :
             {dm_.DSetZakDop, dm_.DSetZakPrint, dm_.DSetZakPos, dm_.DSetObsh}) {
            if (!dataset->isActive()) {
                dataset->open();
            }
        }
    });
    // giveBack captures the KOD and the saved statement by value because it runs later, when the
    // result window closes, after view has returned.
    const auto giveBack = [this, kod, listSql] {
        zel::ui::runOrShowError(this, [&] {
            zel::Dataset& list = *dm_.DSetZakaz;
            list.setSelectSql(listSql);
            list.open();
            dm_.DSetArchiv->open();
            dm_.DSetArchiv->locate(col::zakaz::KOD, kod);
        });
    };
    // If narrowing raised an error or found no order, the lists are given back at once and no
    // result window opens.
    if (!ready || zakaz.isEmpty()) {
        giveBack();
        return;
    }
    // The result window gets the opener kind, this window as its parent side and giveBack to run
    // on its close.
    showResult_({zelvan::ResultOpener::Archive, this, giveBack});
}

void TfrmArchiv::print() {
    zel::ui::runOrShowError(this, [this] {
        // The current KOD is read before the report is built and located afterwards, in case
        // building the list moves the archive's current row.
        const QVariant kod = dm_.DSetArchiv->value(col::zakaz::KOD);
        const zel::reports::ReportDocument document =
            zel::reports::buildArchiveList(*dm_.DSetArchiv, *dm_.DSetObsh);
        zel::reports::showPreview(document, this);
        if (kod.isValid()) {
            dm_.DSetArchiv->locate(col::zakaz::KOD, kod);
        }
    });
}

// The archived order becomes a new estimate with its whole calculation; the archive
// keeps it. Nothing happens on an empty list.
void TfrmArchiv::use() {
    zel::Dataset& archiv = *dm_.DSetArchiv;
    if (!archiv.isActive() || archiv.isEmpty()) {
        return;
    }
    const QVariant kod = archiv.value(col::zakaz::KOD);
    zel::Dataset& zakaz = *dm_.DSetZakaz;
    const bool copied = zel::ui::runOrShowError(this, [&] {
        // copyOrder runs only when openArchiveAt returned true.
        if (openArchiveAt(zakaz, kod)) {
            copyOrder(dm_, zakaz);
        }
    });
    // copied only tells that no error was raised; the window then closes with Used.
    if (copied) {
        outcome_ = Outcome::Used;
        accept();
        return;
    }
    // Nothing of the copy was kept; the archive shows its orders again.
    showAll();
    // The order that was current before the copy is selected again in the reloaded list.
    archiv.locate(col::zakaz::KOD, kod);
}

void TfrmArchiv::pickClient() {
    // Prepared for the archive so that a chosen client's name goes into edNameOrg; exec runs the
    // directory modally, centred on this window.
    clients_.prepare(TfrmClient::Opener::Archive);
    zel::ui::centreOn(clients_, *this);
    clients_.exec();
}

}  // namespace zelvan
