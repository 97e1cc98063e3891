/*
 * Builds the input window of one product family over the current print-part record of DSetZakPrint
 * and keeps that record, the tab bar and the switch-driven controls in step. The constructor lays
 * out the optional tab row, the three control groups and the Назад/Далее/Отмена buttons. Only
 * after all of them exist does it wire signals and narrow edits, because both steps find controls
 * by object name. setUp must run each time the window opens: it sizes the window, prepares the
 * print parts, fills the tabs, makes the first part current and reapplies every switch and the
 * colour rule. Each tab routine moves the current print part, then reapplies the switches and
 * followColours.
 */
#include "calcui/frm_input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "calcui/calculation_check.h"
#include "calcui/family.h"
#include "calcui/frm_tip_pr.h"
#include "calcui/operation_switches.h"
#include "calcui/print_part_tabs.h"
#include "core/schema/columns.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "ui/form_builder.h"
#include "ui/radio_group.h"
#include "ui/window_kit.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace calcui {

using costing::ProductFamily;
using zel::ui::FormBuilder;

namespace {

// Letters a name edit shows before the window is widened.
constexpr int kNameLetters = 14;
// Digits a number edit shows: sizes, prices and norms of a print part fit in them.
constexpr int kNumberLetters = 7;
// Letters a look-up shows; its list opens as wide as its longest entry.
constexpr int kListLetters = 10;
// Letters a finishing-machine look-up shows at least: machine names are long ("Ламинатор
// пакетный Bulros FM-360") and the user tells the machines apart by their ends.
constexpr int kMachineLetters = 26;

// True when the combo's object name equals the name of some entry in finishingLookups(). This
// gives machine look-ups the wider minimum in narrowGrowingEdits.
bool isMachineLookup(const QComboBox& combo) {
    const QVector<FinishingLookup>& lookups = finishingLookups();
    return std::any_of(lookups.begin(), lookups.end(), [&combo](const FinishingLookup& lookup) {
        return lookup.name == combo.objectName();
    });
}

}  // namespace

// runModal_ defaults to a plain QDialog::exec, and setModalRunner replaces it.
TfrmInput::TfrmInput(zelvan::TDM& dm, ProductFamily family, const QString& caption, QWidget* parent)
    : WizardStep(parent),
      dm_(dm),
      family_(family),
      runModal_([](QDialog& dialog) { return dialog.exec(); }) {
    setWindowTitle(caption);
    // The print-part name dialog is parented to this window, so Qt deletes it with the window. Its
    // edits report a different window(), and narrowGrowingEdits skips them for that reason.
    frmTipPr = new TfrmTipPr(dm_, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // Families without tabs never create the bar, so tbTip stays nullptr for them.
    if (hasTabs(family_)) {
        buildTabs(*layout);
    }
    auto* groups = new QHBoxLayout;
    // Stretch factors 5:5:4 share the width: printing and finishing get equal shares and embossing
    // a little less.
    groups->addWidget(buildPrintGroup(), 5);
    groups->addWidget(buildFinishingGroup(), 5);
    groups->addWidget(buildEmbossingGroup(), 4);
    layout->addLayout(groups);
    layout->addStretch();

    QPushButton* btnBack =
        zel::ui::commandButton(this, QStringLiteral("btnBack"), QStringLiteral("Назад"));
    QPushButton* btnOK =
        zel::ui::commandButton(this, QStringLiteral("btnOK"), QStringLiteral("Далее"));
    QPushButton* btnCancel =
        zel::ui::commandButton(this, QStringLiteral("btnCancel"), QStringLiteral("Отмена"));
    layout->addLayout(zel::ui::buttonRow({btnBack, btnOK, btnCancel}));
    connect(btnBack, &QPushButton::clicked, this, [this] { leave(Way::Back); });
    connect(btnOK, &QPushButton::clicked, this, &TfrmInput::next);
    connect(btnCancel, &QPushButton::clicked, this, [this] { leave(Way::Cancel); });
    // Both calls must come after the groups are built, since they look controls up with findChild.
    wireSwitches();
    narrowGrowingEdits();
    // The colours as typed decide, whichever of the edit and the print part hears first.
    for (const char* colours : {"PaintLeft1", "PaintRight1"}) {
        // textEdited fires only on the user's typing, not on text set by code, so loading a print
        // part does not trigger followColours.
        connect(findChild<QLineEdit*>(QString::fromLatin1(colours)), &QLineEdit::textEdited, this,
                &TfrmInput::followColours);
    }
}

// printsOneSide judges the two colour counts. When it holds, the one-sided turning is written to
// the print part, with any error shown. lockTurning then runs either way, so the choice is
// unlocked again once both sides print.
void TfrmInput::followColours() {
    const bool oneSide =
        printsOneSide(findChild<QLineEdit*>(QStringLiteral("PaintLeft1"))->text(),
                      findChild<QLineEdit*>(QStringLiteral("PaintRight1"))->text());
    if (oneSide) {
        zel::ui::runOrShowError(this, [this] { storeOneSidedTurning(*dm_.DSetZakPrint); });
    }
    lockTurning(*this, oneSide);
}

// When the user declines or the check fails, the window stays open on this step.
void TfrmInput::next() {
    if (confirmCalculation()) {
        leave(Way::Next);
    }
}

bool TfrmInput::confirmCalculation() {
    QStringList gaps;
    // If collecting the gaps throws, the error is shown and the step does not advance.
    if (!zel::ui::runOrShowError(this, [&] { gaps = calculationGaps(dm_, family_); })) {
        return false;
    }
    // No gaps means no question is asked. Otherwise only an explicit "Да" goes on, because the
    // dialog's default answer is "Нет".
    return gaps.isEmpty() || zel::ui::Dialogs::askYesNoDefaultNo(this, calculationQuestion(gaps)) ==
                                 zel::ui::Answer::Yes;
}

void TfrmInput::narrowGrowingEdits() {
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        // Controls living in a separate window, such as the name dialog, keep their own sizing.
        if (combo->window() != this) {
            continue;
        }
        // With this policy a combo's width comes from setMinimumContentsLength, not from its
        // longest item. A long machine list therefore cannot push the window wider.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        const bool machine = isMachineLookup(*combo);
        // For example, a finishing-machine combo asks for room for 26 letters and a format combo
        // for 10.
        combo->setMinimumContentsLength(machine ? kMachineLetters : kListLetters);
        if (machine) {
            // The room left in its row goes to the name.
            combo->setSizePolicy(QSizePolicy::Expanding, combo->sizePolicy().verticalPolicy());
        }
    }
    // Names of machines and materials are long; the window holds three columns of controls
    // side by side, so their edits start narrower and grow with the window.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        // The name dialog is a window of its own with room for the whole name.
        if (edit->objectName().isEmpty() || edit->window() != this) {
            continue;
        }
        // An edit with no width cap is treated as a name: it gets a floor of 14 letters and may
        // grow. A capped edit is a number and is fixed at 7 digits. This applies only if its cap
        // was wider; a cap already narrower than 7 digits is kept.
        if (edit->maximumWidth() == QWIDGETSIZE_MAX) {
            edit->setMinimumWidth(FormBuilder::lineEditWidth(*edit, kNameLetters));
        } else {
            const int narrow = FormBuilder::lineEditWidth(*edit, kNumberLetters);
            if (edit->maximumWidth() > narrow) {
                edit->setFixedWidth(narrow);
            }
        }
    }
}

// The tab row sits above the groups: a bar taking all spare width, then add, rename and delete
// buttons.
void TfrmInput::buildTabs(QBoxLayout& layout) {
    tbTip = new QTabBar(this);
    tbTip->setObjectName(QStringLiteral("tbTip"));
    // Without expanding, each tab is only as wide as its caption instead of sharing the whole bar.
    tbTip->setExpanding(false);
    QPushButton* btnAdd =
        zel::ui::commandButton(this, QStringLiteral("btnAdd"), QStringLiteral("Добавить"));
    btnAdd->setToolTip(QStringLiteral("Добавить вкладку"));
    QPushButton* btnEdit =
        zel::ui::commandButton(this, QStringLiteral("btnEdit"), QStringLiteral("Переименовать"));
    btnEdit->setToolTip(QStringLiteral("Изменить название вкладки"));
    QPushButton* btnDel =
        zel::ui::commandButton(this, QStringLiteral("btnDel"), QStringLiteral("Удалить"));
    btnDel->setToolTip(QStringLiteral("Удалить текущую вкладку"));
    auto* row = new QHBoxLayout;
    row->addWidget(tbTip, 1);
    row->addWidget(btnAdd);
    row->addWidget(btnEdit);
    row->addWidget(btnDel);
    layout.addLayout(row);
    connect(btnAdd, &QPushButton::clicked, this, [this] { addOrRenameTab(true); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { addOrRenameTab(false); });
    connect(btnDel, &QPushButton::clicked, this, &TfrmInput::deleteTab);
    // rebuildTabs removes and re-adds tabs, and each change emits currentChanged. The flag stops
    // those signals from moving the current print part in the middle of a rebuild.
    connect(tbTip, &QTabBar::currentChanged, this, [this](int index) {
        if (!rebuildingTabs_) {
            chooseTab(index);
        }
    });
}

void TfrmInput::wireSwitches() {
    for (const OperationSwitch& operation : operationSwitches()) {
        // Families lack some switches (for example ListPod outside books), so a missing box is
        // skipped rather than connected.
        if (auto* box = findChild<QCheckBox*>(operation.name)) {
            const QString name = operation.name;
            // The name is copied into the lambda, because operation is a reference into the switch
            // list.
            connect(box, &QCheckBox::toggled, this, [this, name] { applySwitch(*this, name); });
        }
    }
    // The two "automatic or typed" embossing choices re-evaluate which of their edits may be typed
    // in.
    for (const char* choice : {"RaspolTisn", "DolyaTisn"}) {
        const QString name = QString::fromLatin1(choice);
        auto* group = findChild<zel::ui::RadioGroup*>(name);
        connect(group, &zel::ui::RadioGroup::itemIndexChanged, this,
                [this, name] { applyManualChoice(*this, name); });
    }
    for (const char* lookup : {"FormatIzd", "FormatTisn", "FormatList"}) {
        const QString name = QString::fromLatin1(lookup);
        auto* combo = findChild<QComboBox*>(name);
        // activated fires only on a user choice, so loading a record does not overwrite typed
        // sizes.
        connect(combo, &QComboBox::activated, this, [this, name] { chooseFormat(name); });
    }
    for (const char* material :
         {"btnPaper", "btnPaint", "btnLak", "btnPh", "btnPl", "btnKlish", "btnFolg", "btnKongr"}) {
        const QString name = QString::fromLatin1(material);
        connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, [this, name] {
            // The picker call is optional: a window without installed pickers only reapplies the
            // switches.
            openPicker([this, name] {
                if (pickers_.chooseMaterial) {
                    pickers_.chooseMaterial(this, name);
                }
            });
        });
    }
}

// Maps a format look-up to the list it draws from and the part's name, length and width columns.
// It locates the list record whose NAME equals the format now stored in the print part and copies
// that record's LEN and WID. If the name is not found, the sizes are left as typed.
void TfrmInput::chooseFormat(const QString& lookupName) {
    namespace zp = col::zakprint;
    struct Target {
        const char* lookup;
        // A pointer to a TDM member, read with dm_.*list, so the same table serves both the
        // edition-format and sheet-format lists.
        zel::Dataset* zelvan::TDM::*list;
        zel::ColumnName nameField;
        zel::ColumnName lenField;
        zel::ColumnName widField;
    };
    const Target targets[] = {
        {"FormatIzd", &zelvan::TDM::DSetGotIzd, zp::FORMATIZD, zp::LENIZD, zp::WIDIZD},
        {"FormatTisn", &zelvan::TDM::DSetGotIzd, zp::FORMATTISN, zp::LENTISN, zp::WIDTISN},
        {"FormatList", &zelvan::TDM::DSetBig, zp::FORMATLIST, zp::LENLIST, zp::WIDLIST},
    };
    for (const Target& target : targets) {
        if (lookupName != QLatin1String(target.lookup)) {
            continue;
        }
        zel::ui::runOrShowError(this, [&] {
            zel::Dataset& formats = *(dm_.*target.list);
            zel::Dataset& part = *dm_.DSetZakPrint;
            if (formats.locate(col::gotizd::NAME, part.value(target.nameField))) {
                part.setValue(target.lenField, formats.value(col::gotizd::LEN));
                part.setValue(target.widField, formats.value(col::gotizd::WID));
            }
        });
    }
}

// A picker can change any field of the print part, so every switch is reapplied afterwards, even
// when the picker threw.
void TfrmInput::openPicker(const std::function<void()>& open) {
    zel::ui::runOrShowError(this, open);
    applyAllSwitches(*this);
}

void TfrmInput::fitToScreen() {
    // The controls ask for more room than they need; on a small screen the window takes
    // what the screen has and its edits shrink towards their minimum.
    const QSize available = screen()->availableGeometry().size();
    // For example, a 1400×900 hint on a 1280×720 screen gives 1280×720. The expandedTo step never
    // lets the window drop below its minimum size hint, even if that exceeds the screen.
    resize(sizeHint().boundedTo(available).expandedTo(minimumSizeHint()));
}

void TfrmInput::setUp() {
    fitToScreen();
    setUpPrintParts(dm_, family_);
    if (hasTabs(family_)) {
        // This selects tab 0 and print part 0.
        rebuildTabs(0);
    }
    // The move to the first record covers families without tabs too, where nothing else selects a
    // part.
    dm_.DSetZakPrint->first();
    applyAllSwitches(*this);
    followColours();
}

void TfrmInput::rebuildTabs(int selectTip) {
    rebuildingTabs_ = true;
    while (tbTip->count() > 0) {
        tbTip->removeTab(0);
    }
    for (const QString& caption : tabCaptions(dm_)) {
        tbTip->addTab(caption);
    }
    // Setting the index here still emits currentChanged, which the flag suppresses. The dataset is
    // moved explicitly below instead.
    tbTip->setCurrentIndex(selectTip);
    // A tab bar filled while its window is hidden keeps the height it had empty.
    tbTip->updateGeometry();
    // Forces the layout to recompute now, so the bar takes its filled height before the window is
    // shown.
    layout()->activate();
    rebuildingTabs_ = false;
    // The bar and the dataset are moved to the same index, so the visible tab matches the current
    // record.
    selectPrintPart(dm_, selectTip);
    applyAllSwitches(*this);
    followColours();
}

void TfrmInput::chooseTab(int index) {
    zel::ui::runOrShowError(this, [this, index] { selectPrintPart(dm_, index); });
    applyAllSwitches(*this);
    followColours();
}

void TfrmInput::addOrRenameTab(bool adding) {
    zel::Dataset& parts = *dm_.DSetZakPrint;
    const bool ready = zel::ui::runOrShowError(this, [&] {
        parts.checkBrowseMode();
        if (adding) {
            // The count is taken before the append, so with 3 parts the new one is prepared as
            // number 3, the next zero-based index.
            const int count = parts.recordCount();
            parts.append();
            frmTipPr->prepare(TfrmTipPr::Mode::Add, count);
        } else {
            parts.edit();
            frmTipPr->prepare(TfrmTipPr::Mode::Rename);
        }
    });
    if (!ready) {
        return;
    }
    // The dialog's result is not inspected. Whatever it leaves unposted is cancelled below, and
    // the tabs are rebuilt from the data either way.
    runModal_(*frmTipPr);
    zel::ui::runOrShowError(this, [&] {
        parts.cancel();
        // The tab to select comes from the TIP column of the record that is current after the
        // cancel.
        rebuildTabs(parts.asInt(col::zakprint::TIP));
    });
}

void TfrmInput::deleteTab() {
    zel::Dataset& parts = *dm_.DSetZakPrint;
    int count = 0;
    if (!zel::ui::runOrShowError(this, [&] {
            parts.checkBrowseMode();
            count = parts.recordCount();
            // This makes sure the record about to be deleted is the one whose tab is shown.
            selectPrintPart(dm_, tbTip->currentIndex());
        })) {
        return;
    }
    // At least one print part must remain, so with one part the user is told and nothing is
    // deleted.
    if (count < 2) {
        zel::ui::Dialogs::inform(
            this, QStringLiteral("Для расчета должна остаться хотя бы одна вкладка!"));
        return;
    }
    if (!zel::ui::askDelete(this,
                            QStringLiteral("Вы действительно хотите удалить текущую вкладку?"))) {
        return;
    }
    zel::ui::runOrShowError(this, [this] {
        deletePrintPart(dm_);
        // After a deletion the first tab becomes current again.
        rebuildTabs(0);
    });
}

// Each family window passes only its family, caption and object name. The family decides whether
// tabs exist and which rows the three groups build.
TfrmIfJorn::TfrmIfJorn(zelvan::TDM& dm, QWidget* parent)
    : TfrmInput(dm, ProductFamily::Book, QStringLiteral("Книжно-журнальная продукция"), parent) {
    setObjectName(QStringLiteral("frmIfJorn"));
}

TfrmIfList::TfrmIfList(zelvan::TDM& dm, QWidget* parent)
    : TfrmInput(dm, ProductFamily::Sheet, QStringLiteral("Листовая продукция"), parent) {
    setObjectName(QStringLiteral("frmIfList"));
}

TfrmIfEtik::TfrmIfEtik(zelvan::TDM& dm, QWidget* parent)
    : TfrmInput(dm, ProductFamily::Label, QStringLiteral("Этикеточная продукция"), parent) {
    setObjectName(QStringLiteral("frmIfEtik"));
}

TfrmIfKorob::TfrmIfKorob(zelvan::TDM& dm, QWidget* parent)
    : TfrmInput(dm, ProductFamily::Box, QStringLiteral("Коробочная продукция"), parent) {
    setObjectName(QStringLiteral("frmIfKorob"));
}

}  // namespace calcui
