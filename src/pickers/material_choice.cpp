/*
 * Turns a material picked from the catalogue into column values of a print part. A MaterialChoice
 * is read from the current type and material rows. writeMaterialChoice looks up the button's set
 * of columns in kButtons and writes each part that has a column, cutting texts to their columns'
 * lengths. Paper gets three extra steps: its sizes are truncated to whole millimetres, a
 * parent-sheet format is found by exact size through a query on the given transaction, and a
 * sheet-unit flag is derived from the unit text.
 */
#include "pickers/material_choice.h"

#include <QStringList>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/dataset.h"
#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "ui/field_limits.h"

namespace pickers {

namespace col = zel::col;

namespace {

// Where one button stores the parts of a choice; an absent column stores nothing.
struct MaterialColumns {
    const char* button;
    std::optional<zel::ColumnName> typeName;
    std::optional<zel::ColumnName> kod;
    std::optional<zel::ColumnName> name;
    std::optional<zel::ColumnName> length;
    std::optional<zel::ColumnName> width;
    std::optional<zel::ColumnName> extra;
    std::optional<zel::ColumnName> price;
};

namespace zp = col::zakprint;

// One entry per material button, searched by name in columnsOf. Columns left as {} are skipped by
// store and storeText; for example, btnKongr writes only the key, the name and the price.
constexpr MaterialColumns kButtons[] = {
    {"btnPaper", zp::POSTAVBUM, zp::KODLIST, zp::NAMELIST, zp::LENLIST, zp::WIDLIST, zp::PLOTNLIST,
     zp::CENALIST},
    {"btnPaint", zp::POSTAVPAINT, zp::KODPAINT, zp::NAMEPAINT, zp::PRLENPAINT, zp::PRWIDPAINT,
     zp::NORMRASXPAINT, zp::CENAKGPAINT},
    {"btnLak", zp::POSTAVLAK, zp::KODLAK, zp::NAMELAK, zp::PRLENLAK, zp::PRWIDLAK, zp::NORMRASXLAK,
     zp::CENAKGLAK},
    {"btnPh",
     zp::POSTAVPHOTOV,
     zp::KODPHOTOV,
     zp::NAMEPHOTOV,
     {},
     {},
     zp::TIMEPHOTOV,
     zp::CENASHTPHOTOV},
    {"btnPl",
     zp::POSTAVPLAST,
     zp::KODPLAST,
     zp::NAMEPLAST,
     {},
     {},
     zp::TIMEPLAST,
     zp::CENASHTPLAST},
    {"btnKlish",
     {},
     zp::KODKLISH,
     zp::NAMEKLISH,
     zp::LENKLISH,
     zp::WIDKLISH,
     {},
     zp::CENASHTKLISHE},
    {"btnFolg", {}, zp::KODFOLG, zp::NAMEFOLG, zp::LENFOLG, zp::WIDFOLG, {}, zp::CENASHTFOLG},
    {"btnKongr", {}, zp::KODKONGR, zp::NAMEKONGR, {}, {}, {}, zp::CENASHTKONGR},
};

// Linear search over the eight entries; an unknown name throws instead of returning an entry.
const MaterialColumns& columnsOf(const QString& buttonName) {
    for (const MaterialColumns& columns : kButtons) {
        if (buttonName == QLatin1String(columns.button)) {
            return columns;
        }
    }
    throw std::invalid_argument("no material button " + buttonName.toStdString());
}

void store(zel::Dataset& printPart, std::optional<zel::ColumnName> field, const QVariant& value) {
    if (field) {
        printPart.setValue(*field, value);
    }
}

void storeText(zel::Dataset& printPart, std::optional<zel::ColumnName> field, const QString& text) {
    if (field) {
        zel::ui::setFittedText(printPart, *field, text);
    }
}

// A sheet size in whole millimetres, cut toward zero; empty stays empty.
QVariant wholeMillimetres(const QVariant& size) {
    // Both an invalid and a null variant give an invalid QVariant; otherwise trunc cuts toward
    // zero, so 700.9 becomes 700.
    return size.isValid() && !size.isNull() ? QVariant(std::trunc(size.toDouble())) : QVariant();
}

}  // namespace

MaterialChoice currentMaterial(const zel::Dataset& types, const zel::Dataset& materials) {
    // The braces fill MaterialChoice in declaration order (typeName, kod, name, unit, length,
    // width, extra, price), so reordering the struct's members would put values into the wrong
    // fields. Numbers are taken with value, so empty values stay empty.
    return {types.asString(col::tipmaterials::NAME),  materials.value(col::materials::KOD),
            materials.asString(col::materials::NAME), materials.asString(col::materials::EDIZM),
            materials.value(col::materials::DLINA),   materials.value(col::materials::SHIRINA),
            materials.value(col::materials::PLOTN),   materials.value(col::materials::CENA)};
}

bool isSheetUnit(const QString& unit) {
    static const QStringList sheetUnits{QStringLiteral("лист"), QStringLiteral("л"),
                                        QStringLiteral("л."), QStringLiteral("листы")};
    // The comparison is exact, so "Лист" with a capital letter or "лист " with a trailing blank is
    // not a sheet unit.
    return sheetUnits.contains(unit, Qt::CaseSensitive);
}

QString parentFormatOfSize(fb::Transaction& transaction, double length, double width) {
    // The sizes are compared as fractions: bound to the small-integer columns directly, a
    // size of 700.5 would be rounded to 700 or 701 and find a format it does not have.
    fb::Statement select(transaction, QStringLiteral("select NAME from GOTIZD where KOD_TIP=2 and "
                                                     "LEN=cast(:LEN as double precision) and "
                                                     "WID=cast(:WID as double precision)"));
    // Bound as doubles to match the casts in the query.
    select.setParameter(QStringLiteral("LEN"), length);
    select.setParameter(QStringLiteral("WID"), width);
    select.open();
    // Only the first row is read; when there is no row the name is empty, and that empty text is
    // then written into FORMATLIST.
    const QString name = select.fetch() ? select.value(0).toString() : QString();
    select.close();
    return name;
}

void writeMaterialChoice(zel::Dataset& printPart, fb::Transaction& transaction,
                         const QString& buttonName, const MaterialChoice& choice) {
    // Resolved first, so an unknown button throws before any column of the print part is set.
    const MaterialColumns& columns = columnsOf(buttonName);
    const bool paper = buttonName == QLatin1String("btnPaper");
    storeText(printPart, columns.typeName, choice.typeName);
    store(printPart, columns.kod, choice.kod);
    storeText(printPart, columns.name, choice.name);
    // Only paper's sizes are truncated; other buttons store the catalogue values as they are.
    store(printPart, columns.length, paper ? wholeMillimetres(choice.length) : choice.length);
    store(printPart, columns.width, paper ? wholeMillimetres(choice.width) : choice.width);
    store(printPart, columns.extra, choice.extra);
    store(printPart, columns.price, choice.price);
    if (paper) {
        zel::ui::setFittedText(
            printPart, col::zakprint::FORMATLIST,
            parentFormatOfSize(transaction, choice.length.toDouble(), choice.width.toDouble()));
        // Stores 1 for a sheet unit, else 0.
        printPart.setValue(col::zakprint::EDIZMLIST, isSheetUnit(choice.unit) ? 1 : 0);
    }
}

}  // namespace pickers
