/*
 * Builds a settings page of five OBSH columns, four radio groups and one line edit, each bound to
 * dm.DSetObsh through FormBuilder. The builder does the binding; the page only lays the controls
 * out and keeps pointers to them.
 */
#include "refdata/calc_settings_page.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "ui/form_builder.h"
#include "ui/radio_group.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {

CalcSettingsPage::CalcSettingsPage(TDM& dm, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tsProchee"));
    auto* fields = new QFormLayout;
    zel::ui::FormBuilder form(*this, *fields, *dm.DSetObsh);
    rgTipCalcFolg = form.radioGroup(QStringLiteral("rgTipCalcFolg"), col::obsh::TIP_CALCFOLG,
                                    QStringLiteral("Тип расчета фольги"),
                                    {QStringLiteral("В рулонах"), QStringLiteral("В кв.м.")}, 2);
    fields->addRow(rgTipCalcFolg);
    // Given a caption, the edit is placed by the builder, so no addRow follows it as the radio
    // groups have.
    dbedCostRent = form.lineEdit(QStringLiteral("dbedCostRent"), col::obsh::COSTRENT,
                                 QStringLiteral("Стоимость ареды помещений в час:"));
    rgTipRentab =
        form.radioGroup(QStringLiteral("rgTipRentab"), col::obsh::TIPRENTAB,
                        QStringLiteral("Расчет рентабельности"),
                        {QStringLiteral("В процентах"), QStringLiteral("Ставка за час")}, 2);
    fields->addRow(rgTipRentab);
    rgTipSrokIzg =
        form.radioGroup(QStringLiteral("rgTipSrokIzg"), col::obsh::TIPSROKIZG,
                        QStringLiteral("Срок изготовления в предложении"),
                        {QStringLiteral("Не показывать"), QStringLiteral("Показывать")}, 2);
    fields->addRow(rgTipSrokIzg);
    rgTipNds = form.radioGroup(
        QStringLiteral("rgTipNds"), col::obsh::TIPNDS, QStringLiteral("Просчет НДС:"),
        {QStringLiteral("От себестоимсоти"), QStringLiteral("От себестоимости и рентабельности")},
        1);
    fields->addRow(rgTipNds);

    // The stretch keeps the form at the top when the page is taller than its rows.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
}

}  // namespace zelvan
