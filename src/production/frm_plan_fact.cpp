/*
 * A dialog that shows one order's plan and fact in three tables, built from the same
 * ReportDocument the printout uses. Table 0 is the materials, 1 the money and 2 production. The
 * constructor builds a document from empty figures only to take its column titles and captions.
 * showFigures keeps the figures, rebuilds the document, fills the tables and marks over-issued
 * materials. print previews a document rebuilt from the kept figures, which are
 * default-constructed until showFigures is called.
 */
#include "production/frm_plan_fact.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "production/table_cells.h"
#include "reports/plan_fact_report.h"
#include "reports/report_preview.h"
#include "ui/window_kit.h"

namespace production {

namespace {

// The column titles of a printed table as one line each ("План: Кол-во").
QStringList titlesOf(const zel::reports::Table& table) {
    QStringList titles;
    for (const zel::reports::Column& column : table.columns) {
        titles << (column.group.isEmpty() ? column.title
                                          : column.group + QLatin1Char('\n') + column.title);
    }
    return titles;
}

// Old contents are cleared and the row count is reset first, so a shorter table leaves no stale
// rows behind.
void fillFrom(QTableWidget& widget, const zel::reports::Table& table) {
    widget.clearContents();
    widget.setRowCount(table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row) {
        setRow(widget, row, table.row(row));
    }
    widget.resizeColumnsToContents();
}

}  // namespace

TfrmPlanFact::TfrmPlanFact(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPlanFact"));
    setWindowTitle(QStringLiteral("План и факт"));
    // The empty document supplies only the titles and captions, so the dialog's headers and frames
    // match the printed ones.
    const zel::reports::ReportDocument empty =
        zel::reports::buildOrderPlanFact(planfact::OrderPlanFact{}, QString());

    lblOrder = new QLabel(this);
    lblOrder->setObjectName(QStringLiteral("lblOrder"));
    tblMaterials = textTable(this, QStringLiteral("tblMaterials"), titlesOf(empty.tables[0]));
    tblMoney = textTable(this, QStringLiteral("tblMoney"), titlesOf(empty.tables[1]));
    tblProduction = textTable(this, QStringLiteral("tblProduction"), titlesOf(empty.tables[2]));
    // The money totals label is not kept as a member; showFigures finds it again by its object
    // name, "lblMoney".
    auto* moneyTotals = new QLabel(this);
    moneyTotals->setObjectName(QStringLiteral("lblMoney"));
    moneyTotals->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* money = new QWidget(this);
    auto* moneyLayout = new QVBoxLayout(money);
    moneyLayout->setContentsMargins(0, 0, 0, 0);
    moneyLayout->addWidget(tblMoney);
    moneyLayout->addWidget(moneyTotals);
    auto* lower = new QSplitter(Qt::Horizontal, this);
    lower->addWidget(zel::ui::framed(this, empty.tables[1].caption, money));
    lower->addWidget(zel::ui::framed(this, empty.tables[2].caption, tblProduction));
    lower->setSizes({420, 680});
    auto* sections = new QSplitter(Qt::Vertical, this);
    sections->addWidget(zel::ui::framed(this, empty.tables[0].caption, tblMaterials));
    sections->addWidget(lower);

    btnPrint = zel::ui::namedButton(this, QStringLiteral("btnPrint"), QStringLiteral("Печать"));
    btnClose = zel::ui::namedButton(this, QStringLiteral("btnClose"), QStringLiteral("Закрыть"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblOrder);
    layout->addWidget(sections, 1);
    layout->addLayout(zel::ui::buttonRow({btnPrint, btnClose}));
    connect(btnPrint, &QPushButton::clicked, this, &TfrmPlanFact::print);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    resize(1100, 700);
}

void TfrmPlanFact::showFigures(const planfact::OrderPlanFact& figures,
                               const QString& organisation) {
    figures_ = figures;
    organisation_ = organisation;
    const zel::reports::ReportDocument document =
        zel::reports::buildOrderPlanFact(figures_, organisation_);
    // value(1) gives an empty string when the document has fewer than two title lines.
    lblOrder->setText(document.titleLines.value(1) + QStringLiteral("    ") +
                      document.infoLines.join(QStringLiteral("    ")));
    fillFrom(*tblMaterials, document.tables[0]);
    // Table row i is marked when material line i is over-issued, so the table's rows follow the
    // order of `figures_.materials`.
    for (int row = 0; row < figures_.materials.size(); ++row) {
        if (figures_.materials[row].overIssued()) {
            markRow(*tblMaterials, row);
        }
    }
    fillFrom(*tblMoney, document.tables[1]);
    findChild<QLabel*>(QStringLiteral("lblMoney"))
        ->setText(document.tables[1].totals.join(QLatin1Char('\n')));
    fillFrom(*tblProduction, document.tables[2]);
}

void TfrmPlanFact::print() {
    // The preview is built from the kept copies, so it shows the figures last passed to
    // showFigures.
    zel::reports::showPreview(zel::reports::buildOrderPlanFact(figures_, organisation_), this);
}

}  // namespace production
