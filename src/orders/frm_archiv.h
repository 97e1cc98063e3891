#pragma once

#include <QVariant>
#include "ui/editor_dialog.h"

#include "zelvan/result_opener.h"
#include "zelvan/session.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace zel::ui {
class DbGrid;
}

namespace zelvan {

class TDM;
class TfrmClient;

// "Архив заказов": the archived orders the user may see (DSetArchiv), found by date and
// client, printed, handed back to the estimates, or used as the model of a new estimate.
// The main window opens it modally inside its refresh cycle (DSetArchiv, DSetObsh and
// DSetClients reopened) and, once it closes, reads what became of the archive.
class TfrmArchiv : public zel::ui::GridDialog {
    Q_OBJECT
  public:
    enum class Outcome { Nothing, HandedBack, Used };

    TfrmArchiv(TDM& dm, Session& session, TfrmClient& clients, QWidget* parent = nullptr);

    // Lists every archived order and selects the order the main window handed over
    // (session.orderToShow, then cleared); then show it.
    void prepare();
    Outcome outcome() const { return outcome_; }
    // The order that was current in the archive when orders were handed back.
    QVariant handedBack() const { return handedBack_; }

    void showAll();
    void query();
    void sortBy(const QString& field);
    void handBack();
    // "Просмотр": the result window of the current order, through `showResult`.
    void view();
    void setShowResult(ShowResult showResult) { showResult_ = std::move(showResult); }
    void print();
    void use();

  private:
    void pickClient();

    TDM& dm_;
    Session& session_;
    TfrmClient& clients_;
    ShowResult showResult_;
    Outcome outcome_ = Outcome::Nothing;
    QVariant handedBack_;

    zel::ui::DbGrid* dbgrZakaz;
    QDateEdit* date1;
    QDateEdit* date2;
    QLineEdit* edNameOrg;
    QPushButton* btnClient;
    QPushButton* btnZapros;
    QPushButton* btnVern;
    QPushButton* btnAll;
    QPushButton* btnSee;
    QPushButton* btnPrint;
    QPushButton* btnIsp;
};

}  // namespace zelvan
