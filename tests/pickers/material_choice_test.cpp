/*
 * Drives the material picker the way a user does and checks what it writes into the open print
 * part. Each test inserts parent formats, material types and materials, then calls choose, which
 * queues a zero-delay timer and hands control to pickers::chooseMaterial. The queued lambda acts
 * on the shown picker through its tabs, search and buttons, and each lambda ends by closing it.
 * The fixture's picker is built over the data module's type and material datasets, which tests
 * also read directly while it shows. Every choice lands in dm.DSetZakPrint, the print part
 * dataset, and is checked there afterwards.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>
#include <optional>

#include "core/schema/columns.h"
#include "pickers/choose_material.h"
#include "pickers/frm_vyb_mat.h"
#include "support/print_part_fixture.h"
#include "support/widget_driver.h"
#include "ui/db_grid.h"

namespace col = zel::col;

namespace zelvan::testing {
namespace {

using zel::testing::child;
using zel::testing::click;

// Parent sheets 720 × 1020 and 700 × 1000; a calculation type with papers, one with
// finishing materials, and a warehouse-only type the picker never shows.
class MaterialChoiceTest : public PrintPartTest {
  protected:
    // After the base setup, the three formats and three material types are committed and the order
    // is opened, so every test starts with an open order.
    void SetUp() override {
        PrintPartTest::SetUp();
        // Rows of type 2 are the parent sheets that paper is matched against. Row 3 has type 0 and
        // shares the 720 × 1020 size of row 1, yet the paper cases expect "72x102" and never its
        // name.
        execute(
            "insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (1, 2, '72x102', 720, 1020)");
        execute(
            "insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (2, 2, '70x100', 700, 1000)");
        execute(
            "insert into GOTIZD (KOD, KOD_TIP, NAME, LEN, WID) values (3, 0, 'готовый', 720, "
            "1020)");
        // Types with TIPVISIBLE 0 and 2 come out as the tabs "Бумага" and "Отделка". Type 3, with
        // 1, is the one the picker leaves out, as the tab test expects.
        execute("insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE) values (1, 'Бумага', 0)");
        execute("insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE) values (2, 'Отделка', 2)");
        execute("insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE) values (3, 'Хозтовары', 1)");
        commit();
        openOrder();
    }

    // Inserts one material straight into MATERIALS. The extra value goes to PLOTN, which paper
    // reads back as PLOTNLIST and the finishing buttons as their norm or time column. The order is
    // reopened after the commit, as SetUp does, before the next choice.
    void addMaterial(int kod, int type, const QString& name, const QString& unit, double length,
                     double width, double extra, double price) {
        execute(QStringLiteral("insert into MATERIALS (KOD, KOD_TIP, NAME, EDIZM, DLINA, SHIRINA, "
                               "PLOTN, CENA) values (%1, %2, '%3', '%4', %5, %6, %7, %8)")
                    .arg(kod)
                    .arg(type)
                    .arg(name, unit)
                    .arg(length)
                    .arg(width)
                    .arg(extra)
                    .arg(price));
        commit();
        openOrder();
    }

    // Presses `buttonName` of an input window; while the picker shows, `inPicker` acts.
    void choose(const QString& buttonName,
                const std::function<void(pickers::TfrmVybMat&)>& inPicker) {
        // A zero-delay timer fires only once an event loop runs, here the picker's while
        // chooseMaterial shows it. Queuing it before the call lets inPicker act on the open
        // window; the picker as context object drops the timer if the picker is gone.
        QTimer::singleShot(0, &picker, [this, inPicker] { inPicker(picker); });
        // inputWindow is passed as the window the picker is opened from, and buttonName selects
        // which print part columns receive the choice.
        pickers::chooseMaterial(dm, picker, &inputWindow, buttonName);
    }

    // Chooses the material named `name` on the tab of type `typeName`.
    void chooseNamed(const QString& buttonName, const QString& typeName, const QString& name) {
        choose(buttonName, [&](pickers::TfrmVybMat& window) {
            auto* tabs = child<QTabBar>(window, "pgctrlTipMater");
            // If no tab has that text, the picker stays on the tab it opened on; if several do,
            // the last one wins.
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->tabText(tab) == typeName) {
                    tabs->setCurrentIndex(tab);
                }
            }
            // find moves to the material by its name text; the button test passes only "Мат" and
            // still gets "Материал".
            window.find(name);
            click(window, "btnOK");
        });
    }

    QWidget inputWindow;
    // One picker over the data module's type and material datasets serves every choose call of a
    // test.
    pickers::TfrmVybMat picker{*dm.DSetTipMater, *dm.DSetMaterials};
};

// For each unit spelling, the sheet units "л", "лист", "л." and "листы" give EDIZMLIST 1, while
// "кг" and the capitalised "Лист" give 0, so the match is case-sensitive. Sizes are taken as whole
// millimetres: 700.5 becomes LENLIST 700 and FORMATLIST stays empty.
TEST_F(MaterialChoiceTest, PaperTakesWholeSizesTheParentFormatOfItsSizeAndItsPriceUnit) {
    struct Case {
        QString unit;
        double length;
        double width;
        double lenList;
        QString formatList;
        int edizmList;
    };
    const Case cases[] = {
        {QStringLiteral("л"), 720, 1020, 720, QStringLiteral("72x102"), 1},
        {QStringLiteral("лист"), 720, 1020, 720, QStringLiteral("72x102"), 1},
        {QStringLiteral("л."), 720, 1020, 720, QStringLiteral("72x102"), 1},
        {QStringLiteral("листы"), 720, 1020, 720, QStringLiteral("72x102"), 1},
        {QStringLiteral("кг"), 720, 1020, 720, QStringLiteral("72x102"), 0},
        {QStringLiteral("Лист"), 720, 1020, 720, QStringLiteral("72x102"), 0},
        // A fractional size matches no format of whole millimetres, not even 700 × 1000.
        {QStringLiteral("л"), 700.5, 1000, 700, QString(), 1},
    };
    // Each case adds its own material with a new key and name, so chooseNamed finds only the one
    // just added.
    int kod = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.toStdString() + " " + std::to_string(c.length));
        addMaterial(kod, 1, QStringLiteral("Офсетная %1").arg(kod), c.unit, c.length, c.width, 80,
                    1.5);
        chooseNamed(QStringLiteral("btnPaper"), QStringLiteral("Бумага"),
                    QStringLiteral("Офсетная %1").arg(kod));
        zel::Dataset& part = *dm.DSetZakPrint;
        // The picker leaves the part in edit mode rather than posting it.
        EXPECT_TRUE(part.isEditing());
        EXPECT_EQ(part.asString(col::zakprint::NAMELIST), QStringLiteral("Офсетная %1").arg(kod));
        EXPECT_EQ(part.asInt(col::zakprint::KODLIST), kod);
        EXPECT_EQ(part.asString(col::zakprint::POSTAVBUM), QStringLiteral("Бумага"));
        EXPECT_EQ(part.asDouble(col::zakprint::LENLIST), c.lenList);
        EXPECT_EQ(part.asDouble(col::zakprint::WIDLIST), c.width);
        EXPECT_EQ(part.asDouble(col::zakprint::PLOTNLIST), 80);
        EXPECT_EQ(part.asDouble(col::zakprint::CENALIST), 1.5);
        EXPECT_EQ(part.asString(col::zakprint::FORMATLIST), c.formatList);
        EXPECT_EQ(part.asInt(col::zakprint::EDIZMLIST), c.edizmList);
        // Posting ends this case's edit before the next addMaterial and choice.
        part.post();
        ++kod;
    }
}

// Every finishing button writes the name and price into its own columns. Only some also write a
// size, an extra parameter or the type name, as the optional members record.
TEST_F(MaterialChoiceTest, EachButtonFillsItsOwnColumns) {
    // Type 2 puts it on the "Отделка" tab; the fractional sizes 120.5 and 80.25 show that
    // finishing sizes are kept as given.
    addMaterial(1, 2, QStringLiteral("Материал"), QStringLiteral("шт"), 120.5, 80.25, 7, 33);
    struct Case {
        const char* button;
        zel::ColumnName name;
        std::optional<zel::ColumnName> length;  // none when the button writes no size
        std::optional<zel::ColumnName> extra;   // none when it writes no extra parameter
        zel::ColumnName price;
        std::optional<zel::ColumnName> typeName;  // none when it writes no type name
    };
    namespace zp = col::zakprint;
    const Case cases[] = {
        {"btnPaint", zp::NAMEPAINT, zp::PRLENPAINT, zp::NORMRASXPAINT, zp::CENAKGPAINT,
         zp::POSTAVPAINT},
        {"btnLak", zp::NAMELAK, zp::PRLENLAK, zp::NORMRASXLAK, zp::CENAKGLAK, zp::POSTAVLAK},
        {"btnPh", zp::NAMEPHOTOV, {}, zp::TIMEPHOTOV, zp::CENASHTPHOTOV, zp::POSTAVPHOTOV},
        {"btnPl", zp::NAMEPLAST, {}, zp::TIMEPLAST, zp::CENASHTPLAST, zp::POSTAVPLAST},
        {"btnKlish", zp::NAMEKLISH, zp::LENKLISH, {}, zp::CENASHTKLISHE, {}},
        {"btnFolg", zp::NAMEFOLG, zp::LENFOLG, {}, zp::CENASHTFOLG, {}},
        {"btnKongr", zp::NAMEKONGR, {}, {}, zp::CENASHTKONGR, {}},
    };
    // All seven buttons write into the same part, each followed by post, so the checks after the
    // loop see every button's columns at once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        chooseNamed(QString::fromLatin1(c.button), QStringLiteral("Отделка"),
                    QStringLiteral("Мат"));
        zel::Dataset& part = *dm.DSetZakPrint;
        EXPECT_EQ(part.asString(c.name), QStringLiteral("Материал"));
        EXPECT_EQ(part.asDouble(c.price), 33);
        if (c.length) {
            EXPECT_EQ(part.asDouble(*c.length), 120.5);  // not cut like paper
        }
        if (c.extra) {
            EXPECT_EQ(part.asDouble(*c.extra), 7);
        }
        if (c.typeName) {
            EXPECT_EQ(part.asString(*c.typeName), QStringLiteral("Отделка"));
        }
        part.post();
    }
    // Blind embossing has no size; cliché and foil sizes are their own columns.
    EXPECT_EQ(dm.DSetZakPrint->asDouble(col::zakprint::WIDKLISH), 80.25);
    EXPECT_TRUE(dm.DSetZakPrint->value(col::zakprint::LENLIST).isNull());
    EXPECT_TRUE(dm.DSetZakPrint->value(col::zakprint::FORMATLIST).isNull());
}

// Both ways of closing without a material leave the paper columns null and the part still in edit,
// and the type dataset ends closed.
TEST_F(MaterialChoiceTest, CancelChangesNothingButLeavesThePartEditing) {
    addMaterial(1, 1, QStringLiteral("Мелованная"), QStringLiteral("л"), 720, 1020, 115, 4);
    // The second entry is only a label that sends the lambda down the OK-on-an-empty-tab path.
    for (const char* closing : {"btnCancel", "btnOK on an empty type"}) {
        SCOPED_TRACE(closing);
        choose(QStringLiteral("btnPaper"), [&](pickers::TfrmVybMat& window) {
            if (QLatin1String(closing) == QLatin1String("btnCancel")) {
                click(window, "btnCancel");
                return;
            }
            auto* tabs = child<QTabBar>(window, "pgctrlTipMater");
            // The last tab is "Отделка", which has no material at this point, so OK has nothing to
            // take.
            tabs->setCurrentIndex(tabs->count() - 1);  // "Отделка" has no materials yet
            click(window, "btnOK");
        });
        EXPECT_TRUE(dm.DSetZakPrint->isEditing());
        EXPECT_TRUE(dm.DSetZakPrint->value(col::zakprint::NAMELIST).isNull());
        EXPECT_TRUE(dm.DSetZakPrint->value(col::zakprint::LENLIST).isNull());
        EXPECT_FALSE(dm.DSetTipMater->isActive());
        // Cancels the edit the picker left open, so the next round starts with the part unchanged.
        dm.DSetZakPrint->cancel();
    }
}

// The picker lists only the types with TIPVISIBLE 0 or 2 and tags each tab with "tb" plus the
// type's key. It opens at 700 × 500 and leaves the type dataset's select statement as it found it.
TEST_F(MaterialChoiceTest, ThePickerShowsCalculationTypesOnlyAndPutsTheStatementBack) {
    addMaterial(1, 1, QStringLiteral("Бумага А"), QStringLiteral("л"), 720, 1020, 80, 1);
    // The statement is saved before the picker opens so it can be compared after it closes.
    const QString statement = dm.DSetTipMater->selectSql();
    QStringList tabs;
    choose(QStringLiteral("btnPaper"), [&](pickers::TfrmVybMat& window) {
        auto* bar = child<QTabBar>(window, "pgctrlTipMater");
        for (int tab = 0; tab < bar->count(); ++tab) {
            tabs << bar->tabText(tab) + "/" + bar->tabData(tab).toString();
        }
        EXPECT_EQ(window.size(), QSize(700, 500));
        click(window, "btnCancel");
    });
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("Бумага/tb1"), QStringLiteral("Отделка/tb2")}));
    EXPECT_EQ(dm.DSetTipMater->selectSql(), statement);
}

// The search "бумага м" finds "Бумага мелованная" whatever the case. Sorting by CENA ascending
// puts "Картон" at 2 ahead of the prices 3 and 9.
TEST_F(MaterialChoiceTest, SearchIgnoresCaseAndATitleClickSorts) {
    addMaterial(1, 1, QStringLiteral("Бумага газетная"), QStringLiteral("кг"), 840, 600, 45, 9);
    addMaterial(2, 1, QStringLiteral("Картон"), QStringLiteral("л"), 700, 1000, 300, 2);
    addMaterial(3, 1, QStringLiteral("Бумага мелованная"), QStringLiteral("л"), 640, 900, 130, 3);
    QString found;
    QString firstByPrice;
    choose(QStringLiteral("btnPaper"), [&](pickers::TfrmVybMat& window) {
        window.find(QStringLiteral("бумага м"));
        // Read while the picker still shows, since the search moves the current row of
        // dm.DSetMaterials.
        found = dm.DSetMaterials->asString(col::materials::NAME);
        window.sortBy(QStringLiteral("CENA"));
        // sortBy only reorders the rows; first() moves to the top row to read the cheapest.
        dm.DSetMaterials->first();
        firstByPrice = dm.DSetMaterials->asString(col::materials::NAME);
        click(window, "btnCancel");
    });
    EXPECT_EQ(found, QStringLiteral("Бумага мелованная"));
    EXPECT_EQ(firstByPrice, QStringLiteral("Картон"));
}

// Each field opens on the type last chosen from for it; a search that the type on
// screen does not answer finds the material by any part of its name on another type
// (not a warehouse-only one) and moves to its tab; Enter there takes it.
TEST_F(MaterialChoiceTest, EachFieldOpensOnItsLastTypeAndSearchCoversEveryType) {
    // Material 3, on the warehouse-only type, also contains "УФ", so the search must pass over it
    // to land on the varnish.
    addMaterial(1, 1, QStringLiteral("Бумага мелованная"), QStringLiteral("л"), 720, 1020, 130, 3);
    addMaterial(2, 2, QStringLiteral("Лак УФ глянцевый"), QStringLiteral("кг"), 1000, 1000, 4, 780);
    addMaterial(3, 3, QStringLiteral("Мыло УФ-стойкое"), QStringLiteral("шт"), 0, 0, 0, 1);
    const auto shownTab = [](pickers::TfrmVybMat& window) {
        auto* tabs = child<QTabBar>(window, "pgctrlTipMater");
        return tabs->tabText(tabs->currentIndex());
    };
    // Choosing the varnish through btnLak makes "Отделка" the last type for that field; btnPaper
    // has no such choice yet.
    chooseNamed(QStringLiteral("btnLak"), QStringLiteral("Отделка"), QStringLiteral("Лак"));
    QStringList opened;
    // The order lak, paper, lak shows the memory is kept per field: paper opening on "Бумага" in
    // between does not change where lak opens.
    for (const char* field : {"btnLak", "btnPaper", "btnLak"}) {
        choose(QString::fromLatin1(field), [&](pickers::TfrmVybMat& window) {
            opened << shownTab(window);
            click(window, "btnCancel");
        });
    }
    EXPECT_EQ(opened, QStringList({"Отделка", "Бумага", "Отделка"}));

    QString tab;
    QString found;
    QString typed;
    choose(QStringLiteral("btnPaper"), [&](pickers::TfrmVybMat& window) {
        // "уф" matches no paper on the "Бумага" tab, so the search moves to "Отделка", where it
        // matches inside "Лак УФ глянцевый". The field keeps the typed text.
        zel::testing::typeText(child<QLineEdit>(window, "edFind"), QStringLiteral("уф"));
        tab = shownTab(window);
        found = dm.DSetMaterials->asString(col::materials::NAME);
        typed = child<QLineEdit>(window, "edFind")->text();
        // Enter in the search field takes the found material.
        QTest::keyClick(child<QLineEdit>(window, "edFind"), Qt::Key_Return);
        // If Enter did not close the picker, reject it so that chooseMaterial returns and the run
        // goes on.
        if (window.isVisible()) {
            ADD_FAILURE() << "Enter left the picker open";
            window.reject();
        }
    });
    EXPECT_EQ(tab, QStringLiteral("Отделка"));
    EXPECT_EQ(found, QStringLiteral("Лак УФ глянцевый"));
    EXPECT_EQ(typed, QStringLiteral("уф"));
    // The field is the paper one, so the varnish goes to NAMELIST even though it came from another
    // type.
    EXPECT_EQ(dm.DSetZakPrint->asString(col::zakprint::NAMELIST),
              QStringLiteral("Лак УФ глянцевый"));
}

// Calls writeMaterialChoice directly with a 128-character name for btnKlish. NAMEKLISH gets the
// first 64 characters, and that is what storedColumn reads back after post.
TEST_F(MaterialChoiceTest, LongTypeAndMaterialNamesAreCutToTheirColumns) {
    // A name longer than the print part's column (written here directly, as no stored
    // material can hold one) is cut, so the print part can still be stored.
    const QString longName(64, QChar(u'ж'));
    addMaterial(1, 2, longName, QStringLiteral("шт"), 10, 10, 0, 1);
    zel::Dataset& part = *dm.DSetZakPrint;
    // The part is put in edit first, the state the picker leaves it in.
    part.edit();
    pickers::writeMaterialChoice(part, dm.transaction(), QStringLiteral("btnKlish"),
                                 {QStringLiteral("т"), 1, longName + longName, {}, 1, 2, {}, 3});
    EXPECT_EQ(part.asString(col::zakprint::NAMEKLISH), longName);
    part.post();
    EXPECT_EQ(storedColumn("NAMEKLISH").toString(), longName);
}

// The picker is created once as a window of the main window, which is disabled while a
// calculation step is open; opened from the step's input window it still takes input.
TEST_F(MaterialChoiceTest, OpenedFromAnInputWindowThePickerTakesInputWhileTheMainWindowIsOff) {
    addMaterial(1, 1, QStringLiteral("Мелованная"), QStringLiteral("л"), 720, 1020, 115, 4);
    QWidget mainWindow;
    // The picker is owned by mainWindow, which is disabled next. isEnabled is read while
    // chooseMaterial shows the picker, so the check holds only if chooseMaterial lets it take
    // input when opened from inputWindow.
    pickers::TfrmVybMat ownedPicker(*dm.DSetTipMater, *dm.DSetMaterials, &mainWindow);
    mainWindow.setEnabled(false);
    bool takesInput = false;
    QTimer::singleShot(0, &ownedPicker, [&] {
        takesInput = ownedPicker.isEnabled();
        ownedPicker.reject();
    });
    pickers::chooseMaterial(dm, ownedPicker, &inputWindow, QStringLiteral("btnPaper"));
    EXPECT_TRUE(takesInput);
}

}  // namespace
}  // namespace zelvan::testing
