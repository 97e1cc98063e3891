/*
 * Presents a Dataset as a grid with one selected row, kept in step both ways with the dataset's
 * current row. showCurrentRow moves the selection when the dataset moves. followView moves the
 * dataset when the user picks another row. The guards following_, userMoving_ and the model's
 * isFollowingDataset stop each side from echoing the other. The grid also fits column widths to
 * samples and shares, keeps widths in QSettings under a key, and shows the full text of a cut cell
 * in a tool tip. For windowed datasets, Ctrl+Home/End, Up or PageUp at the top, and dragging the
 * scroll bar to an end read further rows or jump to the first or last row.
 */
#include "ui/db_grid.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

#include "core/data_module.h"
#include "ui/db_actions.h"
#include "ui/eliding_header.h"
#include "ui/field_limits.h"
#include "ui/field_text.h"
#include "ui/row_reread.h"

namespace zel::ui {
namespace {

// A key "materials" gives "grids/materials/columnWidths".
QString widthsSetting(const QString& key) {
    return QStringLiteral("grids/%1/columnWidths").arg(key);
}

// Cell editors are plain line edits that take what the field can store: numbers only in
// number fields, and no more characters than the text column holds, cut as the user types.
class FieldDelegate : public QStyledItemDelegate {
  public:
    // Holds a reference to the model; the grid owns both, so the model outlives the delegate's use
    // of it.
    FieldDelegate(DatasetModel& model, QObject* parent)
        : QStyledItemDelegate(parent), model_(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        // A field limit is applied whenever a dataset is set. The number validator is added only
        // for a number-type field of an open dataset that has the field.
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        const Dataset* dataset = model_.dataset();
        const ColumnName field = model_.fieldAt(index.column());
        if (dataset != nullptr) {
            limitToField(*editor, *dataset, field);
        }
        if (dataset != nullptr && dataset->isActive() && dataset->hasField(field) &&
            isNumberType(dataset->fieldType(field))) {
            editor->setValidator(createCellNumberValidator(dataset->fieldType(field), editor));
        }
        return editor;
    }

  private:
    DatasetModel& model_;
};

}  // namespace

DbGrid::DbGrid(QWidget* parent) : QTableView(parent), model_(new DatasetModel(this)) {
    setModel(model_);
    setItemDelegate(new FieldDelegate(*model_, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing stays off until setEditable turns it on.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One line per row, long texts cut with an ellipsis: lists stay easy to scan.
    setWordWrap(false);
    // Rows have a fixed height of the font's line height plus 8 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setHorizontalHeader(new ElidingHeader(this));
    horizontalHeader()->setSectionsClickable(true);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Clicks on a header with no column behind it are ignored.
        if (section >= 0 && section < model_->columnCount()) {
            emit titleClicked(model_->fieldAt(section));
        }
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) {
            emit rowDoubleClicked();
        }
    });
    // Every change of the current cell, by mouse, key or code, goes to followView, which filters
    // out the changes the grid or model cause themselves.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { followView(current); });
    // Reading the rows anew (a sort, a refresh) keeps the columns the user scrolled to.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // Only the first value before a reset is kept, until updateGeometries restores it and sets
        // the field back to -1, so several resets in a row keep the user's original position.
        if (acrossBeforeReset_ < 0) {
            acrossBeforeReset_ = horizontalScrollBar()->value();
        }
    });
    // After a reset, the selection and scroll return to the dataset's current row.
    connect(model_, &QAbstractItemModel::modelReset, this, &DbGrid::showCurrentRow);
    // Programmatic widths set settingWidths_, so only the user's resizing is saved.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &DbGrid::saveColumnWidths);
}

void DbGrid::setDataset(Dataset* dataset) {
    if (Dataset* old = model_->dataset()) {
        // Only this grid's connection to the old dataset is removed; the model disconnects its own
        // in setDataset.
        disconnect(old, nullptr, this, nullptr);
    }
    model_->setDataset(dataset);
    if (dataset != nullptr) {
        connect(dataset, &Dataset::currentRowChanged, this, &DbGrid::showCurrentRow);
    }
    showCurrentRow();
}

void DbGrid::setColumns(const QVector<GridColumn>& columns) {
    model_->setColumns(columns);
    showCurrentRow();
}

void DbGrid::setEditable(bool editable) {
    model_->setEditable(editable);
    // Any key starts an edit, so typing over a row replaces the cell's text.
    setEditTriggers(editable
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
}

void DbGrid::setMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                 : QAbstractItemView::SingleSelection);
    // The selection is cleared and the current row selected again under the new mode.
    clearSelection();
    showCurrentRow();
}

// The result is sorted ascending. With nothing selected it holds the dataset's current row, and it
// is empty when there is no open dataset or no current row.
QList<int> DbGrid::selectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    const Dataset* source = dataset();
    if (rows.isEmpty() && source != nullptr && source->isActive() && source->currentRow() >= 0) {
        rows.append(source->currentRow());
    }
    return rows;
}

void DbGrid::showCurrentRow() {
    const Dataset* source = dataset();
    const int row = source != nullptr && source->isActive() ? source->currentRow() : -1;
    // A current row the model has not fetched yet is not shown: with 200 rows fetched, row 500
    // leaves the view as it is.
    if (row < 0 || row >= model_->rowCount() || model_->columnCount() == 0) {
        return;
    }
    // The cursor keeps its column, or takes column 0 when there is no current cell.
    const int column = std::max(currentIndex().column(), 0);
    const QModelIndex target = model_->index(row, column);
    // Only up or down: the dataset moves between rows, never between columns.
    const int across = horizontalScrollBar()->value();
    {
        // Set so that the currentChanged signal this causes does not send followView back to the
        // dataset.
        const QScopedValueRollback<bool> guard(following_, true);
        // A selection of several rows is the user's choice for a multi-row action and
        // stays; otherwise the highlight shows the current row.
        if (multiSelect_ && (userMoving_ || selectionModel()->selectedRows().size() > 1)) {
            selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
        } else {
            selectionModel()->setCurrentIndex(
                target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    // scrollTo may also scroll sideways to reach the cell, so the horizontal value is put back
    // afterwards.
    scrollTo(target);
    horizontalScrollBar()->setValue(across);
}

void DbGrid::fitColumns() {
    // Widths measured while the grid is hidden come from a wrong width, so the fit runs again on
    // show.
    fitWhenShown_ = !isVisible();
    const QVector<GridColumn>& all = columns();
    const QScopedValueRollback<bool> guard(settingWidths_, true);
    const QFontMetrics cells = fontMetrics();
    const QFontMetrics titles = horizontalHeader()->fontMetrics();
    const int cellPadding = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 6;
    const int titlePadding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 6;
    // The vertical scroll bar is counted in even before the rows need it.
    int left = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
    int shares = 0;
    // First pass: columns with a sample get a fixed width, the larger of sample and title, taken
    // out of `left`. Columns without one add their share, counted as at least 1.
    for (int column = 0; column < all.size(); ++column) {
        const GridColumn& each = all.at(column);
        if (each.sample.isEmpty()) {
            shares += std::max(each.share, 1);
            continue;
        }
        const int needed = std::max(cells.horizontalAdvance(each.sample) + cellPadding,
                                    titles.horizontalAdvance(each.title) + titlePadding);
        setColumnWidth(column, needed);
        left -= needed;
    }
    // A text column keeps room for a short name ("ООО Ромашка"); a list too wide for its
    // grid then scrolls across, and the tool tip shows what a cell cuts.
    const int narrowest = cells.averageCharWidth() * 12 + cellPadding;
    for (int column = 0; column < all.size(); ++column) {
        const GridColumn& each = all.at(column);
        if (each.sample.isEmpty()) {
            // Second pass: with 600 pixels left and shares 1 and 2, the columns get 200 and 400,
            // but never less than `narrowest`. shares is at least 1 whenever this branch runs, so
            // the division is defined.
            setColumnWidth(column, std::max(narrowest, left * std::max(each.share, 1) / shares));
        }
    }
}

void DbGrid::showSortColumn(const QString& field) {
    int column = -1;
    // The first column whose field matches, ignoring case, gets an ascending indicator; with no
    // match the indicator is hidden.
    for (int each = 0; each < model_->columnCount() && column < 0; ++each) {
        if (model_->fieldAt(each).view().compare(field, Qt::CaseInsensitive) == 0) {
            column = each;
        }
    }
    horizontalHeader()->setSortIndicatorShown(column >= 0);
    if (column >= 0) {
        horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
    }
}

void DbGrid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    // Skipped when restored widths cleared the flag.
    if (fitWhenShown_) {
        fitColumns();
    }
}

void DbGrid::rememberColumnWidths(const QString& key) {
    widthsKey_ = key;
}

bool DbGrid::restoreColumnWidths() {
    if (widthsKey_.isEmpty()) {
        return false;
    }
    const QStringList kept =
        QSettings().value(widthsSetting(widthsKey_)).toString().split(QLatin1Char(','));
    // The stored list must have one positive integer per current column. Anything else, such as a
    // column added since the save, returns false and changes no width.
    if (kept.size() != model_->columnCount()) {
        return false;
    }
    QVector<int> widths;
    for (const QString& text : kept) {
        bool ok = false;
        const int width = text.toInt(&ok);
        if (!ok || width <= 0) {
            return false;
        }
        widths.append(width);
    }
    const QScopedValueRollback<bool> guard(settingWidths_, true);
    for (int column = 0; column < widths.size(); ++column) {
        setColumnWidth(column, widths.at(column));
    }
    // Restored widths win over a fit that is still waiting for show.
    fitWhenShown_ = false;
    return true;
}

void DbGrid::saveColumnWidths() {
    // Every user resize writes all widths again as one comma-separated list.
    if (widthsKey_.isEmpty() || settingWidths_) {
        return;
    }
    QStringList widths;
    for (int column = 0; column < model_->columnCount(); ++column) {
        widths.append(QString::number(columnWidth(column)));
    }
    QSettings().setValue(widthsSetting(widthsKey_), widths.join(QLatin1Char(',')));
}

QString DbGrid::cutTextAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    if (!index.isValid()) {
        return QString();
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    // Uses the grid's own font and the same margins as the cells, so the tool tip appears only
    // when the text is wider than the cell.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    return fontMetrics().horizontalAdvance(text) + margins > visualRect(index).width() ? text
                                                                                       : QString();
}

bool DbGrid::jumpToEnd(bool last) {
    Dataset* source = dataset();
    // Only a windowed dataset that is not yet at that end is moved. A closed or fully read list is
    // left to the view's normal key handling.
    if (source == nullptr || !source->isActive() || !source->isWindowed() ||
        (last ? source->isFullyFetched() : source->isStartReached())) {
        return false;
    }
    // Returns true once the move was tried, even when it failed and runOrShowError showed why.
    runOrShowError(this, [source, last] { last ? source->last() : source->first(); });
    return true;
}

QModelIndex DbGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const bool toEdge = modifiers.testFlag(Qt::ControlModifier);
    // Ctrl+End or Ctrl+Home on a windowed list moves the dataset; the returned index is the cell
    // on its new current row.
    if (toEdge && (action == MoveEnd || action == MoveHome) && jumpToEnd(action == MoveEnd)) {
        const Dataset* source = dataset();
        return model_->index(source->currentRow(), std::max(currentIndex().column(), 0));
    }
    if ((action == MoveUp || action == MovePageUp) && currentIndex().isValid() &&
        model_->canFetchEarlier()) {
        // PageUp steps a screen of rows: a 400-pixel viewport with 25-pixel rows gives 16. From
        // row 10 that step would pass the top, so earlier rows are read first and there is a row
        // to land on.
        const int step = action == MoveUp ? 1 : std::max(1, viewport()->height() / rowHeight(0));
        if (currentIndex().row() - step < 0) {
            model_->fetchEarlier();
        }
    }
    return QTableView::moveCursor(action, modifiers);
}

void DbGrid::verticalScrollbarValueChanged(int value) {
    QTableView::verticalScrollbarValueChanged(value);
    // Read once the scroll has settled: rows coming in move the scroll bar's range.
    QScrollBar* bar = verticalScrollBar();
    // Reached the top, or the slider was dragged to the bottom. The read is queued so it runs
    // after the scroll has finished.
    if (value == bar->minimum() || (bar->isSliderDown() && value == bar->maximum())) {
        QMetaObject::invokeMethod(this, &DbGrid::readAtScrollBarEnd, Qt::QueuedConnection);
    }
}

void DbGrid::readAtScrollBarEnd() {
    QScrollBar* bar = verticalScrollBar();
    const bool atTop = bar->value() == bar->minimum();
    // A drag to either end jumps to the dataset's first or last row instead of reading one batch.
    if (bar->isSliderDown()) {
        // Dragged to an end: the list's first or last row, however long the list.
        if (atTop || bar->value() == bar->maximum()) {
            jumpToEnd(!atTop);
        }
        return;
    }
    // Below the top, with no rows, or with nothing earlier left, there is nothing to read.
    if (!atTop || model_->rowCount() == 0 || !model_->canFetchEarlier()) {
        return;
    }
    const int top = bar->value();
    const int arrived = model_->fetchEarlier();
    if (arrived > 0) {
        const bool byPixel = verticalScrollMode() == QAbstractItemView::ScrollPerPixel;
        // The rows that arrived push the old ones down, so the bar moves by the same amount to
        // keep them in view. For example, 50 rows at 24 pixels each move a per-pixel bar by 1200.
        bar->setValue(top + arrived * (byPixel ? verticalHeader()->defaultSectionSize() : 1));
    }
}

void DbGrid::updateGeometries() {
    QTableView::updateGeometries();
    // Restores the horizontal position saved before a reset, once rows exist again, and only once.
    if (acrossBeforeReset_ >= 0 && model_->rowCount() > 0) {
        horizontalScrollBar()->setValue(acrossBeforeReset_);
        acrossBeforeReset_ = -1;
    }
}

bool DbGrid::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QTableView::viewportEvent(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = cutTextAt(help->pos());
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(indexAt(help->pos())));
    }
    // The event is always consumed, so a cell that is not cut hides any tool tip still showing.
    return true;
}

void DbGrid::followView(const QModelIndex& current) {
    Dataset* target = dataset();
    // Ignored while the grid or the model moves the selection itself, and when the row is already
    // the dataset's current row.
    if (following_ || model_->isFollowingDataset() || !current.isValid() || target == nullptr ||
        !target->isActive() || current.row() == target->currentRow()) {
        return;
    }
    const int row = current.row();
    const QScopedValueRollback<bool> fromView(userMoving_, true);
    // A changed row of a data module's dataset that another seat changed or holds meanwhile
    // is read afresh; the user stays on it to make the change again.
    auto* module = qobject_cast<DataModule*>(target->parent());
    // Only a row in edit state in a dataset owned by a DataModule is written first. Anything but
    // Written keeps the user on the row.
    const bool stored = module == nullptr || target->state() != DatasetState::Edit ||
                        postOrReread(this, *module, *target) == WriteOutcome::Written;
    // The move runs only after the write is stored; a failed move also keeps the old row.
    if (!stored || !runOrShowError(this, [target, row] { target->moveTo(row); })) {
        // Back to the row that could not be left, now and once the click that chose
        // another row has finished selecting it.
        showCurrentRow();
        // The queued call runs after the click has finished selecting the new row, so the
        // selection does not stay on a row the dataset never reached.
        QMetaObject::invokeMethod(this, &DbGrid::showCurrentRow, Qt::QueuedConnection);
    }
}

}  // namespace zel::ui
