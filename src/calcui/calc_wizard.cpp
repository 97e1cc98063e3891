/*
 * Runs the calculation wizard on one order. It shows the type step, then the pre-press works, then
 * the family's input window, then the post-press works, and finally an optional result callback.
 * Each step window emits `left` with a Way. The matching handler restores the snapshot on Cancel,
 * refreshes the datasets on `kod_`, enables the main window again, and then opens the neighbouring
 * step or ends. Each step's work-before-leaving callback stores line totals or calculates print
 * parts or order totals as it closes. `kod_` and `snapshot_` are set by start() or
 * backToPostPress() before any step is shown.
 */
#include "calcui/calc_wizard.h"

#include <QWidget>

#include "calcui/family.h"
#include "calcui/frm_input.h"
#include "calcui/frm_tip.h"
#include "calcui/frm_works.h"
#include "calcui/wizard_calculation.h"
#include "core/write_guard.h"
#include "ui/db_actions.h"
#include "ui/window_placement.h"
#include "zelvan/chosen_order.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/dm.h"

namespace calcui {

using Way = WizardStep::Way;

// The step windows are created without a parent and deleted in the destructor. inputs_ is indexed
// by the family's integer value, as showInput does.
CalcWizard::CalcWizard(zelvan::TDM& dm, QWidget& mainWindow, QObject* parent)
    : QObject(parent),
      dm_(dm),
      main_(mainWindow),
      tip_(new TfrmTip(dm)),
      doPech_(new TfrmDoPech(dm)),
      postPech_(new TfrmPostPech(dm)),
      inputs_{new TfrmIfJorn(dm), new TfrmIfList(dm), new TfrmIfEtik(dm), new TfrmIfKorob(dm)} {
    connect(tip_, &WizardStep::left, this, &CalcWizard::onTipLeft);
    connect(doPech_, &WizardStep::left, this, &CalcWizard::onDoPechLeft);
    connect(postPech_, &WizardStep::left, this, &CalcWizard::onPostPechLeft);

    // Only Next stores the pre-press line totals; Back and Cancel leave them as they were.
    doPech_->setWorkBeforeLeaving([this](Way way) {
        if (way == Way::Next) {
            storeLineTotals(*dm_.DSetZakDop);
        }
    });
    // Back stores the post-press line totals. Next calculates the order totals, and only when the
    // order's family is 0-3. Cancel does nothing here.
    postPech_->setWorkBeforeLeaving([this](Way way) {
        if (way == Way::Back) {
            storeLineTotals(*dm_.DSetZakPos);
        } else if (way == Way::Next) {
            if (const auto family = familyOfOrder(dm_)) {
                calculateOrderTotals(dm_, *family);
            }
        }
    });
    for (TfrmInput* input : inputs_) {
        connect(input, &WizardStep::left, this, &CalcWizard::onInputLeft);
        // Next calculates the print parts for this window's family. Back posts the print part
        // being edited. Cancel throws away that unposted edit.
        input->setWorkBeforeLeaving([this, input](Way way) {
            if (way == Way::Next) {
                calculatePrintParts(dm_, input->family());
            } else if (way == Way::Back) {
                // Going back for a work keeps what was typed into the print part.
                dm_.DSetZakPrint->checkBrowseMode();
            } else {
                dm_.DSetZakPrint->cancel();
            }
        });
    }
}

// Needed because the windows have no Qt parent to delete them.
CalcWizard::~CalcWizard() {
    delete tip_;
    delete doPech_;
    delete postPech_;
    for (TfrmInput* input : inputs_) {
        delete input;
    }
}

void CalcWizard::setPickers(const WizardPickers& pickers) {
    for (TfrmInput* input : inputs_) {
        input->setPickers(pickers);
    }
}

// The wizard opens on the order the user chose; when another seat deleted it meanwhile
// the user is told so and nothing opens.
void CalcWizard::start() {
    // Without a valid code nothing opens, the main window stays enabled and finished() is not
    // emitted.
    const zelvan::ChosenOrder chosen = zelvan::chosenOrder(dm_);
    kod_ = chosen.kod;
    if (!kod_.isValid()) {
        return;
    }
    // Either a failed refresh or an order that is no longer the chosen one stops here, before a
    // snapshot is taken.
    if (!zel::ui::runOrShowError(&main_, [this] { dm_.refresh(kod_); }) ||
        !zelvan::stillChosen(dm_, chosen, &main_)) {
        return;
    }
    // The order as it is before the wizard, taken only once it is known to be there.
    const bool ready = zel::ui::runOrShowError(
        &main_, [this] { snapshot_ = OrderSnapshot::take(dm_.transaction(), kod_); });
    if (ready) {
        showTip();
    }
}

void CalcWizard::restoreOrder() {
    zel::ui::runOrShowError(
        &main_, [this] { zel::writeWhole(dm_, [this] { snapshot_.restore(dm_.transaction()); }); });
}

// Disables the main window first, so it stays unusable for as long as a step is open.
void CalcWizard::show(WizardStep& step) {
    main_.setEnabled(false);
    zel::ui::centreOn(step, main_);
    step.showNormal();
    step.raise();
    step.activateWindow();
}

// The main window is enabled even when the refresh fails. The result only reports whether the
// refresh succeeded.
bool CalcWizard::refreshAfterStep() {
    const bool done = zel::ui::runOrShowError(&main_, [this] { dm_.refresh(kod_); });
    main_.setEnabled(true);
    return done;
}

void CalcWizard::showTip() {
    show(*tip_);
}

// Reloads just the pre-press datasets for kod_. A failure ends the wizard rather than showing the
// step with stale rows.
void CalcWizard::showDoPech() {
    const bool ready = zel::ui::runOrShowError(&main_, [this] {
        dm_.refresh(kod_, {dm_.DSetDoPech, dm_.DSetZakDop});
    });
    if (!ready) {
        end();
        return;
    }
    doPech_->resize(800, 500);
    show(*doPech_);
}

void CalcWizard::showInput() {
    // A TIPPROD outside 0-3 has no input window, so the wizard ends.
    const auto family = familyOfOrder(dm_);
    if (!family) {
        end();
        return;
    }
    TfrmInput& input = *inputs_.at(static_cast<std::size_t>(*family));
    const bool ready = zel::ui::runOrShowError(&main_, [this, &input] {
        dm_.refresh(kod_, {dm_.DSetGotIzd, dm_.DSetPredrez, dm_.DSetBig, dm_.DSetLak, dm_.DSetPripr,
                           dm_.DSetListPod, dm_.DSetFalts, dm_.DSetRezka, dm_.DSetVys, dm_.DSetTisn,
                           dm_.DSetSkl, dm_.DSetShv, dm_.DSetZakPrint});
        // Picker lists are loaded in full before setUp, inside the same error guard, so a failure
        // skips setUp.
        for (zel::Dataset* list :
             {dm_.DSetGotIzd, dm_.DSetBig, dm_.DSetLak, dm_.DSetPripr, dm_.DSetListPod,
              dm_.DSetFalts, dm_.DSetRezka, dm_.DSetVys, dm_.DSetTisn, dm_.DSetSkl, dm_.DSetShv}) {
            list->fetchAll();
        }
        input.setUp();
    });
    // On failure the full refresh on kod_ is run again and the main window enabled before
    // finished() is emitted.
    if (!ready) {
        refreshAfterStep();
        end();
        return;
    }
    show(input);
}

void CalcWizard::showPostPech() {
    const bool ready = zel::ui::runOrShowError(&main_, [this] {
        dm_.refresh(kod_, {dm_.DSetPosPech, dm_.DSetZakDop, dm_.DSetZakPos, dm_.DSetZakPrint});
    });
    if (!ready) {
        end();
        return;
    }
    postPech_->resize(800, 500);
    show(*postPech_);
}

// Emitted on every exit once a step has been shown, including a failed refresh.
void CalcWizard::end() {
    main_.setEnabled(true);
    emit finished();
}

// Restoring before refreshAfterStep lets the refresh reload the restored rows. Back and Cancel
// both end the wizard from this first step.
void CalcWizard::onTipLeft(Way way) {
    if (way == Way::Cancel) {
        restoreOrder();
    }
    refreshAfterStep();
    if (way == Way::Next) {
        showDoPech();
    } else {
        end();
    }
}

void CalcWizard::onDoPechLeft(Way way) {
    // Posts any pending pre-press edit before the snapshot is restored or the datasets are
    // reloaded.
    zel::ui::runOrShowError(&main_, [this] { dm_.DSetZakDop->checkBrowseMode(); });
    if (way == Way::Cancel) {
        restoreOrder();
    }
    refreshAfterStep();
    if (way == Way::Next) {
        showInput();
    } else if (way == Way::Back) {
        showTip();
    } else {
        end();
    }
}

void CalcWizard::onInputLeft(Way way) {
    if (way == Way::Cancel) {
        restoreOrder();
    }
    refreshAfterStep();
    if (way == Way::Next) {
        showPostPech();
    } else if (way == Way::Back) {
        showDoPech();
    } else {
        end();
    }
}

// Only Back opens another step. On Next, finished() is emitted first, and then, if a result
// callback is set and its three datasets reload, the result window opens.
void CalcWizard::onPostPechLeft(Way way) {
    zel::ui::runOrShowError(&main_, [this] { dm_.DSetZakPos->checkBrowseMode(); });
    if (way == Way::Cancel) {
        restoreOrder();
    }
    refreshAfterStep();
    if (way == Way::Back) {
        showInput();
        return;
    }
    end();
    if (way == Way::Next && showResult_) {
        const bool ready = zel::ui::runOrShowError(&main_, [this] {
            dm_.refresh(kod_, {dm_.DSetZakDop, dm_.DSetZakPrint, dm_.DSetZakPos});
        });
        if (ready) {
            showResult_();
        }
    }
}

// Takes the order from the order list's current row rather than the chosen order. A new snapshot
// here makes a later Cancel return to the rows the result window showed.
void CalcWizard::backToPostPress() {
    kod_ = zelvan::currentOrderKod(dm_);
    if (!kod_.isValid()) {
        return;
    }
    // "Отмена" from here on returns to the order as the result window showed it.
    if (zel::ui::runOrShowError(
            &main_, [this] { snapshot_ = OrderSnapshot::take(dm_.transaction(), kod_); })) {
        showPostPech();
    }
}

}  // namespace calcui
