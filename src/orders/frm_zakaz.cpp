/*
 * Builds and runs the order card: a form over the current row of DSetZakaz, with an unbound order
 * date, pick buttons that open client and edition directories owned by the card, and lookups for
 * the format and the manager. prepare must run before each showing: it forces read-only Edit mode
 * for a technologist, appends or edits the row, and keeps the KOD current before and the KOD of
 * the order. accept stores the heading, carries changes into the calculation when editing, and
 * posts the row; reject and hideEvent cancel an unposted new row. reportedKod gives the KOD to
 * report once the card closes.
 */
#include "orders/frm_zakaz.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "core/schema/columns.h"
#include "orders/frm_client.h"
#include "orders/frm_izd.h"
#include "orders/order_card_rules.h"
#include "orders/order_number.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/form_builder.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {

using zel::ui::Answer;
using zel::ui::Dialogs;

namespace {

// The "..." that picks the field's value from a list; Tab goes from field to field, the
// button is for the mouse.
constexpr int kPickButtonWidth = 32;

}  // namespace

TfrmZakaz::TfrmZakaz(TDM& dm, Session& session, QWidget* parent)
    : QDialog(parent), dm_(dm), session_(session) {
    setObjectName(QStringLiteral("frmZakaz"));
    setWindowTitle(QStringLiteral("Информация о заказе"));
    // The frame shows a title without the system buttons, so the card is left through its own
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Both directories are children of the card, created once and reused by every pick.
    frmClient = new TfrmClient(dm, session, this);
    frmIzd = new TfrmIzd(dm, session, this);
    buildControls();
}

// The datasets the card depends on; reloadOrder hands them to the refresh cycle.
QVector<zel::Dataset*> TfrmZakaz::datasets(const TDM& dm) {
    return {dm.DSetZakaz, dm.DSetGotIzd, dm.DSetUsers, dm.DSetClients, dm.DSetProduct};
}

void TfrmZakaz::buildControls() {
    auto* fields = new QFormLayout;
    fields->setVerticalSpacing(4);
    zel::ui::FormBuilder form(*this, *fields, *dm_.DSetZakaz);

    // The date is not bound: "Принять" stores it with the order's time of day.
    DateZakaz = new QDateEdit(this);
    DateZakaz->setObjectName(QStringLiteral("DateZakaz"));
    zel::ui::showDates(*DateZakaz);
    form.row(QStringLiteral("Дата заказа:"), {DateZakaz});

    DBEdit1 = form.lineEdit(QStringLiteral("DBEdit1"), col::zakaz::NUM);
    btnNumZak =
        zel::ui::commandButton(this, QStringLiteral("btnNumZak"), QStringLiteral("Новый №"));
    btnNumZak->setToolTip(QStringLiteral("Присвоить заказу следующий номер"));
    form.row(QStringLiteral("Номер заказа:"), {DBEdit1, btnNumZak});

    DBEdit4 = form.lineEdit(QStringLiteral("DBEdit4"), col::zakaz::NAMEORG);
    btnClient = zel::ui::commandButton(this, QStringLiteral("btnClient"), QStringLiteral("..."));
    btnClient->setToolTip(QStringLiteral("Выбрать клиента из списка"));
    btnClient->setFixedWidth(kPickButtonWidth);
    btnClient->setFocusPolicy(Qt::ClickFocus);
    form.row(QStringLiteral("Организация:"), {DBEdit4, btnClient});
    DBEdit3 = form.lineEdit(QStringLiteral("DBEdit3"), col::zakaz::FIO,
                            QStringLiteral("Контактное лицо:"));
    DBEdit2 =
        form.lineEdit(QStringLiteral("DBEdit2"), col::zakaz::TEL, QStringLiteral("Телефоны:"));

    DBMemo2 = form.memo(QStringLiteral("DBMemo2"), col::zakaz::NAMEIZD, 3);
    btnIzd = zel::ui::commandButton(this, QStringLiteral("btnIzd"), QStringLiteral("..."));
    btnIzd->setToolTip(QStringLiteral("Выбрать издание из списка"));
    btnIzd->setFixedWidth(kPickButtonWidth);
    btnIzd->setFocusPolicy(Qt::ClickFocus);
    form.row(QStringLiteral("Название издания:"), {DBMemo2, btnIzd});

    DBEdit6 = form.lineEdit(QStringLiteral("DBEdit6"), col::zakaz::KURS,
                            QStringLiteral("Курс доп. валюты:"));
    DBEdit7 = form.lineEdit(QStringLiteral("DBEdit7"), col::zakaz::RENT,
                            QStringLiteral("Рентабельность:"));
    DBEdit8 = form.lineEdit(QStringLiteral("DBEdit8"), col::zakaz::TIRAZ, QStringLiteral("Тираж:"));

    // The combo lists DSetGotIzd by name; choosing one fills length and width through
    // chooseFormat.
    FormatIzd = form.lookupCombo(QStringLiteral("FormatIzd"), col::zakaz::FORMAT, *dm_.DSetGotIzd,
                                 col::gotizd::NAME);
    DBEdit9 = form.lineEdit(QStringLiteral("DBEdit9"), col::zakaz::LEN);
    DBEdit10 = form.lineEdit(QStringLiteral("DBEdit10"), col::zakaz::WID);
    form.row(QStringLiteral("Формат издания:"),
             {FormatIzd, DBEdit9, form.text(QStringLiteral("Х")), DBEdit10});

    DBEdit11 = form.lineEdit(QStringLiteral("DBEdit11"), col::zakaz::PSTRLEFT);
    DBEdit12 = form.lineEdit(QStringLiteral("DBEdit12"), col::zakaz::PSTRRIGHT);
    form.row(QStringLiteral("Красочность:"), {DBEdit11, form.text(QStringLiteral("+")), DBEdit12});
    DBEdit5 = form.lineEdit(QStringLiteral("DBEdit5"), col::zakaz::PSTRLEFT2);
    DBEdit13 = form.lineEdit(QStringLiteral("DBEdit13"), col::zakaz::PSTRRIGHT2);
    form.row(QStringLiteral("Внутренний блок:"),
             {DBEdit5, form.text(QStringLiteral("+")), DBEdit13});

    DBEdit14 =
        form.lineEdit(QStringLiteral("DBEdit14"), col::zakaz::NOTE, QStringLiteral("Примечание:"));
    ZakManager = form.lookupCombo(QStringLiteral("ZakManager"), col::zakaz::NAMEMANAGER,
                                  *dm_.DSetUsers, col::users::NAME_USER);
    // The row's label is kept so that showRoleHeight can hide it together with the combo.
    lbManager = form.row(QStringLiteral("Менеджер заказа:"), {ZakManager});
    lbManager->setObjectName(QStringLiteral("lbManager"));

    const zel::ui::AcceptCancel buttons = zel::ui::acceptCancelRow(this, QStringLiteral("btnOK"));
    btnOK = buttons.accept;
    btnCancel = buttons.cancel;
    // Cancel does not become the default button when it takes the focus, so Enter is not routed to
    // it.
    btnCancel->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons.row);
    setMinimumWidth(560);

    connect(btnNumZak, &QPushButton::clicked, this, &TfrmZakaz::assignNumber);
    connect(btnClient, &QPushButton::clicked, this, &TfrmZakaz::pickClient);
    connect(btnIzd, &QPushButton::clicked, this, &TfrmZakaz::pickEdition);
    // activated fires only on a user's choice, so loading a row into the combo does not overwrite
    // length, width or the manager's code.
    connect(FormatIzd, &QComboBox::activated, this, &TfrmZakaz::chooseFormat);
    connect(ZakManager, &QComboBox::activated, this, &TfrmZakaz::chooseManager);
    connect(btnOK, &QPushButton::clicked, this, &TfrmZakaz::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmZakaz::reject);
}

// Administrators see the manager row, the other roles a card without it, so that the
// manager of an order is chosen by an administrator only.
void TfrmZakaz::showRoleHeight() {
    const bool administrator = session_.user.role == kAdministrator;
    lbManager->setVisible(administrator);
    ZakManager->setVisible(administrator);
    // The layout is activated first so that sizeHint accounts for the hidden row; the height is
    // then fixed to it.
    layout()->activate();
    setFixedHeight(sizeHint().height());
}

// A technologist looks at an order but does not change it: the card shows it read-only,
// with "Закрыть" alone.
void TfrmZakaz::showReadOnly(bool readOnly) {
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->setReadOnly(readOnly);
    }
    // The memo is not a line edit, so it is made read-only on its own.
    DBMemo2->setReadOnly(readOnly);
    // Date, lookups and pick buttons cannot be read-only, so they are disabled instead.
    for (QWidget* control : std::initializer_list<QWidget*>{DateZakaz, FormatIzd, ZakManager,
                                                            btnNumZak, btnClient, btnIzd}) {
        control->setEnabled(!readOnly);
    }
    btnOK->setVisible(!readOnly);
    btnCancel->setText(readOnly ? QStringLiteral("Закрыть") : QStringLiteral("Отмена"));
}

void TfrmZakaz::prepare(Mode mode) {
    // A technologist always gets Edit mode, read-only, whatever mode was asked for.
    readOnly_ = session_.user.role == kTechnologist;
    mode_ = readOnly_ ? Mode::Edit : mode;
    // mode is overwritten so that the lambda below captures the forced mode.
    mode = mode_;
    newOrderStored_ = false;
    showRoleHeight();
    showReadOnly(readOnly_);
    Dataset& zakaz = *dm_.DSetZakaz;
    // The KOD current before any append; reportedKod returns it when a new order is never stored.
    kodBefore_ = zakaz.value(col::zakaz::KOD);
    const bool ready = zel::ui::runOrShowError(this, [this, &zakaz, mode] {
        if (mode == Mode::Add) {
            DateZakaz->setDate(QDate::currentDate());
            zakaz.append();
            // The list and the manager are known now: a new order a client or edition
            // pick stores before "Принять" is shown in its list and to its manager.
            zakaz.setValue(col::zakaz::KOD_ARCHIV, session_.listIndex);
            zakaz.setValue(col::zakaz::DATA, QDateTime(DateZakaz->date(), QTime::currentTime()));
            zakaz.setValue(col::zakaz::KODMANAGER, session_.user.kodUser);
            zakaz.setValue(col::zakaz::NAMEMANAGER, session_.user.name);
        } else {
            // Editing needs a current row; the error is shown and ready stays false.
            if (zakaz.currentRow() < 0) {
                throw zel::DatasetError(QStringLiteral("В списке нет заказа для изменения."));
            }
            // Kept for the warning reloadOrder shows when the order has gone.
            chosen_ = chosenOrder(dm_);
            if (!readOnly_) {
                // A read-only card leaves the row out of edit state, so nothing can be posted.
                zakaz.edit();
            }
            const QDate date = zakaz.value(col::zakaz::DATA).toDate();
            // An order with no date shows today.
            DateZakaz->setDate(date.isValid() ? date : QDate::currentDate());
        }
        orderKod_ = zakaz.value(col::zakaz::KOD);
    });
    // Without a prepared row the accept button stays disabled and reject does not mark a new order
    // stored.
    prepared_ = ready;
    btnOK->setEnabled(ready && !readOnly_);
    // The heading as shown now is what carryIntoCalculation receives on accept; reloadOrder
    // replaces it.
    shown_ = calculatedHeading(*dm_.DSetZakaz);
    DBEdit1->setFocus();
}

// Example: an added order cancelled before any pick or write stored it reports kodBefore_, the
// order current before; once stored, orderKod_.
QVariant TfrmZakaz::reportedKod() const {
    if (mode_ == Mode::Add && !newOrderStored_) {
        return kodBefore_;
    }
    return orderKod_;
}

void TfrmZakaz::assignNumber() {
    Dataset& zakaz = *dm_.DSetZakaz;
    // A number already present is replaced only after a Yes; an empty number is assigned without
    // asking.
    if (!zakaz.asString(col::zakaz::NUM).isEmpty() &&
        Dialogs::askYesNo(this, QStringLiteral("У заказа уже есть номер. Заменить на новый?")) !=
            Answer::Yes) {
        return;
    }
    zel::ui::runOrShowError(this, [this, &zakaz] {
        zakaz.setValue(col::zakaz::NUM, nextOrderNumber(*dm_.DSetNumZak));
    });
}

void TfrmZakaz::pickClient() {
    frmClient->prepare(TfrmClient::Opener::OrderCard);
    // open shows the directory window-modal and returns at once; its handOver writes the chosen
    // client into DSetZakaz.
    frmClient->open();
}

void TfrmZakaz::pickEdition() {
    frmIzd->prepare(TfrmIzd::Opener::OrderCard);
    frmIzd->open();
}

void TfrmZakaz::chooseFormat(int index) {
    const Dataset& formats = *dm_.DSetGotIzd;
    Dataset& zakaz = *dm_.DSetZakaz;
    zel::ui::runOrShowError(this, [&formats, &zakaz, index] {
        // index is the combo's row taken as a row of DSetGotIzd, so the combo must list formats in
        // the dataset's order.
        zakaz.setValue(col::zakaz::LEN, formats.valueAt(index, col::gotizd::LEN));
        zakaz.setValue(col::zakaz::WID, formats.valueAt(index, col::gotizd::WID));
    });
}

void TfrmZakaz::chooseManager(int index) {
    const Dataset& users = *dm_.DSetUsers;
    Dataset& zakaz = *dm_.DSetZakaz;
    zel::ui::runOrShowError(this, [&users, &zakaz, index] {
        // Same rule as for formats: the combo's row is taken as the row of DSetUsers, and only the
        // manager's code is written here.
        zakaz.setValue(col::zakaz::KODMANAGER, users.valueAt(index, col::users::KOD_USER));
    });
}

bool TfrmZakaz::storeHeading() {
    const auto store = [this] {
        const bool adding = mode_ == Mode::Add;
        const QVariant kod = storeOrderHeading(*dm_.DSetZakaz, session_, adding, DateZakaz->date());
        if (adding) {
            // Only a new order is marked stored and takes the KOD storeOrderHeading returns.
            newOrderStored_ = true;
            orderKod_ = kod;
        }
    };
    // A new order has nothing to reload, so an error is only shown.
    if (mode_ == Mode::Add) {
        return zel::ui::runOrShowError(this, store);
    }
    const zel::ui::WriteOutcome outcome =
        zel::ui::writeOrReload(this, *dm_.DSetZakaz, store, [this] { reloadOrder(); });
    if (outcome == zel::ui::WriteOutcome::Reloaded && dm_.DSetZakaz->isEditing()) {
        const QDate date = dm_.DSetZakaz->value(col::zakaz::DATA).toDate();
        DateZakaz->setDate(date.isValid() ? date : QDate::currentDate());
    }
    // Only a written heading lets accept go on.
    return outcome == zel::ui::WriteOutcome::Written;
}

void TfrmZakaz::reloadOrder() {
    Dataset& zakaz = *dm_.DSetZakaz;
    // The pending edit is dropped before the refresh cycle reopens the datasets and looks for
    // orderKod_.
    zakaz.cancel();
    dm_.refreshCycle(datasets(dm_), &zakaz, orderKod_);
    // If the order is gone or another row became current, the card warns with the chosen order's
    // description and closes without accepting.
    if (zakaz.currentRow() < 0 || zakaz.value(col::zakaz::KOD) != orderKod_) {
        Dialogs::warn(this, ordersGoneText({chosen_}));
        QDialog::reject();
        return;
    }
    zakaz.edit();
    // The reloaded heading replaces the one taken in prepare.
    shown_ = calculatedHeading(zakaz);
}

bool TfrmZakaz::carryIntoCalculation() {
    return zel::ui::runOrShowError(this,
                                   [this] { zelvan::carryIntoCalculation(dm_, shown_, this); });
}

void TfrmZakaz::accept() {
    // A read-only card only closes.
    if (readOnly_) {
        reject();
        return;
    }
    if (!storeHeading()) {
        return;
    }
    // Changes are carried into the calculation only when an existing order is edited.
    if (mode_ == Mode::Edit && !carryIntoCalculation()) {
        return;
    }
    // The row is posted last; any failed step leaves the card open.
    if (!zel::ui::postOrShowError(this, *dm_.DSetZakaz)) {
        return;
    }
    QDialog::accept();
}

// However the card goes away (hidden without "Принять" or "Отмена" too), a new order it
// has not taken is dropped before the main window's refresh cycle could commit it.
void TfrmZakaz::hideEvent(QHideEvent* event) {
    Dataset& zakaz = *dm_.DSetZakaz;
    if (mode_ == Mode::Add && zakaz.state() == zel::DatasetState::Insert) {
        zakaz.cancel();
    }
    QDialog::hideEvent(event);
}

void TfrmZakaz::reject() {
    Dataset& zakaz = *dm_.DSetZakaz;
    // A new order that has left insert state after a successful prepare was stored, for example by
    // a client pick posting it, so reportedKod reports its KOD.
    if (mode_ == Mode::Add && prepared_ && zakaz.state() != zel::DatasetState::Insert) {
        newOrderStored_ = true;
    }
    // Pending changes are cancelled in both modes before closing.
    zakaz.cancel();
    QDialog::reject();
}

}  // namespace zelvan
