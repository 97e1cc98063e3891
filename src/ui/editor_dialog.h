#pragma once

#include <QDialog>
#include <QVector>
#include <initializer_list>

#include "ui/window_kit.h"

namespace zel {
class DataModule;
class Dataset;
}  // namespace zel

namespace zel::ui {

class DbGrid;

// A dialog whose grids share its width on its first showing: once the layout has given
// them their size, each column takes its share; the widths the user sets afterwards stay
// for the rest of the run. A window that prepares its data when it shows calls
// GridDialog::showEvent where it would call QDialog's.
class GridDialog : public QDialog {
    Q_OBJECT
  protected:
    explicit GridDialog(QWidget* parent = nullptr);

    void fitColumnsOnFirstShow(std::initializer_list<DbGrid*> grids);
    void showEvent(QShowEvent* event) override;

  private:
    QVector<DbGrid*> toFit_;
    bool columnsFitted_ = false;
};

// A dialog that edits rows of datasets. "Отмена", Escape and the close box drop what was
// typed and not posted (a new row is discarded), then the window does what it does after
// a cancel, then it closes.
class EditorDialog : public GridDialog {
    Q_OBJECT
  public:
    void reject() override;

  protected:
    explicit EditorDialog(QWidget* parent = nullptr);

    // The datasets whose unposted changes a cancel drops.
    virtual QVector<Dataset*> edited() const = 0;
    // What a cancel does once the changes are dropped, before the window closes.
    virtual void cancelled() {}

    // Stores what was typed into the edited datasets, in order, before the window accepts.
    // When another seat changed or holds a row meanwhile, the user is told, the data of
    // `dm` is read afresh and the window stays open for the change to be made again.
    // True when everything was stored.
    bool postEdited(DataModule& dm);

    // The "Принять" / "Отмена" pair (the accept button named `acceptName`), wired to
    // accept() and reject().
    AcceptCancel acceptCancelButtons(const QString& acceptName, EnterKey enter = EnterKey::Accepts);
};

}  // namespace zel::ui
