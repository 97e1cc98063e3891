/*
 * Gathers the small helpers of the warehouse windows: named buttons and the accept/cancel row,
 * modal display centred on an anchor, the refresh cycle with its check that the chosen material
 * survived, deletion confirmation with neighbour lookup and supplier deletion, and whether the
 * current material type keeps use-by dates.
 */
#include "warehouse/window_kit.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/window_placement.h"

namespace warehouse {

QPushButton* namedButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    // The object name lets the button be found by name, as with findChild; the text is only what
    // it shows.
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QHBoxLayout* acceptCancelRow(QPushButton* accept, QPushButton* cancel) {
    auto* row = new QHBoxLayout;
    // The stretch pushes both buttons to the right edge; making accept the default lets Enter
    // press it in a dialog.
    row->addStretch();
    row->addWidget(accept);
    row->addWidget(cancel);
    accept->setDefault(true);
    return row;
}

int runModal(QDialog& dialog, const QWidget& anchor, const QSize& size) {
    // An invalid size, the default QSize(), keeps the dialog's own size; resizing comes before
    // centring so the centre is worked out for the final size.
    if (size.isValid()) {
        dialog.resize(size);
    }
    zel::ui::centreOn(dialog, anchor);
    return dialog.exec();
}

bool refreshShowingErrors(TDM& dm, QWidget* parent, const CurrentRows& rows) {
    return zel::ui::runOrShowError(parent, [&dm, &rows] { dm.refresh(rows); });
}

bool refreshOnChosenMaterial(TDM& dm, QWidget* parent) {
    const CurrentRows rows = dm.currentRows();
    const Dataset& materials = *dm.DSetMaterials;
    // The name is taken before the refresh, since afterwards the current row may hold another
    // material or none.
    const QString name =
        rows.material.isValid() ? materials.asString(zel::col::materials::NAME) : QString();
    if (!refreshShowingErrors(dm, parent, rows)) {
        return false;
    }
    if (!rows.material.isValid()) {
        return true;
    }
    if (materials.isActive() && materials.currentRow() >= 0 &&
        materials.value(zel::col::materials::KOD) == rows.material) {
        return true;
    }
    zel::ui::Dialogs::warn(parent, materialGoneText(name));
    return false;
}

QString materialGoneText(const QString& name) {
    return QStringLiteral("Материал «%1» удален другим пользователем.").arg(name.trimmed());
}

QVariant neighbourKey(Dataset& dataset) {
    const int row = dataset.currentRow();
    const int count = dataset.recordCount();
    // At the last row the previous one is taken; a lone row gives -1 and so an invalid key.
    const int neighbour = row + 1 < count ? row + 1 : row - 1;
    return neighbour >= 0 && neighbour != row ? dataset.valueAt(neighbour, Dataset::kKey)
                                              : QVariant();
}

bool confirmDeletion(QWidget* parent, const QString& warning) {
    using zel::ui::Answer;
    using zel::ui::Dialogs;
    return Dialogs::askDeletion(
               parent, QStringLiteral("Вы действительно хотите удалить запись?")) == Answer::Yes &&
           Dialogs::answer(parent, {zel::ui::DialogKind::Warning,
                                    warning,
                                    {Answer::Ok, Answer::Cancel},
                                    Answer::Cancel}) == Answer::Ok;
}

QVariant deleteSupplierAsked(TDM& dm, QWidget* parent) {
    Dataset& suppliers = *dm.DSetPostav;
    // Both keys are read before the dialogs and the removal, which moves the dataset's current
    // row.
    const QVariant kod = suppliers.value(zel::col::postav::KOD);
    const QVariant next = neighbourKey(suppliers);
    if (!confirmDeletion(parent, QStringLiteral("В журнале движения товара невозможно будет "
                                                "просмотреть информацию о поставщике!"))) {
        return kod;
    }
    suppliers.remove();
    return next;
}

bool typeHasUseByDate(const TDM& dm) {
    // An inactive dataset or no current row gives false; only a TIPDATAGODN of exactly 1 gives
    // true.
    const Dataset& types = *dm.DSetTipMater;
    return types.isActive() && types.currentRow() >= 0 &&
           types.asInt(zel::col::tipmaterials::TIPDATAGODN) == 1;
}

}  // namespace warehouse
