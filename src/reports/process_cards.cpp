/*
 * Builds the printable process cards of one order: a title block from the order record and the
 * settings row, then one small table per card, stage by stage. cardTable lays out a card through
 * CardBlock, which turns label-and-field pairs into six-cell rows read from one card record. It
 * adds the rows common to every card, then those of the card's stage. buildProcessCards walks the
 * eight stage lists in order, counts an inactive one as empty, keeps each card together and
 * captions only a stage's first card.
 */
#include "reports/process_cards.h"

#include <optional>

#include "core/dataset.h"
#include "core/display_text.h"
#include "core/schema/columns.h"
#include "reports/file_names.h"
#include "reports/order_block.h"

namespace card = zel::col::zakproc;

namespace zel::reports {

namespace {

// Section titles in stage order: the title of stage n sits at index n - 1, so this list must keep
// eight entries matching the eight stage lists.
const QStringList kSectionTitles{QStringLiteral("ДОПЕЧАТНЫЕ ПРОЦЕССЫ"),
                                 QStringLiteral("РЕЗКА"),
                                 QStringLiteral("ПЕЧАТЬ"),
                                 QStringLiteral("ПРИПРЕСС"),
                                 QStringLiteral("ЛАКИРОВАНИЕ"),
                                 QStringLiteral("ЛИСТОПОДБОРКА"),
                                 QStringLiteral("ПРОЧЕЕ"),
                                 QStringLiteral("ПОСЛЕПЕЧАТНЫЕ ПРОЦЕССЫ")};

// One card block: three pairs of label and value per line.
class CardBlock {
  public:
    // Six columns holding three label/value pairs; every row added must have six cells. The block
    // keeps a reference to the dataset, so it must not outlive `cards`.
    CardBlock(Dataset& cards, int row) : cards_(cards), row_(row) {
        table_.columns = {{{}, {}, Align::Left, 4}, {{}, {}, Align::Left, 5},
                          {{}, {}, Align::Left, 4}, {{}, {}, Align::Left, 5},
                          {{}, {}, Align::Left, 5}, {{}, {}, Align::Left, 4}};
    }

    // The text of a field as printed: numbers as read, dates as dd.MM.yyyy, flags as
    // their stored mark (nothing for an unticked box).
    QString text(ColumnName field) const { return displayText(cards_.valueAt(row_, field)); }

    // A line of label-and-field pairs; an empty pair leaves its place blank.
    void line(std::initializer_list<std::pair<QString, std::optional<ColumnName>>> pairs) {
        // Each pair adds two cells, its label and the field's text, and an empty pair {} adds two
        // blank cells. Three pairs fill the six columns: {{"Свой:", SVOI}, {"Чужой:", CHUJOI}, {}}
        // gives label, value, label, value, blank, blank.
        QStringList cells;
        for (const auto& [label, field] : pairs) {
            cells << label << (field ? text(*field) : QString());
        }
        table_.rows << cells;
    }

    // Adds a row as given, for lines whose cells are not plain field pairs; the caller must pass
    // exactly six texts.
    void cells(const QStringList& texts) { table_.rows << texts; }

    // With field texts 100, 0, 0 and 20 this gives "C: 100  M: 0  Y: 0  K: 20", meant for one
    // value cell.
    QString colours(ColumnName c, ColumnName m, ColumnName y, ColumnName k) const {
        return QStringLiteral("C: %1  M: %2  Y: %3  K: %4").arg(text(c), text(m), text(y), text(k));
    }

    Table& table() { return table_; }

  private:
    Dataset& cards_;
    int row_;
    Table table_;
};

Table cardTable(Dataset& cards, int row, int stage) {
    CardBlock block(cards, row);
    // The operation and its print part ("Печать Обложка"), so that the cover's and the
    // block's cards of a stage read apart.
    block.cells({QStringLiteral("Операция:"), block.text(card::NAME), QString(), QString(),
                 QString(), QString()});
    // These rows are common to every card. The stage's own rows follow, and the note row comes
    // last.
    block.line({{QStringLiteral("№ Операции:"), card::NUM},
                {QStringLiteral("Дата сдачи:"), card::DATA1},
                {QStringLiteral("Факт. дата сдачи:"), card::DATA2}});
    // The "Проверил:" cell is a fixed line to be signed on paper, not a field of the card.
    block.cells({QStringLiteral("Машина (тип):"), block.text(card::NAMEMACHTIP),
                 QStringLiteral("Операторы:"), block.text(card::OPERATORS),
                 QStringLiteral("Проверил:"), QStringLiteral("____________")});
    block.line({{QStringLiteral("Кол-во брак:"), card::BRAK},
                {QStringLiteral("Причина:"), card::BRAKPRICH},
                {}});
    // A stage without a case of its own, such as 1, 7 or 8, gets only format and quantity. Stages
    // 4 and 5 share one layout.
    switch (stage) {
        case 2:
            block.line({{QStringLiteral("Исходный Формат:"), card::ISXFORMAT},
                        {QStringLiteral("Количество:"), card::KOLBIGLIST},
                        {}});
            block.line({{QStringLiteral("Требуемый Формат:"), card::PECHFORMAT},
                        {QStringLiteral("Доля:"), card::DOLYA},
                        {QStringLiteral("Количество:"), card::KOLPECHLIST}});
            // Only stage 2 cards carry a picture, taken as raw bytes from the card record and
            // attached to that card's table.
            block.table().picture = cards.valueAt(row, card::PICT).toByteArray();
            break;
        case 3:
            block.line({{QStringLiteral("Формат:"), card::FORMAT},
                        {QStringLiteral("Количество:"), card::KOLTIRAZ},
                        {QStringLiteral("На приладку и тех.отх.:"), card::KOLTEXOTX}});
            // Stage 3 gives face and back a row each, with the four colour values joined in one
            // cell and the Pantone field last.
            block.cells({QStringLiteral("ЛИЦО:"), block.text(card::LICO), QStringLiteral("Цвета:"),
                         block.colours(card::C1, card::M1, card::Y1, card::K1),
                         QStringLiteral("Пантон:"), block.text(card::P1)});
            block.cells({QStringLiteral("ОБОРОТ:"), block.text(card::OBOROT),
                         QStringLiteral("Цвета:"),
                         block.colours(card::C2, card::M2, card::Y2, card::K2),
                         QStringLiteral("Пантон:"), block.text(card::P2)});
            block.line({{QStringLiteral("Свой:"), card::SVOI},
                        {QStringLiteral("Чужой:"), card::CHUJOI},
                        {}});
            break;
        case 4:
        case 5:
            block.line({{QStringLiteral("Формат:"), card::FORMAT},
                        {QStringLiteral("Количество:"), card::KOLTIRAZ},
                        {}});
            block.line({{QStringLiteral("Одна сторона:"), card::ONESTOR},
                        {QStringLiteral("Две стороны:"), card::TWOSTOR},
                        {}});
            break;
        case 6:
            block.line({{QStringLiteral("Формат:"), card::FORMAT},
                        {QStringLiteral("Количество:"), card::KOLTIRAZ},
                        {QStringLiteral("Количество страниц:"), card::KOLSTR}});
            break;
        default:
            block.line({{QStringLiteral("Формат:"), card::FORMAT},
                        {QStringLiteral("Количество:"), card::KOLTIRAZ},
                        {}});
            break;
    }
    // The note row closes every card, whatever its stage.
    block.line({{QStringLiteral("Примечание:"), card::NOTE}, {}, {}});
    return block.table();
}

}  // namespace

ReportDocument buildProcessCards(Dataset& order, Dataset& obsh,
                                 const std::array<Dataset*, 8>& stages) {
    ReportDocument document;
    document.name = QStringLiteral("RepZakProc");
    document.fileName = processCardsFileName(order.asString(col::zakaz::NUM));
    document.image = settingValue(obsh, col::obsh::EMBL).toByteArray();
    const QString organisation = settingValue(obsh, col::obsh::NAMEORG).toString().trimmed();
    document.titleLines << organisation
                        << QStringLiteral("ЗАКАЗ № ") + order.asString(col::zakaz::NUM).trimmed();
    document.page.organisation = organisation;
    // Order fields are trimmed before printing, so padding in stored values does not reach the
    // title block.
    const auto text = [&order](ColumnName field) { return order.asString(field).trimmed(); };
    document.infoLines << blankLine(QStringLiteral("Дата получения:"))
                       << blankLine(QStringLiteral("Срок сдачи:"))
                       << QStringLiteral("Менеджер: ") + text(col::zakaz::NAMEMANAGER)
                       << QStringLiteral("Заказчик: ") + text(col::zakaz::NAMEORG)
                       << QStringLiteral("Конт. лицо: ") + text(col::zakaz::FIO)
                       << QStringLiteral("Телефоны: ") + text(col::zakaz::TEL)
                       << QStringLiteral("Название издания: ") + text(col::zakaz::NAMEIZD)
                       << QStringLiteral("Красочность: ") + text(col::zakaz::PAINT)
                       << QStringLiteral("Формат издания: ") + orderFormatText(order)
                       << QStringLiteral("Тираж: ") + formatCount(order.value(col::zakaz::TIRAZ))
                       << QStringLiteral("Бумага:");
    // Stages run from 1 to 8 and read stages[stage - 1]. Every pointer is dereferenced, so all
    // eight must be set.
    for (int stage = 1; stage <= 8; ++stage) {
        Dataset& cards = *stages.at(stage - 1);
        // An inactive stage list counts as having no cards, so its whole section, title included,
        // is left out.
        const int count = cards.isActive() ? cards.recordCount() : 0;
        for (int row = 0; row < count; ++row) {
            Table table = cardTable(cards, row, stage);
            // Every card is kept together, so a card that does not fit below what precedes it
            // moves whole to the next page.
            table.keepTogether = true;
            // Only a stage's first card carries the section title as its caption, so each title is
            // printed once, above that card.
            if (row == 0) {
                table.caption = kSectionTitles.at(stage - 1);
            }
            document.tables << table;
        }
    }
    return document;
}

}  // namespace zel::reports
