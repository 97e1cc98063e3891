#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "core/schema/columns.h"
#include "support/grid_typing.h"
#include "ui/db_grid.h"
#include "ui/scripted_dialogs.h"
#include "ui_database.h"

namespace col = zel::col;

namespace {

using zel::Dataset;
using zel::DatasetState;
using zel::ui::DbGrid;

class DbGridTest : public zel::testing::UiDatabaseTest {
  protected:
    // Clients KOD 1..count named "Клиент <KOD>", in one statement: the keys are built
    // from as many crossed lists of the ten digits as the count has places.
    void addClients(int count) {
        QStringList digits;
        for (int digit = 0; digit <= 9; ++digit) {
            digits.append(QStringLiteral("select %1 as n from rdb$database").arg(digit));
        }
        QStringList places;
        QStringList lists;
        for (int weight = 1; weight < count; weight *= 10) {
            const QString name = QStringLiteral("p%1").arg(lists.size());
            places.append(QStringLiteral("%1 * %2.n").arg(weight).arg(name));
            lists.append(QStringLiteral("(%1) %2").arg(digits.join(" union all "), name));
        }
        execute(QStringLiteral("insert into KLIENT (KOD, NAME, TEL) select k, 'Клиент ' || k, k "
                               "from (select cast(1 + %1 as integer) as k from %2) where k <= %3")
                    .arg(places.join(" + "), lists.join(", "))
                    .arg(count));
    }

    std::unique_ptr<Dataset> openClients() {
        auto dataset = tableDataset("KLIENT", "select * from KLIENT order by KOD");
        dataset->open();
        return dataset;
    }

    // A shown grid of a fixed size over the dataset, its layout settled.
    std::unique_ptr<DbGrid> showGrid(Dataset& dataset) {
        auto grid = std::make_unique<DbGrid>();
        grid->setDataset(&dataset);
        grid->setColumns({{col::klient::NAME, QString::fromUtf8("Наименование")},
                          {col::klient::TEL, QString::fromUtf8("Телефоны")}});
        grid->resize(400, 300);
        grid->show();
        QApplication::processEvents();
        return grid;
    }

    static void clickRow(DbGrid& grid, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QRect cell = grid.visualRect(grid.model()->index(row, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    static void scrollToEnd(DbGrid& grid) {
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        QApplication::processEvents();
    }
};

TEST_F(DbGridTest, ALargeListIsReadInBatchesAsTheGridScrolls) {
    addClients(100000);
    auto clients = openClients();
    auto grid = showGrid(*clients);
    const int batch = grid->datasetModel()->fetchBatch();

    // The first screen needs only the rows the dataset read on opening.
    EXPECT_EQ(clients->fetchedCount(), Dataset::kDefaultBatch);
    EXPECT_EQ(grid->model()->rowCount(), clients->fetchedCount());

    for (int step = 1; step <= 3; ++step) {
        scrollToEnd(*grid);
        EXPECT_EQ(clients->fetchedCount(), Dataset::kDefaultBatch + step * batch);
        EXPECT_EQ(grid->model()->rowCount(), clients->fetchedCount());
    }
    EXPECT_FALSE(clients->isFullyFetched());

    int scrolls = 0;
    while (grid->model()->canFetchMore(QModelIndex()) && scrolls < 2000) {
        const int before = clients->fetchedCount();
        scrollToEnd(*grid);
        ASSERT_EQ(clients->fetchedCount(), std::min(before + batch, 100000));
        ++scrolls;
    }
    EXPECT_TRUE(clients->isFullyFetched());
    EXPECT_EQ(grid->model()->rowCount(), 100000);
    EXPECT_EQ(grid->model()->index(99999, 0).data().toString(), QString::fromUtf8("Клиент 100000"));
}

// Over a windowed list the grid reaches either end of a long list at once, and the rows
// before the ones read come in at the top without moving what the user looks at.
TEST_F(DbGridTest, OverAWindowedListTheEndsAreOneKeyAwayAndRowsComeInAtTheTop) {
    addClients(20000);
    auto clients = tableDataset("KLIENT", "select * from KLIENT order by KOD");
    clients->setWindowed(true);
    ASSERT_TRUE(clients->openAt(col::klient::KOD, 10000));
    ASSERT_TRUE(clients->isWindowed());
    auto grid = showGrid(*clients);
    const auto kodAt = [&grid](int row) {
        return grid->model()->index(row, 1).data().toString().toInt();
    };
    const auto topKod = [&grid, &kodAt] { return kodAt(grid->rowAt(0)); };

    // Scrolled to the top of what is read: the rows before it come in above, and the
    // grid still shows the row it showed at its top.
    const int read = grid->model()->rowCount();
    const int readFrom = kodAt(0);
    QScrollBar* bar = grid->verticalScrollBar();
    bar->setValue(bar->minimum());
    QApplication::processEvents();
    EXPECT_EQ(grid->model()->rowCount(), read + Dataset::kDefaultBatch);
    EXPECT_EQ(topKod(), readFrom);
    EXPECT_EQ(kodAt(0), readFrom - Dataset::kDefaultBatch);
    EXPECT_EQ(clients->asInt(col::klient::KOD), 10000);
    EXPECT_EQ(kodAt(grid->currentIndex().row()), 10000);

    // Up from the first row read steps to the row before it.
    clients->moveTo(0);
    const int first = clients->asInt(col::klient::KOD);
    QTest::keyClick(grid.get(), Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(clients->asInt(col::klient::KOD), first - 1);
    EXPECT_EQ(kodAt(grid->currentIndex().row()), first - 1);

    QTest::keyClick(grid.get(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(clients->asInt(col::klient::KOD), 20000);
    EXPECT_EQ(kodAt(grid->currentIndex().row()), 20000);
    QTest::keyClick(grid.get(), Qt::Key_Home, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(clients->asInt(col::klient::KOD), 1);
    EXPECT_EQ(topKod(), 1);

    // The scroll bar dragged to the bottom: the list's last row.
    bar->setSliderDown(true);
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    bar->setSliderDown(false);
    QApplication::processEvents();
    EXPECT_EQ(kodAt(grid->model()->rowCount() - 1), 20000);
    EXPECT_EQ(kodAt(grid->rowAt(grid->viewport()->height() - 1)), 20000);
    EXPECT_LE(clients->heldRows(), 3 * Dataset::kDefaultBatch);
}

TEST_F(DbGridTest, TheHighlightFollowsTheDatasetAndTheDatasetFollowsTheHighlight) {
    addClients(300);
    auto clients = openClients();
    auto grid = showGrid(*clients);
    EXPECT_EQ(grid->currentIndex().row(), 0);

    clients->moveTo(3);
    EXPECT_EQ(grid->currentIndex().row(), 3);
    EXPECT_EQ(grid->selectedRows(), QList<int>({3}));

    clickRow(*grid, 1);
    EXPECT_EQ(clients->currentRow(), 1);
    EXPECT_EQ(clients->asString(col::klient::NAME), QString::fromUtf8("Клиент 2"));
    EXPECT_EQ(grid->selectedRows(), QList<int>({1}));

    QTest::keyClick(grid.get(), Qt::Key_Down);
    EXPECT_EQ(clients->currentRow(), 2);

    // A row beyond those read so far: the grid grows to it and highlights it.
    clients->moveTo(250);
    EXPECT_GE(grid->model()->rowCount(), 251);
    EXPECT_EQ(grid->currentIndex().row(), 250);
    EXPECT_EQ(grid->selectedRows(), QList<int>({250}));

    // Reopening keeps the grid on the dataset's row.
    clients->reopen();
    EXPECT_EQ(clients->currentRow(), 250);
    EXPECT_EQ(grid->currentIndex().row(), 250);
}

TEST_F(DbGridTest, MultiSelectCollectsRowsAndSurvivesWalkingThem) {
    addClients(6);
    auto clients = openClients();
    auto grid = showGrid(*clients);
    grid->setMultiSelect(true);
    clients->moveTo(4);
    EXPECT_EQ(grid->selectedRows(), QList<int>({4}));  // nothing selected: the current row
    EXPECT_TRUE(grid->selectionModel()->isRowSelected(4, QModelIndex()));  // and it is highlighted

    clickRow(*grid, 3);
    clickRow(*grid, 1, Qt::ControlModifier);
    clickRow(*grid, 5, Qt::ControlModifier);
    EXPECT_EQ(grid->selectedRows(), QList<int>({1, 3, 5}));

    QStringList walked;
    for (int row : grid->selectedRows()) {
        clients->moveTo(row);
        walked.append(clients->asString(col::klient::NAME));
    }
    EXPECT_EQ(walked, QStringList({QString::fromUtf8("Клиент 2"), QString::fromUtf8("Клиент 4"),
                                   QString::fromUtf8("Клиент 6")}));
    EXPECT_EQ(grid->selectedRows(), QList<int>({1, 3, 5}));

    // A single-selection grid keeps one row whatever the modifiers.
    grid->setMultiSelect(false);
    clickRow(*grid, 0);
    clickRow(*grid, 2, Qt::ControlModifier);
    EXPECT_EQ(grid->selectedRows(), QList<int>({2}));
}

TEST_F(DbGridTest, TitleClicksNameTheFieldAndDoubleClicksAreReported) {
    addClients(3);
    auto clients = openClients();
    auto grid = showGrid(*clients);
    QSignalSpy titles(grid.get(), &DbGrid::titleClicked);
    QSignalSpy doubles(grid.get(), &DbGrid::rowDoubleClicked);

    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(),
              QString::fromUtf8("Телефоны"));
    QHeaderView* header = grid->horizontalHeader();
    const QPoint second(header->sectionViewportPosition(1) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles.first().first().toString(), "TEL");

    // A real double click: a press and release, then the double-click event.
    clickRow(*grid, 2);
    const QRect cell = grid->visualRect(grid->model()->index(2, 0));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(doubles.size(), 1);
    EXPECT_EQ(clients->currentRow(), 2);
    EXPECT_EQ(clients->state(), DatasetState::Browse);  // a read-only grid never edits
}

class DbGridEditTest : public DbGridTest {
  protected:
    void SetUp() override {
        DbGridTest::SetUp();
        execute("insert into MACHINE (KOD, TIP, NAME, MAXSPEED) values (101, 0, 'Первая', 1000)");
        execute("insert into MACHINE (KOD, TIP, NAME, MAXSPEED) values (102, 0, 'Вторая', 2000)");
        machines = tableDataset("MACHINE", "select * from MACHINE order by KOD");
        machines->open();
        grid = std::make_unique<DbGrid>();
        grid->setDataset(machines.get());
        grid->setColumns(
            {{col::machine::NAME, "Название машины"}, {col::machine::MAXSPEED, "Скорость"}});
        grid->setEditable(true);
        grid->resize(400, 300);
        grid->show();
        QApplication::processEvents();
    }

    QString typeIntoCell(int row, int column, const QString& keys) {
        return zel::testing::typeIntoCell(*grid, row, column, keys);
    }

    std::unique_ptr<Dataset> machines;
    std::unique_ptr<DbGrid> grid;
};

TEST_F(DbGridEditTest, ATypedCellEditsTheRowAndLeavingTheRowPostsIt) {
    typeIntoCell(1, 0, QString::fromUtf8("Переименована"));
    EXPECT_EQ(machines->currentRow(), 1);
    EXPECT_EQ(machines->state(), DatasetState::Edit);
    EXPECT_EQ(machines->asString(col::machine::NAME), QString::fromUtf8("Переименована"));
    EXPECT_EQ(selectValue("select NAME from MACHINE where KOD = 102").toString(),
              QString::fromUtf8("Вторая"));

    clickRow(*grid, 0);
    EXPECT_EQ(machines->state(), DatasetState::Browse);
    EXPECT_EQ(machines->currentRow(), 0);
    EXPECT_EQ(selectValue("select NAME from MACHINE where KOD = 102").toString(),
              QString::fromUtf8("Переименована"));
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), QString::fromUtf8("Переименована"));
}

TEST_F(DbGridEditTest, NumberCellsTakeDigitsAndADecimalCommaOrPointOnly) {
    EXPECT_EQ(typeIntoCell(0, 1, "1a2,5x"), "12,5");
    EXPECT_DOUBLE_EQ(machines->asDouble(col::machine::MAXSPEED), 12.5);
    EXPECT_EQ(typeIntoCell(0, 1, "7.25"), "7.25");
    EXPECT_DOUBLE_EQ(machines->asDouble(col::machine::MAXSPEED), 7.25);

    // Text that is no number never reaches the row, whoever sets it.
    EXPECT_FALSE(grid->model()->setData(grid->model()->index(1, 1), "много"));
    EXPECT_DOUBLE_EQ(machines->valueAt(1, col::machine::MAXSPEED).toDouble(), 2000);
    EXPECT_EQ(machines->currentRow(), 0);
}

// A cell takes no more text than its column holds, and a whole number beyond its column is
// taken as typed and refused with a message when the row is left, never dropped unnoticed.
TEST_F(DbGridEditTest, CellsCutTextToTheColumnAndKeepANumberBeyondItForTheMessage) {
    zel::ui::ScriptedDialogs dialogs;
    grid->setColumns({{col::machine::NAME, "Название машины"}, {col::machine::PAINT, "Красок"}});
    const QString letters(70, QChar(0x0416));
    EXPECT_EQ(typeIntoCell(0, 0, letters), letters.left(64));
    EXPECT_EQ(machines->asString(col::machine::NAME), letters.left(64));
    EXPECT_EQ(typeIntoCell(0, 1, "70000"), "70000");
    EXPECT_EQ(machines->value(col::machine::PAINT).toInt(), 70000);
    clickRow(*grid, 1);
    EXPECT_EQ(machines->currentRow(), 0);
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().contains("PAINT")) << dialogs.texts().first().toStdString();
}

TEST_F(DbGridEditTest, RowsComeAndGoWithTheDatasetWhichMovesOnlyItself) {
    QSignalSpy moves(machines.get(), &Dataset::currentRowChanged);
    machines->moveTo(1);
    machines->insert();
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(grid->model()->index(2, 0).data().toString(), QString::fromUtf8("Вторая"));

    // The grid's highlight shifts as the row goes, but only the dataset moves itself.
    moves.clear();
    machines->cancel();
    EXPECT_EQ(grid->model()->rowCount(), 2);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.first().first().toInt(), 1);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), QString::fromUtf8("Вторая"));

    machines->append();
    machines->setValue(col::machine::TIP, 0);
    machines->setValue(col::machine::NAME, QString::fromUtf8("Третья"));
    machines->post();
    machines->first();
    moves.clear();
    machines->remove();
    EXPECT_EQ(grid->model()->rowCount(), 2);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(machines->asString(col::machine::NAME), QString::fromUtf8("Вторая"));
    EXPECT_EQ(grid->currentIndex().row(), 0);
}

}  // namespace
