/*
 * Lays out a read-only card of the current order in DSetZakaz. The card is a disabled group box of
 * bound line edits, with the finished format shown as length Х width on one row. A single default
 * "Закрыть" button accepts the dialog. The fixed-size layout constraint keeps the window exactly
 * as large as its contents.
 */
#include "warehouse/frm_zakaz.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "ui/form_builder.h"
#include "ui/window_kit.h"
#include "warehouse/dm.h"

namespace col = zel::col;

namespace warehouse {

TfrmZakaz::TfrmZakaz(TDM& dm, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmZakaz"));
    setWindowTitle(QStringLiteral("Информация о заказе"));
    // Only "Закрыть" ends it: no close, minimise or resize from the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // A disabled group box keeps every field inside it from being edited or focused.
    GroupBox1->setEnabled(false);
    auto* rows = new QFormLayout(GroupBox1);
    // The orders are read only, without their table's columns: each field is as wide as
    // its values need.
    zel::ui::FormBuilder form(*GroupBox1, *rows, *dm.DSetZakaz);
    // Text fields default to a minimum width of 320. The short values pass 120 or 80.
    const auto field = [&form](const char* name, zel::ColumnName column, const QString& caption,
                               int width = 320) {
        QLineEdit* edit = form.lineEdit(QString::fromLatin1(name), column, caption);
        edit->setMinimumWidth(width);
        return edit;
    };
    field("DBEdit1", col::zakaz::DATA, QStringLiteral("Дата заказа:"), 120);
    field("DBEdit2", col::zakaz::NUM, QStringLiteral("Номер заказа:"), 120);
    field("DBEdit3", col::zakaz::NAMEORG, QStringLiteral("Организация:"));
    field("DBEdit4", col::zakaz::FIO, QStringLiteral("Контактное лицо:"));
    field("DBEdit5", col::zakaz::TEL, QStringLiteral("Телефоны:"));
    field("DBEdit6", col::zakaz::NAMEIZD, QStringLiteral("Название издания:"));
    field("DBEdit7", col::zakaz::TIRAZ, QStringLiteral("Тираж:"), 120);
    auto* format = new QHBoxLayout;
    // Length and width carry no captions of their own; the row caption covers both.
    format->addWidget(field("DBEdit8", col::zakaz::LEN, QString(), 80));
    format->addWidget(form.text(QStringLiteral("Х")));
    format->addWidget(field("DBEdit9", col::zakaz::WID, QString(), 80));
    format->addStretch();
    rows->addRow(QStringLiteral("Формат гот. издания:"), format);
    field("DBEdit10", col::zakaz::PAINT, QStringLiteral("Красочность:"), 120);

    QPushButton* close =
        zel::ui::namedButton(this, QStringLiteral("btnClose"), QStringLiteral("Закрыть"));
    // As the default button, it is pressed by Enter.
    close->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(zel::ui::buttonRow({close}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Closing only accepts the dialog; no dataset is touched.
    connect(close, &QPushButton::clicked, this, &TfrmZakaz::accept);
}

}  // namespace warehouse
