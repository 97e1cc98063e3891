/*
 * Builds and drives the per-family result window over the data module's order datasets. The first
 * page lays out the pre-press works, the current print part's figures beside the order's stage
 * totals, the post-press works and the order summary; the second page holds the run-length panel.
 * Each figure is a read-only label bound to a column of the order row or the current print part,
 * and only the profit rate and the production term can be typed. open records the request,
 * disables the opener and shows the window. Closing goes through finish, which saves the typed
 * values, reloads the order and hands control back.
 */
#include "calcui/result_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calcui/family.h"
#include "calcui/print_part_tabs.h"
#include "calcui/result_rules.h"
#include "calcui/run_lengths_panel.h"
#include "calcui/run_quote_print.h"
#include "core/display_text.h"
#include "core/schema/columns.h"
#include "reports/estimate.h"
#include "reports/report_preview.h"
#include "ui/db_actions.h"
#include "ui/db_grid.h"
#include "ui/field_link.h"
#include "ui/window_kit.h"
#include "ui/window_placement.h"
#include "zelvan/dialog_cycle.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace calcui {
namespace {

using costing::ProductFamily;

// A read-only value of the current row: money with two decimals and grouped thousands,
// other numbers in their short form.
class ValueLink : public zel::ui::FieldLink {
  public:
    // Refresh runs here, once the derived object exists, so a virtual show reached through it uses
    // this class's formatting rather than the base one.
    ValueLink(QLabel* label, zel::Dataset& dataset, zel::ColumnName field)
        : FieldLink(label, dataset, field), money_(zel::reports::isMoneyColumn(field)) {
        refresh();
    }

  protected:
    // The money flag was fixed at construction from the column name, so a label never switches
    // format between rows.
    void show(const QVariant& value) override {
        static_cast<QLabel*>(widget())->setText(money_ ? zel::formatMoney(value)
                                                       : zel::formatNumber(value, 2));
    }

  private:
    bool money_;
};

// Builds a plain label for captions and headings; bold is used for section headings and table
// column headings.
QLabel* caption(const QString& text, bool bold = false) {
    auto* label = new QLabel(text);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// Builds a grid of work lines over `works` with number, name, quantity, time and cost columns, and
// keeps its height in step with the row count.
zel::ui::DbGrid* worksGrid(QWidget* parent, const char* name, zel::Dataset& works) {
    namespace dopostpech = col::dopostpech;
    zel::ui::DbGrid* grid = zel::ui::namedGrid(parent, QString::fromLatin1(name), &works);
    grid->setColumns({{dopostpech::NUM, QStringLiteral("№"), QStringLiteral("999")},
                      {dopostpech::NAME, QStringLiteral("Название"), {}, 4},
                      {dopostpech::KOLVO, QStringLiteral("Кол-во"), QStringLiteral("9999999")},
                      {dopostpech::ALLTIME, QStringLiteral("Время"), {}, 1},
                      {dopostpech::ALLCENA, QStringLiteral("Стоимость"), {}, 1}});
    // The grid is as tall as its rows, up to ten: an order's usual works are read without
    // scrolling, and a short list leaves the room to the figures.
    const auto fitRows = [grid] {
        constexpr int kRowsShown = 10;
        // At least one row's height is kept, so an empty list still leaves one row's height under
        // the header. For example, 14 rows give 10 and 0 rows give 1.
        const int rows = std::clamp(grid->model()->rowCount(), 1, kRowsShown);
        // Height is both frame edges plus the header plus the shown rows at default height, so up
        // to ten rows no vertical scrolling is needed.
        grid->setFixedHeight(2 * grid->frameWidth() +
                             grid->horizontalHeader()->sizeHint().height() +
                             rows * grid->verticalHeader()->defaultSectionSize());
    };
    QAbstractItemModel* model = grid->model();
    // Reset, insertion and removal all change the row count, so each one refits the height.
    QObject::connect(model, &QAbstractItemModel::modelReset, grid, fitRows);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, grid, fitRows);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, grid, fitRows);
    // Sizes the grid for the rows already present when it is built.
    fitRows();
    return grid;
}

// A caption and the column whose value is shown beside it.
struct Figure {
    const char* label;
    zel::ColumnName field;
};

// One row of the operations table: its label and up to three figures; a row without
// figures is a heading row whose texts stand in `headings`.
struct Operation {
    const char* label;
    std::vector<zel::ColumnName> fields;
};

}  // namespace

// Builds every widget once, bound to the data module's datasets for the window's whole life. open
// later only adjusts visibility, the tabs and the run-length panel.
TfrmResult::TfrmResult(zelvan::TDM& dm, ProductFamily family, const QString& caption,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), dm_(dm), family_(family) {
    setWindowTitle(caption);
    // The order's calculation on the first page, its run lengths side by side on the second.
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pgResult"));
    auto* calculation = new QWidget(pages);
    auto* layout = new QVBoxLayout(calculation);
    layout->setContentsMargins(6, 6, 6, 6);

    layout->addWidget(zel::ui::framed(this, QStringLiteral("Допечатные процессы"),
                                      worksGrid(this, "grDoPech", *dm_.DSetZakDop)));

    // The tab bar exists only for families with tabs; elsewhere tbTip stays null, and every later
    // use checks for that.
    if (hasTabs(family_)) {
        tbTip = new QTabBar(this);
        tbTip->setObjectName(QStringLiteral("tbTip"));
        tbTip->setExpanding(false);
        layout->addWidget(tbTip);
        connect(tbTip, &QTabBar::currentChanged, this, &TfrmResult::chooseTab);
    }
    auto* middle = new QHBoxLayout;
    // The print group takes the spare width, while the totals column keeps its natural size.
    middle->addWidget(buildPrintGroup(), 1);
    middle->addWidget(buildTotalsColumn());
    layout->addLayout(middle);

    layout->addWidget(zel::ui::framed(this, QStringLiteral("Послепечатные процессы"),
                                      worksGrid(this, "grPostPech", *dm_.DSetZakPos)));
    layout->addWidget(buildSummary());
    pages->addTab(calculation, QStringLiteral("Расчет"));
    runLengths_ = new RunLengthsPanel(dm_, family_, pages);
    pages->addTab(runLengths_, QStringLiteral("Тиражи"));
    // Accepting a run length rewrote the order, so the rate the new prices rest on is recorded
    // again and the current tab's part is selected anew.
    connect(runLengths_, &RunLengthsPanel::orderRecalculated, this, [this] {
        rentShown_ = dm_.DSetZakaz->value(col::zakaz::RENT);
        if (tbTip != nullptr) {
            chooseTab(tbTip->currentIndex());
        }
    });

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(pages);
    window->addWidget(buildButtonBar());
}

// Each figure label is right-aligned, at least as wide as "9 999 999,99", and named dbtx plus its
// column. It is linked to the order row when orderField is set, otherwise to the current print
// part.
QLabel* TfrmResult::value(zel::ColumnName field, bool orderField) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("dbtx") + field);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("9 999 999,99")));
    new ValueLink(label, orderField ? *dm_.DSetZakaz : *dm_.DSetZakPrint, field);
    return label;
}

QWidget* TfrmResult::buildPrintGroup() {
    namespace zp = col::zakprint;
    // Book and box change the press column and the operations table below; the other families use
    // the base lists.
    const bool book = family_ == ProductFamily::Book;
    auto* group = new QGroupBox(QStringLiteral("Печать"), this);
    auto* columns = new QHBoxLayout(group);

    // Each column is a caption-value grid. An optional heading spans both cells, and a stretch row
    // below keeps the figures at the top.
    const auto figureColumn = [this](const std::vector<Figure>& figures, QLabel* heading) {
        auto* grid = new QGridLayout;
        int row = 0;
        if (heading != nullptr) {
            grid->addWidget(heading, row++, 0, 1, 2);
        }
        for (const Figure& figure : figures) {
            grid->addWidget(caption(QString::fromUtf8(figure.label)), row, 0);
            grid->addWidget(value(figure.field), row++, 1);
        }
        grid->setRowStretch(row, 1);
        return grid;
    };
    columns->addLayout(figureColumn({{"Доля:", zp::DOLYA},
                                     {"Листов бумаги:", zp::BigListCalc},
                                     {"Печатн. листов:", zp::PechListCalc},
                                     {"Кг. бумаги:", zp::KOLBUMKG},
                                     {"Цена бумаги:", zp::CENABUM},
                                     {"Краскооттисков:", zp::KOLPAINTOTT},
                                     {"Кг. краски:", zp::PAINTKG},
                                     {"Цена краски:", zp::CENAPAINT},
                                     {"Кг. лака:", zp::LAKKG},
                                     {"Цена лака:", zp::CENALAK},
                                     {"Осн. материалы:", zp::COSTOSNMATER},
                                     {"Вспм. материалы:", zp::COSTVSPOMMATER},
                                     {"Итого материалы:", zp::COSTITOGOMATER}},
                                    nullptr));
    std::vector<Figure> press = {{"Листопрогонов:", zp::LISTPROGON},
                                 {"Время печати:", zp::KOLHOURPRINT},
                                 {"Оплата за печать:", zp::COSTTRUDPRINT},
                                 {"Оплата всп.раб.:", zp::COSTVSPOMRAB},
                                 {"Отчисл-я от з/п:", zp::COSTOTCHISL},
                                 {"Итого оплата труда:", zp::COSTTRUDITOG},
                                 {"Амортиз. отчисл.:", zp::COSTAMORT},
                                 {"Элетроэнергия:", zp::COSTENERGY},
                                 {"Химия:", zp::COSTCHIM},
                                 {"Накл. расходы:", zp::COSTNAKLRASX},
                                 {"Цена клише:", zp::CENAKLISH},
                                 {"Цена конгрева:", zp::CENAKONGR}};
    if (book) {
        // Only a book's block has pages.
        press.insert(press.begin(), Figure{"Кол. полос:", zp::KOLPOLOS});
    }
    columns->addLayout(figureColumn(press, caption(QStringLiteral("ПЕЧАТЬ:"), true)));

    // The empty entries take headings[0] and then headings[1], in order. The count of empty
    // entries must stay equal to the number of heading lists.
    std::vector<Operation> operations = {
        {"", {}},
        {"Фотовывод:", {zp::KOLPHOTOV, zp::TIMEALLPHOTOV, zp::CENAPHOTOV}},
        {"Пластины:", {zp::KOLPLAST, zp::TIMEALLPLAST, zp::CENAPLAST}},
        {"", {}},
        {"Лакир-е:", {zp::KOLHOURLAKIR, zp::COSTLAKIR, zp::COSTNAKLLAKIR}},
        {"Припресс:", {zp::KOLHOURPRIPR, zp::COSTPRIPR, zp::COSTNAKLPRIPR}},
        {"Фальц-ка:", {zp::KOLHOURFALTS, zp::COSTFALTS, zp::COSTNAKLFALTS}},
        {"Резка:", {zp::KOLHOURREZKA, zp::COSTREZKA, zp::COSTNAKLREZKA}},
        {"Высечка:", {zp::KOLHOURVYS, zp::COSTVYS, zp::COSTNAKLVYS}},
        {"Склейка:", {zp::KOLHOURSKLEIKA, zp::COSTSKLEIKA, zp::COSTNAKLSKLEIKA}},
        {"Сшивка:", {zp::KOLHOURSHIVKA, zp::COSTSHIVKA, zp::COSTNAKLSHIVKA}}};
    // A book adds sheet feeding, a box adds stamping with only time and price, and sheet and label
    // add neither. Embossing closes the list for every family.
    if (book) {
        operations.push_back(
            {"Листоп-ка:", {zp::KOLHOURLISTPOD, zp::COSTLISTPOD, zp::COSTNAKLLISTPOD}});
    } else if (family_ == ProductFamily::Box) {
        operations.push_back({"Штамп:", {zp::TIMESHTAMP, zp::CENASHTAMP}});
    }
    operations.push_back({"Тиснение:", {zp::KOLHOURTISN, zp::COSTTISN, zp::COSTNAKLTISN}});

    const QStringList headings[] = {
        {QStringLiteral("Кол-во"), QStringLiteral("Время"), QStringLiteral("Стоимость")},
        {QStringLiteral("Время"), QStringLiteral("Стоимость"), QStringLiteral("Накл.расх.")}};
    auto* table = new QGridLayout;
    // headingIndex advances only on heading rows, while row advances on every row of the table.
    int headingIndex = 0;
    int row = 0;
    for (const Operation& operation : operations) {
        if (operation.fields.empty()) {
            const QStringList& texts = headings[headingIndex++];
            for (int column = 0; column < texts.size(); ++column) {
                QLabel* heading = caption(texts.at(column), true);
                heading->setAlignment(Qt::AlignRight);
                table->addWidget(heading, row, column + 1);
            }
            ++row;
            continue;
        }
        table->addWidget(caption(QString::fromUtf8(operation.label)), row, 0);
        // Values fill columns 1 to 3 under the heading texts. A row with two fields, such as
        // Штамп, leaves the third value column empty.
        for (std::size_t column = 0; column < operation.fields.size(); ++column) {
            table->addWidget(value(operation.fields[column]), row, static_cast<int>(column) + 1);
        }
        ++row;
    }
    // The embossing runs, foil price and foil amount follow as single caption-value rows under the
    // table, in column 1 only.
    for (const Figure& figure :
         {Figure{"Прогонов:", zp::PROGONTISN}, Figure{"Цена фольги:", zp::CENAFOLG},
          Figure{"Кол. фольги:", zp::KOLRULFOLG}}) {
        table->addWidget(caption(QString::fromUtf8(figure.label)), row, 0);
        table->addWidget(value(figure.field), row++, 1);
    }
    // The stretch row after the last figure keeps the table packed at the top of the group.
    table->setRowStretch(row, 1);
    columns->addLayout(table);
    return group;
}

// Stacks pre-press, print and post-press boxes of total time and cost from the order row. The
// print box also carries the rate row and the COSTRENT row, whose widgets applyVisibility hides or
// shows on each open.
QWidget* TfrmResult::buildTotalsColumn() {
    namespace zk = col::zakaz;
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // The lambda returns its grid so the print box can take more rows below its two totals, at
    // rows 2 to 4.
    const auto stage = [this, layout](const QString& title, zel::ColumnName time,
                                      zel::ColumnName cost) {
        auto* group = new QGroupBox(title, this);
        auto* grid = new QGridLayout(group);
        grid->addWidget(caption(QStringLiteral("Общее время:")), 0, 0);
        grid->addWidget(value(time, true), 0, 1, 1, 2);
        grid->addWidget(caption(QStringLiteral("Общая стоимость:")), 1, 0);
        grid->addWidget(value(cost, true), 1, 1, 1, 2);
        layout->addWidget(group);
        return grid;
    };
    stage(QStringLiteral("Допечать"), zk::TIMEDOPECH, zk::COSTDOPECH);
    QGridLayout* print = stage(QStringLiteral("Печать"), zk::TIMEPRINT, zk::COSTPRINT);

    lbRentab = caption(QStringLiteral("Рентабельность:"));
    lbRentab->setObjectName(QStringLiteral("lbRentab"));
    dbedRentab = new QLineEdit(this);
    dbedRentab->setObjectName(QStringLiteral("dbedRentab"));
    dbedRentab->setMaximumWidth(
        dbedRentab->fontMetrics().horizontalAdvance(QStringLiteral("99999,99")) + 12);
    // The rate is typed straight into the order row. Typing alone recomputes nothing; Пересчитать
    // does, and so does closing when the rate differs from rentShown_.
    zel::ui::bindLineEdit(dbedRentab, *dm_.DSetZakaz, zk::RENT);
    btnRentab =
        zel::ui::commandButton(this, QStringLiteral("btnRentab"), QStringLiteral("Пересчитать"));
    btnRentab->setToolTip(QStringLiteral("Пересчитать прибыль и стоимость заказа"));
    // The RENTCENA value sits under the rate, across the edit and button columns.
    dbtxRentab = value(zk::RENTCENA, true);
    dbtxRentab->setObjectName(QStringLiteral("dbtxRentab"));
    print->addWidget(lbRentab, 2, 0);
    print->addWidget(dbedRentab, 2, 1);
    print->addWidget(btnRentab, 2, 2);
    print->addWidget(dbtxRentab, 3, 1, 1, 2);

    lbRent = caption(QStringLiteral("Аренда:"));
    lbRent->setObjectName(QStringLiteral("lbRent"));
    // The rent is shown beside the totals, never typed.
    dbedRent = value(zk::COSTRENT, true);
    dbedRent->setObjectName(QStringLiteral("dbedRent"));
    print->addWidget(lbRent, 4, 0);
    print->addWidget(dbedRent, 4, 1, 1, 2);

    stage(QStringLiteral("Послепечать"), zk::TIMEPOSTPECH, zk::COSTPOSTPECH);
    layout->addStretch();
    connect(btnRentab, &QPushButton::clicked, this, &TfrmResult::recalculate);
    return column;
}

// One row of seven caption-value pairs from the order row, where pair i takes columns 2i and 2i+1.
// For example, STOIM is the fourth pair, so its value lands in column 7.
QWidget* TfrmResult::buildSummary() {
    namespace zk = col::zakaz;
    auto* group = new QGroupBox(QStringLiteral("Итого"), this);
    auto* grid = new QGridLayout(group);
    const Figure figures[] = {{"Себестоимость:", zk::SEBES},       {"НДС:", zk::NDSCENA},
                              {"Рентабельность:", zk::RENTCENA},   {"Стоимость заказа:", zk::STOIM},
                              {"В доп. валюте:", zk::STOIMDOPVAL}, {"За экземпляр:", zk::EXEMP},
                              {"В доп. валюте:", zk::EXEMPDOPVAL}};
    int column = 0;
    for (const Figure& figure : figures) {
        grid->addWidget(caption(QString::fromUtf8(figure.label)), 0, column++);
        grid->addWidget(value(figure.field, true), 0, column++);
    }
    return group;
}

// Lays out the print buttons, the production term field and the close button. The term is bound to
// SROKIZG of the order row, so it is saved together with the order when the window closes.
QWidget* TfrmResult::buildButtonBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    btnBack = zel::ui::commandButton(bar, QStringLiteral("btnBack"), QStringLiteral("Назад"));
    btnKratko =
        zel::ui::commandButton(bar, QStringLiteral("btnKratko"), QStringLiteral("Для клиента"));
    btnKratkoTiraz = zel::ui::commandButton(bar, QStringLiteral("btnKratkoTiraz"),
                                            QStringLiteral("Для клиента по тиражам"));
    btnDetail =
        zel::ui::commandButton(bar, QStringLiteral("btnDetail"), QStringLiteral("Детально"));
    lbSrokIzg = caption(QStringLiteral("Срок изготовления:"));
    lbSrokIzg->setObjectName(QStringLiteral("lbSrokIzg"));
    dtSrokIzg = new QLineEdit(bar);
    dtSrokIzg->setObjectName(QStringLiteral("dtSrokIzg"));
    zel::ui::bindLineEdit(dtSrokIzg, *dm_.DSetZakaz, col::zakaz::SROKIZG);
    btnCancel = zel::ui::commandButton(bar, QStringLiteral("btnCancel"), QStringLiteral("Закрыть"));
    layout->addWidget(btnBack);
    layout->addWidget(btnKratko);
    layout->addWidget(btnKratkoTiraz);
    layout->addWidget(btnDetail);
    layout->addStretch();
    layout->addWidget(lbSrokIzg);
    layout->addWidget(dtSrokIzg);
    layout->addStretch();
    layout->addWidget(btnCancel);

    // Back is reported only when close was not refused, that is, when finish saved. After a failed
    // save the window stays and the calculation is not sent back.
    connect(btnBack, &QPushButton::clicked, this, [this] {
        if (close()) {
            emit backRequested();
        }
    });
    connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(btnDetail, &QPushButton::clicked, this, &TfrmResult::printDetailed);
    connect(btnKratko, &QPushButton::clicked, this, &TfrmResult::printForClient);
    connect(btnKratkoTiraz, &QPushButton::clicked, this, [this] { showRunQuote(dm_, this); });
    return bar;
}

// Empty once finish has reset request_, so callers can tell a closed window from a showing one.
std::optional<zelvan::ResultOpener> TfrmResult::opener() const {
    if (!request_) {
        return std::nullopt;
    }
    return request_->opener;
}

// The rate is recorded before anything can change it. saveTypedValues compares it with the stored
// rate when the window closes.
void TfrmResult::open(const zelvan::ResultRequest& request) {
    request_ = request;
    kod_ = zelvan::currentOrderKod(dm_);
    rentShown_ = dm_.DSetZakaz->value(col::zakaz::RENT);
    QWidget* owner = request.window;
    // The opener stays disabled while this window shows; finish enables it again.
    if (owner != nullptr) {
        owner->setEnabled(false);
    }
    applyVisibility();
    // Tabs are rebuilt before the run-length panel opens, so the print-part dataset starts on its
    // first part.
    if (tbTip != nullptr) {
        rebuildTabs();
    }
    runLengths_->open();
    const bool fromMainWindow = request.opener == zelvan::ResultOpener::MainWindow;
    btnBack->setVisible(fromMainWindow);
    // The archive and the queries are modal dialogs; the result window shown over them
    // must take input while they wait.
    setWindowModality(fromMainWindow ? Qt::NonModal : Qt::ApplicationModal);
    if (owner != nullptr) {
        zel::ui::centreOn(*this, *owner);
    }
    // showNormal also restores a window left minimised or maximised from an earlier showing.
    showNormal();
    raise();
    activateWindow();
}

// COSTRENT needs a nonzero settings value, the term needs a nonzero TIPSROKIZG, and the rate row
// needs TIPRENTAB equal to 1. With no current settings row, all of them stay hidden.
void TfrmResult::applyVisibility() {
    const ResultVisibility visible = resultVisibility(*dm_.DSetObsh);
    lbRent->setVisible(visible.rent);
    dbedRent->setVisible(visible.rent);
    lbSrokIzg->setVisible(visible.term);
    dtSrokIzg->setVisible(visible.term);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{lbRentab, dbedRentab, dbtxRentab, btnRentab}) {
        widget->setVisible(visible.profitRate);
    }
}

void TfrmResult::rebuildTabs() {
    // While blocked, removing and adding tabs does not call chooseTab. first() then puts the
    // dataset on the part that tab 0 stands for.
    const QSignalBlocker blocker(tbTip);
    while (tbTip->count() > 0) {
        tbTip->removeTab(0);
    }
    // A failure shows its error and leaves whatever tabs were added before it.
    zel::ui::runOrShowError(this, [this] {
        for (const QString& text : tabCaptions(dm_)) {
            tbTip->addTab(text);
        }
        dm_.DSetZakPrint->first();
    });
    tbTip->setCurrentIndex(0);
}

void TfrmResult::chooseTab(int index) {
    // A tab bar with no tabs reports -1, and that index selects no part.
    if (index >= 0) {
        zel::ui::runOrShowError(this, [this, index] { selectPrintPart(dm_, index); });
    }
}

// The rate is recorded only after the recalculation succeeds. On failure rentShown_ keeps the old
// rate, so closing recalculates again.
void TfrmResult::recalculate() {
    zel::ui::runOrShowError(this, [this] {
        recalculateProfit(dm_);
        rentShown_ = dm_.DSetZakaz->value(col::zakaz::RENT);
    });
}

void TfrmResult::printDetailed() {
    zel::ui::runOrShowError(this, [this] {
        // Pending print-part edits are settled before the report reads all five datasets.
        dm_.DSetZakPrint->checkBrowseMode();
        const bool multiPart = hasTabs(family_);
        zel::reports::showPreview(
            zel::reports::buildDetailedEstimate({*dm_.DSetZakaz, *dm_.DSetZakPrint, *dm_.DSetZakDop,
                                                 *dm_.DSetZakPos, *dm_.DSetObsh},
                                                multiPart),
            this);
        // Afterwards the current tab's part is selected again, so the window shows the same part
        // it showed before the report.
        if (tbTip != nullptr) {
            selectPrintPart(dm_, tbTip->currentIndex());
        }
    });
}

void TfrmResult::printForClient() {
    zel::ui::runOrShowError(this, [this] {
        zel::reports::showPreview(zel::reports::buildClientEstimate(*dm_.DSetZakaz, *dm_.DSetObsh),
                                  this);
    });
}

// A failed save stops here, so the close is ignored and nothing is handed back. A failed reload
// shows its error but still lets the window close.
bool TfrmResult::finish() {
    const bool saved = zel::ui::runOrShowError(this, [this] { saveTypedValues(dm_, rentShown_); });
    if (!saved) {
        return false;
    }
    zel::ui::runOrShowError(this, [this] { dm_.refresh(kod_); });
    // The request is copied and cleared before afterClose runs, so opener() already reads empty
    // during that callback.
    const zelvan::ResultRequest request = *request_;
    request_.reset();
    if (request.afterClose) {
        request.afterClose();
    }
    if (request.window != nullptr) {
        request.window->setEnabled(true);
    }
    // Back is visible again by default; open hides it again for any opener other than the main
    // window.
    btnBack->setVisible(true);
    return true;
}

// Grid columns are refitted on each showing, after open has put the newly opened order's data in
// place.
void TfrmResult::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    for (zel::ui::DbGrid* grid : findChildren<zel::ui::DbGrid*>()) {
        grid->fitColumns();
    }
}

void TfrmResult::keyPressEvent(QKeyEvent* event) {
    // Escape with any modifier goes on to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Without a request there is nothing to save and the window closes plainly. With a request, a
// failed save cancels the close.
void TfrmResult::closeEvent(QCloseEvent* event) {
    if (request_ && !finish()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// Each family's window differs only in its family, its title and its object name.
TfrmJorn::TfrmJorn(zelvan::TDM& dm, QWidget* parent)
    : TfrmResult(dm, ProductFamily::Book, QStringLiteral("КНИЖНО-ЖУРНАЛЬНАЯ ПРОДУКЦИЯ"), parent) {
    setObjectName(QStringLiteral("frmJorn"));
}

TfrmList::TfrmList(zelvan::TDM& dm, QWidget* parent)
    : TfrmResult(dm, ProductFamily::Sheet, QStringLiteral("ЛИСТОВАЯ ПРОДУКЦИЯ"), parent) {
    setObjectName(QStringLiteral("frmList"));
}

TfrmEtik::TfrmEtik(zelvan::TDM& dm, QWidget* parent)
    : TfrmResult(dm, ProductFamily::Label, QStringLiteral("ЭТИКЕТОЧНАЯ ПРОДУКЦИЯ"), parent) {
    setObjectName(QStringLiteral("frmEtik"));
}

TfrmKorob::TfrmKorob(zelvan::TDM& dm, QWidget* parent)
    : TfrmResult(dm, ProductFamily::Box, QStringLiteral("КОРОБОЧНАЯ ПРОДУКЦИЯ"), parent) {
    setObjectName(QStringLiteral("frmKorob"));
}

}  // namespace calcui
