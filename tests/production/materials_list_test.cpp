/*
 * Checks the materials-list helpers: building the order's paper summary from its parts, copying
 * consumables from the calculation or the warehouse catalogue into DSetZakMat, and deleting a row.
 * Each test seeds order 10 through the fixture, opens it, calls one helper on the data module and
 * reads the result back through listed or storedPaper. Changes reach the database only on commit,
 * so tests commit before reading PAPER or counting rows, and scripted answers decide how a copy
 * into a non-empty list or a delete goes on.
 */
#include "production/materials_list.h"

#include <gtest/gtest.h>

#include "core/schema/columns.h"
#include "production_fixture.h"
#include "support/deletion_questions.h"

namespace {

namespace col = zel::col;
using production::copyCatalogueMaterial;
using production::copyMaterialsFromCalculation;
using production::deleteMaterialRow;
using production::fillPaperIfEmpty;
using production::paperTextOf;
using production::testing::lines;
using zel::ui::Answer;

class MaterialsListTest : public production::testing::OrderStateTest {
  protected:
    // Reads PAPER of order 10 straight from the table; a null comes back as an empty string.
    QString storedPaper() { return selectValue("select PAPER from ZAKAZ where KOD=10").toString(); }

    // Every row of the materials list as the list holds it, fields joined by "|".
    QStringList listed() {
        QStringList rows;
        zel::Dataset& list = *dm.DSetZakMat;
        for (int row = 0; row < list.recordCount(); ++row) {
            QStringList fields;
            for (const zel::ColumnName field :
                 {col::zakmat::NAME, col::zakmat::FORMAT, col::zakmat::EDIZM, col::zakmat::DOP,
                  col::zakmat::VYDAT, col::zakmat::POSTAV, col::zakmat::NOTE}) {
                fields << list.valueAt(row, field).toString();
            }
            rows << fields.join('|');
        }
        return rows;
    }

    void addHandMadeRow() {
        // A row with only a name, standing for one typed in by hand, used to see whether copying
        // keeps or drops existing rows.
        execute("insert into ZAKMAT (KOD, KOD_ZAKAZ, NAME) values (900, 10, 'Ручной')");
    }
};

TEST_F(MaterialsListTest, PaperTextNamesEachPartsPaperWithItsTypeAndKeepsTheLastBlank) {
    addPart(1, 0, "Обложка", "NAMELIST, POSTAVBUM", "'A', 'S1'");
    addPart(2, 1, "Блок", "NAMELIST", "'B'");
    commit();
    openOrder();
    // Each part gives its paper name and its supplier in brackets, empty when there is none,
    // joined by ", " and ending with a blank.
    EXPECT_EQ(paperTextOf(*dm.DSetZakPrint), "A(S1), B() ");

    fillPaperIfEmpty(dm);
    commit();
    EXPECT_EQ(storedPaper(), "A(S1), B() ");
}

TEST_F(MaterialsListTest, AnOrderWithPaperKeepsItAndOneWithoutPartsStaysEmpty) {
    execute("update ZAKAZ set PAPER='Своя бумага' where KOD=10");
    addPart(1, 0, "Лист", "NAMELIST", "'A'");
    commit();
    openOrder();
    // A PAPER already set is kept although the order has parts.
    fillPaperIfEmpty(dm);
    commit();
    EXPECT_EQ(storedPaper(), "Своя бумага");

    execute("update ZAKAZ set PAPER=null where KOD=10");
    execute("delete from ZAKPRINT");
    commit();
    openOrder();
    fillPaperIfEmpty(dm);
    commit();
    EXPECT_TRUE(storedPaper().isEmpty());
}

TEST_F(MaterialsListTest, APaperTextLongerThanItsColumnIsCutAndSaved) {
    // Name, bracket and supplier alone come to 64 + 1 + 128 = 193 characters, one past the 192
    // kept, so the stored text ends inside the first part's supplier.
    const QString name(64, QChar(u'Б'));
    const QString supplier(128, QChar(u'П'));
    for (int part = 0; part < 3; ++part) {
        addPart(part + 1, part, "Часть", "NAMELIST, POSTAVBUM",
                QStringLiteral("'%1', '%2'").arg(name, supplier));
    }
    commit();
    openOrder();
    fillPaperIfEmpty(dm);
    commit();
    const QString stored = storedPaper();
    EXPECT_EQ(stored.size(), 192);
    EXPECT_TRUE(stored.startsWith(name + "(" + supplier.left(10)));
}

TEST_F(MaterialsListTest, CalculationGivesARowPerChosenConsumablePartByPart) {
    // The cover's issued quantity of 507.5 agrees with 500 sheets plus 30 make-ready sheets shared
    // over 4 pre-cuts: 500 + 30 / 4.
    addPart(1, 0, "Обложка",
            "NAMELIST, LENLIST, WIDLIST, EDIZMLIST, PLOTNLIST, POSTAVBUM, KOLBUMLIST, "
            "ITOGOLISTPRILAD, KOLPREDREZ, NAMEPAINT, PAINTKG, POSTAVPAINT, NAMELAK, LAKKG, "
            "POSTAVLAK, NAMEPHOTOV, KOLPHOTOV, LENPREDREZ, WIDPREDREZ, POSTAVPHOTOV, NAMEPLAST, "
            "KOLPLAST, POSTAVPLAST",
            "'Мелованная', 62, 94.5, 0, 150, 'Бумага', 500, 30, 4, 'Триада', 1.25, 'Краски', "
            "'ВД лак', 0.5, 'Лаки', 'Плёнка', 8, 450, 0, 'Плёнки', 'Пластина', 4, 'Пластины'");
    addPart(2, 1, "Блок", "NAMELIST, LENLIST, WIDLIST, EDIZMLIST, PLOTNLIST, KOLBUMLIST",
            "'Мелованная', 0, 70, 1, 80.5, 100");
    addPart(3, 2, "Без материалов");
    commit();
    openOrder();

    copyMaterialsFromCalculation(dm, nullptr);

    EXPECT_TRUE(dialogs.requests().isEmpty());
    // Sizes read "length x width" with a decimal comma while quantities keep a point; the block's
    // zero length leaves its format empty, the unit column holds the part's unit value as it is,
    // and ink and varnish come in kilograms, film and plates in pieces.
    EXPECT_EQ(listed(),
              QStringList({"Мелованная|62 x 94,5|0|150|507.5|Бумага|", "Триада||кг.||1.25|Краски|",
                           "ВД лак||кг.||0.5|Лаки|", "Плёнка||шт.||8|Плёнки|",
                           "Пластина||шт.||4|Пластины|", "Мелованная||1|80,5|100||"}));
    commit();
    EXPECT_EQ(count("select count(*) from ZAKMAT where KOD_ZAKAZ=10"), 6);
}

TEST_F(MaterialsListTest, AListWithRowsAsksWhetherToAddOrReplace) {
    struct Case {
        Answer answer;
        QStringList names;
    };
    // Add keeps the hand-made row beside the copied one, Replace drops it, and Cancel copies
    // nothing.
    const Case cases[] = {{Answer::Add, {"Бумага", "Ручной"}},
                          {Answer::Replace, {"Бумага"}},
                          {Answer::Cancel, {"Ручной"}}};
    addPart(1, 0, "Лист", "NAMELIST", "'Бумага'");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.names.join(',').toStdString());
        execute("delete from ZAKMAT");
        addHandMadeRow();
        commit();
        openOrder();
        dialogs.answerNext(each.answer);
        // Requests pile up across cases, so only the one added by this copy is checked.
        const qsizetype asked = dialogs.requests().size();

        copyMaterialsFromCalculation(dm, nullptr);

        ASSERT_EQ(dialogs.requests().size(), asked + 1);
        EXPECT_EQ(dialogs.requests().last().text,
                  "Таблица материалов не пуста. Что вы хотите сделать?");
        EXPECT_EQ(dialogs.requests().last().buttons,
                  (QVector<Answer>{Answer::Add, Answer::Replace, Answer::Cancel}));
        commit();
        dm.DSetZakMat->open();
        QStringList names;
        for (const QVariant& name : columnOf(*dm.DSetZakMat, col::zakmat::NAME)) {
            names << name.toString();
        }
        // Sorted, since the check is about which rows exist, not their order.
        names.sort();
        EXPECT_EQ(lines(names), lines(each.names));
    }
}

TEST_F(MaterialsListTest, ACatalogueMaterialIsCopiedWithItsSizeExtraAndType) {
    execute("insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE) values (1, 'Картон', 1)");
    execute("insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE) values (2, 'Пусто', 0)");
    // Material 1 has zero length and density, material 2 a full size and a null density; no
    // material has type 2.
    execute(
        "insert into MATERIALS (KOD, KOD_TIP, NAME, EDIZM, DLINA, SHIRINA, PLOTN) values "
        "(1, 1, 'Картон А', 'лист', 0, 700, 0)");
    execute(
        "insert into MATERIALS (KOD, KOD_TIP, NAME, EDIZM, DLINA, SHIRINA, PLOTN) values "
        "(2, 1, 'Картон Б', 'лист', 1000, 700.5, null)");
    commit();
    openOrder();
    production::showWarehouseTypes(dm);
    ASSERT_TRUE(dm.DSetTipMater->locate(col::tipmaterials::KOD, 1));
    // Copies the current type-1 material, then the next one; the third call, with type 2 current,
    // adds no row.
    copyCatalogueMaterial(dm);
    dm.DSetMaterials->next();
    copyCatalogueMaterial(dm);
    ASSERT_TRUE(dm.DSetTipMater->locate(col::tipmaterials::KOD, 2));
    copyCatalogueMaterial(dm);

    // Zero length gives no format, zero density shows as "0" and a null one as empty, and the
    // supplier column holds the material type's name.
    EXPECT_EQ(listed(),
              QStringList({"Картон А||лист|0||Картон|", "Картон Б|1000 x 700,5|лист|||Картон|"}));
}

TEST_F(MaterialsListTest, DeleteAsksOnlyWhenTheListHasRows) {
    openOrder();
    deleteMaterialRow(dm, nullptr);
    EXPECT_TRUE(dialogs.requests().isEmpty());

    addHandMadeRow();
    commit();
    openOrder();
    dialogs.answerNext(Answer::Yes);
    deleteMaterialRow(dm, nullptr);
    EXPECT_EQ(dialogs.texts(), QStringList{"Вы действительно хотите удалить запись?"});
    zel::testing::expectDeletionQuestionsDefaultToNo(dialogs);
    commit();
    EXPECT_EQ(count("select count(*) from ZAKMAT"), 0);
}

}  // namespace
