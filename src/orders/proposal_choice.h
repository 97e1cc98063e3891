#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

namespace zelvan {

class TDM;
struct Session;

// The orders chosen for a commercial proposal: estimates taken from the main window's
// list (DSetZakaz) into DSetPredl and put back again. The chosen keys live while the
// proposal window is open; the list's own statement is kept and given back.
class ProposalChoice {
  public:
    ProposalChoice(TDM& dm, const Session& session) : dm_(dm), session_(session) {}

    // A new proposal: no order chosen, the list's statement kept.
    void start();
    bool hasChosen() const { return !keys_.isEmpty(); }
    const QVector<QVariant>& keys() const { return keys_; }

    // Takes the current estimate of the list into the proposal (the chosen orders are
    // shown cheapest first), and moves the list to the estimate after it (before it when
    // it was the last). Does nothing on an empty list. Throws fb::Error or DatasetError.
    void take();
    // Puts the current chosen order back into the list; with none left, the list is as
    // the main window had it. Does nothing with none chosen.
    void putBack();

    // Before printing: every chosen order gets the summary of its print parts' papers in
    // PAPER (overwritten, cut to the column), and, where PAINTPREDL is empty, the
    // colours of its inner block normalised and PAINTPREDL rebuilt. Written by key, all
    // or nothing; DSetPredl is reopened to show them. Throws fb::Error.
    void writeProposalTexts();

    // Closing: the chosen keys are forgotten, the refresh cycle commits what printing
    // wrote, and the list gets its statement back. Throws as take().
    void finish(const QVariant& kod);

  private:
    void showChosen();
    // The list without the chosen orders, on `kod`.
    void showRest(const QVariant& kod);

    TDM& dm_;
    const Session& session_;
    QVector<QVariant> keys_;
    QString listSql_;
};

// The paper summary of one order: each paper name followed by ", ", the last comma
// dropped (so a summary ends with a blank; empty without print parts).
QString paperSummary(const QStringList& papers);

}  // namespace zelvan
