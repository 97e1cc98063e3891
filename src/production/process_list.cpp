/*
 * Builds and manages the process cards of an order's stages. The cards for a stage are generated
 * from the calculation: the print parts for stages 2 to 7, and the pre-press and post-press work
 * lists for stages 1 and 8. Each card is a list of field and value pairs that saveCard appends and
 * posts one by one. showStage points the shared card list at one stage, and copying and deleting
 * then work on whatever stage that list shows.
 */
#include "production/process_list.h"

#include <array>
#include <cmath>

#include "core/dataset.h"
#include "core/schema/columns.h"
#include "core/write_guard.h"
#include "production/fill_question.h"
#include "production/production_text.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/row_reread.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace col = zel::col;
namespace zp = zel::col::zakprint;
namespace card = zel::col::zakproc;

namespace production {

namespace {

const QString kAskFill =
    QStringLiteral("Таблица технологических процессов не пуста. Что вы хотите сделать?");

// The codes run on from 1, so PrePress is 1 and PostPress is 8, matching the order of
// stageCaptions.
enum Stage { PrePress = 1, Cutting, Printing, Lamination, Varnishing, Collating, Other, PostPress };

// One print part read by field.
class Part {
  public:
    Part(zel::Dataset& parts, int row) : parts_(parts), row_(row) {}
    // Reads the row by index without moving the dataset's cursor.
    QVariant operator[](zel::ColumnName field) const { return parts_.valueAt(row_, field); }
    // Only the value 1 counts as on; null reads as 0 and any other number as off.
    bool switchedOn(zel::ColumnName field) const { return (*this)[field].toInt() == 1; }
    QString name(const QString& prefix) const {
        return prefix + QStringLiteral(" ") + (*this)[zp::NAMETIP].toString();
    }
    QString productSize() const { return sizeText((*this)[zp::LENIZD], (*this)[zp::WIDIZD]); }

  private:
    zel::Dataset& parts_;
    int row_;
};

QVariant truncated(const QVariant& value) {
    // Cuts toward zero, so 12.7 gives 12 and -3.5 gives -3; a null value reads as 0 and gives 0,
    // not null.
    return static_cast<qint64>(std::trunc(value.toDouble()));
}

// The mark of a ticked box, or null for a cleared one.
QVariant mark(bool ticked, const QString& sign = kPrintMark) {
    return ticked ? QVariant(sign) : QVariant();
}

// The process colours of one side flagged by how many inks it prints: 1 to 4 flag that
// many of cyan, magenta, yellow and black and clear the rest; any other count leaves them.
void addColours(CardFields& fields, int inks, const std::array<zel::ColumnName, 4>& colourFields) {
    // With inks 0, or above 4, no colour field is added at all, so the card keeps whatever those
    // fields already hold.
    if (inks < 1 || inks > 4) {
        return;
    }
    for (std::size_t colour = 0; colour < colourFields.size(); ++colour) {
        // With inks 2, cyan and magenta get the print mark while yellow and black are set to null.
        fields.append({colourFields.at(colour), mark(static_cast<int>(colour) < inks)});
    }
}

CardFields printingCard(const Part& part) {
    const int face = part[zp::PAINTLEFT].toInt();
    const int back = part[zp::PAINTRIGHT].toInt();
    // A zero OBOROT on the part marks SVOI and clears CHUJOI; any other value does the opposite.
    const bool own = part[zp::OBOROT].toInt() == 0;
    CardFields fields{{card::NAME, part.name(QStringLiteral("Печать"))},
                      {card::NAMEMACHTIP, part[zp::NAMEPRINT]},
                      {card::FORMAT, sizeText(part[zp::LENPREDREZ], part[zp::WIDPREDREZ])},
                      {card::KOLTIRAZ, part[zp::KOLLISTPECH]},
                      {card::KOLTEXOTX, part[zp::ITOGOLISTPRILAD]}};
    // LICO and OBOROT are only added when that side prints; a side with no inks leaves the field
    // unset rather than cleared.
    if (face != 0) {
        fields.append({card::LICO, kPrintMark});
    }
    if (back != 0) {
        fields.append({card::OBOROT, kPrintMark});
    }
    fields.append({card::SVOI, mark(own)});
    fields.append({card::CHUJOI, mark(!own)});
    // A part printing 4 inks on the face and 1 on the back marks C1 to K1 and C2, and clears M2,
    // Y2 and K2.
    addColours(fields, face, {card::C1, card::M1, card::Y1, card::K1});
    addColours(fields, back, {card::C2, card::M2, card::Y2, card::K2});
    return fields;
}

CardFields cuttingCard(const Part& part) {
    // The pre-cut size fills both FORMAT and PECHFORMAT, and ISXFORMAT takes the sheet size; any
    // size with a zero side comes out as empty text.
    const QString format = sizeText(part[zp::LENPREDREZ], part[zp::WIDPREDREZ]);
    return {{card::NAME, part.name(QStringLiteral("Резка"))},
            {card::NAMEMACHTIP, part[zp::NAMEREZKA]},
            {card::FORMAT, format},
            {card::ISXFORMAT, sizeText(part[zp::LENLIST], part[zp::WIDLIST])},
            {card::PECHFORMAT, format},
            {card::KOLBIGLIST, truncated(part[zp::BigListCalc])},
            {card::DOLYA, part[zp::DOLYA]},
            {card::KOLPECHLIST, truncated(part[zp::PechListCalc])}};
}

// Lamination and varnishing: the card names one side or both.
CardFields sidesCard(const Part& part, const QString& title, zel::ColumnName machine,
                     zel::ColumnName sides, bool withWaste) {
    // A zero in the part's side field means one side: ONESTOR gets the side mark and TWOSTOR is
    // cleared.
    const bool oneSide = part[sides].toInt() == 0;
    CardFields fields{{card::NAME, part.name(title)},
                      {card::NAMEMACHTIP, part[machine]},
                      {card::FORMAT, part.productSize()},
                      {card::KOLTIRAZ, part[zp::KOLLISTPECH]}};
    if (withWaste) {
        fields.append({card::KOLTEXOTX, part[zp::ITOGOLISTPRILAD]});
    }
    fields.append({card::ONESTOR, mark(oneSide, kSideMark)});
    fields.append({card::TWOSTOR, mark(!oneSide, kSideMark)});
    return fields;
}

// The five finishing passes of the stage "Прочее", each over all print parts.
QVector<CardFields> otherCards(zel::Dataset& parts) {
    struct Pass {
        zel::ColumnName switchField;
        QString title;
        zel::ColumnName machine;
        bool embossing = false;  // pieces of the embossing size, several per press sheet
        bool withWaste = false;  // the make-ready sheets go on the card too
    };
    // The passes run in this order, and each pass goes over all parts, so every embossing card
    // comes before every die-cutting card, and so on.
    const QVector<Pass> passes{
        {zp::TIPTISN, QStringLiteral("Тиснение"), zp::NAMETISN, true, false},
        {zp::TIPVYS, QStringLiteral("Высечка"), zp::NAMEVYS},
        {zp::TIPFALTS, QStringLiteral("Фальцовка"), zp::NAMEFALTS, false, true},
        {zp::TIPSKLEIKA, QStringLiteral("Склейка"), zp::NAMESKLEIKA},
        {zp::TIPSHIVKA, QStringLiteral("Сшивка"), zp::NAMESHIVKA}};
    QVector<CardFields> cards;
    const int count = parts.recordCount();
    for (const Pass& pass : passes) {
        for (int row = 0; row < count; ++row) {
            const Part part(parts, row);
            if (!part.switchedOn(pass.switchField)) {
                continue;
            }
            CardFields fields{{card::NAME, part.name(pass.title)},
                              {card::NAMEMACHTIP, part[pass.machine]}};
            if (pass.embossing) {
                fields.append({card::FORMAT, sizeText(part[zp::LENTISN], part[zp::WIDTISN])});
                // The run is the press sheets times the pieces per sheet, truncated: 250 sheets
                // with 4 pieces gives 1000, and 250.5 with 2 gives 501.
                fields.append({card::KOLTIRAZ, truncated(part[zp::KOLLISTPECH].toDouble() *
                                                         part[zp::DOLYATISN].toDouble())});
            } else {
                fields.append({card::FORMAT, part.productSize()});
                fields.append({card::KOLTIRAZ, part[zp::KOLLISTPECH]});
            }
            if (pass.withWaste) {
                fields.append({card::KOLTEXOTX, part[zp::ITOGOLISTPRILAD]});
            }
            cards << fields;
        }
    }
    return cards;
}

QVector<CardFields> workCards(zel::Dataset& works, const QString& title) {
    QVector<CardFields> cards;
    const int count = works.recordCount();
    // Every row of the work list yields a card; a list with no rows yields none.
    for (int row = 0; row < count; ++row) {
        cards << CardFields{{card::NAME, title},
                            {card::NAMEMACHTIP, works.valueAt(row, col::dopostpech::NAME)},
                            {card::KOLTIRAZ, works.valueAt(row, col::dopostpech::KOLVO)}};
    }
    return cards;
}

void saveCard(zel::Dataset& cards, int stage, int number, const CardFields& fields) {
    // TIP and NUM are set before the generated fields, which never contain them.
    cards.append();
    cards.setValue(card::TIP, stage);
    cards.setValue(card::NUM, number);
    for (const auto& [field, value] : fields) {
        // Non-null text values are cut to the column's length by setFittedText, which stores an
        // empty text as null. Null values and non-text fields are stored as they are.
        if (cards.fieldType(field) == fb::FieldType::Text && value.isValid()) {
            setFittedText(cards, field, value.toString());
        } else {
            cards.setValue(field, value);
        }
    }
    // Each card is posted as soon as it is filled, so a failing post stops the generation at that
    // card.
    cards.post();
}

}  // namespace

QStringList stageCaptions() {
    return {QStringLiteral("Допечать"),    QStringLiteral("Резка"),
            QStringLiteral("Печать"),      QStringLiteral("Припресс"),
            QStringLiteral("Лакирование"), QStringLiteral("Листоподборка"),
            QStringLiteral("Прочее"),      QStringLiteral("Послепечать")};
}

QVector<CardFields> cardsFromCalculation(int stage, zel::Dataset& printParts,
                                         zel::Dataset& prePress, zel::Dataset& postPress) {
    // Stages 1, 7 and 8 have their own sources; only stages 2 to 6 go through the per-part loop
    // below.
    if (stage == PrePress) {
        return workCards(prePress, QStringLiteral("Допечать"));
    }
    if (stage == PostPress) {
        return workCards(postPress, QStringLiteral("Послепечать"));
    }
    if (stage == Other) {
        return otherCards(printParts);
    }
    // A stage code outside 1 to 8 reaches the default branch for every part and yields no cards.
    QVector<CardFields> cards;
    const int count = printParts.recordCount();
    for (int row = 0; row < count; ++row) {
        const Part part(printParts, row);
        switch (stage) {
            case Cutting:
                if (part.switchedOn(zp::TIPREZKA)) {
                    cards << cuttingCard(part);
                }
                break;
            case Printing:
                // A part gets a printing card whenever it names a press; no switch field is
                // checked.
                if (!part[zp::NAMEPRINT].toString().isEmpty()) {
                    cards << printingCard(part);
                }
                break;
            case Lamination:
                if (part.switchedOn(zp::PRIPR)) {
                    cards << sidesCard(part, QStringLiteral("Припресс"), zp::NAMEPRIPR,
                                       zp::TIPPRIPR, true);
                }
                break;
            case Varnishing:
                if (part.switchedOn(zp::LAKIR)) {
                    cards << sidesCard(part, QStringLiteral("Лакирование"), zp::NAMELAKIR,
                                       zp::TIPLAKIR, false);
                }
                break;
            case Collating:
                if (part.switchedOn(zp::TIPLISTPOD)) {
                    cards << CardFields{{card::NAME, part.name(QStringLiteral("Листоподборка"))},
                                        {card::NAMEMACHTIP, part[zp::NAMELISTPOD]},
                                        {card::FORMAT, part.productSize()},
                                        {card::KOLTIRAZ, part[zp::KOLLISTPECH]},
                                        {card::KOLSTR, part[zp::VSTR]}};
                }
                break;
            default:
                break;
        }
    }
    return cards;
}

void showStage(zelvan::TDM& dm, int stage) {
    zel::Dataset& cards = *dm.DSetZakProcAll;
    // The list is closed before its select text changes and reopened once the stage parameter is
    // set. Only STAGE is set here; :kod is not set by this function.
    cards.close();
    cards.setSelectSql(
        QStringLiteral("select * from ZAKPROC where kod_zakaz=:kod and tip=:STAGE order by num"));
    cards.setParam(QStringLiteral("STAGE"), stage);
    cards.open();
}

void copyProcessesFromCalculation(zelvan::TDM& dm, int stage, QWidget* parent) {
    zel::Dataset& cards = *dm.DSetZakProcAll;
    zel::ui::runOrShowError(parent, [&] {
        // Anything pending on the card list must be out of edit state before new cards are
        // appended.
        cards.checkBrowseMode();
        // The stage's cards are replaced whole or not at all: a card that cannot be saved
        // takes back the removal of the old cards and the cards saved before it.
        zel::writeWhole(dm, {&cards}, [&] {
            if (!readyToFill(cards, parent, kAskFill)) {
                return;
            }
            // New cards are numbered on from largestNumber's result, so with cards numbered up to
            // 5 left, the first new card gets 6.
            int number = largestNumber(cards, card::NUM);
            for (const CardFields& fields :
                 cardsFromCalculation(stage, *dm.DSetZakPrint, *dm.DSetZakDop, *dm.DSetZakPos)) {
                try {
                    saveCard(cards, stage, ++number, fields);
                } catch (...) {
                    // The half-filled card is cancelled before the error goes on, so the list is
                    // not left in insert state when writeWhole handles the failure.
                    cards.cancel();
                    throw;
                }
            }
        });
    });
}

void deleteCard(zelvan::TDM& dm, QWidget* parent) {
    zel::Dataset& cards = *dm.DSetZakProcAll;
    if (!cards.isActive()) {
        return;
    }
    // A new card that was never posted is cancelled rather than deleted, and the list then returns
    // to the current posted card.
    if (cards.state() == zel::DatasetState::Insert) {
        cards.cancel();
    }
    // The emptiness check comes after the cancel, so a stage whose only row was an unposted new
    // card asks nothing.
    if (cards.isEmpty()) {
        return;
    }
    if (zel::ui::askDelete(parent)) {
        // The delete goes through removeOrReread only after the user confirms.
        zel::ui::removeOrReread(parent, dm, cards);
    }
}

}  // namespace production
