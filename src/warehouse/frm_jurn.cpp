/*
 * The stock card window for the current material. The grid is bound to DSetMove, and the date and
 * organisation fields feed the card queries, which change that dataset's statement. A notice above
 * the grid states which filter and order are in force. Adding, editing, deleting and showing
 * details open the shared windows centred on the card's owner. Edits and deletions then run the
 * refresh cycle so that balances and rows are read again.
 */
#include "warehouse/frm_jurn.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "reports/report_preview.h"
#include "reports/warehouse_lists.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/dialogs.h"
#include "ui/form_builder.h"
#include "ui/window_kit.h"
#include "warehouse/card_query.h"
#include "warehouse/dm.h"
#include "warehouse/frm_edit.h"
#include "warehouse/frm_move.h"
#include "warehouse/frm_postav.h"
#include "warehouse/frm_zakaz.h"
#include "warehouse/movement_details.h"
#include "warehouse/movements.h"
#include "warehouse/refresh_cycle.h"
#include "warehouse/row_deletion.h"

namespace col = zel::col;

namespace warehouse {

TfrmJurn::TfrmJurn(TDM& dm, const JurnWindows& windows, QWidget* parent)
    : QDialog(parent), dm_(dm), windows_(windows) {
    setObjectName(QStringLiteral("frmJurn"));
    setWindowTitle(QStringLiteral("Карточка складского учета"));
    date1 = new QDateEdit(this);
    date1->setObjectName(QStringLiteral("date1"));
    zel::ui::showDates(*date1);
    date2 = new QDateEdit(this);
    date2->setObjectName(QStringLiteral("date2"));
    zel::ui::showDates(*date2);
    auto* byDate = new QGroupBox(QStringLiteral("По дате"), this);
    auto* dates = new QHBoxLayout(byDate);
    dates->addWidget(new QLabel(QStringLiteral("С:"), byDate));
    dates->addWidget(date1);
    dates->addWidget(new QLabel(QStringLiteral("По:"), byDate));
    dates->addWidget(date2);
    edNameOrg = new QLineEdit(this);
    edNameOrg->setObjectName(QStringLiteral("edNameOrg"));
    auto* byOrganisation = new QGroupBox(QStringLiteral("По организации"), this);
    auto* organisation = new QVBoxLayout(byOrganisation);
    organisation->addWidget(edNameOrg);
    organisation->addWidget(new QLabel(QStringLiteral("С учетом регистра"), byOrganisation));
    auto* filters = new QHBoxLayout;
    filters->addWidget(byDate);
    filters->addWidget(byOrganisation, 1);

    auto* buttons = new QHBoxLayout;
    // The lambda holds buttons by reference and is used only inside the constructor.
    const auto addCommand = [&](const char* name, const QString& text, auto slot) {
        QPushButton* pushButton = zel::ui::commandButton(this, QString::fromLatin1(name), text);
        buttons->addWidget(pushButton);
        connect(pushButton, &QPushButton::clicked, this, slot);
    };
    addCommand("btnZapros", QStringLiteral("Запрос"), [this] { query(); });
    addCommand("btnAll", QStringLiteral("Показать все"), [this] { showAll(); });
    addCommand("btnPrixod", QStringLiteral("Приход"), [this] { addMovement(true); });
    addCommand("btnRasxod", QStringLiteral("Расход"), [this] { addMovement(false); });
    addCommand("btnEdit", QStringLiteral("Изменить"), [this] { editMovement(); });
    addCommand("btnDelete", QStringLiteral("Удалить"), [this] { deleteMovement(); });
    addCommand("btnSved", QStringLiteral("Сведения"), [this] { showDetails(); });
    addCommand("btnPrint", QStringLiteral("Печать"), [this] { print(); });
    buttons->addStretch();

    DBGrid2 = zel::ui::namedGrid(this, QStringLiteral("DBGrid2"), dm.DSetMove);
    DBGrid2->setColumns({
        {col::move::DATA, QStringLiteral("Дата"), QStringLiteral("00.00.0000 00:00")},
        {col::move::POST_POKU, QStringLiteral("От кого получено или кому отпущено"), {}, 4},
        {col::move::PRIXOD, QStringLiteral("Приход")},
        {col::move::RASXOD, QStringLiteral("Расход")},
        {col::move::OSTATOK, QStringLiteral("Остаток"), {}, 1, true},
        {col::move::CENA, QStringLiteral("Стоимость")},
    });
    // A title click reruns the query with the dates and organisation as they stand in the fields,
    // ordered by that column.
    connect(DBGrid2, &zel::ui::DbGrid::titleClicked, this,
            [this](const QString& field) { query(field); });
    connect(DBGrid2, &zel::ui::DbGrid::rowDoubleClicked, this, &TfrmJurn::showDetails);

    lblFilter = new QLabel(this);
    lblFilter->setObjectName(QStringLiteral("lblFilter"));
    lblFilter->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    lblFilter->setWordWrap(true);
    lblFilter->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addLayout(buttons);
    layout->addWidget(lblFilter);
    layout->addWidget(DBGrid2, 1);
    resize(900, 600);
}

// Child windows are centred on the card's owner when it has one, and on the card itself otherwise.
QWidget& TfrmJurn::anchor() {
    return parentWidget() != nullptr ? *parentWidget() : *this;
}

void TfrmJurn::prepare() {
    // The organisation field is cleared while the statement in force stays, so the notice can name
    // a filter the field does not show.
    edNameOrg->clear();
    showDateRange();
    showNotice();
}

void TfrmJurn::showNotice() {
    const QString notice = cardNotice(*dm_.DSetMove);
    lblFilter->setText(notice);
    lblFilter->setVisible(!notice.isEmpty());
}

void TfrmJurn::showDateRange() {
    // An empty or closed list gives null dates, and both fields fall back to today.
    const auto [first, last] = movementDateRange(*dm_.DSetMove);
    date1->setDate(first.isValid() ? first : QDate::currentDate());
    date2->setDate(last.isValid() ? last : QDate::currentDate());
}

void TfrmJurn::query(const QString& orderBy) {
    const CardQuery card{date1->date(), date2->date(), edNameOrg->text(), orderBy};
    zel::ui::runOrShowError(this, [this, &card] { applyCardQuery(*dm_.DSetMove, card); });
    // The notice is read from the dataset, so after a failed query it describes the statement
    // still in force.
    showNotice();
}

void TfrmJurn::showAll() {
    zel::ui::runOrShowError(this, [this] { showAllMovements(*dm_.DSetMove); });
    edNameOrg->clear();
    showDateRange();
    showNotice();
}

void TfrmJurn::addMovement(bool receipt) {
    windows_.move.run(receipt ? MoveKind::Receipt : MoveKind::Issue, anchor());
}

void TfrmJurn::editMovement() {
    // When prepare finds no movement, nothing opens.
    if (!dm_.DSetMove->isActive() || dm_.DSetMove->isEmpty() || !windows_.edit.prepare()) {
        return;
    }
    zel::ui::runModal(windows_.edit, anchor());
    // The refresh runs whether the edit was saved or not, and returns to the same rows.
    refreshShowingErrors(dm_, this);
}

void TfrmJurn::deleteMovement() {
    zel::Dataset& move = *dm_.DSetMove;
    // The refresh reads balances as stored before the question is asked; the list may be empty
    // afterwards, so it is checked again.
    if (!move.isActive() || move.isEmpty() || !refreshShowingErrors(dm_, this) || move.isEmpty()) {
        return;
    }
    // The rows are taken after that refresh. The neighbour's key replaces the movement only when
    // the deletion succeeds, and otherwise the deleted-or-kept row is looked for again.
    CurrentRows show = dm_.currentRows();
    const QVariant next = neighbourKey(move);
    double remaining = 0;
    // The balance without this movement is worked out before the question, so the warning can
    // state it.
    if (!zel::ui::runOrShowError(this, [&] { remaining = balanceWithoutMovement(dm_); })) {
        return;
    }
    if (confirmDeletion(this, deletionWarning(remaining)) &&
        zel::ui::runOrShowError(this, [this] { warehouse::deleteMovement(dm_); })) {
        show.movement = next;
    }
    // The refresh also runs when the user declined or the deletion failed.
    refreshShowingErrors(dm_, this, show);
}

void TfrmJurn::showDetails() {
    Details details = Details::Nothing;
    // A failed lookup still puts the current orders back.
    if (!zel::ui::runOrShowError(this, [&] { details = findMovementDetails(dm_); })) {
        restoreCurrentOrders(dm_);
        return;
    }
    switch (details) {
        case Details::Supplier:
            if (windows_.postav.prepare(TfrmPostav::Mode::View)) {
                zel::ui::runModal(windows_.postav, anchor());
            }
            break;
        case Details::SupplierMissing:
            zel::ui::Dialogs::inform(this, missingSupplierText());
            break;
        // The order window changes which orders are current, so they are restored after it closes.
        case Details::Order:
            zel::ui::runModal(windows_.zakaz, anchor());
            restoreCurrentOrders(dm_);
            break;
        case Details::OrderMissing:
            zel::ui::Dialogs::inform(this, missingOrderText());
            break;
        case Details::Nothing:
            break;
    }
}

void TfrmJurn::print() {
    // The printout carries the same notice as the screen, so a filtered card says so on paper.
    zel::reports::showPreview(
        zel::reports::buildStockCard(*dm_.DSetMaterials, *dm_.DSetMove, cardNotice(*dm_.DSetMove)),
        this);
}

void TfrmJurn::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once the window has its final size.
    QTimer::singleShot(0, DBGrid2, [this] { DBGrid2->fitColumns(); });
}

}  // namespace warehouse
