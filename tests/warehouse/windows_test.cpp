#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "core/fb/connection.h"
#include "core/fb/transaction.h"
#include "core/values.h"
#include "reports/scripted_preview.h"
#include "support/another_seat.h"
#include "support/deletion_questions.h"
#include "support/widget_driver.h"
#include "ui/db_grid.h"
#include "ui/radio_group.h"
#include "warehouse/frm_edit.h"
#include "warehouse/frm_jurn.h"
#include "warehouse/frm_main.h"
#include "warehouse/frm_material.h"
#include "warehouse/frm_move.h"
#include "warehouse/frm_vybor.h"
#include "warehouse/movement_details.h"
#include "warehouse/program.h"
#include "warehouse_fixture.h"

namespace col = zel::col;
using zel::testing::child;
using zel::testing::click;
using zel::ui::Answer;
using zel::ui::DialogKind;

namespace warehouse::testing {
namespace {

const char* const kMaterialActions[] = {"ToolButton7",  "ToolButton8",  "ToolButton10",
                                        "ToolButton12", "ToolButton13", "ToolButton16",
                                        "ToolButton5"};

QStringList tabCaptions(const TfrmMain& window) {
    const auto* tabs = child<QTabBar>(window, "pgctrlTipMater");
    QStringList captions;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        captions << tabs->tabText(tab);
    }
    return captions;
}

// The materials list of the main window (the stock card has a grid of that name too).
const zel::ui::DbGrid* materialsGrid(const TfrmMain& window) {
    return child<zel::ui::DbGrid>(*child<QWidget>(window, "TabSheet1"), "DBGrid2");
}

bool enabled(const TfrmMain& window, const char* name) {
    return child<QAbstractButton>(window, name)->isEnabled();
}

// Clicks "Принять" of the modal window that the next action opens, after `look` has
// seen it.
void acceptNextModal(const std::function<void(QWidget&)>& look = {}) {
    QTimer::singleShot(0, [look] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (look) {
                look(*modal);
            }
            modal->findChild<QAbstractButton*>(QStringLiteral("btnOk"))->click();
        }
    });
}

// A database without a single material type, as zeldb creates it.
class EmptyCatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dm.connectTo(database.path());
        dm.refresh();
    }
    zel::testing::TempDatabase database;
    TDM dm;
    zel::ui::ScriptedDialogs dialogs;
};

TEST_F(EmptyCatalogueTest, TheMainWindowShowsEmptyListsAndOffersOnlyAdding) {
    TfrmMain window(dm);
    window.start();
    EXPECT_TRUE(tabCaptions(window).isEmpty());
    EXPECT_EQ(materialsGrid(window)->model()->rowCount(), 0);
    for (const char* action : kMaterialActions) {
        EXPECT_FALSE(enabled(window, action)) << action;
    }
    EXPECT_FALSE(enabled(window, "ToolButton6")) << "a material needs a type";
    EXPECT_TRUE(enabled(window, "ToolButton21"));
    // The actions themselves do nothing on the empty catalogue either.
    window.editMaterial(false);
    window.deleteMaterial();
    window.addMovement(true);
    window.openCard();
    window.deleteType();
    child<zel::ui::RadioGroup>(window, "rgrCalcSklad")->setItemIndex(TfrmMain::kCalculationView);
    EXPECT_TRUE(tabCaptions(window).isEmpty());
    EXPECT_TRUE(dialogs.requests().isEmpty()) << dialogs.texts().join('\n').toStdString();
}

// zelstock starts on the database root.cfg names, and on any failure to connect says
// "Ошибка связи с БД!!!" and ends.
TEST(ZelstockStart, ConnectsByRootCfgOrEndsWithTheConnectionMessage) {
    zel::testing::TempDatabase database;
    const struct {
        const char* name;
        QString cfg;
        bool starts;
    } cases[] = {
        {"the database", "\r\n" + database.path() + "\r\n", true},
        {"a missing file", "\r\n" + database.folder() + "/none.fdb\r\n", false},
        {"a single line", "\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        QFile file(folder.filePath("root.cfg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.cfg.toUtf8());
        file.close();
        zel::ui::ScriptedDialogs dialogs;
        Program program(folder.path());
        EXPECT_EQ(program.start(), c.starts);
        if (c.starts) {
            EXPECT_EQ(program.mainWindow().windowTitle(), "Склад Zelvan");
            EXPECT_TRUE(program.mainWindow().isVisible());
            EXPECT_TRUE(dialogs.requests().isEmpty());
        } else {
            EXPECT_EQ(dialogs.texts(), QStringList{"Ошибка связи с БД!!!"});
        }
    }
}

// Types exist, but none is seen in the warehouse view: the same empty page.
TEST_F(EmptyCatalogueTest, NoTypeVisibleInTheViewShowsEmptyLists) {
    fb::Statement(dm.transaction(),
                  "insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE) values (1, 'Краски', 2)")
        .execute();
    fb::Statement(dm.transaction(),
                  "insert into MATERIALS (KOD, KOD_TIP, NAME, OSTATOK) values (1, 1, 'Cyan', 3)")
        .execute();
    dm.refresh();
    TfrmMain window(dm);
    window.start();
    EXPECT_TRUE(tabCaptions(window).isEmpty());
    EXPECT_EQ(materialsGrid(window)->model()->rowCount(), 0);
    for (const char* action : kMaterialActions) {
        EXPECT_FALSE(enabled(window, action)) << action;
    }
    EXPECT_FALSE(enabled(window, "ToolButton6"));
    window.setView(TfrmMain::kCalculationView);
    EXPECT_EQ(tabCaptions(window), QStringList{"Краски"});
    EXPECT_EQ(materialsGrid(window)->model()->rowCount(), 1);
    EXPECT_TRUE(enabled(window, "ToolButton13"));
}

class WindowsTest : public WarehouseTest {
  protected:
    void SetUp() override {
        WarehouseTest::SetUp();
        execute("insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE) values (2, 'Клей', 1)");
        execute(
            "insert into TIPMATERIALS (KOD, NAME, TIPVISIBLE, TIPDATAGODN) "
            "values (3, 'Краски', 2, 1)");
        execute(
            "insert into MATERIALS (KOD, KOD_TIP, NAME, OSTATOK) values (2, 1, 'Мелованная', 0)");
        execute("set generator MATERIALS_KOD_GEN to 2");
        execute("set generator TIPMATERIALS_KOD_GEN to 3");
        dm.refresh();
        window.start();
        // The fixture's material, listed after "Мелованная".
        dm.DSetMaterials->locate(col::materials::KOD, kMaterial);
    }
    TfrmMain window{dm};
};

TEST_F(WindowsTest, TheViewSwitchChoosesTheTypesByVisibility) {
    EXPECT_EQ(tabCaptions(window), (QStringList{"Бумага", "Клей"}));
    child<zel::ui::RadioGroup>(window, "rgrCalcSklad")->setItemIndex(TfrmMain::kCalculationView);
    EXPECT_EQ(tabCaptions(window), (QStringList{"Бумага", "Краски"}));
    child<QTabWidget>(window, "pgctrlMain")->setCurrentIndex(2);
    EXPECT_EQ(dm.DSetTipMater->recordCount(), 3) << "the types page shows every type";
}

TEST_F(WindowsTest, ZeroFilterAndTheLastMaterialDecideTheButtons) {
    execute("update MATERIALS set OSTATOK = 5 where KOD = 1");
    window.selectType();
    EXPECT_EQ(dm.DSetMaterials->recordCount(), 2);
    child<QCheckBox>(window, "chbxNull")->click();
    EXPECT_EQ(dm.DSetMaterials->recordCount(), 1) << "the material with balance 0 is hidden";
    // The hidden material still keeps its type from being deleted.
    execute("delete from MATERIALS where KOD = 1");
    dm.refresh();
    window.selectType();
    EXPECT_EQ(dm.DSetMaterials->recordCount(), 0);
    for (const char* action : kMaterialActions) {
        EXPECT_FALSE(enabled(window, action)) << action;
    }
    EXPECT_TRUE(enabled(window, "ToolButton6"));
    dialogs.answerNext(Answer::Yes);
    window.deleteType();
    EXPECT_EQ(dialogs.texts().last(),
              "Невозможно удалить! Сначала удалите все материалы относящиеся к подгруппе");
    zel::testing::expectDeletionQuestionsDefaultToNo(dialogs);
    EXPECT_EQ(selectValue("select count(*) from TIPMATERIALS where KOD = 1").toInt(), 1);
}

TEST_F(WindowsTest, MovingAMaterialKeepsItsMovements) {
    record(MoveKind::Receipt, 4, day(2));
    window.moveMaterialTo(2);
    EXPECT_EQ(selectValue("select KOD_TIP from MATERIALS where KOD = 1").toInt(), 2);
    EXPECT_EQ(selectValue("select count(*) from MOVE where KOD_MATERIAL = 1").toInt(), 1);
    EXPECT_EQ(child<QTabBar>(window, "pgctrlTipMater")->currentIndex(), 1);
    EXPECT_EQ(dm.DSetMaterials->asString(col::materials::NAME), QStringLiteral("Офсет 80"));
}

// "Переместить" after another seat changed the material moves it with that seat's values;
// after another seat deleted it, it says so and moves nothing, least of all the material
// the list shows in its place.
TEST_F(WindowsTest, MovingAMaterialAnotherSeatChangedOrDeletedActsOnFreshData) {
    const auto onAnotherSeat = [this](const char* sql) {
        zel::testing::commitOnAnotherSeat(database.path(), sql);
    };
    ASSERT_TRUE(dm.DSetMaterials->locate(col::materials::KOD, kMaterial));
    onAnotherSeat("update MATERIALS set CENA = 12 where KOD = 1");
    window.moveMaterialTo(2);
    EXPECT_TRUE(dialogs.requests().isEmpty()) << dialogs.texts().join('\n').toStdString();
    EXPECT_EQ(selectValue("select KOD_TIP from MATERIALS where KOD = 1").toInt(), 2);
    EXPECT_EQ(selectValue("select CENA from MATERIALS where KOD = 1").toDouble(), 12.0);

    execute("update MATERIALS set KOD_TIP = 1 where KOD = 1");
    dm.refresh({kType, kMaterial, {}, {}});
    ASSERT_TRUE(dm.DSetMaterials->locate(col::materials::KOD, kMaterial));
    onAnotherSeat("delete from MATERIALS where KOD = 1");
    window.moveMaterialTo(2);
    EXPECT_EQ(dialogs.texts(), QStringList{"Материал «Офсет 80» удален другим пользователем."});
    EXPECT_EQ(selectValue("select KOD_TIP from MATERIALS where KOD = 2").toInt(), 1);
    EXPECT_FALSE(dm.DSetMaterials->isEditing());
}

TEST_F(WindowsTest, ANewMaterialGetsItsOpeningMovement) {
    TfrmMaterial& material = window.materialWindow();
    ASSERT_TRUE(material.prepare(TfrmMaterial::Mode::New));
    zel::testing::retype(material, "DBEdit1", QStringLiteral("Картон 300"));
    zel::testing::retype(material, "DBEdit14", QStringLiteral("50"));
    zel::testing::retype(material, "DBEdit3", QStringLiteral("3"));
    material.accept();
    const QVariant kod = selectValue("select KOD from MATERIALS where NAME = 'Картон 300'");
    ASSERT_TRUE(kod.isValid());
    EXPECT_EQ(balances(kod.toInt()), QVector<double>{50});
    EXPECT_EQ(selectValue("select extract(day from DATA) from MOVE where KOD_MATERIAL = " +
                          kod.toString())
                  .toInt(),
              1);
    EXPECT_EQ(dm.DSetMaterials->value(col::materials::KOD).toInt(), kod.toInt());
}

TEST_F(WindowsTest, TheMovementWindowRefusesAnIssueBelowTheNormAndStaysOpen) {
    execute("update MATERIALS set OSTATOK = 10, NORMAZAPASA = 5 where KOD = 1");
    dm.refresh();
    TfrmMove& move = window.moveWindow();
    ASSERT_TRUE(move.prepare(MoveKind::Issue));
    EXPECT_EQ(move.windowTitle(), "Расход товара");
    move.show();
    zel::testing::retype(move, "DBEdit1", QStringLiteral("6"));
    zel::testing::retype(move, "DBEdit2", QStringLiteral("Цех"));
    click(move, "btnOk");
    EXPECT_TRUE(move.isVisible());
    EXPECT_EQ(dialogs.texts(), QStringList{"Значение остатка не может быть меньше нормы запаса!"});
    zel::testing::retype(move, "DBEdit1", QStringLiteral("5"));
    click(move, "btnOk");
    EXPECT_FALSE(move.isVisible());
    EXPECT_EQ(materialBalance(), 5);
    EXPECT_EQ(balances(), QVector<double>{5});
}

TEST_F(WindowsTest, EditingAQuantityAsksBeforeRecalculating) {
    record(MoveKind::Receipt, 10, day(1));
    const QVariant issue = record(MoveKind::Issue, 4, day(2), QStringLiteral("Цех"));
    record(MoveKind::Receipt, 5, day(3));
    ASSERT_TRUE(dm.DSetMove->locate(col::move::KOD, issue));
    TfrmEdit& edit = window.editWindow();
    ASSERT_TRUE(edit.prepare());
    edit.show();

    dialogs.answerNext(Answer::No);
    zel::testing::retype(edit, "edRasxPrix", QStringLiteral("6"));
    zel::testing::retype(edit, "edPostZak", QStringLiteral("Цех 2"));
    click(edit, "btnOk");
    EXPECT_TRUE(edit.isVisible()) << "No keeps the window open";
    EXPECT_EQ(balances(), (QVector<double>{10, 6, 11}));
    EXPECT_EQ(selectValue("select POST_POKU from MOVE where RASXOD is not null").toString(),
              QStringLiteral("Цех 2"));

    dialogs.answerNext(Answer::Yes);
    zel::testing::retype(edit, "edRasxPrix", QStringLiteral("6"));
    click(edit, "btnOk");
    EXPECT_FALSE(edit.isVisible());
    EXPECT_EQ(balances(), (QVector<double>{10, 4, 9}));
    EXPECT_EQ(materialBalance(), 9);
    EXPECT_EQ(dialogs.requests().size(), 2);
}

TEST_F(WindowsTest, ThePickerWritesTheRecipientCutToItsColumn) {
    execute("insert into ZAKAZ (KOD, KOD_ARCHIV, NUM, NAMEORG) values (5, 0, '123', '" +
            QString(60, QChar(u'Я')) + "')");
    execute("insert into ZAKAZ (KOD, KOD_ARCHIV, NUM, NAMEORG) values (6, 2, '124', 'Архив')");
    execute("update MATERIALS set OSTATOK = 5 where KOD = 1");
    dm.refresh();
    ASSERT_TRUE(window.moveWindow().prepare(MoveKind::Issue));
    int offered = -1;
    acceptNextModal([&offered](QWidget& picker) {
        offered = child<zel::ui::DbGrid>(picker, "DBGrid1")->model()->rowCount();
    });
    window.picker().pick(MoveKind::Issue, window);
    EXPECT_EQ(offered, 1) << "current orders only";
    const QString recipient = dm.DSetMove->asString(col::move::POKUP);
    EXPECT_EQ(recipient, QStringLiteral("№ 123 - ") + QString(56, QChar(u'Я')));
    EXPECT_EQ(dm.DSetMove->asString(col::move::POST_POKU), recipient);
    EXPECT_EQ(dm.DSetMove->value(col::move::KODZAKAZ).toInt(), 5);
    EXPECT_FALSE(dm.DSetZakaz->isActive());

    dm.DSetMove->setValue(col::move::RASXOD, 1);
    window.moveWindow().accept();
    EXPECT_EQ(selectValue("select count(*) from MOVE where KODZAKAZ = 5").toInt(), 1);
    ASSERT_TRUE(dm.DSetMove->locate(col::move::KODZAKAZ, 5));
    EXPECT_EQ(findMovementDetails(dm), Details::Order);
    restoreCurrentOrders(dm);
}

// "Сведения" on an issue typed by hand with quotes reports the missing order, never an
// error of the database.
TEST_F(WindowsTest, DetailsOfAHandTypedIssueReportTheMissingOrder) {
    execute("update MATERIALS set OSTATOK = 5 where KOD = 1");
    dm.refresh();
    record(MoveKind::Issue, 1, day(2), QStringLiteral("№ 7' or '1'='1 - Иванов"));
    record(MoveKind::Receipt, 1, day(3), QStringLiteral("Нет такого"));
    window.jurn().prepare();
    for (int row = 0; row < 2; ++row) {
        dm.DSetMove->moveTo(row);
        click(window.jurn(), "btnSved");
    }
    EXPECT_EQ(dialogs.texts(), (QStringList{missingOrderText(), missingSupplierText()}));
    for (const zel::ui::DialogRequest& request : dialogs.requests()) {
        EXPECT_NE(request.kind, DialogKind::Error);
    }
}

TEST_F(WindowsTest, TheStockCardPrintsTheMaterialAndItsMovementsAsShown) {
    execute(
        "update MATERIALS set SKLAD = 'Основной', NOMNUMBER = 'БО-80', NORMAZAPASA = 2, "
        "DLINA = 620, SHIRINA = 940 where KOD = 1");
    dm.refresh();
    record(MoveKind::Receipt, 10, day(1), QStringLiteral("Бумторг"), 12.5);
    record(MoveKind::Issue, 2.5, day(2), QStringLiteral("№ 1 - Альфа"), 40.0);
    zel::reports::ScriptedPreview previews;
    window.jurn().prepare();
    window.jurn().print();
    ASSERT_EQ(previews.documents().size(), 1);
    EXPECT_EQ(previews.documents().first().toPlainText().toStdString(),
              std::string(
                  "КАРТОЧКА СКЛАДСКОГО УЧЕТА\n"
                  "Наименование метериала: Офсет 80\n"
                  "\n"
                  "Склад | Стеллаж | Ячейка | Марка | Сорт | Профиль | Размер: Длина | Размер: "
                  "Ширина | Код: (номенклотурный номер) | Единица измерения | Цена | Норма запаса\n"
                  "Основной |  |  |  |  |  | 620 | 940 | БО-80 | кг | 12,50 | 2\n"
                  "\n"
                  "№ | Дата | От кого получено или кому отпущено | Приход | Расход | Стоимость | "
                  "Остаток | Контроль (подпись, дата)\n"
                  "1 | 01.03.2026 | Бумторг | 10 |  | 12,50 | 10 | \n"
                  "2 | 02.03.2026 | № 1 - Альфа |  | 2,5 | 40,00 | 7,5 | \n"
                  "\n"
                  "Нижний колонтитул: Стр. N из M\n"));

    EXPECT_TRUE(child<QLabel>(window.jurn(), "lblFilter")->isHidden());

    // Filtered by counterparty, only what the card shows is printed, and both the card and
    // the printout say so.
    zel::testing::retype(window.jurn(), "edNameOrg", QStringLiteral("Альфа"));
    click(window.jurn(), "btnZapros");
    window.jurn().print();
    ASSERT_EQ(previews.documents().size(), 2);
    EXPECT_EQ(previews.documents().last().tables.last().rowCount(), 1);
    const QString notice =
        "Показаны не все движения: с 01.03.2026 по 02.03.2026, организация содержит \"Альфа\"";
    EXPECT_EQ(child<QLabel>(window.jurn(), "lblFilter")->text(), notice);
    EXPECT_TRUE(previews.documents().last().toPlainText().contains(notice));

    // A sort from an earlier opening of the card is still in force when it opens again.
    window.jurn().query(QStringLiteral("PRIXOD"));
    window.jurn().prepare();
    EXPECT_FALSE(child<QLabel>(window.jurn(), "lblFilter")->isHidden());
    EXPECT_TRUE(child<QLabel>(window.jurn(), "lblFilter")
                    ->text()
                    .endsWith(", порядок по столбцу \"Приход\""));
    click(window.jurn(), "btnAll");
    EXPECT_TRUE(child<QLabel>(window.jurn(), "lblFilter")->text().isEmpty());
}

// A negative balance is shown in red in the materials list and on the stock card.
TEST_F(WindowsTest, NegativeBalancesAreRed) {
    const QVariant receipt = record(MoveKind::Receipt, 10, day(1));
    record(MoveKind::Issue, 3, day(2), QStringLiteral("Цех"));
    ASSERT_TRUE(dm.DSetMove->locate(col::move::KOD, receipt));
    deleteMovement(dm);
    dm.refresh();
    window.selectType();
    ASSERT_EQ(materialBalance(), -3);
    const auto colourOf = [](const zel::ui::DbGrid* grid, const QVariant& kod) {
        const auto* model = grid->datasetModel();
        zel::Dataset& rows = *model->dataset();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (zel::sameValue(rows.valueAt(row, zel::Dataset::kKey), kod)) {
                return model->data(model->index(row, model->columnOf(zel::ColumnName(u"OSTATOK"))),
                                   Qt::ForegroundRole);
            }
        }
        return QVariant();
    };
    EXPECT_EQ(colourOf(materialsGrid(window), kMaterial), QVariant(QColor(Qt::red)));
    EXPECT_FALSE(colourOf(materialsGrid(window), 2).isValid()) << "a balance of 0 is not red";
    window.jurn().prepare();
    const auto* card = child<zel::ui::DbGrid>(window.jurn(), "DBGrid2");
    EXPECT_EQ(card->datasetModel()->data(card->datasetModel()->index(0, 4), Qt::ForegroundRole),
              QVariant(QColor(Qt::red)));
}

// Adding a type the current view hides gave the tab one type and the grid another, and a
// receipt went to a material of the grid's type.
TEST_F(WindowsTest, AddingATypeTheViewHidesKeepsTabAndGridTogether) {
    auto* tabs = child<QTabBar>(window, "pgctrlTipMater");
    tabs->setCurrentIndex(1);  // "Клей", with no materials
    ASSERT_EQ(dm.DSetMaterials->recordCount(), 0);
    acceptNextModal([](QWidget& modal) {
        zel::testing::retype(modal, "DBEdit1", QStringLiteral("Лаки"));
        child<zel::ui::RadioGroup>(modal, "rgrVisible")->setItemIndex(2);  // "Калькуляция"
    });
    window.editType(true);
    ASSERT_EQ(selectValue("select count(*) from TIPMATERIALS where NAME = 'Лаки'").toInt(), 1);
    EXPECT_EQ(tabCaptions(window), (QStringList{"Бумага", "Клей"}));
    EXPECT_TRUE(zel::sameValue(tabs->tabData(tabs->currentIndex()),
                               dm.DSetTipMater->value(col::tipmaterials::KOD)));
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()),
              dm.DSetTipMater->asString(col::tipmaterials::NAME));
    EXPECT_EQ(dm.DSetMaterials->recordCount(), 0) << "the grid shows the active tab's type";
    EXPECT_FALSE(enabled(window, "ToolButton10")) << "no receipt without a material of the tab";
}

// Two seats issue the same material: the second one's write meets the first one's, is
// told so in Russian, the material is read again, and its second "Принять" succeeds.
TEST_F(WindowsTest, ASecondSeatsConflictingIssueCanBeAcceptedAgain) {
    execute("update MATERIALS set OSTATOK = 10 where KOD = 1");
    dm.refresh();
    TDM other;
    other.connectTo(database.path());
    other.refresh({kType, kMaterial, {}, {}});

    TfrmMove& move = window.moveWindow();
    ASSERT_TRUE(move.prepare(MoveKind::Issue));
    move.show();
    zel::testing::retype(move, "DBEdit1", QStringLiteral("3"));
    zel::testing::retype(move, "DBEdit2", QStringLiteral("Цех"));

    other.DSetMove->append();
    other.DSetMove->setValue(col::move::KOD_TIP, 2);
    other.DSetMove->setValue(col::move::RASXOD, 2);
    other.DSetMove->setValue(col::move::POKUP, QStringLiteral("Участок"));
    ASSERT_EQ(recordMovement(other, MoveKind::Issue, QDateTime::currentDateTime()), Refusal::None);
    other.refresh();

    click(move, "btnOk");
    EXPECT_TRUE(move.isVisible());
    ASSERT_FALSE(dialogs.texts().isEmpty());
    EXPECT_TRUE(dialogs.texts().last().startsWith(
        "Материал в это время изменен на другом рабочем месте. Запись не сохранена.\n"
        "Данные материала перечитаны"))
        << dialogs.texts().last().toStdString();
    EXPECT_EQ(child<QLineEdit>(move, "DBEdit1")->text(), "3");
    EXPECT_EQ(child<QLineEdit>(move, "DBEdit2")->text(), "Цех");

    click(move, "btnOk");
    EXPECT_FALSE(move.isVisible());
    EXPECT_EQ(materialBalance(), 5);
    EXPECT_EQ(balances(), (QVector<double>{8, 5}));
}

// Quantities are checked before anything is written: empty, zero, negative and numbers
// no stock has are refused with a message and the window stays open.
TEST_F(WindowsTest, TheMovementWindowRefusesQuantitiesThatMakeNoSense) {
    TfrmMove& move = window.moveWindow();
    ASSERT_TRUE(move.prepare(MoveKind::Receipt));
    move.show();
    zel::testing::retype(move, "DBEdit2", QStringLiteral("Бумторг"));
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"", "Необходимо указать количество!"},
        {"0", "Количество должно быть числом больше 0 и меньше 1 000 000 000!"},
        {"-200", "Количество должно быть числом больше 0 и меньше 1 000 000 000!"},
        {"1e308", "Количество должно быть числом больше 0 и меньше 1 000 000 000!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        zel::testing::retype(move, "DBEdit1", QString::fromUtf8(c.typed));
        EXPECT_EQ(child<QLineEdit>(move, "DBEdit1")->text(), QString::fromUtf8(c.typed));
        click(move, "btnOk");
        EXPECT_TRUE(move.isVisible());
        EXPECT_EQ(dialogs.texts().last(), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(selectValue("select count(*) from MOVE").toInt(), 0);
    zel::testing::retype(move, "DBEdit1", QStringLiteral("1e3"));
    click(move, "btnOk");
    EXPECT_FALSE(move.isVisible());
    EXPECT_EQ(materialBalance(), 1000);
}

}  // namespace
}  // namespace warehouse::testing

namespace warehouse::testing {
namespace {

// Deleting a supplier asks twice; only "Да" then "ОК" deletes, and the list then shows
// the neighbour.
TEST_F(WindowsTest, ASupplierGoesOnlyAfterBothQuestionsAreAgreedTo) {
    execute("insert into POSTAV (KOD, NAME) values (1, 'Альфа')");
    execute("insert into POSTAV (KOD, NAME) values (2, 'Бета')");
    const struct {
        const char* name;
        QVector<Answer> answers;
        int left;
        const char* shown;
    } cases[] = {
        {"declined", {Answer::No}, 2, "Альфа"},
        {"cancelled at the warning", {Answer::Yes, Answer::Cancel}, 2, "Альфа"},
        {"agreed", {Answer::Yes, Answer::Ok}, 1, "Бета"},
    };
    child<QTabWidget>(window, "pgctrlMain")->setCurrentIndex(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dm.DSetPostav->locate(col::postav::KOD, 1) || c.left == 1);
        for (const Answer answer : c.answers) {
            dialogs.answerNext(answer);
        }
        window.deleteSupplier();
        EXPECT_EQ(selectValue("select count(*) from POSTAV").toInt(), c.left);
        EXPECT_EQ(dm.DSetPostav->asString(col::postav::NAME), QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(dialogs.texts().last(),
              "В журнале движения товара невозможно будет просмотреть "
              "информацию о поставщике!");
    EXPECT_TRUE(enabled(window, "ToolButton15"));
}

TEST_F(WindowsTest, TheListsPrintWhatTheyShow) {
    execute("update MATERIALS set OSTATOK = 5, NORMAZAPASA = 1 where KOD = 1");
    execute("insert into POSTAV (KOD, NAME, RNN, EMAIL) values (1, 'Альфа', '123', 'a@b.c')");
    child<QCheckBox>(window, "chbxNull")->click();
    zel::reports::ScriptedPreview previews;
    window.printMaterials();
    child<QTabWidget>(window, "pgctrlMain")->setCurrentIndex(1);
    window.printSuppliers();
    ASSERT_EQ(previews.documents().size(), 2);
    const zel::reports::ReportDocument& materials = previews.documents().at(0);
    EXPECT_EQ(materials.titleLines, QStringList{"Список: Бумага"});
    EXPECT_EQ(materials.tables.first().rows,
              (QVector<QStringList>{{"1", "Офсет 80", "кг", "", "", "", "10,00", "1", "5"}}));
    const zel::reports::ReportDocument& suppliers = previews.documents().at(1);
    EXPECT_EQ(suppliers.titleLines, QStringList{"Список поставщиков"});
    EXPECT_EQ(suppliers.tables.first().rows,
              (QVector<QStringList>{{"1", "Альфа", "123", "", "", "", "a@b.c"}}));
}

// The stock card deletes a movement only after "Да" and "ОК", and then recalculates the
// balances after it whatever the card shows.
TEST_F(WindowsTest, TheStockCardDeletesAMovementAfterBothQuestions) {
    const QVariant first = record(MoveKind::Receipt, 10, day(1));
    record(MoveKind::Issue, 3, day(2), QStringLiteral("Цех"));
    const struct {
        const char* name;
        QVector<Answer> answers;
        QVector<double> balances;
    } cases[] = {
        {"declined", {Answer::No}, {10, 7}},
        {"cancelled at the warning", {Answer::Yes, Answer::Cancel}, {10, 7}},
        {"agreed", {Answer::Yes, Answer::Ok}, {-3}},
    };
    window.jurn().prepare();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dm.DSetMove->locate(col::move::KOD, first));
        for (const Answer answer : c.answers) {
            dialogs.answerNext(answer);
        }
        click(window.jurn(), "btnDelete");
        EXPECT_EQ(balances(), c.balances);
        EXPECT_EQ(materialBalance(), c.balances.last());
    }
    EXPECT_EQ(dialogs.texts().last(),
              "При этом будет пересчитана карточка материала?\n"
              "Остаток материала после удаления: -3");
    EXPECT_EQ(dm.DSetMove->asString(col::move::POST_POKU), QStringLiteral("Цех"));
}

// The use-by date shows only for types whose materials carry one: in the materials
// list, the material window and the receipt window.
TEST_F(WindowsTest, TheUseByDateFollowsTheTypesFlag) {
    execute("insert into MATERIALS (KOD, KOD_TIP, NAME, OSTATOK) values (3, 3, 'Cyan', 4)");
    dm.refresh();
    window.setView(TfrmMain::kCalculationView);
    auto* tabs = child<QTabBar>(window, "pgctrlTipMater");
    const zel::ui::DbGrid* grid = materialsGrid(window);
    for (const bool useBy : {false, true}) {
        SCOPED_TRACE(useBy ? "type with use-by dates" : "type without");
        tabs->setCurrentIndex(useBy ? 1 : 0);
        EXPECT_EQ(grid->datasetModel()->columnOf(col::materials::DATAGODN) >= 0, useBy);
        TfrmMaterial& material = window.materialWindow();
        ASSERT_TRUE(material.prepare(TfrmMaterial::Mode::Edit));
        EXPECT_EQ(!child<QWidget>(material, "DataGodn")->isHidden(), useBy);
        material.reject();
        TfrmMove& move = window.moveWindow();
        ASSERT_TRUE(move.prepare(MoveKind::Receipt));
        EXPECT_EQ(!child<QWidget>(move, "DataGodn")->isHidden(), useBy);
        move.reject();
    }
}

TEST_F(WindowsTest, SearchFindsByTheNamesBeginningAndTitlesSortUntilTheNextType) {
    execute("update MATERIALS set OSTATOK = 9 where KOD = 2");
    execute("insert into MATERIALS (KOD, KOD_TIP, NAME, OSTATOK) values (3, 1, 'Картон', 5)");
    window.selectType();
    const auto names = [this] {
        QStringList result;
        for (int row = 0; row < dm.DSetMaterials->recordCount(); ++row) {
            result << dm.DSetMaterials->valueAt(row, col::materials::NAME).toString();
        }
        return result;
    };
    ASSERT_EQ(names(), (QStringList{"Картон", "Мелованная", "Офсет 80"}));
    const struct {
        const char* typed;
        const char* found;
    } searches[] = {{"мЕЛ", "Мелованная"}, {"о", "Офсет 80"}, {"нет такого", "Офсет 80"}};
    for (const auto& search : searches) {
        child<QLineEdit>(window, "edFind")->clear();
        zel::testing::typeText(child<QLineEdit>(window, "edFind"), QString::fromUtf8(search.typed));
        EXPECT_EQ(dm.DSetMaterials->asString(col::materials::NAME), QString::fromUtf8(search.found))
            << search.typed;
    }
    window.sortMaterials(QStringLiteral("OSTATOK"));
    EXPECT_EQ(names(), (QStringList{"Офсет 80", "Картон", "Мелованная"}));
    window.selectType();
    EXPECT_EQ(names(), (QStringList{"Картон", "Мелованная", "Офсет 80"}));
}

// Another workstation deletes the material the user chose before this one refreshed: the
// material's actions say so, open nothing and never act on the material the list shows
// in its place.
TEST_F(WindowsTest, AnActionOnAMaterialDeletedByAnotherSeatSaysSoAndActsOnNoOther) {
    for (const char* button :
         {"ToolButton7", "ToolButton8", "ToolButton10", "ToolButton12", "ToolButton13"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(dm.DSetMaterials->locate(col::materials::KOD, kMaterial));
        zel::testing::commitOnAnotherSeat(database.path(), "delete from MATERIALS where KOD = 1");
        const qsizetype before = dialogs.requests().size();
        QString opened;
        QTimer::singleShot(0, [&opened] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = modal->windowTitle();
                modal->reject();
            }
        });
        click(window, button);

        EXPECT_EQ(opened, QString());
        EXPECT_EQ(dialogs.texts().mid(before),
                  QStringList{"Материал «Офсет 80» удален другим пользователем."});
        EXPECT_EQ(selectValue("select count(*) from MATERIALS where KOD = 2").toInt(), 1);
        EXPECT_EQ(selectValue("select count(*) from MOVE").toInt(), 0);
        execute(
            "insert into MATERIALS (KOD, KOD_TIP, NAME, EDIZM, CENA, OSTATOK) "
            "values (1, 1, 'Офсет 80', 'кг', 10, 0)");
        dm.refresh();
    }
}

}  // namespace
}  // namespace warehouse::testing
