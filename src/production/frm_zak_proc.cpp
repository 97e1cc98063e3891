/*
 * Edits one process card of DSetZakProcAll in a dialog whose lower part changes with the
 * production stage. The constructor builds every control once, including all three stage groups:
 * cutting with its layout picture, printing with sides and colours, and sides with pages.
 * prepare(adding, stage) then starts the card, fills the two date editors, shows only the group
 * that stageLayout picks and sizes the window. The dates live only in the editors until accept()
 * hands them to completeCard before posting. The picture label follows the dataset's current row
 * through currentRowChanged, and the machine chooser reuses one lazily created window.
 */
#include "production/frm_zak_proc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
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
#include <array>
#include <cerrno>

#include "core/dataset.h"
#include "core/io_error_text.h"
#include "core/schema/columns.h"
#include "production/process_card_rules.h"
#include "production/text_combo.h"
#include "refdata/frm_machine.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/field_link.h"
#include "ui/form_builder.h"
#include "ui/window_kit.h"
#include "ui/window_placement.h"
#include "zelvan/dm.h"

namespace card = zel::col::zakproc;

namespace production {

namespace {

// Fixed window width; prepare() takes only the height from the stage's layout.
constexpr int kWidth = 490;
// Open-dialog filter for the layout picture; the file's bytes are stored as read, whatever type is
// chosen.
const QString kPictureFilter = QStringLiteral(
    "Bitmap File (*.bmp);;Icon File(*.ico);;JPEG Bitmaps (*.jpg);;Windows Metafile (*.wmf)");

// The machine kind the machines window opens on for a stage's card.
int machineTabOf(int stage) {
    // Stages not listed here, stage 1 among them, open on the presses tab; for example, stage 5
    // opens tab 2.
    switch (stage) {
        case 2:
            return 4;  // cutting
        case 4:
            return 1;  // lamination
        case 5:
            return 2;  // varnishing
        case 6:
            return 5;  // collating
        default:
            return 0;  // presses
    }
}

}  // namespace

TfrmZakProc::TfrmZakProc(zelvan::TDM& dm, zelvan::Session& session, QWidget* parent)
    : EditorDialog(parent), dm_(dm), session_(session) {
    setObjectName(QStringLiteral("frmZakProc"));
    setWindowTitle(QStringLiteral("Технологичекий процесс"));
    // Every control exists after construction, so prepare() only shows, hides and fills them.
    buildControls();
}

QCheckBox* TfrmZakProc::flagBox(QWidget* parent, zel::ColumnName field, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    // Each object name is "cb" followed by the column name's text.
    box->setObjectName(QStringLiteral("cb") + field.toString());
    // The box is bound to `field` of the card dataset, with flagMark(field) and kUnticked passed
    // as its two marks.
    zel::ui::bindCheckBox(box, *dm_.DSetZakProcAll, field, flagMark(field), kUnticked);
    return box;
}

void TfrmZakProc::buildControls() {
    zel::Dataset& cards = *dm_.DSetZakProcAll;
    auto* rows = new QFormLayout;
    zel::ui::FormBuilder form(*this, *rows, cards);
    form.lineEdit(QStringLiteral("DBEdit1"), card::NUM, QStringLiteral("№ Операции:"));
    edMachine = form.lineEdit(QStringLiteral("DBEdit2"), card::NAMEMACHTIP);
    BitBtn4 = zel::ui::namedButton(this, QStringLiteral("BitBtn4"), QStringLiteral("..."));
    // The "..." button is three times its caption's width, which keeps it narrow beside the
    // machine field.
    BitBtn4->setFixedWidth(BitBtn4->fontMetrics().horizontalAdvance(QStringLiteral("...")) * 3);
    form.row(QStringLiteral("Машина или тип:"), {edMachine, static_cast<QWidget*>(BitBtn4)});
    form.lineEdit(QStringLiteral("DBEdit3"), card::FORMAT, QStringLiteral("Формат:"));
    form.lineEdit(QStringLiteral("DBEdit4"), card::NAME, QStringLiteral("Наименование операции:"));
    form.lineEdit(QStringLiteral("DBEdit5"), card::KOLTIRAZ, QStringLiteral("Количество:"));
    // The two date editors are not bound to the dataset: prepare() fills them and accept() writes
    // them through completeCard.
    Date1 = new QDateEdit(this);
    Date1->setObjectName(QStringLiteral("Date1"));
    zel::ui::showDates(*Date1);
    rows->addRow(QStringLiteral("Дата сдачи:"), Date1);
    Date2 = new QDateEdit(this);
    Date2->setObjectName(QStringLiteral("Date2"));
    zel::ui::showDates(*Date2);
    rows->addRow(QStringLiteral("Факт. дата сдачи:"), Date2);
    QLineEdit* wide6 =
        form.lineEdit(QStringLiteral("DBEdit6"), card::OPERATORS, QStringLiteral("Операторы:"));
    form.lineEdit(QStringLiteral("DBEdit7"), card::BRAK, QStringLiteral("Брак:"));
    form.lineEdit(QStringLiteral("DBEdit8"), card::BRAKPRICH, QStringLiteral("Причина:"));
    QLineEdit* wide9 =
        form.lineEdit(QStringLiteral("DBEdit9"), card::NOTE, QStringLiteral("Примечание:"));
    // The long texts scroll rather than widen the window past its width.
    for (QLineEdit* wide : {wide6, wide9}) {
        // Each long edit gets a minimum of lineEditWidth for 20 characters; longer text scrolls
        // inside the edit.
        wide->setMinimumWidth(zel::ui::FormBuilder::lineEditWidth(*wide, 20));
    }
    rows->addRow(QStringLiteral("Состояние процесса:"),
                 textCombo(this, QStringLiteral("DBComboBox1"), cards, card::SOST, cardStates()));

    // All three groups are built here; prepare() hides the ones the stage does not use.
    grRezka = buildCutting();
    grPrint = buildPrinting();
    grPripr = buildSides();

    const zel::ui::AcceptCancel buttons =
        acceptCancelButtons(QStringLiteral("btnOK"), zel::ui::EnterKey::PressesFocused);
    btnOK = buttons.accept;
    btnCancel = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addStretch();
    layout->addWidget(grRezka);
    layout->addWidget(grPrint);
    layout->addWidget(grPripr);
    layout->addLayout(buttons.row);

    // bntLoad and btnClear exist only after buildCutting(), so these connections must come after
    // it.
    connect(BitBtn4, &QPushButton::clicked, this, &TfrmZakProc::chooseMachine);
    connect(bntLoad, &QPushButton::clicked, this, &TfrmZakProc::loadPicture);
    connect(btnClear, &QPushButton::clicked, this, &TfrmZakProc::clearPicture);
    // The picture is redrawn whenever the card dataset moves to another row.
    connect(&cards, &zel::Dataset::currentRowChanged, this, &TfrmZakProc::showPicture);
}

QGroupBox* TfrmZakProc::buildCutting() {
    auto* group = new QGroupBox(QStringLiteral("Резка"), this);
    group->setObjectName(QStringLiteral("grRezka"));
    auto* rows = new QFormLayout;
    zel::ui::FormBuilder form(*group, *rows, *dm_.DSetZakProcAll);
    form.lineEdit(QStringLiteral("DBEdit10"), card::KOLBIGLIST,
                  QStringLiteral("Кол-во исх. листов:"));
    form.lineEdit(QStringLiteral("DBEdit11"), card::ISXFORMAT, QStringLiteral("Исходный формат:"));
    form.lineEdit(QStringLiteral("DBEdit12"), card::DOLYA, QStringLiteral("Доля:"));
    form.lineEdit(QStringLiteral("DBEdit13"), card::KOLPECHLIST,
                  QStringLiteral("Кол-во печ. листов:"));
    form.lineEdit(QStringLiteral("DBEdit14"), card::PECHFORMAT, QStringLiteral("Формат в печать:"));

    imgPict = new QLabel(group);
    imgPict->setObjectName(QStringLiteral("imgPict"));
    imgPict->setFrameShape(QFrame::Box);
    imgPict->setAlignment(Qt::AlignCenter);
    // The fixed 180 by 120 size is the box that showPicture() scales the picture into.
    imgPict->setFixedSize(180, 120);
    bntLoad = zel::ui::namedButton(group, QStringLiteral("bntLoad"), QStringLiteral("Загрузить"));
    btnClear = zel::ui::namedButton(group, QStringLiteral("btnClear"), QStringLiteral("Очистить"));
    auto* pictureButtons = new QHBoxLayout;
    pictureButtons->addWidget(bntLoad);
    pictureButtons->addWidget(btnClear);
    auto* picture = new QVBoxLayout;
    picture->addWidget(new QLabel(QStringLiteral("Расположение на листе:"), group));
    picture->addWidget(imgPict);
    picture->addLayout(pictureButtons);

    auto* layout = new QHBoxLayout(group);
    // Stretch 1 gives the fields the spare width, while the picture column keeps its fixed size.
    layout->addLayout(rows, 1);
    layout->addLayout(picture);
    return group;
}

QGroupBox* TfrmZakProc::buildPrinting() {
    auto* group = new QGroupBox(QStringLiteral("Печать"), this);
    group->setObjectName(QStringLiteral("grPrint"));
    auto* rows = new QFormLayout(group);
    zel::ui::FormBuilder form(*group, *rows, *dm_.DSetZakProcAll);
    form.lineEdit(QStringLiteral("DBEdit15"), card::KOLTEXOTX,
                  QStringLiteral("На приладку и тех.отх.:"));
    // Builds one printed side's row: the side's own tick without text, C, M, Y and K ticks for its
    // colours, then the Pantone edit ten characters wide.
    const auto side = [&](zel::ColumnName sideField, const QString& caption,
                          const std::array<zel::ColumnName, 4>& colours, zel::ColumnName extra,
                          const QString& extraName) {
        QLineEdit* pantone = form.lineEdit(extraName, extra);
        pantone->setFixedWidth(zel::ui::FormBuilder::lineEditWidth(*pantone, 10));
        QWidget* label = form.text(QStringLiteral("Пантон:"));
        form.row(caption,
                 {flagBox(group, sideField, {}), flagBox(group, colours.at(0), QStringLiteral("C")),
                  flagBox(group, colours.at(1), QStringLiteral("M")),
                  flagBox(group, colours.at(2), QStringLiteral("Y")),
                  flagBox(group, colours.at(3), QStringLiteral("K")), label, pantone});
    };
    // The face uses the columns ending in 1, and the reverse uses those ending in 2.
    side(card::LICO, QStringLiteral("Лицо:"), {card::C1, card::M1, card::Y1, card::K1}, card::P1,
         QStringLiteral("DBEdit16"));
    side(card::OBOROT, QStringLiteral("Оборот:"), {card::C2, card::M2, card::Y2, card::K2},
         card::P2, QStringLiteral("DBEdit17"));
    // The last row has no caption, only the two ticks.
    form.row({}, {flagBox(group, card::SVOI, QStringLiteral("Свой")),
                  flagBox(group, card::CHUJOI, QStringLiteral("Чужой"))});
    return group;
}

QGroupBox* TfrmZakProc::buildSides() {
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("grPripr"));
    auto* layout = new QHBoxLayout(group);
    cbOneSide = flagBox(group, card::ONESTOR, QStringLiteral("1 сторона"));
    cbTwoSides = flagBox(group, card::TWOSTOR, QStringLiteral("2 стороны"));
    // The pages field sits in its own widget, so prepare() can hide its label together with it.
    pagesRow = new QWidget(group);
    auto* pagesRows = new QFormLayout(pagesRow);
    pagesRows->setContentsMargins(0, 0, 0, 0);
    zel::ui::FormBuilder form(*pagesRow, *pagesRows, *dm_.DSetZakProcAll);
    form.lineEdit(QStringLiteral("DBEdit18"), card::KOLSTR, QStringLiteral("Количество страниц:"));
    layout->addWidget(cbOneSide);
    layout->addWidget(cbTwoSides);
    layout->addWidget(pagesRow);
    layout->addStretch();
    return group;
}

void TfrmZakProc::prepare(bool adding, int stage) {
    // Kept for chooseMachine(), which opens the machines window on this stage's tab.
    stage_ = stage;
    zel::Dataset& cards = *dm_.DSetZakProcAll;
    startCard(cards, adding, stage);
    const QDate today = QDate::currentDate();
    // shownDate receives today's date along with the column, so both editors are filled before the
    // window shows.
    Date1->setDate(shownDate(cards, card::DATA1, today));
    Date2->setDate(shownDate(cards, card::DATA2, today));

    const StageLayout layout = stageLayout(stage);
    // At most one group shows: each is visible only when stageLayout names it, and none shows when
    // it names another group.
    grRezka->setVisible(layout.group == StageGroup::Cutting);
    grPrint->setVisible(layout.group == StageGroup::Printing);
    grPripr->setVisible(layout.group == StageGroup::Sides);
    // The sides group's title, and which of its parts show, also come from the stage layout.
    grPripr->setTitle(layout.caption);
    cbOneSide->setVisible(layout.sides);
    cbTwoSides->setVisible(layout.sides);
    pagesRow->setVisible(layout.pages);
    // Redraws the picture for the card just started.
    showPicture();
    // The group just hidden no longer widens the window.
    this->layout()->activate();
    // Only the height varies with the stage; the width is always kWidth, 490.
    resize(kWidth, layout.height);
}

void TfrmZakProc::chooseMachine() {
    // The machines window is created on first use, as a child of this dialog, and reused
    // afterwards.
    if (machines_ == nullptr) {
        machines_ = new zelvan::TfrmMachine(dm_, session_, this);
    }
    // startChoosing receives the card dataset and selectTab the stage's machine kind. The window
    // is then sized to 750 by 500, centred on this dialog and run modally.
    machines_->startChoosing(*dm_.DSetZakProcAll);
    machines_->selectTab(machineTabOf(stage_));
    machines_->resize(750, 500);
    zel::ui::centreOn(*machines_, *this);
    machines_->exec();
}

void TfrmZakProc::loadPicture() {
    const QString path =
        zel::ui::Dialogs::openFileName(this, QStringLiteral("Открыть рисунок"), kPictureFilter);
    // An empty path means the open dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened leaves the stored picture unchanged.
        zel::ui::Dialogs::showError(this, zel::openFailureText(path, errno));
        return;
    }
    // The whole file goes into PICT without a format check; bytes that QImage cannot read are
    // later shown as the placeholder text.
    const QByteArray bytes = file.readAll();
    // A failed write is shown as an error, and the picture is redrawn either way.
    zel::ui::runOrShowError(this, [&] { dm_.DSetZakProcAll->setValue(card::PICT, bytes); });
    showPicture();
}

void TfrmZakProc::clearPicture() {
    if (zel::ui::askDelete(this, QStringLiteral("Вы уверены?"))) {
        zel::ui::runOrShowError(this,
                                [this] { dm_.DSetZakProcAll->setValue(card::PICT, QVariant()); });
    }
    // The picture is redrawn even when the answer is no, which leaves it as it was.
    showPicture();
}

void TfrmZakProc::showPicture() {
    zel::Dataset& cards = *dm_.DSetZakProcAll;
    // A closed dataset or a missing current row counts as no picture.
    const QByteArray bytes = cards.isActive() && cards.currentRow() >= 0
                                 ? cards.value(card::PICT).toByteArray()
                                 : QByteArray();
    const QImage image = QImage::fromData(bytes);
    // Empty bytes leave the label blank; bytes that do not decode show the placeholder text
    // instead.
    if (image.isNull()) {
        imgPict->setPixmap(QPixmap());
        imgPict->setText(bytes.isEmpty() ? QString() : QStringLiteral("(рисунок)"));
        return;
    }
    // The image is scaled into the label's 180 by 120 while keeping its proportions: a 360 by 120
    // image shows at 180 by 60.
    imgPict->setPixmap(QPixmap::fromImage(
        image.scaled(imgPict->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TfrmZakProc::accept() {
    // completeCard runs first; if it throws, the error is shown and nothing is posted. A failed
    // post also keeps the dialog open.
    if (zel::ui::runOrShowError(
            this, [this] { completeCard(*dm_.DSetZakProcAll, Date1->date(), Date2->date()); }) &&
        postEdited(dm_)) {
        QDialog::accept();
    }
}

QVector<zel::Dataset*> TfrmZakProc::edited() const {
    return {dm_.DSetZakProcAll};
}

}  // namespace production
