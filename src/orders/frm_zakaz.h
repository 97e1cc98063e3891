#pragma once

#include <QDialog>
#include <QVariant>
#include <QVector>

#include "orders/order_card_rules.h"
#include "zelvan/chosen_order.h"
#include "zelvan/session.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zel {
class Dataset;
}

namespace zelvan {

class TDM;

class TfrmClient;
class TfrmIzd;

// "Информация о заказе": the heading of an order (date, number, client, edition, run,
// format, colours, currency rate, profitability, note, manager) on the current row of
// DSetZakaz. A new order is created in the list the main window shows; when format or
// colours of an order change, the card offers to carry them into the print parts of
// its calculation. The card only posts; the main window's refresh cycle commits.
class TfrmZakaz : public QDialog {
    Q_OBJECT
  public:
    enum class Mode { Add, Edit };

    TfrmZakaz(TDM& dm, Session& session, QWidget* parent = nullptr);

    // The datasets the card works on, reopened by the refresh cycle before it shows:
    // the order list first, then the formats, users, clients and editions it picks from.
    static QVector<zel::Dataset*> datasets(const TDM& dm);

    // Prepares the card for the current order of DSetZakaz (Edit) or a new order in
    // session.listIndex's list (Add); then show it. A technologist's card shows the
    // current order read-only, whatever the mode. The main window has opened
    // DSetZakaz, DSetGotIzd, DSetUsers, DSetClients and DSetProduct.
    void prepare(Mode mode);
    // The order to select once the card has closed: the new order after an add (also
    // when a client or edition pick had already stored it), the edited one otherwise,
    // and the order that was current before an add that stored nothing.
    QVariant reportedKod() const;

    // The directories the card picks from (created with the card and reused).
    TfrmClient& clientWindow() const { return *frmClient; }
    TfrmIzd& izdWindow() const { return *frmIzd; }

    // "Принять": stores the heading, carries format and colour changes into the print
    // parts on request, and closes; on a database error the card stays open as it was.
    void accept() override;
    // "Отмена" (and Escape, the close box, the program's ending): drops the changes not
    // yet stored and closes.
    void reject() override;

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    void buildControls();
    void showRoleHeight();
    void showReadOnly(bool readOnly);
    void assignNumber();
    void pickClient();
    void pickEdition();
    void chooseFormat(int index);
    void chooseManager(int index);
    // Steps of "Принять"; each returns false when it stopped on an error.
    // Stores the heading; a conflict with another seat reloads the order (reloadOrder).
    bool storeHeading();
    // After a conflict: the order read afresh and in edit state again; when another seat
    // deleted it, the user is told so and the card closes.
    void reloadOrder();
    bool carryIntoCalculation();

    TDM& dm_;
    Session& session_;
    Mode mode_ = Mode::Edit;
    CalculatedHeading shown_;
    QVariant kodBefore_;
    QVariant orderKod_;
    ChosenOrder chosen_;
    bool prepared_ = false;
    bool readOnly_ = false;
    bool newOrderStored_ = false;

    TfrmClient* frmClient;
    TfrmIzd* frmIzd;

    QDateEdit* DateZakaz;
    QLineEdit* DBEdit1;
    QPushButton* btnNumZak;
    QLineEdit* DBEdit4;
    QPushButton* btnClient;
    QLineEdit* DBEdit3;
    QLineEdit* DBEdit2;
    QPlainTextEdit* DBMemo2;
    QPushButton* btnIzd;
    QLineEdit* DBEdit6;
    QLineEdit* DBEdit7;
    QLineEdit* DBEdit8;
    QComboBox* FormatIzd;
    QLineEdit* DBEdit9;
    QLineEdit* DBEdit10;
    QLineEdit* DBEdit11;
    QLineEdit* DBEdit12;
    QLineEdit* DBEdit5;
    QLineEdit* DBEdit13;
    QLineEdit* DBEdit14;
    QLabel* lbManager;
    QComboBox* ZakManager;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

}  // namespace zelvan
