#include "core/row_window.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "core/fb/statement.h"
#include "core/values.h"

namespace zel {
namespace {

const QString kFrom = QStringLiteral("WINDOW_FROM");
const QString kTo = QStringLiteral("WINDOW_TO");
const QString kKey = QStringLiteral("WINDOW_KEY");

QString orderValueParameter(int item) {
    return QStringLiteral("WINDOW_V%1").arg(item);
}

}  // namespace

std::unique_ptr<RowWindow> RowWindow::create(fb::Transaction& transaction, const QString& sql,
                                             const QString& keyField, int keyColumn, int blockRows,
                                             RowReader reader, ParameterBinder binder) {
    // Statements that limit, unite or name their rows beforehand have no simple row count.
    static const QRegularExpression unsupported(
        QStringLiteral(R"(\b(first|skip|rows|union|with|plan)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    // The last ORDER BY of the text, when it is a plain list of columns.
    static const QRegularExpression ordered(
        QStringLiteral(R"(^(.*)\border\s+by\s+((?:\w+(?:\s+(?:asc|desc))?\s*,\s*)*)"
                       R"(\w+(?:\s+(?:asc|desc))?)\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    if (keyColumn < 0 || blockRows <= 0 || unsupported.match(sql).hasMatch()) {
        return nullptr;
    }
    const QRegularExpressionMatch match = ordered.match(sql);
    if (!match.hasMatch()) {
        return nullptr;
    }
    QVector<OrderItem> order;
    for (const QString& item : match.captured(2).split(QLatin1Char(','))) {
        const QStringList words = item.simplified().split(QLatin1Char(' '));
        order.append({words.first().toUpper(),
                      words.size() > 1 &&
                          words.at(1).compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0});
    }
    std::unique_ptr<RowWindow> window(new RowWindow(transaction, match.captured(1), order,
                                                    keyField.toUpper(), keyColumn, blockRows,
                                                    std::move(reader), std::move(binder)));
    return window;
}

RowWindow::RowWindow(fb::Transaction& transaction, QString inner, QVector<OrderItem> order,
                     QString keyField, int keyColumn, int blockRows, RowReader reader,
                     ParameterBinder binder)
    : transaction_(transaction),
      inner_(std::move(inner)),
      order_(std::move(order)),
      keyField_(std::move(keyField)),
      keyColumn_(keyColumn),
      blockRows_(blockRows),
      reader_(std::move(reader)),
      binder_(std::move(binder)) {}

RowWindow::~RowWindow() = default;

QString RowWindow::keyFilter(const QString& joiner) const {
    if (leftOut_.isEmpty()) {
        return QString();
    }
    QStringList keys;
    for (const qlonglong key : leftOut_) {
        keys.append(QString::number(key));
    }
    return QStringLiteral(" %1 %2 not in (%3)").arg(joiner, keyField_, keys.join(QLatin1Char(',')));
}

QString RowWindow::orderText() const {
    // Null places are stated, so that the position query counts them the same way.
    QStringList items;
    for (const OrderItem& item : order_) {
        items.append(item.column + (item.descending ? QStringLiteral(" desc nulls last")
                                                    : QStringLiteral(" asc nulls first")));
    }
    items.append(keyField_);
    return items.join(QStringLiteral(", "));
}

std::optional<int> RowWindow::open(const QVariant& key) {
    const std::optional<QVector<QVariant>> values = key.isValid() ? orderValues(key) : std::nullopt;
    // One pass over the list counts its rows and, for a key, the rows before it.
    QVector<std::pair<QString, QVariant>> parameters;
    const QString before =
        values ? QStringLiteral(", count(iif((%1), 1, null))").arg(rowsBefore(*values, parameters))
               : QString();
    fb::Statement counter(transaction_,
                          QStringLiteral("select count(*)%1 from (%2) W%3")
                              .arg(before, inner_, keyFilter(QStringLiteral("where"))));
    binder_(counter);
    for (const auto& [name, value] : parameters) {
        counter.setParameter(name, value);
    }
    if (values) {
        counter.setParameter(kKey, key);
    }
    counter.execute();
    count_ = counter.value(0).toInt();
    prepareBlocks();
    spans_ = {Span{0, count_, -1}};
    localRows_.clear();
    cache_.clear();
    return values ? std::optional<int>(counter.value(1).toInt()) : std::nullopt;
}

void RowWindow::prepareBlocks() {
    if (blocks_ == nullptr) {
        // Sorting whole rows of a long list costs far more than sorting their order
        // columns and keys: the block's keys are chosen first, then only their rows read.
        const QString order = orderText();
        blocks_ = std::make_unique<fb::Statement>(
            transaction_,
            QStringLiteral("select W.* from (select %1 as %2 from (%3) B%4 order by %5 rows :%6 "
                           "to :%7) K join (%3) W on W.%1 = K.%2 order by %5")
                .arg(keyField_, kKey, inner_, keyFilter(QStringLiteral("where")), order, kFrom,
                     kTo));
    }
}

const RowWindow::Row& RowWindow::serverRow(int position) {
    const int number = position / blockRows_;
    auto found = cache_.find(number);
    if (found == cache_.end()) {
        if (static_cast<int>(cache_.size()) >= kCachedBlocks) {
            cache_.erase(std::min_element(cache_.begin(), cache_.end(), [](auto& a, auto& b) {
                return a.second.used < b.second.used;
            }));
        }
        prepareBlocks();
        binder_(*blocks_);
        blocks_->setParameter(kFrom, number * blockRows_ + 1);
        blocks_->setParameter(kTo, (number + 1) * blockRows_);
        Block block;
        block.rows.reserve(blockRows_);
        blocks_->open();
        while (blocks_->fetch()) {
            block.rows.append(reader_(blocks_->row()));
        }
        blocks_->close();
        found = cache_.emplace(number, std::move(block)).first;
    }
    found->second.used = ++uses_;
    const QVector<Row>& rows = found->second.rows;
    const int offset = position % blockRows_;
    if (offset >= rows.size()) {
        // The rows cannot shrink inside the snapshot; an empty row keeps a reader safe.
        static const Row none;
        return none;
    }
    return rows.at(offset);
}

std::pair<int, int> RowWindow::find(int index) const {
    int start = 0;
    for (int i = 0; i < spans_.size(); ++i) {
        if (index < start + spans_.at(i).count) {
            return {i, index - start};
        }
        start += spans_.at(i).count;
    }
    return {static_cast<int>(spans_.size()), 0};
}

const RowWindow::Row& RowWindow::row(int index) {
    const auto [spanIndex, offset] = find(index);
    const Span& span = spans_.at(spanIndex);
    return span.local >= 0 ? localRows_.at(span.local) : serverRow(span.first + offset);
}

int RowWindow::indexOfServer(int position) const {
    int start = 0;
    for (const Span& span : spans_) {
        if (span.local < 0 && position >= span.first && position < span.first + span.count) {
            return start + position - span.first;
        }
        start += span.count;
    }
    return -1;
}

std::optional<int> RowWindow::position(const QVariant& key) {
    int start = 0;
    for (const Span& span : spans_) {
        if (span.local >= 0 && sameValue(localRows_.at(span.local).at(keyColumn_), key)) {
            return start;
        }
        start += span.count;
    }
    if (!key.isValid() || leftOut_.contains(key.toLongLong())) {
        return std::nullopt;
    }
    const std::optional<QVector<QVariant>> values = orderValues(key);
    if (!values) {
        return std::nullopt;
    }
    QVector<std::pair<QString, QVariant>> parameters;
    fb::Statement counter(transaction_, QStringLiteral("select count(*) from (%1) W where (%2)%3")
                                            .arg(inner_, rowsBefore(*values, parameters),
                                                 keyFilter(QStringLiteral("and"))));
    binder_(counter);
    for (const auto& [name, value] : parameters) {
        counter.setParameter(name, value);
    }
    counter.setParameter(kKey, key);
    counter.execute();
    const int found = indexOfServer(counter.value(0).toInt());
    return found < 0 ? std::nullopt : std::optional<int>(found);
}

std::optional<QVector<QVariant>> RowWindow::orderValues(const QVariant& key) {
    // The key's own place in the order.
    QStringList columns;
    for (const OrderItem& item : order_) {
        columns.append(item.column);
    }
    columns.append(keyField_);
    fb::Statement keyRow(transaction_, QStringLiteral("select %1 from (%2) W where %3 = :%4%5")
                                           .arg(columns.join(QStringLiteral(", ")), inner_,
                                                keyField_, kKey, keyFilter(QStringLiteral("and"))));
    binder_(keyRow);
    keyRow.setParameter(kKey, key);
    keyRow.open();
    if (!keyRow.fetch()) {
        keyRow.close();
        return std::nullopt;
    }
    QVector<QVariant> values = keyRow.row();
    keyRow.close();
    return values;
}

QString RowWindow::rowsBefore(const QVector<QVariant>& values,
                              QVector<std::pair<QString, QVariant>>& parameters) const {
    // Rows before: equal in the first columns and before in the next one, or equal in
    // every column with a smaller key. Nulls come first in ascending order and last in
    // descending order, as the block query places them.
    QStringList before;
    QString equalSoFar;
    for (int i = 0; i < order_.size(); ++i) {
        const OrderItem& item = order_.at(i);
        const bool isNull = !values.at(i).isValid() || values.at(i).isNull();
        const QString name = orderValueParameter(i);
        QString earlier;
        if (isNull) {
            earlier =
                item.descending ? QStringLiteral("%1 is not null").arg(item.column) : QString();
        } else {
            parameters.append({name, values.at(i)});
            earlier = item.descending
                          ? QStringLiteral("%1 > :%2").arg(item.column, name)
                          : QStringLiteral("(%1 is null or %1 < :%2)").arg(item.column, name);
        }
        if (!earlier.isEmpty()) {
            before.append(equalSoFar + earlier);
        }
        equalSoFar += isNull ? QStringLiteral("%1 is null and ").arg(item.column)
                             : QStringLiteral("%1 = :%2 and ").arg(item.column, name);
    }
    before.append(equalSoFar + QStringLiteral("%1 < :%2").arg(keyField_, kKey));
    return QStringLiteral("(%1)").arg(before.join(QStringLiteral(") or (")));
}

void RowWindow::insert(int index, const Row& row) {
    localRows_.append(row);
    const Span local{0, 1, static_cast<int>(localRows_.size() - 1)};
    const auto [spanIndex, offset] = find(index);
    if (offset == 0) {
        spans_.insert(spanIndex, local);
    } else {
        Span& span = spans_[spanIndex];
        const Span rest{span.first + offset, span.count - offset, -1};
        span.count = offset;
        spans_.insert(spanIndex + 1, local);
        spans_.insert(spanIndex + 2, rest);
    }
    ++count_;
}

void RowWindow::dropServerRow(int spanIndex, int offset, const std::optional<Row>& replacement) {
    const Span span = spans_.at(spanIndex);
    const int position = span.first + offset;
    QVector<Span> pieces;
    if (offset > 0) {
        pieces.append({span.first, offset, -1});
    }
    if (replacement) {
        localRows_.append(*replacement);
        pieces.append({0, 1, static_cast<int>(localRows_.size() - 1)});
    }
    if (offset + 1 < span.count) {
        // The server no longer counts the dropped row: the positions after it move down.
        pieces.append({position, span.count - offset - 1, -1});
    }
    spans_.remove(spanIndex);
    for (int i = spanIndex; i < spans_.size(); ++i) {
        if (spans_.at(i).local < 0) {
            --spans_[i].first;
        }
    }
    for (int i = 0; i < pieces.size(); ++i) {
        spans_.insert(spanIndex + i, pieces.at(i));
    }
    if (!replacement) {
        --count_;
    }
}

void RowWindow::leaveOut(const QVariant& key) {
    bool whole = false;
    const qlonglong number = key.toLongLong(&whole);
    if (whole && !leftOut_.contains(number)) {
        leftOut_.append(number);
        blocks_.reset();
        cache_.clear();
    }
}

void RowWindow::replace(int index, const Row& row, const QVariant& oldKey) {
    const auto [spanIndex, offset] = find(index);
    const Span span = spans_.at(spanIndex);
    if (span.local >= 0) {
        localRows_[span.local] = row;
    } else {
        dropServerRow(spanIndex, offset, row);
        leaveOut(oldKey);
    }
    leaveOut(row.at(keyColumn_));
}

void RowWindow::remove(int index, const QVariant& key) {
    const auto [spanIndex, offset] = find(index);
    const Span span = spans_.at(spanIndex);
    if (span.local >= 0) {
        spans_.remove(spanIndex);
        --count_;
        return;
    }
    dropServerRow(spanIndex, offset, std::nullopt);
    leaveOut(key);
}

int RowWindow::heldRows() const {
    int rows = 0;
    for (const auto& [number, block] : cache_) {
        rows += static_cast<int>(block.rows.size());
    }
    return rows + static_cast<int>(localRows_.size());
}

}  // namespace zel
