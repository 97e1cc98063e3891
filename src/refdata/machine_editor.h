#pragma once

#include <QDialog>
#include <QVariant>
#include <QVector>

#include "refdata/machine_rules.h"

namespace zel {
class Dataset;
}

namespace zelvan {

class TDM;
struct Session;

// What the two machine editors share: they work on the current row of DSetMach; a
// machine added exists from the moment the editor starts and "Отмена" removes it again;
// both buttons close through a refresh of the data, which commits.
class MachineEditor : public QDialog {
    Q_OBJECT
  public:
    MachineEditor(TDM& dm, Session& session, QWidget* parent);

    // Add inserts a machine of the selected tab's kind and saves it at once, so that what
    // is typed next changes that saved row; Edit puts the current machine into editing.
    // False, after the error box, when the database refuses.
    bool start(EditorMode mode);
    EditorMode mode() const { return mode_; }

    // "Принять": saves the machine and the lists shown with it, commits, closes.
    void accept() override;
    // "Отмена": a machine added is removed with its rows, an edit is dropped; commits,
    // closes.
    void reject() override;

  protected:
    // The lists edited with the machine (a press's modes and bands).
    virtual QVector<zel::Dataset*> details() const { return {}; }
    virtual bool isPress() const { return false; }

    TDM& dm_;
    Session& session_;

  private:
    // Commits, reopens the machine list (and the details) on the machine `kod`, closes.
    void refreshAndClose(const QVariant& kod, int result);

    EditorMode mode_ = EditorMode::Edit;
    QVariant kod_;
};

}  // namespace zelvan
