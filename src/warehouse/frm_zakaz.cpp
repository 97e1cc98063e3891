#include "warehouse/frm_zakaz.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "ui/field_link.h"
#include "warehouse/dm.h"
#include "warehouse/window_kit.h"

namespace col = zel::col;

namespace warehouse {

TfrmZakaz::TfrmZakaz(TDM& dm, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmZakaz"));
    setWindowTitle(QStringLiteral("Информация о заказе"));
    // Only "Закрыть" ends it: no close, minimise or resize from the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setEnabled(false);
    auto* rows = new QFormLayout(GroupBox1);
    const auto field = [&](const char* name, zel::ColumnName column, int width = 320) {
        auto* edit = new QLineEdit(GroupBox1);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMinimumWidth(width);
        zel::ui::bindLineEdit(edit, *dm.DSetZakaz, column);
        return edit;
    };
    rows->addRow(QStringLiteral("Дата заказа:"), field("DBEdit1", col::zakaz::DATA, 120));
    rows->addRow(QStringLiteral("Номер заказа:"), field("DBEdit2", col::zakaz::NUM, 120));
    rows->addRow(QStringLiteral("Организация:"), field("DBEdit3", col::zakaz::NAMEORG));
    rows->addRow(QStringLiteral("Контактное лицо:"), field("DBEdit4", col::zakaz::FIO));
    rows->addRow(QStringLiteral("Телефоны:"), field("DBEdit5", col::zakaz::TEL));
    rows->addRow(QStringLiteral("Название издания:"), field("DBEdit6", col::zakaz::NAMEIZD));
    rows->addRow(QStringLiteral("Тираж:"), field("DBEdit7", col::zakaz::TIRAZ, 120));
    auto* format = new QHBoxLayout;
    format->addWidget(field("DBEdit8", col::zakaz::LEN, 80));
    format->addWidget(new QLabel(QStringLiteral("Х"), GroupBox1));
    format->addWidget(field("DBEdit9", col::zakaz::WID, 80));
    format->addStretch();
    rows->addRow(QStringLiteral("Формат гот. издания:"), format);
    rows->addRow(QStringLiteral("Красочность:"), field("DBEdit10", col::zakaz::PAINT, 120));

    QPushButton* close = namedButton(this, "btnClose", QStringLiteral("Закрыть"));
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(close, &QPushButton::clicked, this, &TfrmZakaz::accept);
}

}  // namespace warehouse
