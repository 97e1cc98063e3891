// The controls of the input windows, in three groups: printing and paper, plates and
// finishing, embossing. Which controls a window has depends on its family.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calcui/frm_input.h"
#include "calcui/operation_switches.h"
#include "calcui/wizard_calculation.h"
#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/form_builder.h"
#include "ui/radio_group.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace calcui {

using costing::ProductFamily;
using zel::ui::FormBuilder;

namespace {

// QFormLayout rows with 3-pixel vertical spacing. Under ExpandingFieldsGrow only fields with an
// Expanding horizontal policy stretch, such as the machine look-ups that narrowGrowingEdits marks.
// Other fields keep their hinted width.
QFormLayout* compactRows() {
    auto* rows = new QFormLayout;
    rows->setVerticalSpacing(3);
    rows->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    return rows;
}

// A choice between computing a value and typing it: the second item has no text of its
// own, the edit beside it holds the typed value.
const QStringList kAutoOrTyped = {QStringLiteral("Автоматически"), QString()};
// The side counts for lacquering and laminating, shown as two radio items.
const QStringList kSides = {QStringLiteral("1"), QStringLiteral("2")};

}  // namespace

// A 28-pixel "..." button. Its object name is the one wireSwitches and buildPrintGroup later find
// it by, so the name and the connection must stay in step.
QPushButton* TfrmInput::pickerButton(const char* name, const QString& hint) {
    QPushButton* button =
        zel::ui::commandButton(this, QString::fromLatin1(name), QStringLiteral("..."));
    button->setToolTip(hint);
    button->setFixedWidth(28);
    // Tab goes from field to field; the button is for the mouse.
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

// Finds the finishingLookups() entry with this name and builds a combo bound to that entry's
// print-part column, listing the NAME of that entry's machine dataset. A user's choice copies that
// machine's norms into the print part, with any error shown. Returns nullptr when no entry has the
// name.
QComboBox* TfrmInput::machineLookup(FormBuilder& form, const char* name) {
    for (const FinishingLookup& lookup : finishingLookups()) {
        if (lookup.name == QLatin1String(name)) {
            QComboBox* combo = form.lookupCombo(lookup.name, lookup.field, *(dm_.*lookup.machines),
                                                col::machine::NAME);
            connect(combo, &QComboBox::activated, this, [this, combo] {
                zel::ui::runOrShowError(
                    this, [this, combo] { copyMachineNorms(dm_, combo->objectName()); });
            });
            return combo;
        }
    }
    return nullptr;
}

// Operation switches go through here, so each check box carries the object name that wireSwitches
// matches against operationSwitches().
QWidget* TfrmInput::switchBox(FormBuilder& form, const char* name, zel::ColumnName field,
                              const QString& text) {
    return form.checkBox(QString::fromLatin1(name), field, text);
}

QGroupBox* TfrmInput::buildPrintGroup() {
    namespace zp = col::zakprint;
    auto* group = new QGroupBox(QStringLiteral("Печать и бумага"), this);
    QFormLayout* rows = compactRows();
    group->setLayout(rows);
    FormBuilder form(*this, *rows, *dm_.DSetZakPrint);

    // Books name the press picker "BtnMach", other families "btnMach". The connection below finds
    // it through the same variable.
    const char* pressButton = family_ == ProductFamily::Book ? "BtnMach" : "btnMach";
    QPushButton* btnBest =
        zel::ui::commandButton(this, QStringLiteral("btnBest"), QStringLiteral("Подобрать"));
    btnBest->setToolTip(QStringLiteral("Самая дешевая печатная машина, режим и форматы"));
    form.row(
        QStringLiteral("Печать:"),
        {form.lineEdit(QStringLiteral("PrintMach1"), zp::NAMEPRINT),
         pickerButton(pressButton, QStringLiteral("Выбрать печатную машину и режим")), btnBest});
    form.lineEdit(QStringLiteral("DBEdit1"), zp::SPEEDPRINT, QStringLiteral("Скорость:"));
    form.row(QStringLiteral("Краска:"),
             {form.lineEdit(QStringLiteral("PaintName1"), zp::NAMEPAINT),
              pickerButton("btnPaint", QStringLiteral("Выбрать краску"))});
    // PaintLeft1 and PaintRight1 are the colour counts whose edits the constructor connects to
    // followColours.
    form.row(
        QStringLiteral("Цена:"),
        {form.lineEdit(QStringLiteral("cenaPaint1"), zp::CENAKGPAINT),
         form.text(QStringLiteral("Красок:")),
         form.lineEdit(QStringLiteral("PaintLeft1"), zp::PAINTLEFT), form.text(QStringLiteral("+")),
         form.lineEdit(QStringLiteral("PaintRight1"), zp::PAINTRIGHT)});
    // The sizes shown next to it are what chooseFormat fills from DSetGotIzd when the user picks a
    // format.
    form.lookupCombo(QStringLiteral("FormatIzd"), zp::FORMATIZD, *dm_.DSetGotIzd, col::gotizd::NAME,
                     QStringLiteral("Издание:"));
    // The size edits are built before their row, so books can put them after the volume edit while
    // other families get a plain format row.
    QLineEdit* lenIzd = form.lineEdit(QStringLiteral("LenIzd1"), zp::LENIZD);
    QLineEdit* widIzd = form.lineEdit(QStringLiteral("WidIzd1"), zp::WIDIZD);
    if (family_ == ProductFamily::Book) {
        form.row(QStringLiteral("Объем:"), {form.lineEdit(QStringLiteral("DBEdit2"), zp::VSTR),
                                            form.text(QStringLiteral("Формат:")), lenIzd,
                                            form.text(QStringLiteral("X")), widIzd});
    } else {
        form.row(QStringLiteral("Формат:"), {lenIzd, form.text(QStringLiteral("X")), widIzd});
    }
    form.row(QStringLiteral("Бумага:"),
             {form.lineEdit(QStringLiteral("NameList1"), zp::NAMELIST),
              pickerButton("btnPaper", QStringLiteral("Выбрать бумагу"))});
    // The sheet-format list comes from DSetBig but is looked up by the gotizd NAME column, the
    // same column chooseFormat locates in it.
    form.row(
        QStringLiteral("Формат:"),
        {form.lookupCombo(QStringLiteral("FormatList"), zp::FORMATLIST, *dm_.DSetBig,
                          col::gotizd::NAME),
         form.lineEdit(QStringLiteral("LenList1"), zp::LENLIST), form.text(QStringLiteral("X")),
         form.lineEdit(QStringLiteral("WidList1"), zp::WIDLIST)});
    form.row(QStringLiteral("Цена:"), {form.lineEdit(QStringLiteral("cenakgList1"), zp::CENALIST),
                                       form.text(QStringLiteral("Плотность:")),
                                       form.lineEdit(QStringLiteral("plotnList1"), zp::PLOTNLIST)});
    QPushButton* btnCalc =
        zel::ui::commandButton(this, QStringLiteral("btnCalc"), QStringLiteral("Калькулятор"));
    btnCalc->setToolTip(QStringLiteral("Подобрать форматы и приладку"));
    // Looks like a picker button but is built by hand because it is not a picker. Its click
    // fetches the overhead rate directly, outside openPicker, so no switches are reapplied after
    // it.
    QPushButton* btnNakl =
        zel::ui::commandButton(this, QStringLiteral("btnNakl"), QStringLiteral("..."));
    btnNakl->setToolTip(QStringLiteral("Взять ставку накладных расходов печатной машины"));
    btnNakl->setFixedWidth(28);
    btnNakl->setFocusPolicy(Qt::ClickFocus);
    form.row(QStringLiteral("Накладные расходы:"),
             {form.lineEdit(QStringLiteral("NaklRasx"), zp::NAKLRASX), btnNakl});
    form.row(QString(), {form.text(QStringLiteral("Вспомогательные материалы(%):")),
                         form.lineEdit(QStringLiteral("VspomMater"), zp::VSPOMMATER)});
    // Oborot holds the "Оборот" choice that followColours keeps in step with the colour counts.
    form.row(
        QString(),
        {form.radioGroup(QStringLiteral("DBRadioGroup1"), zp::EDIZMLIST, QStringLiteral("Ед.изм"),
                         {QStringLiteral("Кг"), QStringLiteral("Листы")}, 2),
         form.radioGroup(QStringLiteral("Oborot"), zp::OBOROT, QStringLiteral("Оборот"),
                         {QStringLiteral("Свой"), QStringLiteral("Чужой")}, 2),
         btnCalc});

    connect(btnNakl, &QPushButton::clicked, this,
            [this] { zel::ui::runOrShowError(this, [this] { lookUpOverheads(dm_, family_); }); });
    // Each of the three print buttons goes through openPicker, so all switches are reapplied after
    // the calculator, the cheapest-press search or the press choice.
    connect(btnCalc, &QPushButton::clicked, this, [this] {
        openPicker([this] {
            if (pickers_.calculatePaper) {
                pickers_.calculatePaper(this);
            }
        });
    });
    connect(btnBest, &QPushButton::clicked, this, [this] {
        openPicker([this] {
            if (pickers_.chooseCheapestPress) {
                pickers_.chooseCheapestPress(this);
            }
        });
    });
    // The press button was created inside the row above without keeping a pointer, so it is found
    // again by its object name.
    QPushButton* press = findChild<QPushButton*>(QString::fromLatin1(pressButton));
    connect(press, &QPushButton::clicked, this, [this] {
        openPicker([this] {
            if (pickers_.choosePress) {
                pickers_.choosePress(this);
            }
        });
    });
    return group;
}

QGroupBox* TfrmInput::buildFinishingGroup() {
    namespace zp = col::zakprint;
    auto* group = new QGroupBox(QStringLiteral("Формы и отделка"), this);
    QFormLayout* rows = compactRows();
    group->setLayout(rows);
    FormBuilder form(*this, *rows, *dm_.DSetZakPrint);

    // Each of the two plate rows is one switch, the material name, its picker and a time edit.
    form.row(QString(), {switchBox(form, "tipPh", zp::TIPPHOTOV, QStringLiteral("Фотовывод:")),
                         form.lineEdit(QStringLiteral("Ph"), zp::NAMEPHOTOV),
                         pickerButton("btnPh", QStringLiteral("Выбрать фотоформы")),
                         form.text(QStringLiteral("Время:")),
                         form.lineEdit(QStringLiteral("timePh"), zp::TIMEPHOTOV)});
    form.row(QString(), {switchBox(form, "tipPl", zp::TIPPLAST, QStringLiteral("Пластины:")),
                         form.lineEdit(QStringLiteral("Pl"), zp::NAMEPLAST),
                         pickerButton("btnPl", QStringLiteral("Выбрать пластины")),
                         form.text(QStringLiteral("Время:")),
                         form.lineEdit(QStringLiteral("timePl"), zp::TIMEPLAST)});

    // The manual-count group is parented to this window. Its FormBuilder uses the box as owner but
    // binds to the same print part, so findChild still reaches chbPh, edPh, chbPl and edPl.
    auto* grbPhPl = new QGroupBox(QStringLiteral("Кол. вручную"), this);
    grbPhPl->setObjectName(QStringLiteral("grbPhPl"));
    auto* manualRows = compactRows();
    grbPhPl->setLayout(manualRows);
    FormBuilder manual(*grbPhPl, *manualRows, *dm_.DSetZakPrint);
    manual.row(
        QString(),
        {manual.checkBox(QStringLiteral("chbPh"), zp::TIPCALCPHOTO, QStringLiteral("Фотоформ:")),
         manual.lineEdit(QStringLiteral("edPh"), zp::KOLPHOTOV),
         manual.checkBox(QStringLiteral("chbPl"), zp::TIPCALCPLAST, QStringLiteral("Пластин:")),
         manual.lineEdit(QStringLiteral("edPl"), zp::KOLPLAST)});
    // Added as a single spanning row, so the inner group takes the full width of the finishing
    // column.
    rows->addRow(grbPhPl);

    // A machine's look-up shows the whole name: beside a switch with more controls it
    // takes the row below.
    form.row(QString(), {switchBox(form, "Lakir", zp::LAKIR, QStringLiteral("Лакирование:")),
                         form.radioGroup(QStringLiteral("tipLakir"), zp::TIPLAKIR,
                                         QStringLiteral("Кол. сторон"), kSides, 2)});
    form.row(QString(), {machineLookup(form, "LakirMach")});
    form.row(QStringLiteral("Лак:"), {form.lineEdit(QStringLiteral("NameLak"), zp::NAMELAK),
                                      pickerButton("btnLak", QStringLiteral("Выбрать лак")),
                                      form.text(QStringLiteral("Цена:")),
                                      form.lineEdit(QStringLiteral("CenaLakKg"), zp::CENAKGLAK)});
    form.row(QString(), {switchBox(form, "Pripr", zp::PRIPR, QStringLiteral("Припрессовка:")),
                         form.radioGroup(QStringLiteral("tipPripr"), zp::TIPPRIPR,
                                         QStringLiteral("Кол. сторон"), kSides, 2)});
    form.row(QString(), {machineLookup(form, "PriprMach")});

    // Finishing operations sharing one pattern: a switch with its column and text, plus the
    // machine look-up named in finishingLookups().
    struct Operation {
        const char* box;
        zel::ColumnName field;
        const char* text;
        const char* lookup;
    };
    const Operation operations[] = {
        {"Falts", zp::TIPFALTS, "Фальцовка:", "FaltsMach"},
        {"Rezka", zp::TIPREZKA, "Резка:", "RezkaMach"},
        {"Vys", zp::TIPVYS, "Высечка:", "VysMach"},
        {"ListPod", zp::TIPLISTPOD, "Листоподборка:", "ListPodMach"},
        {"Skl", zp::TIPSKLEIKA, "Склейка:", "SklMach"},
        {"Shv", zp::TIPSHIVKA, "Сшивка:", "ShvMach"},
    };
    for (const Operation& operation : operations) {
        // Collating exists only for books. Other families never get the ListPod switch, and
        // wireSwitches skips it for them.
        const bool collating = QLatin1String(operation.box) == QLatin1String("ListPod");
        if (collating && family_ != ProductFamily::Book) {
            continue;
        }
        QWidget* box =
            switchBox(form, operation.box, operation.field, QString::fromUtf8(operation.text));
        // Pins the switch at its natural width, so the Expanding machine look-up beside it cannot
        // squeeze its text.
        box->setMinimumWidth(box->sizeHint().width());
        // Die-cutting also has a passes edit, so its machine look-up moves to a row of its own to
        // keep the full name visible.
        if (QLatin1String(operation.box) == QLatin1String("Vys")) {
            form.row(QString(), {box, form.text(QStringLiteral("Прогонов:")),
                                 form.lineEdit(QStringLiteral("VysProg"), zp::PROGONVYS)});
            form.row(QString(), {machineLookup(form, operation.lookup)});
        } else {
            form.row(QString(), {box, machineLookup(form, operation.lookup)});
        }
    }
    // Only box orders get the stamp rows: time, cost and stamp size.
    if (family_ == ProductFamily::Box) {
        form.row(QString(), {switchBox(form, "tipShtamp", zp::TIPSHTAMP, QStringLiteral("Штамп")),
                             form.text(QStringLiteral("Время:")),
                             form.lineEdit(QStringLiteral("edTimeShtamp"), zp::TIMESHTAMP),
                             form.text(QStringLiteral("Стоимость:")),
                             form.lineEdit(QStringLiteral("edCostShtamp"), zp::CENASHTAMP)});
        form.row(QStringLiteral("Размер:"),
                 {form.lineEdit(QStringLiteral("edLenShtamp"), zp::LENSHTAMP),
                  form.text(QStringLiteral("X")),
                  form.lineEdit(QStringLiteral("edWidShtamp"), zp::WIDSHTAMP)});
    }
    return group;
}

QGroupBox* TfrmInput::buildEmbossingGroup() {
    namespace zp = col::zakprint;
    auto* group = new QGroupBox(QStringLiteral("Тиснение"), this);
    QFormLayout* rows = compactRows();
    group->setLayout(rows);
    FormBuilder form(*this, *rows, *dm_.DSetZakPrint);

    // The embossing switch and its machine look-up take two rows, so the long machine name fits
    // the narrowest column.
    form.row(QString(), {switchBox(form, "Tisn", zp::TIPTISN, QStringLiteral("Тиснение:"))});
    form.row(QString(), {machineLookup(form, "TisnMach")});
    // Choosing an embossing format fills LenTisn and WidTisn through chooseFormat, from
    // DSetGotIzd.
    form.row(QStringLiteral("Формат:"),
             {form.lookupCombo(QStringLiteral("FormatTisn"), zp::FORMATTISN, *dm_.DSetGotIzd,
                               col::gotizd::NAME),
              form.lineEdit(QStringLiteral("LenTisn"), zp::LENTISN), form.text(QStringLiteral("X")),
              form.lineEdit(QStringLiteral("WidTisn"), zp::WIDTISN)});
    form.row(QStringLiteral("Приладок:"),
             {form.lineEdit(QStringLiteral("edKolPrilad"), zp::KOLPRILADTISN),
              form.text(QStringLiteral("Техн. отх.%:")),
              form.lineEdit(QStringLiteral("texnOtx"), zp::TEXNOTXTISN)});
    // The first item computes the passes. The blank second item means the edit beside it holds a
    // typed count, and applyManualChoice reacts to changes of the choice.
    form.row(QString(), {form.radioGroup(QStringLiteral("RaspolTisn"), zp::RASPOLTISN,
                                         QStringLiteral("Прогонов:"), kAutoOrTyped, 2),
                         form.lineEdit(QStringLiteral("dbedProgonTisn"), zp::PROGONTISN)});
    // Works the same way as the passes choice, for the share: automatic, or the value typed in
    // dbedDolyaTisn.
    form.row(QString(), {form.radioGroup(QStringLiteral("DolyaTisn"), zp::TIPDOLYATISN,
                                         QStringLiteral("Доля:"), kAutoOrTyped, 2),
                         form.lineEdit(QStringLiteral("dbedDolyaTisn"), zp::DOLYATISN)});
    // btnKlish, btnKongr and btnFolg are among the material buttons wireSwitches connects to the
    // material picker.
    form.row(QString(), {switchBox(form, "Klish", zp::TIPKLISH, QStringLiteral("Клише:")),
                         form.lineEdit(QStringLiteral("KlishMat"), zp::NAMEKLISH),
                         pickerButton("btnKlish", QStringLiteral("Выбрать клише"))});
    form.row(QStringLiteral("Размер:"), {form.lineEdit(QStringLiteral("LenKlish"), zp::LENKLISH),
                                         form.text(QStringLiteral("X")),
                                         form.lineEdit(QStringLiteral("WidKlish"), zp::WIDKLISH),
                                         form.text(QStringLiteral("Кол.:")),
                                         form.lineEdit(QStringLiteral("KolKlsh"), zp::KOLKLSH)});
    form.row(QString(), {switchBox(form, "Kongr", zp::TIPKONGR, QStringLiteral("Конгрев:")),
                         form.lineEdit(QStringLiteral("KongrMat"), zp::NAMEKONGR),
                         pickerButton("btnKongr", QStringLiteral("Выбрать материал конгрева"))});
    form.row(QStringLiteral("Кол.:"), {form.lineEdit(QStringLiteral("KongrKol"), zp::KOLKONGR)});
    form.row(QString(), {switchBox(form, "Folg", zp::TIPFOLG, QStringLiteral("Фольга:")),
                         form.lineEdit(QStringLiteral("FolgMat"), zp::NAMEFOLG),
                         pickerButton("btnFolg", QStringLiteral("Выбрать фольгу"))});
    return group;
}

}  // namespace calcui
