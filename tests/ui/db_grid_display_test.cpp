/*
 * Checks how DbGrid shows orders: Russian date and number formats, and columns fitted to the
 * viewport with cut text offered as a tooltip. It also checks that a grid on a hidden tab fits its
 * columns once shown, and that column widths the user set are kept in QSettings for the next run.
 * Widths and horizontal scroll must also survive a reopened dataset. The fixture points user
 * settings at a fresh temporary folder, inserts two ZAKAZ rows that differ in time, length and
 * nulls, and opens a dataset. showGrid builds a grid over that dataset with kOrderColumns and a
 * fixed settings key.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "core/schema/columns.h"
#include "ui/db_grid.h"
#include "ui_database.h"

namespace col = zel::col;

namespace {

using zel::Dataset;
using zel::ui::DbGrid;
using zel::ui::GridColumn;

// Each entry gives the field and its title, and some give a sample text; the date sample is what
// keeps column 0 from being cut. Columns used below by index: 0 date, 2 NAMEORG, 3 TIRAZ, 4 RENT,
// 5 KURS, 7 NAMEIZD.
const QVector<GridColumn> kOrderColumns = {
    {col::zakaz::DATA, "Дата", "00.00.0000 00:00"},
    {col::zakaz::NUM, "№ заказа", "00000"},
    {col::zakaz::NAMEORG, "Организация", {}, 3},
    {col::zakaz::TIRAZ, "Тираж", "000000"},
    {col::zakaz::RENT, "Рентаб-ть", "000,0"},
    {col::zakaz::KURS, "Курс вал.", "00,00"},
    {col::zakaz::FIO, "Контактное лицо", {}, 2},
    {col::zakaz::NAMEIZD, "Название издания", {}, 3},
};

class GridDisplayTest : public zel::testing::UiDatabaseTest {
  protected:
    void SetUp() override {
        UiDatabaseTest::SetUp();
        // Settings of this test program go to a folder of its own.
        QCoreApplication::setOrganizationName(QStringLiteral("ZelvanGridTest"));
        // The fixture, and so the temporary folder, is made anew for each test, so saved widths
        // never reach the user's real settings or another test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        QSettings::setDefaultFormat(QSettings::NativeFormat);
        // Row 0 has a long organization name and a time of day; row 1 below has a short name, a
        // midnight date, and no FIO or NAMEIZD.
        execute(
            "insert into ZAKAZ (KOD, DATA, NUM, NAMEORG, TIRAZ, RENT, KURS, FIO, NAMEIZD) values "
            "(1, '2026-12-12 14:30:45', '17', 'ООО «Типография на Садовой, 7»', 1000, 94.1, 0.5, "
            "'Петрова', 'Буклет')");
        execute(
            "insert into ZAKAZ (KOD, DATA, NUM, NAMEORG, TIRAZ, RENT, KURS) values "
            "(2, '2026-12-01 00:00:00', '18', 'ИП', 25000, 210, 1)");
        orders = tableDataset("ZAKAZ", "select * from ZAKAZ order by KOD");
        orders->open();
    }

    std::unique_ptr<DbGrid> showGrid(int width) {
        auto grid = std::make_unique<DbGrid>();
        grid->setDataset(orders.get());
        grid->setColumns(kOrderColumns);
        // Both grids in TheUsersColumnWidthsComeBackInTheNextRun use this key, which is how the
        // second grid finds the first one's widths.
        grid->rememberColumnWidths(QStringLiteral("test-orders"));
        grid->resize(width, 200);
        grid->show();
        QApplication::processEvents();
        return grid;
    }

    // Sums the widths of all model columns, for comparison with the viewport width.
    static int totalWidth(const DbGrid& grid) {
        int total = 0;
        for (int column = 0; column < grid.model()->columnCount(); ++column) {
            total += grid.columnWidth(column);
        }
        return total;
    }

    QTemporaryDir settingsFolder;
    std::unique_ptr<Dataset> orders;
};

TEST_F(GridDisplayTest, CellsReadInRussianForm) {
    auto grid = showGrid(800);
    const auto cell = [&grid](int row, int column) {
        return grid->model()->index(row, column).data().toString();
    };
    EXPECT_EQ(cell(0, 0), "12.12.2026 14:30");  // hours and minutes, no seconds
    EXPECT_EQ(cell(1, 0), "01.12.2026");        // midnight: the day alone
    EXPECT_EQ(cell(0, 3), "1000");
    EXPECT_EQ(cell(1, 3), "25000");
    // RENT 94.1 shows with a decimal comma, while 210 shows no fraction at all; KURS 0.5 becomes
    // "0,5".
    EXPECT_EQ(cell(0, 4), "94,1");
    EXPECT_EQ(cell(1, 4), "210");
    EXPECT_EQ(cell(0, 5), "0,5");
}

TEST_F(GridDisplayTest, FittedColumnsFillTheGridAndACutTextIsTheToolTip) {
    auto grid = showGrid(700);
    grid->fitColumns();
    QApplication::processEvents();
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << "all columns are in sight";
    EXPECT_LE(totalWidth(*grid), grid->viewport()->width());
    // With eight columns, the fitted total may fall short of the viewport by less than 80 pixels.
    EXPECT_GT(totalWidth(*grid), grid->viewport()->width() - 10 * kOrderColumns.size());

    const QPoint longName = grid->visualRect(grid->model()->index(0, 2)).center();
    // The long organization name in row 0 does not fit column 2, so cutTextAt gives its whole
    // text; the short name "ИП" in row 1 fits and gives an empty string.
    EXPECT_EQ(grid->cutTextAt(longName).toStdString(),
              grid->model()->index(0, 2).data().toString().toStdString());
    const QPoint shortName = grid->visualRect(grid->model()->index(1, 2)).center();
    EXPECT_TRUE(grid->cutTextAt(shortName).isEmpty());
    const QPoint date = grid->visualRect(grid->model()->index(0, 0)).center();
    EXPECT_TRUE(grid->cutTextAt(date).isEmpty()) << "the sample makes room for a date";
}

// A grid on a page behind another tab has no width yet when its window fits the
// columns; it fits them when its page is shown.
TEST_F(GridDisplayTest, AGridBehindAnotherTabFitsItsColumnsWhenItsTabIsShown) {
    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("Материалы"));
    auto* page = new QWidget;
    auto* grid = new DbGrid(page);
    (new QVBoxLayout(page))->addWidget(grid);
    tabs.addTab(page, QStringLiteral("Процессы"));
    grid->setDataset(orders.get());
    grid->setColumns(kOrderColumns);
    tabs.resize(800, 300);
    tabs.show();
    QApplication::processEvents();
    // Called while page "Процессы" is hidden, before its grid has a width; the checks after
    // switching tabs show the fit is done on showing.
    grid->fitColumns();

    tabs.setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_LE(totalWidth(*grid), grid->viewport()->width());
    EXPECT_GT(totalWidth(*grid), grid->viewport()->width() - 10 * kOrderColumns.size());
}

TEST_F(GridDisplayTest, TheUsersColumnWidthsComeBackInTheNextRun) {
    {
        auto grid = showGrid(700);
        // The first call finds no saved widths; the second shows that widths set by fitColumns are
        // not saved either.
        EXPECT_FALSE(grid->restoreColumnWidths()) << "nothing kept yet";
        grid->fitColumns();  // the program's widths are not the user's
        EXPECT_FALSE(grid->restoreColumnWidths());
        // resizeSection acts as a drag of the header edge; leaving the block destroys this grid
        // before the next one is built.
        grid->horizontalHeader()->resizeSection(2, 333);  // as a drag of the title's edge does
        grid->horizontalHeader()->resizeSection(7, 44);
    }
    auto next = showGrid(700);
    ASSERT_TRUE(next->restoreColumnWidths());
    EXPECT_EQ(next->columnWidth(2), 333);
    EXPECT_EQ(next->columnWidth(7), 44);

    // Other columns than were kept: the widths do not fit them and are not used.
    next->setColumns(kOrderColumns.mid(0, 3));
    EXPECT_FALSE(next->restoreColumnWidths());
}

TEST_F(GridDisplayTest, ReadingTheRowsAnewKeepsTheColumnsScrolledTo) {
    auto grid = showGrid(300);
    for (int column = 0; column < kOrderColumns.size(); ++column) {
        // Eight columns of 150 pixels make 1200 pixels in a 300-pixel grid, so the horizontal
        // scroll bar has a range.
        grid->setColumnWidth(column, 150);
    }
    QApplication::processEvents();
    orders->moveTo(1);
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    const int across = grid->horizontalScrollBar()->value();
    ASSERT_GT(across, 0);

    orders->setSelectSql("select * from ZAKAZ order by TIRAZ desc");  // a sort reopens
    orders->open();
    // Sorted by TIRAZ descending, KOD 2 (25000) comes first and KOD 1 (1000) second, so locate
    // lands on row 1, which the current-index check expects.
    orders->locate(col::zakaz::KOD, 1);
    QApplication::processEvents();
    EXPECT_EQ(grid->horizontalScrollBar()->value(), across);
    EXPECT_EQ(grid->columnWidth(4), 150) << "widths stay when the rows are read anew";
    EXPECT_EQ(grid->currentIndex().row(), 1);
}

}  // namespace
