/*
 * Compares a list of planned materials with the materials issued from the warehouse. The result
 * has one line per listed material name, followed by issued materials that match no line. Listed
 * rows are grouped by normalised name and issues are attached by the same key. An unmatched line
 * and an unmatched issue are paired when each is the only one left of its type. Each line then
 * sums the issued quantity and value, adds up the planned quantities and takes a unit price.
 */
#include "planfact/material_matching.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

namespace planfact {

namespace {

// The name two texts are compared by: blanks around and doubled inside dropped, letter
// case aside.
QString nameKey(const QString& name) {
    // For example, "  Бумага   мелованная " and "бумага мелованная" get the same key.
    return name.simplified().toLower();
}

// A number typed with either decimal separator, or nothing.
std::optional<double> numberIn(const QString& text) {
    QString typed = text.trimmed();
    if (typed.isEmpty()) {
        return std::nullopt;
    }
    // A comma becomes a point and the C locale parses the text, so "2,5" and "2.5" both give 2.5
    // whatever the system locale is.
    typed.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(typed, &ok);
    // Infinity and NaN count as no number.
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool sameNumber(double a, double b) {
    // The tolerance is relative, 1e-9 times |a|, and absolute below 1: 1000 and 1000.0000005 are
    // equal, while 0.5 and 0.5000001 are not.
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a));
}

// The lines of the list before issues are put beside them.
struct ListLine {
    MaterialLine line;
    QString typeKey;
    QVector<ListedMaterial> rows;
    QVector<int> issuedIndexes;
};

}  // namespace

bool MaterialLine::overIssued() const {
    // Issues above the plan count only beyond the tolerance, so sums that differ only by rounding
    // are not flagged.
    return issued > planned && !sameNumber(issued, planned);
}

double plannedQuantity(const ListedMaterial& row, const QVariant& issuedParameter) {
    // A missing or null toIssue is planned as 0.
    double planned = row.toIssue.isValid() && !row.toIssue.isNull() ? row.toIssue.toDouble() : 0.0;
    const std::optional<double> extra = numberIn(row.extra);
    if (!extra) {
        return planned;
    }
    // extra is added only when it matches neither the catalogue parameter nor the issued
    // parameter. For example, toIssue 10, extra "2,5" and parameters 80 and null give 12.5, while
    // a catalogue parameter of 2.5 gives 10.
    for (const QVariant& parameter : {row.catalogueParameter, issuedParameter}) {
        if (parameter.isValid() && !parameter.isNull() &&
            sameNumber(parameter.toDouble(), *extra)) {
            return planned;
        }
    }
    return planned + *extra;
}

QVector<MaterialLine> compareMaterials(const QVector<ListedMaterial>& list,
                                       const QVector<IssuedMaterial>& issued) {
    QVector<ListLine> lines;
    QHash<QString, int> lineByName;
    for (const ListedMaterial& row : list) {
        const QString key = nameKey(row.name);
        auto found = lineByName.constFind(key);
        if (found == lineByName.constEnd()) {
            ListLine line;
            // The first row seen for a name sets the line's shown name, unit and type; later rows
            // with the same key only add to rows.
            line.line.name = row.name.simplified();
            line.line.unit = row.unit;
            line.typeKey = nameKey(row.typeName);
            found = lineByName.insert(key, int(lines.size()));
            lines.append(line);
        }
        lines[*found].rows.append(row);
    }

    // Marks the issues already attached, so the type pairing and the unlisted tail skip them.
    QVector<bool> taken(issued.size(), false);
    for (int i = 0; i < issued.size(); ++i) {
        // Each issue joins at most one line; several issues with one name all join the same line.
        const auto found = lineByName.constFind(nameKey(issued[i].name));
        if (found != lineByName.constEnd()) {
            lines[*found].issuedIndexes.append(i);
            taken[i] = true;
        }
    }

    // A renamed material: the only unmatched line and the only unmatched issued
    // material of one type.
    QHash<QString, QVector<int>> idleLinesByType;
    for (int l = 0; l < lines.size(); ++l) {
        // Lines and issues without a type are never paired by type.
        if (lines[l].issuedIndexes.isEmpty() && !lines[l].typeKey.isEmpty()) {
            idleLinesByType[lines[l].typeKey].append(l);
        }
    }
    QHash<QString, QVector<int>> strayIssuesByType;
    for (int i = 0; i < issued.size(); ++i) {
        if (!taken[i] && !nameKey(issued[i].typeName).isEmpty()) {
            strayIssuesByType[nameKey(issued[i].typeName)].append(i);
        }
    }
    for (auto it = idleLinesByType.constBegin(); it != idleLinesByType.constEnd(); ++it) {
        const QVector<int> strays = strayIssuesByType.value(it.key());
        // Paired only when exactly one idle line and one stray issue share the type; with two of
        // either, all of them stay unpaired. warehouseName keeps the issued name.
        if (it.value().size() == 1 && strays.size() == 1) {
            ListLine& line = lines[it.value().first()];
            line.issuedIndexes.append(strays.first());
            line.line.warehouseName = issued[strays.first()].name;
            taken[strays.first()] = true;
        }
    }

    QVector<MaterialLine> result;
    for (ListLine& line : lines) {
        QVariant issuedParameter;
        for (int i : line.issuedIndexes) {
            line.line.issued += issued[i].quantity;
            line.line.issuedValue += issued[i].value;
            // The parameter of the last attached issue is the one plannedQuantity compares extra
            // with.
            issuedParameter = issued[i].parameter;
        }
        for (const ListedMaterial& row : line.rows) {
            line.line.planned += plannedQuantity(row, issuedParameter);
        }
        // The average issued price when something was issued, else the catalogue price of the
        // line's first row; 4 units worth 100 give 25.
        line.line.unitPrice = line.line.issued != 0 ? line.line.issuedValue / line.line.issued
                                                    : line.rows.first().cataloguePrice;
        result.append(line.line);
    }
    QVector<MaterialLine> unlisted;
    for (int i = 0; i < issued.size(); ++i) {
        if (taken[i]) {
            continue;
        }
        MaterialLine line;
        line.name = issued[i].name;
        line.unit = issued[i].unit;
        line.listed = false;
        line.issued = issued[i].quantity;
        line.issuedValue = issued[i].value;
        line.unitPrice = line.issued != 0 ? line.issuedValue / line.issued : 0.0;
        unlisted.append(line);
    }
    // stable_sort keeps the original order among equal names; the two groups are sorted
    // separately, so unlisted lines always come after listed ones.
    const auto byName = [](const MaterialLine& a, const MaterialLine& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    };
    std::stable_sort(result.begin(), result.end(), byName);
    std::stable_sort(unlisted.begin(), unlisted.end(), byName);
    result += unlisted;
    return result;
}

}  // namespace planfact
