/*
 * Builds the paper calculator for the current print part and order. It covers product, press and
 * stock formats, the two shares (products per press sheet and press sheets per big sheet), and the
 * computed sheet, paper and make-ready figures. Bound widgets write straight into DSetZakPrint and
 * DSetZakaz. The preview, the automatic/manual switches and the whole-sheet count follow every
 * change to the part's row. showEvent takes a snapshot of the part and the run length so reject
 * can restore them, and lays out a part that has no press format yet. "Рассчет", the automatic
 * formats and the make-ready window recalculate the part. "Принять и закрыть" posts both datasets
 * and drops the snapshot.
 */
#include "calculators/frm_calc_paper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "calculators/frm_calc_prilad.h"
#include "calculators/paper_figures.h"
#include "calculators/print_part_rules.h"
#include "calculators/sheet_preview.h"
#include "core/dataset.h"
#include "core/schema/columns.h"
#include "costing/formats.h"
#include "records/record_bridge.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/field_link.h"
#include "ui/form_builder.h"
#include "ui/radio_group.h"
#include "ui/window_kit.h"
#include "ui/window_placement.h"
#include "zelvan/dm.h"

namespace costwin {

namespace col = zel::col;
using zel::Dataset;

namespace {

// Sizes and counts are few digits and the window shows many of them: each edit is as
// wide as the calculator lays it out, read only where the calculation writes the value.
QLineEdit* sized(QLineEdit* edit, int width, bool readOnly = false) {
    // Returns the same edit, so calls to the form builder can be wrapped inline.
    edit->setFixedWidth(width);
    edit->setReadOnly(readOnly);
    return edit;
}

QCheckBox* checkBox(const QString& text, const QString& name, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

// A row of a size pair: length "Х" width.
QWidget* sizePair(QLineEdit* length, QLineEdit* width, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    // Zero margins keep the pair aligned with the combo beside it in the same form row.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(length);
    layout->addWidget(new QLabel(QStringLiteral("Х"), row));
    layout->addWidget(width);
    layout->addStretch();
    return row;
}

}  // namespace

TfrmCalcPaper::TfrmCalcPaper(zelvan::TDM& dm, QWidget* parent)
    : QDialog(parent), dm_(dm), frmCalcPrilad(std::make_unique<TfrmCalcPrilad>(dm)) {
    setObjectName(QStringLiteral("frmCalcPaper"));
    setWindowTitle(QStringLiteral("Калькулятор по бумаге"));
    buildControls();
}

TfrmCalcPaper::~TfrmCalcPaper() = default;

void TfrmCalcPaper::buildControls() {
    btnAuto = zel::ui::commandButton(this, QStringLiteral("btnAuto"),
                                     QStringLiteral("Форматы автоматически"));
    btnCalc = zel::ui::commandButton(this, QStringLiteral("btnCalc"), QStringLiteral("Рассчет"));
    btnOk =
        zel::ui::commandButton(this, QStringLiteral("btnOk"), QStringLiteral("Принять и закрыть"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAuto);
    buttons->addStretch();
    buttons->addWidget(btnCalc);
    buttons->addWidget(btnOk);

    auto* top = new QHBoxLayout;
    // The formats column takes the spare width; the preview keeps its own size.
    top->addWidget(buildFormats(), 1);
    top->addWidget(buildPreview());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buildShares(), 1);
    bottom->addWidget(buildResults(), 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(btnAuto, &QPushButton::clicked, this, &TfrmCalcPaper::chooseFormats);
    connect(btnCalc, &QPushButton::clicked, this, &TfrmCalcPaper::calculate);
    connect(btnOk, &QPushButton::clicked, this, &TfrmCalcPaper::acceptAndClose);
    // btnPrilad is created inside buildResults, so this connect must come after the layouts above
    // have been built.
    connect(btnPrilad, &QPushButton::clicked, this, &TfrmCalcPaper::openMakeReady);
    // The preview and the switches follow every change of the print part's row.
    const auto follow = [this] {
        drawLayoutPreview();
        updateSwitches();
        showSheetsToTake();
    };
    // These connections last as long as the dialog, so the preview and switches also follow
    // changes made while the window is hidden.
    connect(dm_.DSetZakPrint, &Dataset::opened, this, follow);
    connect(dm_.DSetZakPrint, &Dataset::currentRowChanged, this, follow);
    connect(dm_.DSetZakPrint, &Dataset::rowChanged, this, follow);
}

QComboBox* TfrmCalcPaper::formatList(const QString& name, zel::ColumnName field, Dataset& list,
                                     zel::ColumnName lengthField, zel::ColumnName widthField) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
    // The combo is bound to the part's format name field through the list's NAME column.
    zel::ui::bindLookupCombo(combo, *dm_.DSetZakPrint, field, list, col::gotizd::NAME);
    // activated fires only on a user's pick, not when the binding changes the index. Moving to
    // another row therefore does not overwrite sizes typed by hand. The list dataset is captured
    // by reference, so it must outlive the combo.
    connect(combo, &QComboBox::activated, this, [this, &list, lengthField, widthField](int row) {
        zel::ui::runOrShowError(this, [&] {
            Dataset& printPart = *dm_.DSetZakPrint;
            // The combo index is used directly as the list's row, which is why showEvent fetches
            // every row of the three lists.
            printPart.setValue(lengthField, list.valueAt(row, col::gotizd::LEN));
            printPart.setValue(widthField, list.valueAt(row, col::gotizd::WID));
        });
    });
    return combo;
}

QWidget* TfrmCalcPaper::buildFormats() {
    Dataset& part = *dm_.DSetZakPrint;
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    zel::ui::FormBuilder partForm(*box, *form, part);
    // A second builder binds to the order dataset, for the run length edit below.
    zel::ui::FormBuilder orderForm(*box, *form, *dm_.DSetZakaz);

    dblkpGot = formatList(QStringLiteral("dblkpGot"), col::zakprint::FORMATIZD, *dm_.DSetGotIzd,
                          col::zakprint::LENIZD, col::zakprint::WIDIZD);
    edLen1 = sized(partForm.lineEdit(QStringLiteral("edLen1"), col::zakprint::LENIZD), 60);
    edWid1 = sized(partForm.lineEdit(QStringLiteral("edWid1"), col::zakprint::WIDIZD), 60);
    lbGot = new QLabel(QStringLiteral("Формат готового издания:"), box);
    lbGot->setObjectName(QStringLiteral("lbGot"));
    auto* got = new QHBoxLayout;
    got->addWidget(dblkpGot);
    got->addWidget(sizePair(edLen1, edWid1, box));
    form->addRow(lbGot, got);

    edVstr = sized(partForm.lineEdit(QStringLiteral("edVstr"), col::zakprint::VSTR), 60);
    lbVstr = new QLabel(QStringLiteral("Объем стр.:"), box);
    lbVstr->setObjectName(QStringLiteral("lbVstr"));
    dbchkStrList =
        checkBox(QStringLiteral("1 страница на 1 листе"), QStringLiteral("dbchkStrList"), box);
    // Uses the same argument order as bindSwitches, where the manual box is given 1, 0.
    zel::ui::bindCheckBox(dbchkStrList, part, col::zakprint::STRNALIST, 1, 0);
    rgrDbl =
        new zel::ui::RadioGroup(QStringLiteral("Двойная"),
                                {QStringLiteral("по ширине"), QStringLiteral("по длине")}, 2, box);
    rgrDbl->setObjectName(QStringLiteral("rgrDbl"));
    zel::ui::bindRadioGroup(rgrDbl, part, col::zakprint::DBLSIDE);
    auto* book = new QHBoxLayout;
    book->addWidget(edVstr);
    book->addWidget(dbchkStrList);
    book->addStretch();
    form->addRow(lbVstr, book);
    form->addRow(QString(), rgrDbl);

    dblkpPech = formatList(QStringLiteral("dblkpPech"), col::zakprint::FORMATPREDREZ,
                           *dm_.DSetPredrez, col::zakprint::LENPREDREZ, col::zakprint::WIDPREDREZ);
    edLen2 = sized(partForm.lineEdit(QStringLiteral("edLen2"), col::zakprint::LENPREDREZ), 60);
    edWid2 = sized(partForm.lineEdit(QStringLiteral("edWid2"), col::zakprint::WIDPREDREZ), 60);
    auto* pech = new QHBoxLayout;
    pech->addWidget(dblkpPech);
    pech->addWidget(sizePair(edLen2, edWid2, box));
    form->addRow(QStringLiteral("Формат идущий в печать:"), pech);

    dblkpBig = formatList(QStringLiteral("dblkpBig"), col::zakprint::FORMATLIST, *dm_.DSetBig,
                          col::zakprint::LENLIST, col::zakprint::WIDLIST);
    edLen3 = sized(partForm.lineEdit(QStringLiteral("edLen3"), col::zakprint::LENLIST), 60);
    edWid3 = sized(partForm.lineEdit(QStringLiteral("edWid3"), col::zakprint::WIDLIST), 60);
    auto* big = new QHBoxLayout;
    big->addWidget(dblkpBig);
    big->addWidget(sizePair(edLen3, edWid3, box));
    form->addRow(QStringLiteral("Формат со склада или от поставщика:"), big);

    edZazor1 = sized(partForm.lineEdit(QStringLiteral("edZazor1"), col::zakprint::ZAZOR), 60);
    edOtst1 = sized(partForm.lineEdit(QStringLiteral("edOtst1"), col::zakprint::OTSTIZD), 60);
    auto* gaps1 = new QHBoxLayout;
    gaps1->addWidget(edZazor1);
    gaps1->addWidget(new QLabel(QStringLiteral("Отступ от края листа:"), box));
    gaps1->addWidget(edOtst1);
    gaps1->addStretch();
    form->addRow(QStringLiteral("Зазор м/у изданиями:"), gaps1);

    edZazor2 = sized(partForm.lineEdit(QStringLiteral("edZazor2"), col::zakprint::ZAZORPECH), 60);
    edOtst2 = sized(partForm.lineEdit(QStringLiteral("edOtst2"), col::zakprint::OTSTPECH), 60);
    auto* gaps2 = new QHBoxLayout;
    gaps2->addWidget(edZazor2);
    gaps2->addWidget(new QLabel(QStringLiteral("Отступ от края листа:"), box));
    gaps2->addWidget(edOtst2);
    gaps2->addStretch();
    form->addRow(QStringLiteral("Зазор м/у листами:"), gaps2);

    // The run length lives in the order, not the part. reject restores it separately from the part
    // snapshot.
    DBEdit1 = sized(orderForm.lineEdit(QStringLiteral("DBEdit1"), col::zakaz::TIRAZ), 90);
    form->addRow(QStringLiteral("ТИРАЖ:"), DBEdit1);

    connect(dbchkStrList, &QCheckBox::toggled, this, [this](bool onePage) {
        // The double-side choice shows only for a book (TIPPROD 0) that is not one page per sheet.
        // layOutForFamily applies the same rule when the window opens.
        rgrDbl->setVisible(!onePage && dm_.DSetZakaz->asInt(col::zakaz::TIPPROD) == 0);
    });
    return box;
}

void TfrmCalcPaper::bindSwitches(QCheckBox* automatic, QCheckBox* manual, zel::ColumnName field) {
    // Both boxes show the one field, so ticking either turns the other the opposite way.
    zel::ui::bindCheckBox(automatic, *dm_.DSetZakPrint, field, 0, 1);
    zel::ui::bindCheckBox(manual, *dm_.DSetZakPrint, field, 1, 0);
}

QWidget* TfrmCalcPaper::buildShares() {
    Dataset& part = *dm_.DSetZakPrint;
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    const QStringList orientations{QStringLiteral("Автоматически"),
                                   QStringLiteral("Длина по длине"),
                                   QStringLiteral("Ширина по длине")};

    // Builds one share group and returns its widgets through the reference parameters. Both groups
    // get one layout with their own fields, and object names ending in 1 or 2.
    auto shareGroup = [&](const QString& title, QCheckBox*& automatic, QCheckBox*& manual,
                          zel::ui::RadioGroup*& orientation, QLineEdit*& count,
                          const QString& number, zel::ColumnName switchField,
                          zel::ColumnName orientationField, zel::ColumnName countField) {
        auto* group = new QGroupBox(title, box);
        automatic =
            checkBox(QStringLiteral("Автоматически"), QStringLiteral("AutoDolya") + number, group);
        manual =
            checkBox(QStringLiteral("Вручную >>"), QStringLiteral("VruchDolya") + number, group);
        orientation = new zel::ui::RadioGroup(QString(), orientations, 1, group);
        orientation->setObjectName(QStringLiteral("Raspol") + number);
        zel::ui::bindRadioGroup(orientation, part, orientationField);
        // The count edit is built with a builder on the group itself, so it is parented to the
        // group rather than to the formats form.
        count = sized(zel::ui::FormBuilder(*group, part)
                          .lineEdit(QStringLiteral("Dolya") + number, countField),
                      60);
        bindSwitches(automatic, manual, switchField);
        auto* grid = new QGridLayout(group);
        grid->addWidget(automatic, 0, 0);
        grid->addWidget(manual, 0, 1);
        grid->addWidget(orientation, 1, 0);
        grid->addWidget(count, 1, 1, Qt::AlignTop);
        layout->addWidget(group);
    };
    shareGroup(QStringLiteral("Доля (готового издания)"), AutoDolya1, VruchDolya1, Raspol1, Dolya1,
               QStringLiteral("1"), col::zakprint::TIPDOLYA, col::zakprint::RASPOL,
               col::zakprint::DOLYA);
    // The press-sheet share switches on PREDREZ and takes its orientation from TIPPREDREZ, where
    // the product share uses TIPDOLYA and RASPOL.
    shareGroup(QStringLiteral("Доля (печатного листа)"), AutoDolya2, VruchDolya2, Raspol2, Dolya2,
               QStringLiteral("2"), col::zakprint::PREDREZ, col::zakprint::TIPPREDREZ,
               col::zakprint::KOLPREDREZ);
    return box;
}

QWidget* TfrmCalcPaper::buildResults() {
    Dataset& part = *dm_.DSetZakPrint;
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    zel::ui::FormBuilder partForm(*box, *form, part);
    // The sheet totals are computed from the row, not stored: no column to build them from.
    const auto computed = [&part, box](const QString& name, zel::ColumnName field) {
        auto* edit = new QLineEdit(box);
        edit->setObjectName(name);
        zel::ui::bindLineEdit(edit, part, field);
        return edit;
    };
    // Figures written by the calculation are read-only. The shares, the sheets to print and the
    // make-ready sheets stay editable here.
    edKolPolos =
        sized(partForm.lineEdit(QStringLiteral("edKolPolos"), col::zakprint::KOLPOLOS), 90, true);
    lbKolPolos = new QLabel(QStringLiteral("Печат. листов на 1 экз.:"), box);
    lbKolPolos->setObjectName(QStringLiteral("lbKolPolos"));
    form->addRow(lbKolPolos, edKolPolos);
    edOtxPech =
        sized(partForm.lineEdit(QStringLiteral("edOtxPech"), col::zakprint::OTXIZD), 90, true);
    form->addRow(QStringLiteral("Отход от 1 печ. листа:"), edOtxPech);
    edOtxSklad =
        sized(partForm.lineEdit(QStringLiteral("edOtxSklad"), col::zakprint::OTXPECH), 90, true);
    form->addRow(QStringLiteral("Отход с 1 главного листа:"), edOtxSklad);
    // DBEdit2 and DBEdit3 are bound to the same fields as the share edits Dolya1 and Dolya2.
    DBEdit2 = sized(partForm.lineEdit(QStringLiteral("DBEdit2"), col::zakprint::DOLYA), 90);
    form->addRow(QStringLiteral("Доля готового издания:"), DBEdit2);
    DBEdit3 = sized(partForm.lineEdit(QStringLiteral("DBEdit3"), col::zakprint::KOLPREDREZ), 90);
    form->addRow(QStringLiteral("Доля печатного листа:"), DBEdit3);
    DBEdit4 = sized(partForm.lineEdit(QStringLiteral("DBEdit4"), col::zakprint::KOLLISTPECH), 90);
    form->addRow(QStringLiteral("Кол-во листов на печать:"), DBEdit4);
    DBEdit9 =
        sized(partForm.lineEdit(QStringLiteral("DBEdit9"), col::zakprint::ITOGOLISTPRILAD), 90);
    btnPrilad = zel::ui::commandButton(box, QStringLiteral("btnPrilad"), QStringLiteral("..."));
    btnPrilad->setToolTip(QStringLiteral("Расчет количества листов на приладку"));
    btnPrilad->setFixedWidth(30);
    auto* prilad = new QHBoxLayout;
    prilad->addWidget(DBEdit9);
    prilad->addWidget(btnPrilad);
    prilad->addStretch();
    form->addRow(QStringLiteral("Итого листов на приладку:"), prilad);
    // PechListCalc is bound directly with bindLineEdit, so it is not built through the form
    // builder.
    DBEdit8 = sized(computed(QStringLiteral("DBEdit8"), col::zakprint::PechListCalc), 90, true);
    form->addRow(QStringLiteral("Всего печатных листов:"), DBEdit8);
    // Whole sheets, as the warehouse hands them out; the fraction stays in the row.
    DBEdit5 = sized(new QLineEdit(box), 90, true);
    DBEdit5->setObjectName(QStringLiteral("DBEdit5"));
    form->addRow(QStringLiteral("Требуется больших листов:"), DBEdit5);
    DBEdit6 =
        sized(partForm.lineEdit(QStringLiteral("DBEdit6"), col::zakprint::KOLBUMKG), 90, true);
    form->addRow(QStringLiteral("Кол-во кг бумаги:"), DBEdit6);
    DBEdit7 = sized(partForm.lineEdit(QStringLiteral("DBEdit7"), col::zakprint::CENABUM), 90, true);
    form->addRow(QStringLiteral("Стоимость бумаги:"), DBEdit7);
    return box;
}

QWidget* TfrmCalcPaper::buildPreview() {
    pnlPreview = new SheetPreview(this);
    return pnlPreview;
}

void TfrmCalcPaper::showEvent(QShowEvent* event) {
    // Widgets are shown or hidden for the order's family before anything is read, so the window
    // never appears with the wrong rows showing.
    layOutForFamily();
    zel::ui::runOrShowError(this, [this] {
        // The snapshot is taken on every show and before the layout below. reject then restores
        // exactly what the user opened with, including the state of a new part before it was laid
        // out automatically.
        partBefore_ = zel::records::readPrintPart(*dm_.DSetZakPrint);
        runBefore_ = dm_.DSetZakaz->value(col::zakaz::TIRAZ);
        // The three format lists are opened and fully fetched, so every combo index matches a row
        // that valueAt in formatList can read.
        for (Dataset* list : {dm_.DSetGotIzd, dm_.DSetPredrez, dm_.DSetBig}) {
            list->open();
            list->fetchAll();
        }
        // A part not laid out yet has no press sheet: it opens laid out on the automatic
        // choice with the press's make-ready, what the user would ask for first. Nothing
        // is kept before "Принять и закрыть"; when no format fits, it opens as it is.
        const Dataset& part = *dm_.DSetZakPrint;
        // A length or width of zero or less counts as not laid out yet.
        if (part.asDouble(col::zakprint::LENPREDREZ) <= 0 ||
            part.asDouble(col::zakprint::WIDPREDREZ) <= 0) {
            layOutNewPart(dm_);
        }
    });
    // These run after the possible layout, so they show the new part. They sit outside the error
    // guard, so they still run when reading failed.
    drawLayoutPreview();
    updateSwitches();
    showSheetsToTake();
    QDialog::showEvent(event);
}

void TfrmCalcPaper::layOutForFamily() {
    // TIPPROD 0 is the book family here. The page count, the one-page box and the press sheets per
    // copy are shown only for it.
    const bool book = dm_.DSetZakaz->asInt(col::zakaz::TIPPROD) == 0;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{lbVstr, edVstr, dbchkStrList, lbKolPolos, edKolPolos}) {
        widget->setVisible(book);
    }
    // Uses the same rule as the one-page box's handler in buildFormats.
    rgrDbl->setVisible(book && !dbchkStrList->isChecked());
}

void TfrmCalcPaper::updateSwitches() {
    const Dataset& part = *dm_.DSetZakPrint;
    // With no current row, both counts are disabled and both orientation groups are enabled.
    const bool active = part.isActive() && part.currentRow() >= 0;
    const bool manual1 = active && part.asInt(col::zakprint::TIPDOLYA) == 1;
    const bool manual2 = active && part.asInt(col::zakprint::PREDREZ) == 1;
    Dolya1->setEnabled(manual1);
    Raspol1->setEnabled(!manual1);
    Dolya2->setEnabled(manual2);
    Raspol2->setEnabled(!manual2);
}

void TfrmCalcPaper::drawLayoutPreview() {
    const Dataset& printPart = *dm_.DSetZakPrint;
    // Either dataset without a current record gives an empty plan, which clears the preview.
    if (!printPart.isActive() || printPart.currentRow() < 0 || !dm_.DSetZakaz->isActive()) {
        pnlPreview->setPlan({});
        return;
    }
    // The plan is drawn from a fresh read of the row, so unposted edits show in the preview at
    // once.
    pnlPreview->setPlan(planSheets(zel::records::readPrintPart(printPart), familyOf(dm_)));
}

void TfrmCalcPaper::showSheetsToTake() {
    const Dataset& printPart = *dm_.DSetZakPrint;
    // Without a current row the count is cleared rather than left from the previous row.
    if (!printPart.isActive() || printPart.currentRow() < 0) {
        DBEdit5->clear();
        return;
    }
    // The computed big-sheet figure is turned into a whole count by wholeSheets and written with
    // no decimals.
    DBEdit5->setText(
        QString::number(wholeSheets(printPart.asDouble(col::zakprint::BigListCalc)), 'f', 0));
}

void TfrmCalcPaper::chooseFormats() {
    // chosen starts true, so an error thrown while choosing shows only that error and not one of
    // the messages below.
    bool chosen = true;
    bool paperKept = false;
    zel::ui::runOrShowError(this, [&] {
        // Read before chooseFormatsAutomatically changes the part, so the message reflects whether
        // paper was picked before the attempt.
        paperKept = costing::paperPicked(zel::records::readPrintPart(*dm_.DSetZakPrint));
        chosen = chooseFormatsAutomatically(dm_);
    });
    if (chosen) {
        return;
    }
    // The message names the cause: with paper picked, only press sheets fitting that paper were
    // tried.
    if (paperKept) {
        zel::ui::Dialogs::inform(
            this, QStringLiteral("Ни один печатный лист не подходит к листу выбранной бумаги, "
                                 "изделию и печатной машине, форматы оставлены без изменений."));
    } else {
        zel::ui::Dialogs::inform(
            this, QStringLiteral("Ни одна пара форматов не подходит к изделию и печатной машине, "
                                 "форматы оставлены без изменений."));
    }
}

// Runs for "Закрыть", Escape and the window's close button alike, since QDialog routes all of them
// here.
void TfrmCalcPaper::reject() {
    zel::ui::runOrShowError(this, [this] {
        if (partBefore_) {
            // The snapshot is missing after a successful accept; otherwise the part is written
            // back as it was when the window was shown.
            zel::records::writePrintPart(*dm_.DSetZakPrint, *partBefore_);
        }
        // The run length is written only when it differs from the saved value, so an unchanged
        // order is left alone.
        if (dm_.DSetZakaz->value(col::zakaz::TIRAZ) != runBefore_) {
            dm_.DSetZakaz->setValue(col::zakaz::TIRAZ, runBefore_);
        }
    });
    // The snapshot is dropped whether or not restoring succeeded, and the dialog closes in either
    // case.
    partBefore_.reset();
    QDialog::reject();
}

void TfrmCalcPaper::calculate() {
    // Recalculates the layout, sheets and paper from the fields as they stand, without posting
    // anything.
    zel::ui::runOrShowError(this, [this] { layOutPrintPart(dm_); });
}

void TfrmCalcPaper::acceptAndClose() {
    const bool stored = zel::ui::runOrShowError(this, [this] {
        // Each dataset posts its pending edits and is then put straight back into editing, so both
        // remain editable after closing.
        for (Dataset* dataset : {dm_.DSetZakPrint, dm_.DSetZakaz}) {
            if (dataset->isEditing()) {
                dataset->post();
            }
            dataset->edit();
        }
    });
    // The snapshot is dropped only when both datasets were stored. Otherwise the dialog stays
    // open, and a later close still restores the part.
    if (stored) {
        partBefore_.reset();
        accept();
    }
}

void TfrmCalcPaper::openMakeReady() {
    // These four lists are opened only while the make-ready window is up and are closed again
    // after it.
    const QVector<Dataset*> lists{dm_.DSetPriladka, dm_.DSetProc, dm_.DSetZakPrilad,
                                  dm_.DSetSumPrilad};
    // When any list fails to open, the error is shown and the make-ready window does not open.
    if (!zel::ui::runOrShowError(this, [&] {
            for (Dataset* list : lists) {
                list->open();
            }
        })) {
        return;
    }
    frmCalcPrilad->setWindowState(Qt::WindowNoState);
    frmCalcPrilad->resize(530, 470);
    zel::ui::centreOn(*frmCalcPrilad, *this);
    frmCalcPrilad->exec();
    // The lists are closed however the make-ready window was left.
    for (Dataset* list : lists) {
        list->close();
    }
    // The make-ready sheets changed: the paper for them is weighed and priced again.
    zel::ui::runOrShowError(this, [this] { layOutPrintPart(dm_); });
}

void calculatePaper(zelvan::TDM& dm, TfrmCalcPaper& window, QWidget* inputWindow) {
    // Needs an open print part with a current row. Otherwise the window does not open and nothing
    // is shown.
    if (!dm.DSetZakPrint->isActive() || dm.DSetZakPrint->currentRow() < 0) {
        return;
    }
    // Laid out here and again in showEvent, so the size set below already fits the rows the family
    // shows.
    window.layOutForFamily();
    window.setWindowState(Qt::WindowNoState);
    window.resize(810, 700);
    if (inputWindow != nullptr) {
        zel::ui::openOver(window, *inputWindow);
    }
    // Modal: the caller waits until the window is accepted or closed, and by then the part has
    // been stored or restored.
    window.exec();
}

}  // namespace costwin
