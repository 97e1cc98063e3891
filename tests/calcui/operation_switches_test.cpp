// The operation switches of the input windows, the finishing machine and format look-ups,
// and the buttons that open the pickers.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>

#include "core/schema/columns.h"
#include "ui/radio_group.h"
#include "wizard_fixture.h"
#include "zelvan/dm.h"

namespace col = zel::col;

namespace calcui::testing {
namespace {

using zel::testing::child;
using zel::testing::click;

// One switch: the object name of its checkbox, the controls whose enabled state must follow it,
// and the families (0 to 3) whose input window has that checkbox at all.
struct SwitchCase {
    const char* box;
    QStringList governed;
    QVector<int> families;  // the windows that have the switch
};

// All four families the loop below passes to setFamily.
const QVector<int> kAll = {0, 1, 2, 3};

// What each switch enables, as the windows show it.
const SwitchCase kSwitches[] = {
    {"tipPh", {"btnPh", "Ph", "timePh"}, kAll},
    {"tipPl", {"btnPl", "Pl", "timePl"}, kAll},
    {"Lakir", {"tipLakir", "LakirMach", "NameLak", "btnLak", "CenaLakKg"}, kAll},
    {"Pripr", {"tipPripr", "PriprMach"}, kAll},
    {"Falts", {"FaltsMach"}, kAll},
    {"Rezka", {"RezkaMach"}, kAll},
    {"Vys", {"VysMach"}, kAll},
    {"ListPod", {"ListPodMach"}, {0}},
    {"Skl", {"SklMach"}, kAll},
    {"Shv", {"ShvMach"}, kAll},
    {"tipShtamp", {"edTimeShtamp", "edCostShtamp", "edLenShtamp", "edWidShtamp"}, {3}},
    {"Klish", {"KlishMat", "LenKlish", "WidKlish", "btnKlish", "KolKlsh"}, kAll},
    {"Kongr", {"KongrMat", "KongrKol", "btnKongr"}, kAll},
    {"Folg", {"FolgMat", "btnFolg"}, kAll},
    {"Tisn",
     {"FormatTisn", "LenTisn", "WidTisn", "TisnMach", "Klish", "Kongr", "Folg", "RaspolTisn",
      "DolyaTisn", "edKolPrilad"},
     kAll},
};

// Controls no switch governs.
const char* const kAlwaysEnabled[] = {"texnOtx", "VysProg", "chbPh", "edPh", "chbPl", "edPl"};

// Clicks only when the state differs, so the window's own toggle handlers run as for a user's
// click; asking for the current state does nothing.
void setChecked(const TfrmInput& input, const char* name, bool checked) {
    auto* box = child<QCheckBox>(input, name);
    if (box->isChecked() != checked) {
        box->click();
    }
}

TEST_F(WizardTest, EachSwitchEnablesItsControlsInEveryWindowThatHasIt) {
    // Each family gets a fresh input window, closed by Cancel at the end of its pass so the next
    // one opens anew.
    for (int family = 0; family < 4; ++family) {
        SCOPED_TRACE(family);
        setFamily(family);
        TfrmInput& input = openInputWindow();
        // The embossing switch governs the cliché, congreve and foil switches: on first.
        setChecked(input, "Tisn", true);
        // Embossing stays on for the whole pass, so the cliché, congreve and foil switches it
        // governs remain usable while their own cases run.
        for (const SwitchCase& each : kSwitches) {
            SCOPED_TRACE(each.box);
            // A switch absent from a family's window must take its governed controls with it:
            // collating exists only in family 0, the stamp only in family 3.
            const bool present = each.families.contains(family);
            EXPECT_EQ(input.findChild<QCheckBox*>(each.box) != nullptr, present);
            if (!present) {
                for (const QString& control : each.governed) {
                    EXPECT_EQ(input.findChild<QWidget*>(control), nullptr) << control.toStdString();
                }
                continue;
            }
            // On, off, on checks both directions and that controls come back after being disabled.
            for (const bool checked : {true, false, true}) {
                setChecked(input, each.box, checked);
                for (const QString& control : each.governed) {
                    // child takes a C string, hence the Latin-1 conversion of each control name.
                    EXPECT_EQ(child<QWidget>(input, control.toLatin1().constData())->isEnabled(),
                              checked)
                        << control.toStdString() << " with the switch " << checked;
                }
            }
        }
        // After every switch has been toggled, the controls no switch governs must still be
        // enabled.
        for (const char* name : kAlwaysEnabled) {
            EXPECT_TRUE(child<QWidget>(input, name)->isEnabled()) << name;
        }
        click(input, "btnCancel");
    }
}

TEST_F(WizardTest, TheEmbossingSwitchLeavesTheClicheControlsToTheClicheSwitch) {
    // Cliché on and foil off are set while embossing is on; turning embossing off then disables
    // the cliché switch itself but leaves the cliché controls as that switch left them.
    TfrmInput& input = openInputWindow();
    setChecked(input, "Tisn", true);
    setChecked(input, "Klish", true);
    setChecked(input, "Folg", false);
    setChecked(input, "Tisn", false);
    EXPECT_FALSE(child<QWidget>(input, "Klish")->isEnabled());
    for (const char* name : {"KlishMat", "LenKlish", "WidKlish", "btnKlish", "KolKlsh"}) {
        EXPECT_TRUE(child<QWidget>(input, name)->isEnabled()) << name;
    }
    // Foil was off, so its material stays disabled; the make-ready count follows embossing and
    // goes off with it.
    EXPECT_FALSE(child<QWidget>(input, "FolgMat")->isEnabled());
    EXPECT_FALSE(child<QWidget>(input, "edKolPrilad")->isEnabled());
    EXPECT_TRUE(child<QWidget>(input, "texnOtx")->isEnabled());
}

// Item 1 of each radio group enables its edit, item 0 disables it again.
TEST_F(WizardTest, ATypedPassesOrShareEnablesItsEdit) {
    TfrmInput& input = openInputWindow();
    for (const auto& [group, edit] :
         {std::pair{"RaspolTisn", "dbedProgonTisn"}, std::pair{"DolyaTisn", "dbedDolyaTisn"}}) {
        SCOPED_TRACE(group);
        auto* choice = child<zel::ui::RadioGroup>(input, group);
        choice->setItemIndex(1);
        EXPECT_TRUE(child<QWidget>(input, edit)->isEnabled());
        choice->setItemIndex(0);
        EXPECT_FALSE(child<QWidget>(input, edit)->isEnabled());
    }
}

// The switches follow the print part on screen, whichever tab it is.
TEST_F(WizardTest, TheSwitchesFollowThePrintPartOfTheChosenTab) {
    // Two parts; only the one with KOD 102, shown on the second tab, gets lacquering on in the
    // database.
    addPrintParts({"Обложка", "Тетрадь"});
    execute("update ZAKPRINT set LAKIR=1 where KOD=102");
    commit();
    TfrmInput& input = openInputWindow();
    // The first tab's part has lacquering off, so its machine is disabled.
    EXPECT_FALSE(child<QWidget>(input, "LakirMach")->isEnabled());
    child<QTabBar>(input, "tbTip")->setCurrentIndex(1);
    EXPECT_TRUE(child<QCheckBox>(input, "Lakir")->isChecked());
    EXPECT_TRUE(child<QWidget>(input, "LakirMach")->isEnabled());
}

// A side without colours leaves nothing to turn: "Чужой" is stored and the "Оборот"
// choice is locked while the part on screen prints one side, whichever tab it is.
TEST_F(WizardTest, OneSidedPrintingShowsOtherSidePlatesAndLocksTheTurning) {
    // The cover takes the order's 4+0, the block its inner block's 1+1; both stored "Свой".
    TfrmInput& input = openInputWindow();
    // The cover prints one side: the turning choice is locked on item 1.
    auto* turning = child<zel::ui::RadioGroup>(input, "Oborot");
    EXPECT_FALSE(turning->isEnabled());
    EXPECT_EQ(turning->itemIndex(), 1);
    // The dataset already holds 1 for the cover, not only the radio group.
    EXPECT_EQ(dm.DSetZakPrint->asInt(col::zakprint::OBOROT), 1);

    child<QTabBar>(input, "tbTip")->setCurrentIndex(1);
    // The block prints both sides: the choice unlocks and shows item 0.
    EXPECT_TRUE(turning->isEnabled());
    EXPECT_EQ(turning->itemIndex(), 0);

    // Zero colours on the right side makes the block one-sided: locked, item 1; typing 1 unlocks
    // it again but leaves item 1 chosen.
    zel::testing::retype(input, "PaintRight1", "0");
    EXPECT_FALSE(turning->isEnabled());
    EXPECT_EQ(turning->itemIndex(), 1);
    zel::testing::retype(input, "PaintRight1", "1");
    EXPECT_TRUE(turning->isEnabled());
    // Both parts are stored, and both with OBOROT 1, so the block kept the value set while it was
    // one-sided.
    nextDespiteGaps(input);
    EXPECT_EQ(storedInt("select count(*) from ZAKPRINT where OBOROT=1"), 2);
}

// setCurrentIndex alone does not emit activated, so the signal is emitted by hand as a user's
// choice would; a name not in the list stops only this helper.
void choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

TEST_F(WizardTest, ChoosingAFinishingMachineCopiesItsNorms) {
    TfrmInput& input = openInputWindow();
    // Machines are chosen in a window that is then cancelled, to show that choosing alone stores
    // nothing.
    setChecked(input, "Lakir", true);
    choose(child<QComboBox>(input, "LakirMach"), "Лакировка УФ");
    setChecked(input, "Tisn", true);
    choose(child<QComboBox>(input, "TisnMach"), "Тиснение Пресс");
    click(input, "btnCancel");
    // Stored only when the part is stored: the input window was left by "Отмена".
    EXPECT_EQ(storedInt("select count(*) from ZAKPRINT where KODLAKIR is not null"), 0);

    // In this second window embossing is not switched on before its machine is chosen, yet its
    // norms are expected below along with the lacquer's.
    TfrmInput& again = openInputWindow();
    setChecked(again, "Lakir", true);
    choose(child<QComboBox>(again, "LakirMach"), "Лакировка УФ");
    choose(child<QComboBox>(again, "TisnMach"), "Тиснение Пресс");
    // Back leaves the window storing the part; the refresh rereads DSetZakPrint, so the values
    // checked are the stored ones.
    click(again, "btnBack");
    const zel::Dataset& part = *dm.DSetZakPrint;
    dm.refresh(kOrder, {dm.DSetZakPrint});
    // The norms each chosen machine copies into the part, column by column, as the test data gives
    // them.
    const struct {
        zel::ColumnName column;
        double value;
    } expected[] = {
        {col::zakprint::KODLAKIR, 2},      {col::zakprint::SPEEDLAKIR, 3000},
        {col::zakprint::PRILADLAKIR, 0.3}, {col::zakprint::CENALAKIR, 400},
        {col::zakprint::TIPCALCLAKIR, 1},  {col::zakprint::NAKLLAKIR, 35},
        {col::zakprint::KODTISN, 3},       {col::zakprint::SPEEDTISN, 1500},
        {col::zakprint::PRILADTISN, 0.5},  {col::zakprint::CENATISN, 700},
        {col::zakprint::TIPCALCTISN, 0},   {col::zakprint::NAKLTISN, 45},
        {col::zakprint::TISNLISTCHAS, 1},
    };
    for (const auto& each : expected) {
        EXPECT_DOUBLE_EQ(part.asDouble(each.column), each.value)
            << each.column.toString().toStdString();
    }
    EXPECT_EQ(part.asString(col::zakprint::NAMELAKIR), "Лакировка УФ");
}

TEST_F(WizardTest, FinishingMachineLookupsShowTheLongestNamesWhole) {
    const struct {
        const char* lookup;
        int tip;
        const char* name;
    } machines[] = {
        {"PriprMach", 1, "Ламинатор пакетный Bulros FM-360"},
        {"TisnMach", 6, "Тигель Heidelberg OHT (тиснение)"},
        {"VysMach", 7, "Высекальный автомат Bobst SP 102"},
        {"SklMach", 8, "Клеевой биндер Horizon BQ-270"},
        {"LakirMach", 2, "УФ-лакировальная машина TUV-650"},
    };
    // Five machines with long names get kods 100 to 104, each with the TIP of the lookup that
    // lists it.
    int kod = 100;
    for (const auto& machine : machines) {
        execute(QStringLiteral("insert into MACHINE (KOD, TIP, NAME) values (%1, %2, '%3')")
                    .arg(kod++)
                    .arg(machine.tip)
                    .arg(QString::fromUtf8(machine.name)));
    }
    commit();
    // Families 0 and 1, chosen through TIPPROD of order 10, each open a window whose lookups are
    // measured.
    for (const int family : {0, 1}) {
        SCOPED_TRACE(family);
        execute(QStringLiteral("update ZAKAZ set TIPPROD=%1 where KOD=10").arg(family));
        commit();
        TfrmInput& input = openInputWindow();
        // On a 1366 × 768 screen (its title bar taken off).
        EXPECT_LE(input.minimumSizeHint().width(), 1366);
        EXPECT_LE(input.minimumSizeHint().height(), 730);
        // The window is sized to that screen and events are processed so the layout is applied
        // before any combo is measured.
        input.resize(1366, 730);
        QApplication::processEvents();
        for (const auto& machine : machines) {
            auto* combo = child<QComboBox>(input, machine.lookup);
            choose(combo, machine.name);
            // The style's edit field rectangle of each combo must be at least as wide as the
            // chosen name's advance in the combo's font, so the name shows whole.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const QRect text = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, combo);
            EXPECT_GE(text.width(),
                      combo->fontMetrics().horizontalAdvance(QString::fromUtf8(machine.name)))
                << machine.lookup;
        }
        click(input, "btnCancel");
    }
}

TEST_F(WizardTest, ChoosingAFormatFillsItsSizeWhichStaysEditable) {
    TfrmInput& input = openInputWindow();
    // A4 fills 297 by 210, then the width retyped to 200 stays while the format name remains A4;
    // 70x100 gives a 700 by 1000 sheet and A5 an embossing size of 148 by 105.
    choose(child<QComboBox>(input, "FormatIzd"), "A4");
    choose(child<QComboBox>(input, "FormatList"), "70x100");
    setChecked(input, "Tisn", true);
    choose(child<QComboBox>(input, "FormatTisn"), "A5");
    zel::testing::retype(input, "WidIzd1", "200");
    const zel::Dataset& part = *dm.DSetZakPrint;
    EXPECT_EQ(part.asInt(col::zakprint::LENIZD), 297);
    EXPECT_EQ(part.asInt(col::zakprint::WIDIZD), 200);
    EXPECT_EQ(part.asString(col::zakprint::FORMATIZD), "A4");
    EXPECT_EQ(part.asDouble(col::zakprint::LENLIST), 700);
    EXPECT_EQ(part.asDouble(col::zakprint::WIDLIST), 1000);
    EXPECT_EQ(part.asInt(col::zakprint::LENTISN), 148);
    EXPECT_EQ(part.asInt(col::zakprint::WIDTISN), 105);
}

// The picker buttons call the pickers with the window and the button; what a picker wrote
// into the print part is shown, switches included.
TEST_F(WizardTest, ThePickerButtonsOpenThePickersOnTheCurrentPrintPart) {
    // Every picker records the window's object name and its button or action; the material picker
    // also writes the button name into NAMELAK and the press picker turns lacquering on.
    QStringList calls;
    WizardPickers pickers;
    pickers.chooseMaterial = [&](QWidget* window, const QString& button) {
        calls.append(window->objectName() + ":" + button);
        dm.DSetZakPrint->setValue(col::zakprint::NAMELAK, button);
    };
    pickers.choosePress = [&](QWidget* window) {
        calls.append(window->objectName() + ":press");
        dm.DSetZakPrint->setValue(col::zakprint::LAKIR, 1);
    };
    pickers.calculatePaper = [&](QWidget* window) {
        calls.append(window->objectName() + ":paper");
    };
    pickers.chooseCheapestPress = [&](QWidget* window) {
        calls.append(window->objectName() + ":cheapest");
    };
    wizard.setPickers(pickers);
    TfrmInput& input = openInputWindow();
    const char* const materials[] = {"btnPaper", "btnPaint", "btnLak",  "btnPh",
                                     "btnPl",    "btnKlish", "btnFolg", "btnKongr"};
    for (const char* button : materials) {
        // Each button is enabled by hand, since its switch may be off and a disabled button would
        // not be clicked.
        child<QPushButton>(input, button)->setEnabled(true);
        click(input, button);
    }
    click(input, "BtnMach");
    click(input, "btnCalc");
    click(input, "btnBest");
    // The calls come in click order, all with this fixture's input window.
    EXPECT_EQ(calls, QStringList({"frmIfJorn:btnPaper", "frmIfJorn:btnPaint", "frmIfJorn:btnLak",
                                  "frmIfJorn:btnPh", "frmIfJorn:btnPl", "frmIfJorn:btnKlish",
                                  "frmIfJorn:btnFolg", "frmIfJorn:btnKongr", "frmIfJorn:press",
                                  "frmIfJorn:paper", "frmIfJorn:cheapest"}));
    // The last material picker's write shows in the lacquer name, and the press picker's LAKIR
    // shows as a checked switch with its machine enabled.
    EXPECT_EQ(child<QLineEdit>(input, "NameLak")->text(), "btnKongr");
    EXPECT_TRUE(child<QCheckBox>(input, "Lakir")->isChecked());
    EXPECT_TRUE(child<QWidget>(input, "LakirMach")->isEnabled());
}

// The overhead rate comes from the press's band the part's sheet passes fall into.
TEST_F(WizardTest, TheOverheadButtonTakesTheRateOfThePressesBand) {
    // Press 1 and the part's sheet, cut size, margins, gaps, colours and make-ready sheets are set
    // before the overhead button is pressed.
    TfrmInput& input = openInputWindow();
    zel::Dataset& part = *dm.DSetZakPrint;
    const struct {
        zel::ColumnName column;
        double value;
    } given[] = {{col::zakprint::KODPRINT, 1},
                 {col::zakprint::LENLIST, 900},
                 {col::zakprint::WIDLIST, 640},
                 {col::zakprint::LENPREDREZ, 450},
                 {col::zakprint::WIDPREDREZ, 320},
                 {col::zakprint::OTSTPECH, 10},
                 {col::zakprint::ZAZORPECH, 5},
                 {col::zakprint::OTSTIZD, 5},
                 {col::zakprint::ZAZOR, 2},
                 {col::zakprint::PAINTPRINT, 4},
                 {col::zakprint::ITOGOLISTPRILAD, 20},
                 {col::zakprint::NAKLRASX, 1}};
    for (const auto& each : given) {
        part.setValue(each.column, each.value);
    }
    click(input, "btnNakl");
    // The button leaves the part posted, with sheet passes computed and positive.
    EXPECT_FALSE(part.isEditing());
    const double passes = part.asDouble(col::zakprint::LISTPROGON);
    EXPECT_GT(passes, 0);
    // Below 10000 passes the band's rate is 300, from 10000 on it is 200.
    EXPECT_EQ(part.asDouble(col::zakprint::NAKLRASX), passes < 10000 ? 300 : 200);

    // With press 99, which has no band, the button leaves the rate as typed, 7.
    part.setValue(col::zakprint::KODPRINT, 99);
    part.setValue(col::zakprint::NAKLRASX, 7);
    click(input, "btnNakl");
    EXPECT_EQ(part.asDouble(col::zakprint::NAKLRASX), 7);
}

}  // namespace
}  // namespace calcui::testing
