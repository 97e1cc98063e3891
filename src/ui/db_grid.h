#pragma once

#include <QList>
#include <QString>
#include <QTableView>
#include <QVector>

#include "ui/dataset_model.h"

namespace zel::ui {

// A grid over a dataset. The highlighted row is the dataset's current row: moving the
// dataset moves the highlight, and clicking or arrowing to a row moves the dataset there
// (posting a pending edit first; when that fails the error box shows and the grid stays
// on the edited row). Rows are read as the grid scrolls, at the bottom and, over a
// windowed dataset, at the top too; there Ctrl+End and Ctrl+Home, and dragging the scroll
// bar to either end, reach the list's last or first row at once. An editable grid takes
// typed values into the row; the row is posted when the user leaves it.
class DbGrid : public QTableView {
    Q_OBJECT
  public:
    explicit DbGrid(QWidget* parent = nullptr);

    void setDataset(Dataset* dataset);
    Dataset* dataset() const { return model_->dataset(); }
    DatasetModel* datasetModel() const { return model_; }

    void setColumns(const QVector<GridColumn>& columns);
    const QVector<GridColumn>& columns() const { return model_->columns(); }

    // Off by default: cells are read-only.
    void setEditable(bool editable);
    bool isEditable() const { return model_->isEditable(); }

    // Several rows at once (Ctrl and Shift clicks). Moving the dataset from the program
    // then leaves the selection alone, so a window can walk the selected rows.
    void setMultiSelect(bool multiSelect);
    bool isMultiSelect() const { return multiSelect_; }
    // The selected rows in ascending order, or the current row when none is selected
    // (empty when the dataset has no rows).
    QList<int> selectedRows() const;

    // Shares the width of the grid's viewport among the columns: a column with a sample
    // text gets what the sample or its title needs, the others divide the rest by their
    // share (never narrower than a few letters). Long texts are then cut with an ellipsis.
    // A grid not shown yet (on a page behind another tab) has no width of its own: it
    // fits its columns again when it first shows.
    void fitColumns();
    // The widths the user gives the columns are kept under `key` in the program's
    // settings. restoreColumnWidths() puts back the widths kept in an earlier run and
    // answers false when there are none for these columns.
    void rememberColumnWidths(const QString& key);
    bool restoreColumnWidths();
    // Marks the column of `field` as the one the list is sorted by (ascending); a field
    // the grid does not show marks none.
    void showSortColumn(const QString& field);
    // The full text of the cell under a point of the viewport when the cell shows it cut
    // short, else empty: what the grid's tool tip shows.
    QString cutTextAt(const QPoint& point) const;

  signals:
    // A column title was clicked; the windows sort by the column's field.
    void titleClicked(const QString& field);
    void rowDoubleClicked();

  protected:
    bool viewportEvent(QEvent* event) override;
    void updateGeometries() override;
    void showEvent(QShowEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void verticalScrollbarValueChanged(int value) override;

  private:
    void showCurrentRow();
    void saveColumnWidths();
    void followView(const QModelIndex& current);
    // Over a windowed dataset: the list's last (first) row, read at once.
    bool jumpToEnd(bool last);
    // At the top of what is read, reads the rows before it, keeping the same rows in
    // view; with the scroll bar dragged to an end, goes to that end of the list.
    void readAtScrollBarEnd();

    DatasetModel* model_;
    bool multiSelect_ = false;
    bool following_ = false;
    // The user's click or key moves the dataset: the view selects for itself.
    bool userMoving_ = false;
    QString widthsKey_;
    // Widths set by the program are not the user's choice and are not kept.
    bool settingWidths_ = false;
    // Where the view stood across before the rows were read anew (a sort reopens them);
    // put back once the view has laid out the new rows, -1 when nothing is pending.
    int acrossBeforeReset_ = -1;
    bool fitWhenShown_ = false;
};

}  // namespace zel::ui
