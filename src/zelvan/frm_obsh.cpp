/*
 * Edits the general settings row of DSetObsh: line edits bound through FormBuilder, plus an emblem
 * picture stored as raw bytes in the EMBL column. The picture label has no binding. showEmblem
 * redraws it from the field when the dataset opens, closes, moves, changes a row or changes state,
 * and also directly after a load or a clear. The event filter turns a click on the picture into a
 * load. accept posts only a row that is being edited; on a conflict it rereads the row, starts
 * editing again and keeps the window open.
 */
#include "zelvan/frm_obsh.h"

#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/form_builder.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace zelvan {

using zel::ui::Dialogs;
using zel::ui::runOrShowError;

namespace {

constexpr zel::ColumnName kEmblem = col::obsh::EMBL;

// The filter only narrows the open dialog: the file's bytes are stored unchanged, and bytes QImage
// cannot decode show an empty picture.
const QString kPictureFilter = QStringLiteral(
    "Bitmap File (*.bmp);;Icon File(*.ico);;JPEG Bitmaps (*.jpg);;Windows Metafile (*.wmf)");

}  // namespace

TfrmObsh::TfrmObsh(TDM& dm, QWidget* parent) : EditorDialog(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmObsh"));
    setWindowTitle(QStringLiteral("Общие параметры"));
    // A title without buttons: the window is left by "Закрыть" or "Отмена".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildControls();

    // The picture follows the field: loaded, cleared, cancelled or reread.
    zel::Dataset* obsh = dm_.DSetObsh;
    connect(obsh, &zel::Dataset::opened, this, &TfrmObsh::showEmblem);
    connect(obsh, &zel::Dataset::closed, this, &TfrmObsh::showEmblem);
    connect(obsh, &zel::Dataset::currentRowChanged, this, &TfrmObsh::showEmblem);
    connect(obsh, &zel::Dataset::rowChanged, this, &TfrmObsh::showEmblem);
    connect(obsh, &zel::Dataset::stateChanged, this, &TfrmObsh::showEmblem);
    // Drawn once here because the dataset may already be open and editing, and then no signal
    // arrives to draw it.
    showEmblem();
}

void TfrmObsh::buildControls() {
    auto* fields = new QFormLayout;
    zel::ui::FormBuilder form(*this, *fields, *dm_.DSetObsh);
    edNameOrg = form.lineEdit(QStringLiteral("edNameOrg"), col::obsh::NAMEORG,
                              QStringLiteral("Название компании"));
    edINN = form.lineEdit(QStringLiteral("edINN"), col::obsh::INN, QStringLiteral("ИНН компании"));
    DBEdit1 = form.lineEdit(QStringLiteral("DBEdit1"), col::obsh::DIRECT,
                            QStringLiteral("Ф.И.О. директора организации:"));
    fields->addItem(new QSpacerItem(0, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));
    DBEdit4 = form.lineEdit(QStringLiteral("DBEdit4"), col::obsh::OSNVAL,
                            QStringLiteral("Обозначение основной валюты:"));
    DBEdit3 = form.lineEdit(QStringLiteral("DBEdit3"), col::obsh::DOPVAL,
                            QStringLiteral("Обозначение дополнительной валюты:"));
    DBEdit2 =
        form.lineEdit(QStringLiteral("DBEdit2"), col::obsh::NDS, QStringLiteral("Ставка НДС в %:"));
    DBEdit5 = form.lineEdit(QStringLiteral("DBEdit5"), col::obsh::SOCOTCH,
                            QStringLiteral("Соцотчисления от заработной платы в %:"));
    DBEdit6 = form.lineEdit(QStringLiteral("DBEdit6"), col::obsh::ENRGCOST,
                            QStringLiteral("Стоимость электроэнергии КВт/ч:"));

    grEmblem = new QGroupBox(QStringLiteral("Эмблема организации"), this);
    grEmblem->setObjectName(QStringLiteral("grEmblem"));
    imgEmblem = new QLabel(grEmblem);
    imgEmblem->setObjectName(QStringLiteral("imgEmblem"));
    imgEmblem->setScaledContents(true);
    // With scaled contents, any picture is stretched to exactly 180 by 150, whatever its
    // proportions.
    imgEmblem->setFixedSize(180, 150);
    imgEmblem->setCursor(Qt::PointingHandCursor);
    // The filter lets the label act like the "Загрузить" button.
    imgEmblem->installEventFilter(this);
    bntLoad =
        zel::ui::namedButton(grEmblem, QStringLiteral("bntLoad"), QStringLiteral("Загрузить"));
    btnClear =
        zel::ui::namedButton(grEmblem, QStringLiteral("btnClear"), QStringLiteral("Очистить"));

    auto* emblemButtons = new QHBoxLayout;
    emblemButtons->addWidget(bntLoad);
    emblemButtons->addWidget(btnClear);
    auto* emblemLayout = new QVBoxLayout(grEmblem);
    emblemLayout->addWidget(imgEmblem, 1);
    emblemLayout->addLayout(emblemButtons);

    btnOk = zel::ui::namedButton(this, QStringLiteral("btnOk"), QStringLiteral("Закрыть"));
    btnOk->setDefault(true);
    btnCancel = zel::ui::namedButton(this, QStringLiteral("btnCancel"), QStringLiteral("Отмена"));

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addWidget(grEmblem);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle);
    layout->addSpacing(8);
    layout->addLayout(zel::ui::buttonRow({btnOk, btnCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(bntLoad, &QPushButton::clicked, this, &TfrmObsh::loadEmblem);
    connect(btnClear, &QPushButton::clicked, this, &TfrmObsh::clearEmblem);
    connect(btnOk, &QPushButton::clicked, this, &TfrmObsh::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmObsh::reject);
}

bool TfrmObsh::eventFilter(QObject* watched, QEvent* event) {
    // Only a mouse release on the picture starts a load, and the event is consumed. Everything
    // else goes to the base filter.
    if (watched == imgEmblem && event->type() == QEvent::MouseButtonRelease) {
        loadEmblem();
        return true;
    }
    return EditorDialog::eventFilter(watched, event);
}

void TfrmObsh::showEmblem() {
    const zel::Dataset& obsh = *dm_.DSetObsh;
    QImage picture;
    // The field is read only when the dataset is open, has the column, and sits on a row or is
    // editing. Otherwise, or when the bytes do not decode, the null QImage gives an empty pixmap,
    // which clears the label.
    if (obsh.isActive() && obsh.hasField(kEmblem) && (obsh.currentRow() >= 0 || obsh.isEditing())) {
        picture.loadFromData(obsh.value(kEmblem).toByteArray());
    }
    imgEmblem->setPixmap(QPixmap::fromImage(picture));
}

void TfrmObsh::loadEmblem() {
    const QString fileName =
        Dialogs::openFileName(this, QStringLiteral("Эмблема организации"), kPictureFilter);
    // An empty name means the file dialog was cancelled, so the stored emblem stays as it is.
    if (fileName.isEmpty()) {
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Dialogs::showError(
            this,
            QStringLiteral("Не удалось прочитать файл %1: %2").arg(fileName, file.errorString()));
        return;
    }
    // The whole file goes into memory and into the column as it is, with no size check or
    // conversion.
    const QByteArray bytes = file.readAll();
    // An error from setValue is shown. The redraw below runs either way and shows whatever the
    // field now holds.
    runOrShowError(this, [this, &bytes] { dm_.DSetObsh->setValue(kEmblem, bytes); });
    showEmblem();
}

void TfrmObsh::clearEmblem() {
    // A null QVariant empties the column. The picture is redrawn whether or not the user
    // confirmed.
    if (zel::ui::askDelete(this, QStringLiteral("Вы уверены?"))) {
        runOrShowError(this, [this] { dm_.DSetObsh->setValue(kEmblem, QVariant()); });
    }
    showEmblem();
}

// When another seat saved the settings meanwhile, the window shows what it stored and
// the user makes the change again.
void TfrmObsh::accept() {
    zel::Dataset& settings = *dm_.DSetObsh;
    // With no pending edit, there is nothing to post, so the window just closes.
    if (!settings.isEditing()) {
        QDialog::accept();
        return;
    }
    // The first action posts. The second runs when the row must be reloaded: it drops the user's
    // changes, rereads the settings through the refresh cycle, puts the row back into edit mode so
    // the fields stay editable, and redraws the emblem. Only the Written outcome closes the
    // window.
    const zel::ui::WriteOutcome outcome = zel::ui::writeOrReload(
        this, settings, [&settings] { settings.post(); },
        [this, &settings] {
            settings.cancel();
            dm_.refreshCycle({&settings});
            settings.edit();
            showEmblem();
        });
    if (outcome == zel::ui::WriteOutcome::Written) {
        QDialog::accept();
    }
}

// The single settings dataset is the one whose changes "Отмена" and Escape drop.
QVector<zel::Dataset*> TfrmObsh::edited() const {
    return {dm_.DSetObsh};
}

}  // namespace zelvan
