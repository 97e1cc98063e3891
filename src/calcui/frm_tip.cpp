/*
 * The first wizard step, where the user picks the order's product family from a four-item radio
 * group bound to ZAKAZ.TIPPROD in the order dataset. "Далее" runs next(). It first finds which
 * stored print parts the chosen family would drop and asks before going on. It then writes the
 * order row and moves forward only when that write succeeds. "Отмена" leaves the step at once,
 * without writing.
 */
#include "calcui/frm_tip.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "calcui/family.h"
#include "calcui/print_part_tabs.h"
#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/form_builder.h"
#include "ui/radio_group.h"
#include "ui/row_reread.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace calcui {

TfrmTip::TfrmTip(zelvan::TDM& dm, QWidget* parent) : WizardStep(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Тип продукции"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* rows = new QFormLayout;
    zel::ui::FormBuilder form(*this, *rows, *dm_.DSetZakaz);
    rgTipProd = form.radioGroup(
        QStringLiteral("rgTipProd"), zel::col::zakaz::TIPPROD, QStringLiteral("Тип продукции"),
        {QStringLiteral("Книжно-журнальная продукция"), QStringLiteral("Листовая продукция"),
         QStringLiteral("Этикеточная продукция"), QStringLiteral("Коробки")},
        1);
    rows->addRow(rgTipProd);

    btnOK = zel::ui::namedButton(this, QStringLiteral("btnOK"), QStringLiteral("Далее"));
    btnCancel = zel::ui::namedButton(this, QStringLiteral("btnCancel"), QStringLiteral("Отмена"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(zel::ui::buttonRow({btnOK, btnCancel}));
    connect(btnOK, &QPushButton::clicked, this, [this] { next(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { leave(Way::Cancel); });
}

void TfrmTip::next() {
    // A family without tabs keeps one print part: the others go only when the user agrees.
    if (const auto family = familyOfOrder(dm_)) {
        QStringList removed;
        // An error while reading the stored print parts is shown to the user, and the step stays
        // open without writing anything.
        if (!zel::ui::runOrShowError(this, [&] { removed = printPartsRemovedBy(dm_, *family); })) {
            return;
        }
        // The default answer is No, so pressing Enter keeps the print parts and stays on this
        // step. Nothing is deleted here; the question only warns about what setUpPrintParts will
        // remove later.
        if (!removed.isEmpty() &&
            zel::ui::Dialogs::askYesNoDefaultNo(this, familyChangeQuestion(removed)) !=
                zel::ui::Answer::Yes) {
            return;
        }
    }
    // A changed family is stored before the next step reads it.
    if (zel::ui::postOrReread(this, dm_, *dm_.DSetZakaz) == zel::ui::WriteOutcome::Written) {
        leave(Way::Next);
    }
}

}  // namespace calcui
