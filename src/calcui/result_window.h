#pragma once

#include <QVariant>
#include <QWidget>
#include <optional>

#include "core/schema/column_name.h"
#include "costing/family.h"
#include "zelvan/result_opener.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace zelvan {
class TDM;
}

namespace calcui {

class RunLengthsPanel;

// The result window of a product family: the order's pre-press and post-press lines, the
// figures of the current print part, the order totals, the production term and the
// profit rate; it prints the detailed estimate and the client estimate. It shows stored
// values only; "Пересчитать" is the one recalculation. Whoever asks for it (the end of
// the calculation, the main window, the archive, the queries) is recorded while it
// shows: that window is disabled meanwhile and gets control back when it closes.
class TfrmResult : public QWidget {
    Q_OBJECT
  public:
    costing::ProductFamily family() const { return family_; }

    // Readies the window for the current order and shows it centred on the opener.
    void open(const zelvan::ResultRequest& request);
    // Who opened the showing window; none while it is closed.
    std::optional<zelvan::ResultOpener> opener() const;

    // The handlers of the tabs and buttons.
    void chooseTab(int index);
    void recalculate();
    void printDetailed();
    void printForClient();

  signals:
    // "Назад" closed the window: the calculation returns to its post-press step.
    void backRequested();

  protected:
    TfrmResult(zelvan::TDM& dm, costing::ProductFamily family, const QString& caption,
               QWidget* parent);
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape that no control takes is "Закрыть".
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QWidget* buildPrintGroup();
    QWidget* buildTotalsColumn();
    QWidget* buildSummary();
    QWidget* buildButtonBar();
    QLabel* value(zel::ColumnName field, bool orderField = false);
    void applyVisibility();
    void rebuildTabs();
    // The close routine; false when saving failed and the window stays open.
    bool finish();

    zelvan::TDM& dm_;
    costing::ProductFamily family_;
    std::optional<zelvan::ResultRequest> request_;
    QVariant kod_;
    QVariant rentShown_;

    QTabBar* tbTip = nullptr;
    QLabel* lbRentab;
    QLineEdit* dbedRentab;
    QPushButton* btnRentab;
    QLabel* dbtxRentab;
    QLabel* lbRent;
    QLabel* dbedRent;
    QPushButton* btnBack;
    QPushButton* btnKratko;
    QPushButton* btnKratkoTiraz;
    QPushButton* btnDetail;
    QLabel* lbSrokIzg;
    QLineEdit* dtSrokIzg;
    QPushButton* btnCancel;
    RunLengthsPanel* runLengths_ = nullptr;
};

// "КНИЖНО-ЖУРНАЛЬНАЯ ПРОДУКЦИЯ".
class TfrmJorn : public TfrmResult {
    Q_OBJECT
  public:
    explicit TfrmJorn(zelvan::TDM& dm, QWidget* parent = nullptr);
};

// "ЛИСТОВАЯ ПРОДУКЦИЯ".
class TfrmList : public TfrmResult {
    Q_OBJECT
  public:
    explicit TfrmList(zelvan::TDM& dm, QWidget* parent = nullptr);
};

// "ЭТИКЕТОЧНАЯ ПРОДУКЦИЯ".
class TfrmEtik : public TfrmResult {
    Q_OBJECT
  public:
    explicit TfrmEtik(zelvan::TDM& dm, QWidget* parent = nullptr);
};

// "КОРОБОЧНАЯ ПРОДУКЦИЯ".
class TfrmKorob : public TfrmResult {
    Q_OBJECT
  public:
    explicit TfrmKorob(zelvan::TDM& dm, QWidget* parent = nullptr);
};

}  // namespace calcui
