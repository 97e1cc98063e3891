/*
 * A test fixture that seeds a fresh database with the reference data for one order and builds the
 * calculation wizard over a plain widget acting as its main window. It also offers helpers that
 * drive the wizard's windows and read back what was stored. SetUp writes the settings, machines,
 * overhead bands, formats, works and order 10, advances the key generators, commits, and then
 * points the data module at order 10. The helpers that change rows commit before the data module
 * rereads them. Dialog answers must be queued before the click that raises the dialog.
 */
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "calcui/calc_wizard.h"
#include "calcui/frm_input.h"
#include "calcui/frm_tip.h"
#include "calcui/frm_tip_pr.h"
#include "calcui/frm_works.h"
#include "support/data_module_fixture.h"
#include "support/widget_driver.h"

namespace calcui::testing {

// A fresh database with the reference data an order is calculated with (a press with
// overhead bands, finishing machines, formats, works, general settings), order 10 of the
// current list, and the wizard over a stand-in main window.
class WizardTest : public zelvan::testing::DataModuleTest {
  protected:
    // The SQL strings below hard-code KOD 10 and KOD_ZAKAZ 10, so changing this constant alone
    // does not move them.
    static constexpr int kOrder = 10;

    void SetUp() override {
        DataModuleTest::SetUp();
        execute(
            "update OBSH set NDS=20, TIPNDS=1, SOCOTCH=30, ENRGCOST=5, TIPRENTAB=0, "
            "COSTRENT=150, TIP_CALCFOLG=0");
        execute(
            "insert into MACHINE (KOD, TIP, NAME, MAXSPEED, COST, LEN, WID, PRILAD1, "
            "PRILAD2, PAINT, AMORT, POWER, TRUDVSPOM, CHIMVCHAS, TIPNAKL, PRILAD1PLAST) "
            "values (1, 0, 'Офсет 4', 8000, 1200, 720, 1020, 0.5, 0.25, 4, 100, 20, 10, "
            "15, 0, 20)");
        // Machine 1 gets two overhead bands that meet at 10000 sheets: up to 10000 costs 300, and
        // from 10000 up to 1000000 costs 200.
        execute(
            "insert into NAKLRASX (KOD, KOD_MACH, OTLIST, DOLIST, COST) values "
            "(1, 1, 0, 10000, 300)");
        execute(
            "insert into NAKLRASX (KOD, KOD_MACH, OTLIST, DOLIST, COST) values "
            "(2, 1, 10000, 1000000, 200)");
        execute(
            "insert into MACHINE (KOD, TIP, NAME, MAXSPEED, COST, PRILAD1, PRILAD2, "
            "TIPNAKL, TIPLISTCHAS) values (2, 2, 'Лакировка УФ', 3000, 400, 35, 0.3, 1, 0)");
        execute(
            "insert into MACHINE (KOD, TIP, NAME, MAXSPEED, COST, PRILAD1, PRILAD2, "
            "TIPNAKL, TIPLISTCHAS) values (3, 6, 'Тиснение Пресс', 1500, 700, 45, 0.5, 0, "
            "1)");
        execute(
            "insert into MACHINE (KOD, TIP, NAME, MAXSPEED, COST, PRILAD1, PRILAD2, "
            "TIPNAKL) values (4, 3, 'Фальцовка ФМ', 6000, 300, 20, 0.25, 0)");
        execute("insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (1, 0, 'A5', 148, 105)");
        execute("insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (2, 0, 'A4', 297, 210)");
        execute(
            "insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (3, 2, '70x100', 700, 1000)");
        execute(
            "insert into RABOTY (KOD, TIP, NAME, TIMER, CENA) values (1, 0, 'Верстка', 0.5, "
            "300)");
        execute(
            "insert into RABOTY (KOD, TIP, NAME, TIMER, CENA) values (2, 1, 'Упаковка', "
            "0.0012, 0.2)");
        execute(
            "insert into RABOTY (KOD, TIP, NAME, TIMER, CENA) values (3, 1, 'Доставка', "
            "0.001, 0.1)");
        // An A5 run of 3000 copies with TIPPROD 0, so openInputWindow lands in inputWindow(0)
        // unless setFamily changes it.
        execute(
            "insert into ZAKAZ (KOD, KOD_ARCHIV, DATA, NUM, TIPPROD, TIRAZ, RENT, KURS, "
            "FORMAT, LEN, WID, PLEFT, PRIGHT, PLEFT2, PRIGHT2) values (10, 0, "
            "'2026-11-02 11:05:00', '4', 0, 3000, 10, 90, 'A5', 148, 105, 4, 0, 1, 1)");
        // gen_id with an increment of 1000 moves each generator ahead, so keys the wizard draws
        // later stay clear of the hand-written KOD values used in these inserts.
        for (const char* generator :
             {"ZAKAZ_KOD_GEN", "ZAKPRINT_KOD_GEN", "DOPOSTPECH_KOD_GEN", "ZAK_PRILAD_KOD_GEN"}) {
            selectValue(QStringLiteral("select gen_id(%1, 1000) from rdb$database")
                            .arg(QString::fromLatin1(generator)));
        }
        // Commit comes before refresh so the data module reads the rows just written.
        commit();
        dm.refresh(kOrder);
    }

    // Only the four family windows exist, so an order of family 7 has nothing to close here.
    void TearDown() override {
        for (int family = 0; family < 4; ++family) {
            wizard.inputWindow(family).close();
        }
    }

    // Print parts of order 10 as the tests insert them: names in tab order.
    void addPrintParts(const QStringList& names) {
        // The position in `names` serves as TIP, the tab index, and PAINTLEFT, with KOD set to 101
        // plus that position. For example, {"Обложка","Тетрадь"} gives KOD 101 with TIP 0 and KOD
        // 102 with TIP 1.
        for (int tip = 0; tip < names.size(); ++tip) {
            execute(QStringLiteral("insert into ZAKPRINT (KOD, KOD_ZAKAZ, TIP, NAMETIP, "
                                   "PAINTLEFT) values (%1, 10, %2, '%3', %2)")
                        .arg(101 + tip)
                        .arg(tip)
                        .arg(names.at(tip)));
        }
        commit();
    }

    void setFamily(int family) {
        // The commit and refresh let the next wizard.start() see the new family.
        execute(QStringLiteral("update ZAKAZ set TIPPROD=%1 where KOD=10").arg(family));
        commit();
        dm.refresh(kOrder);
    }

    // Runs the wizard from the start to the input window of the order's family.
    TfrmInput& openInputWindow() {
        wizard.start();
        zel::testing::click(wizard.tipWindow(), "btnOK");
        zel::testing::click(wizard.doPechWindow(), "btnOK");
        // The family step stores its choice in ZAKAZ, so the window is picked by the stored value
        // rather than by kOrder's initial family.
        const QVariant family = selectValue("select TIPPROD from ZAKAZ where KOD=10");
        TfrmInput& input = wizard.inputWindow(family.toInt());
        EXPECT_TRUE(input.isVisible());
        return input;
    }

    // Answers the print-part name dialog: types `name` (unless null) and presses "ОК"
    // or "Отмена".
    void answerNameDialog(TfrmInput& input, const QString& name, bool ok) {
        // A null QString leaves Edit1 as it is, while an empty but non-null one clears it. The
        // runner returns the dialog's result after the button click.
        input.setModalRunner([name, ok](QDialog& dialog) {
            if (!name.isNull()) {
                zel::testing::retype(dialog, "Edit1", name);
            }
            zel::testing::click(dialog, ok ? "Button1" : "Button2");
            return dialog.result();
        });
    }

    // "Далее" of an input window whose print parts lack paper or a press: "Да" to the
    // question whether to calculate anyway.
    void nextDespiteGaps(QWidget& input) {
        // The answer is queued first because the question is asked inside the click.
        dialogs.answerNext(zel::ui::Answer::Yes);
        zel::testing::click(input, "btnOK");
    }

    int storedInt(const QString& sql) { return selectValue(sql).toInt(); }

    // Stored print parts of order 10 in tab order: "TIP:NAMETIP".
    QStringList storedTabs() {
        QStringList tabs;
        // Each row is formatted as TIP:NAMETIP, for example "0:Коробка".
        fb::Statement select(dm.transaction(),
                             "select TIP, NAMETIP from ZAKPRINT where KOD_ZAKAZ=10 order by TIP");
        select.open();
        while (select.fetch()) {
            tabs.append(QStringLiteral("%1:%2")
                            .arg(select.value(0).toInt())
                            .arg(select.value(1).toString()));
        }
        return tabs;
    }

    QWidget mainWindow;
    // Declared after mainWindow, the wizard is constructed after it and destroyed before it.
    CalcWizard wizard{dm, mainWindow};
};

}  // namespace calcui::testing
