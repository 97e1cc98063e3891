#pragma once

#include <QVariant>
#include "ui/editor_dialog.h"

#include "orders/proposal_choice.h"
#include "zelvan/session.h"

class QPushButton;

namespace zel::ui {
class DbGrid;
}

namespace zelvan {

class TDM;

// "Составление коммерческих предложений": estimates are taken from the list of
// estimates (DSetZakaz) into the proposal (DSetPredl) and put back, and the proposal is
// printed, with the term of manufacture when the settings ask for it. Printing writes
// the paper summary and, where empty, the colour text into the chosen orders.
class TfrmPredl : public zel::ui::GridDialog {
    Q_OBJECT
  public:
    TfrmPredl(TDM& dm, Session& session, QWidget* parent = nullptr);

    // A new proposal over the estimates the main window has opened; then show it.
    // `kod` is the order the main window returns to when the window closes.
    void prepare(const QVariant& kod);

    void take();
    void putBack();
    void print();

    void done(int result) override;

  private:
    void updateButtons();

    TDM& dm_;
    ProposalChoice choice_;
    QVariant returnTo_;

    zel::ui::DbGrid* dbgrPredl;
    zel::ui::DbGrid* dbgrZakaz;
    QPushButton* btnDown;
    QPushButton* btnUp;
    QPushButton* btnPrint;
};

}  // namespace zelvan
