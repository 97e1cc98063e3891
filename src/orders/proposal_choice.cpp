/*
 * Keeps the set of estimates chosen for a commercial proposal and switches two datasets to show
 * it: DSetPredl lists the chosen orders and DSetZakaz the remaining estimates, both built from
 * keys_ by showChosen and showRest. start must come first, since it saves the list's original
 * statement in listSql_; putBack restores that statement when the last order leaves, and finish
 * restores it on closing. writeProposalTexts writes each chosen order's paper and colour texts by
 * key inside one all-or-nothing write. The proposal dataset is then reopened on the order it
 * showed.
 */
#include "orders/proposal_choice.h"

#include <QStringList>

#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "core/write_guard.h"
#include "orders/order_heading.h"
#include "orders/order_lists.h"
#include "orders/order_queries.h"
#include "ui/field_limits.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"
#include "zelvan/working_list.h"

namespace col = zel::col;

namespace zelvan {
namespace {

// ":K0, :K1, ..." with each key set on `dataset`.
QString keyParameters(zel::Dataset& dataset, const QVector<QVariant>& keys) {
    // The parameters are named K0, K1 and so on in key order, so three keys give :K0, :K1, :K2
    // bound to keys 0 to 2.
    QStringList names;
    for (int i = 0; i < keys.size(); ++i) {
        const QString name = QStringLiteral("K%1").arg(i);
        dataset.setParam(name, keys.at(i));
        names << QLatin1Char(':') + name;
    }
    return names.join(QStringLiteral(", "));
}

// Papers come ordered by TIP and then KOD, so an order's summary comes out the same on every run.
QStringList papersOf(fb::Transaction& transaction, const QVariant& kod) {
    fb::Statement select(transaction, QStringLiteral("select NAMELIST from ZAKPRINT where "
                                                     "KOD_ZAKAZ = :KOD order by TIP, KOD"));
    select.setParameter(QStringLiteral("KOD"), kod);
    select.open();
    QStringList papers;
    while (select.fetch()) {
        papers << select.value(0).toString();
    }
    return papers;
}

}  // namespace

QString paperSummary(const QStringList& papers) {
    QString summary;
    for (const QString& paper : papers) {
        summary += paper + QStringLiteral(", ");
    }
    // Only the last comma is dropped and the space after it stays: A and B give "A, B, ", the
    // comma at 4 goes and "A, B " is left; no papers give an empty text.
    const qsizetype comma = summary.lastIndexOf(QLatin1Char(','));
    if (comma >= 0) {
        summary.remove(comma, 1);
    }
    return summary;
}

void ProposalChoice::start() {
    keys_.clear();
    // Kept before take or putBack replace the list's statement, so that putBack and finish can
    // give it back.
    listSql_ = dm_.DSetZakaz->selectSql();
}

void ProposalChoice::showChosen() {
    zel::Dataset& predl = *dm_.DSetPredl;
    predl.close();
    const QString keys = keyParameters(predl, keys_);
    predl.setSelectSql(QStringLiteral("select * from ZAKAZ where kod_archiv=1 and kod in ( ") +
                       keys + QStringLiteral(" ) order by stoim"));
    predl.open();
}

void ProposalChoice::showRest(const QVariant& kod) {
    zel::Dataset& list = *dm_.DSetZakaz;
    list.close();
    const QString keys = keyParameters(list, keys_);
    const QString manager = managerCondition(list, session_);
    list.setSelectSql(QStringLiteral("select * from ZAKAZ where kod_archiv=1 and not kod in ( ") +
                      keys + QStringLiteral(" )") + manager + QStringLiteral(" order by data"));
    list.openAt(col::zakaz::KOD, kod);
}

void ProposalChoice::take() {
    zel::Dataset& list = *dm_.DSetZakaz;
    if (!list.isActive() || list.isEmpty()) {
        return;
    }
    keys_.append(list.value(col::zakaz::KOD));
    // The neighbour is the next row, or the previous one when the taken row was last. It is read
    // before the datasets are reopened, since the reopened list no longer holds the taken order.
    if (list.currentRow() + 1 < list.recordCount()) {
        list.next();
    } else {
        list.prior();
    }
    const QVariant neighbour = list.value(col::zakaz::KOD);
    showChosen();
    showRest(neighbour);
}

void ProposalChoice::putBack() {
    zel::Dataset& predl = *dm_.DSetPredl;
    if (keys_.isEmpty() || !predl.isActive() || predl.isEmpty()) {
        return;
    }
    const QVariant chosen = predl.value(col::zakaz::KOD);
    for (qsizetype i = 0; i < keys_.size(); ++i) {
        // containsKey compares by value across int and 64-bit keys; only the first matching key is
        // removed.
        if (containsKey({keys_.at(i)}, chosen)) {
            keys_.removeAt(i);
            break;
        }
    }
    zel::Dataset& list = *dm_.DSetZakaz;
    // Read before either dataset is reopened, so the list can return to the same order.
    const QVariant current = list.value(col::zakaz::KOD);
    if (keys_.isEmpty()) {
        predl.close();
        list.setSelectSql(listSql_);
        list.openAt(col::zakaz::KOD, current);
        return;
    }
    showChosen();
    showRest(current);
}

void ProposalChoice::writeProposalTexts() {
    zel::Dataset& predl = *dm_.DSetPredl;
    const QVariant current = predl.value(col::zakaz::KOD);
    const QVariant listed = dm_.DSetZakaz->value(col::zakaz::KOD);
    // The column lengths are read before writing, so each text is cut to fit its column.
    const int paperLimit = zel::ui::textLimit(predl, col::zakaz::PAPER);
    const int coloursLimit = zel::ui::textLimit(predl, col::zakaz::PAINTPREDL);
    fb::Transaction& transaction = dm_.transaction();
    zel::writeWhole(
        dm_,
        [&] {
            fb::Statement read(transaction,
                               QStringLiteral("select PAINT, PSTRLEFT2, PSTRRIGHT2, PAINTPREDL "
                                              "from ZAKAZ where KOD = :KOD"));
            fb::Statement paper(transaction,
                                QStringLiteral("update ZAKAZ set PAPER = :PAPER where KOD = :KOD"));
            fb::Statement colours(
                transaction,
                QStringLiteral("update ZAKAZ set PLEFT2 = :PLEFT2, PRIGHT2 = :PRIGHT2, PSTRLEFT2 = "
                               ":PSTRLEFT2, PSTRRIGHT2 = :PSTRRIGHT2, PAINT2 = :PAINT2, "
                               "PAINTPREDL = :PAINTPREDL where KOD = :KOD"));
            for (const QVariant& kod : keys_) {
                paper.setParameter(QStringLiteral("KOD"), kod);
                paper.setParameter(QStringLiteral("PAPER"),
                                   paperSummary(papersOf(transaction, kod)).left(paperLimit));
                paper.execute();
                read.setParameter(QStringLiteral("KOD"), kod);
                read.execute();
                // An order whose PAINTPREDL is already filled keeps its colours; only its paper is
                // rewritten.
                if (!read.value(3).toString().isEmpty()) {
                    continue;
                }
                const int front = colourCount(read.value(1));
                const int back = colourCount(read.value(2));
                // Inner texts 4 and x give 4 and 0 and PAINT2 4+0; with PAINT 4+4 the summary is
                // 4+4; 4+0, while inner 0 and 0 leave just 4+4.
                const QString paint2 = QStringLiteral("%1+%2").arg(front).arg(back);
                colours.setParameter(QStringLiteral("KOD"), kod);
                colours.setParameter(QStringLiteral("PLEFT2"), front);
                colours.setParameter(QStringLiteral("PRIGHT2"), back);
                colours.setParameter(QStringLiteral("PSTRLEFT2"), QString::number(front));
                colours.setParameter(QStringLiteral("PSTRRIGHT2"), QString::number(back));
                colours.setParameter(QStringLiteral("PAINT2"), paint2);
                colours.setParameter(
                    QStringLiteral("PAINTPREDL"),
                    colourSummary(read.value(0).toString(), paint2).left(coloursLimit));
                colours.execute();
            }
        },
        [&] {
            showChosen();
            showRest(listed);
        });
    // Reopened on the order it showed, so that the rewritten texts appear.
    predl.close();
    predl.openAt(col::zakaz::KOD, current);
}

void ProposalChoice::finish(const QVariant& kod) {
    keys_.clear();
    dm_.DSetPredl->close();
    dm_.DSetZakaz->setSelectSql(listSql_);
    dm_.refreshCycle({dm_.DSetZakaz, dm_.DSetObsh}, dm_.DSetZakaz, kod);
}

}  // namespace zelvan
