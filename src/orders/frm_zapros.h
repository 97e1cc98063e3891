#pragma once

#include <QString>
#include <QVariant>
#include "ui/editor_dialog.h"

#include "zelvan/result_opener.h"
#include "zelvan/session.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace zel::ui {
class DbGrid;
class RadioGroup;
}  // namespace zel::ui

namespace zelvan {

class TDM;
class TfrmClient;

// "Запросы по текущим и архивным заказам": any of the three lists searched by date,
// organisation and manager, sorted and printed. The results are shown in the main
// window's DSetZakaz, which gets its statement back when the window closes.
class TfrmZapros : public zel::ui::GridDialog {
    Q_OBJECT
  public:
    TfrmZapros(TDM& dm, Session& session, TfrmClient& clients, QWidget* parent = nullptr);

    // Keeps the list's statement and its current order, sets both dates to today and
    // lists today's orders of the chosen list; then show it.
    void prepare();

    void query();
    void showAll();
    // "Просмотр": the result window of the current order, through `showResult`.
    void view();
    void setShowResult(ShowResult showResult) { showResult_ = std::move(showResult); }
    void print();

    void done(int result) override;

  private:
    QString sortColumn() const;
    void pickClient();

    TDM& dm_;
    Session& session_;
    TfrmClient& clients_;
    ShowResult showResult_;
    QString listSql_;
    QVariant listKod_;

    zel::ui::DbGrid* dbgrZakaz;
    zel::ui::RadioGroup* RadioGroup1;
    QDateEdit* date1;
    QDateEdit* date2;
    QLineEdit* edNameOrg;
    QPushButton* btnClient;
    QLineEdit* edNameMan;
    QComboBox* cmbxSort;
    QPushButton* btnZapros;
    QPushButton* btnAll;
    QPushButton* btnSee;
    QPushButton* btnPrint;
};

}  // namespace zelvan
